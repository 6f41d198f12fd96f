#pragma once
// The UI facility: lays out every active canvas for the screen, routes the mouse and touches
// to the controls under them, and builds the draw list the renderer draws.
//
// Frame step 1 (`PollInput`, after the input system): when a pointer is down, moving or
// lifting, the canvases are laid out and the pointers delivered: a pointer that goes down is
// given to the pointer handler of the topmost raycast target under it (the top canvas first,
// later siblings over earlier ones), which keeps it until it lifts. Frame step 6 (`Render`):
// the draw list is rebuilt for the current screen size, back to front.
//
// `PressButton(name)` and `ClickAt(pixel)` press and release a synthetic pointer through the
// same route at once, so a button that is hidden, covered, disabled or not interactable does
// not fire, exactly as for a finger.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/runtime/System.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Selectable.h"

namespace fs {

class Canvas;
class Graphic;
class PointerHandler;
class RectTransform;
class SceneObject;
struct PointerEvent;

class UiSystem final : public System {
 public:
  /// `screenPixels`: the window size in pixels until told otherwise (headless 1280x720).
  explicit UiSystem(glm::vec2 screenPixels = {1280, 720});

  void PollInput() override;
  void Render() override;

  /// Lays out and rebuilds the draw list for a window of `screenPixels` (which becomes the
  /// screen size) and returns it. The renderer calls this each frame with its window size.
  const UiDrawList& BuildDrawList(glm::vec2 screenPixels);
  /// The draw list built last.
  const UiDrawList& drawList() const { return drawList_; }
  glm::vec2 screenSize() const { return screen_; }
  void SetScreenSize(glm::vec2 pixels) { screen_ = pixels; }

  /// Lays every active canvas out now for the current screen size.
  void Layout();

  /// Presses and releases the control (button, toggle) on the visible object of this name at
  /// the centre of its rectangle; the topmost one when several share the name. True when the
  /// press reached that control and it accepted it; false (with a log line) when no such
  /// control is visible, it is not interactable, or something else covers it.
  bool PressButton(std::string_view name);
  /// Presses and releases at a pixel; true when a control accepted the press.
  bool ClickAt(glm::vec2 pixel);
  /// The centre, in window pixels, of the visible control of this name (for a bot that
  /// holds a touch on it).
  std::optional<glm::vec2> Locate(std::string_view name);
  /// The object of the topmost raycast target at a pixel, or nullptr.
  SceneObject* RaycastAt(glm::vec2 pixel);

  /// Called by each canvas when it is made.
  void AddCanvas(Canvas& canvas);

  /// A control a press can reach now, and the pixel where it would land.
  struct Pressable {
    Ref<Selectable> control;
    glm::vec2 pressPoint;
  };
  /// Every button, toggle and slider that is shown, interactable and not covered, in drawing
  /// order (back to front): what the menu navigation of keys and pads can walk.
  std::vector<Pressable> PressableControls();
  /// The control drawn with the focus ring (after everything else), or none.
  void SetFocusRing(Selectable* control);

 private:
  struct Node {
    RectTransform* rect;
    Graphic* graphic;          // drawn and hit-tested; null when none or disabled
    PointerHandler* handler;   // on this object or the nearest above it
    float alpha;
    bool blocksRaycasts;
  };
  struct Inherited {
    PointerHandler* handler = nullptr;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  struct Frame;  // local canvas units to the canvas root
  struct Capture {
    int pointerId;
    Ref<PointerHandler> handler;
    glm::vec2 pressPosition;
    glm::vec2 lastPosition;
  };

  void LayoutTree(SceneObject& object, const Frame& parentFrame, glm::vec2 parentMin, glm::vec2 parentMax,
                  Inherited inherited, float scale);
  void EnsureLayout();
  int HitTest(glm::vec2 pixel);
  PointerHandler* HandlerAt(glm::vec2 pixel);
  /// Returns whether a handler accepted the press.
  bool PointerDown(int pointerId, glm::vec2 pixel);
  void PointerDrag(int pointerId, glm::vec2 pixel, glm::vec2 delta);
  void PointerUp(int pointerId, glm::vec2 pixel, bool cancelled);
  void DropStaleCaptures();
  void DeliverPointers();
  const Node* FindNamed(std::string_view name);
  /// A pixel where a press reaches `handler`, or none when it is covered or off the screen.
  std::optional<glm::vec2> PressPoint(PointerHandler& handler);

  glm::vec2 screen_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Node> nodes_;
  std::vector<Capture> captures_;
  bool layoutValid_ = false;
  UiDrawList drawList_;
  Ref<Selectable> focusRing_;
};

}  // namespace fs
