/*
 * Lets the player pick, drag and resize the touch controls. A press sets picked_, which dragging
 * and Resize then use to read, change and store that control's placement for the current screen
 * shape. Separately, Update lays a ghost box over each live control from its current screen
 * rectangle, so the boxes follow the stored changes without being told of them.
 */
#include "hud/TouchLayoutEditor.h"

#include <cmath>

#include "core/TouchLayout.h"
#include "hud/TouchLayoutFollower.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/UiSystem.h"

namespace fs {
namespace {

// The fallback size matches the one in TouchLayoutFollower, so both look up the same layout when
// there is no UI system.
std::string ScreenShape() {
  const UiSystem* ui = Runtime::Get().GetSystem<UiSystem>();
  return TouchLayout::Shape(ui ? ui->screenSize() : glm::vec2(1280, 720));
}

}  // namespace

void TouchLayoutEditor::OnPointerDown(const PointerEvent& event) {
  // Cleared first, so a press on an empty spot drops the pick and later drags and resizes do
  // nothing.
  picked_ = {};
  // Where controls overlap (the look pad under the buttons) the smallest is the one meant.
  float smallest = 0;
  for (TouchLayoutFollower* control : FindObjectsOfType<TouchLayoutFollower>()) {
    if (!control->gameObject().activeInHierarchy()) continue;
    const UiRect& rect = RectTransform::Of(control->gameObject()).screenRect();
    const float area = rect.size().x * rect.size().y;
    // The first hit is taken through !picked_, since smallest starts at 0. Equal areas keep the
    // control found first.
    if (rect.Contains(event.position) && (!picked_ || area < smallest)) {
      picked_ = control;
      smallest = area;
    }
  }
}

void TouchLayoutEditor::OnPointerDrag(const PointerEvent& event) {
  TouchLayoutFollower* control = picked_.get();
  if (!control) return;
  const glm::vec2 scale = RectTransform::Of(control->gameObject()).pixelScale();
  // Dividing by a zero scale would store an infinite or undefined offset.
  if (scale.x <= 0 || scale.y <= 0) return;
  const std::string shape = ScreenShape();
  // Screen pixels, y down, to canvas units, y up; the stored move is before the mirroring.
  glm::vec2 move{event.delta.x / scale.x, -event.delta.y / scale.y};
  // The follower negates x when mirrored, so a drag of 10 units to the right is stored as -10 and
  // still shows as 10 to the right.
  if (TouchLayout::Mirrored(shape)) move.x = -move.x;
  TouchPlacement placement = TouchLayout::Get(shape, control->name());
  placement.offset += move;
  TouchLayout::Set(shape, control->name(), placement);
}

void TouchLayoutEditor::Resize(int steps) {
  TouchLayoutFollower* control = picked_.get();
  if (!control) return;
  const std::string shape = ScreenShape();
  TouchPlacement placement = TouchLayout::Get(shape, control->name());
  // Steps multiply: 2 gives 1.15 * 1.15 = 1.3225 times the size, and -1 undoes one step up.
  placement.scale *= std::pow(kSizeStep, static_cast<float>(steps));
  TouchLayout::Set(shape, control->name(), placement);
}

void TouchLayoutEditor::OnEnable() {
  // Boxes from an earlier enable are reused; building again would stack a second set over them.
  if (!ghosts_.empty()) return;
  for (TouchLayoutFollower* control : FindObjectsOfType<TouchLayoutFollower>(true)) {
    Image& box = CreateImage(transform(), "Ghost_" + control->name(), {1, 1, 1, 0.25f}, Image::Shape::RoundedRect);
    box.raycastTarget = false;
    box.outlineWidth = 2;
    RectTransform& rect = box.rectTransform();
    // With anchors and pivot at the lower left corner, the position Update sets is simply the
    // box's offset from the sheet's corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0);
    // The control's own face ("FIRE", "R"), which the player knows it by.
    const Text* face = control->GetComponentInChildren<Text>(true);
    Text& label = CreateText(box.transform(), "Label", face ? face->text : std::string(), 18);
    label.raycastTarget = false;
    RectTransform::Of(label.gameObject()).Stretch();
    ghosts_.push_back({control, box});
  }
}

void TouchLayoutEditor::Update() {
  const UiSystem* ui = Runtime::Get().GetSystem<UiSystem>();
  const float screenHeight = ui ? ui->screenSize().y : 720;
  for (const Ghost& ghost : ghosts_) {
    TouchLayoutFollower* control = ghost.control.get();
    Image* box = ghost.box.get();
    if (!box) continue;
    const bool live = control && control->gameObject().activeInHierarchy();
    box->gameObject().SetActive(live);
    if (!live) continue;
    const RectTransform& rect = RectTransform::Of(control->gameObject());
    const glm::vec2 scale = rect.pixelScale();
    if (scale.x <= 0 || scale.y <= 0) continue;
    // The control's window rectangle as the sheet's own, from its bottom left corner, y up.
    const UiRect& r = rect.screenRect();
    // On a screen 720 high at scale 2, a rectangle with left edge 100 and bottom edge 700 lands at
    // x 50, y (720 - 700) / 2 = 10.
    box->rectTransform().anchoredPosition = {r.min.x / scale.x, (screenHeight - r.max.y) / scale.y};
    box->rectTransform().sizeDelta = r.size() / scale;
    box->color = control == picked_.get() ? glm::vec4(1, 0.8f, 0.2f, 0.5f) : glm::vec4(1, 1, 1, 0.25f);
  }
}

void TouchLayoutEditor::OnDisable() { picked_ = {}; }

}  // namespace fs
