#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fs {

// Canvas units of one rectangle's local space (its pivot at the origin) to those of its root
// canvas: the columns of a 2D affine map.
struct UiSystem::Frame {
  glm::vec2 origin{0};
  glm::vec2 x{1, 0};
  glm::vec2 y{0, 1};
  glm::vec2 Apply(glm::vec2 p) const { return origin + x * p.x + y * p.y; }
};

namespace {

bool HasCanvasAbove(const SceneObject& object) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

UiSystem::UiSystem(glm::vec2 screenPixels) : screen_(screenPixels) {
  // Canvases made before the system was added.
  for (const auto& o : Runtime::Get().objects()) {
    for (Canvas* c : o->GetComponents<Canvas>()) canvases_.emplace_back(*c);
  }
}

void UiSystem::AddCanvas(Canvas& canvas) { canvases_.emplace_back(canvas); }

// ---- layout ----------------------------------------------------------------------------

void UiSystem::Layout() {
  layoutValid_ = true;
  nodes_.clear();

  // 1. The root canvases that show, bottom first.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& c : canvases_) {
    SceneObject& o = c->gameObject();
    if (c->enabled() && IsFindable(o, false) && !HasCanvasAbove(o)) roots.push_back(c.get());
  }
  std::ranges::stable_sort(roots, {}, [](const Canvas* c) { return c->sortOrder; });

  // 2. Each tree, depth first: parents before children, earlier siblings before later ones,
  //    which is the order they draw in.
  for (Canvas* canvas : roots) {
    const float scale = canvas->ScaleFactorFor(screen_);
    const glm::vec2 size = screen_ / scale;
    RectTransform& rect = RectTransform::Of(canvas->gameObject());
    // The root fills the screen whatever its own anchors say.
    rect.screenRect_ = {glm::vec2(0), screen_};
    rect.rectSize_ = size;
    rect.pixelScale_ = glm::vec2(scale);
    Inherited inherited;
    if (const CanvasGroup* g = rect.canvasGroup()) {
      inherited.alpha = g->alpha;
      inherited.interactable = g->interactable;
      inherited.blocksRaycasts = g->blocksRaycasts;
    }
    Graphic* graphic = rect.graphic();
    PointerHandler* handler = rect.pointerHandler();
    if (handler && handler->enabled()) {
      handler->groupInteractable_ = inherited.interactable;
      inherited.handler = handler;
    }
    if (graphic && !graphic->enabled()) graphic = nullptr;
    if (graphic || inherited.handler) {
      nodes_.push_back({&rect, graphic, inherited.handler, inherited.alpha, inherited.blocksRaycasts});
    }
    const Frame root;
    for (Transform* child : canvas->transform().children()) {
      LayoutTree(child->gameObject(), root, glm::vec2(0), size, inherited, scale);
    }
  }
}

void UiSystem::LayoutTree(SceneObject& object, const Frame& parentFrame, glm::vec2 parentMin, glm::vec2 parentMax,
                          Inherited inherited, float scale) {
  if (!object.activeSelf() || object.isDestroying()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) {
    for (Transform* child : object.transform().children()) {
      LayoutTree(child->gameObject(), parentFrame, parentMin, parentMax, inherited, scale);
    }
    return;
  }

  // 1. The rectangle in the parent's space: the anchor box, grown by sizeDelta, its pivot
  //    placed relative to the pivot's point of the box.
  const glm::vec2 parentSize = parentMax - parentMin;
  const glm::vec2 boxMin = parentMin + rect->anchorMin * parentSize;
  const glm::vec2 boxMax = parentMin + rect->anchorMax * parentSize;
  const glm::vec2 size = (boxMax - boxMin) + rect->sizeDelta;
  const glm::vec2 pivotAt = boxMin + (boxMax - boxMin) * rect->pivot + rect->anchoredPosition;
  const glm::vec2 localMin = -rect->pivot * size;
  const glm::vec2 localMax = (glm::vec2(1) - rect->pivot) * size;

  // 2. This object's frame: the parent's, moved to the pivot, turned and scaled by its
  //    Transform (only the turn about z counts on a flat canvas).
  const Transform& t = object.transform();
  const glm::vec3 s = t.localScale();
  const glm::quat q = t.localRotation();
  glm::vec2 axisX{s.x, 0}, axisY{0, s.y};
  if (q.w < 1.f) {
    axisX = glm::vec2(q * glm::vec3(1, 0, 0)) * s.x;
    axisY = glm::vec2(q * glm::vec3(0, 1, 0)) * s.y;
  }
  Frame frame;
  frame.origin = parentFrame.Apply(pivotAt);
  frame.x = parentFrame.x * axisX.x + parentFrame.y * axisX.y;
  frame.y = parentFrame.x * axisY.x + parentFrame.y * axisY.y;

  // 3. Its upright screen rectangle, centred where the frame puts its centre.
  const glm::vec2 units{glm::length(frame.x), glm::length(frame.y)};
  const glm::vec2 centre = frame.Apply((localMin + localMax) * 0.5f);
  const glm::vec2 centrePixels{centre.x * scale, screen_.y - centre.y * scale};
  const glm::vec2 half = glm::abs(size) * units * scale * 0.5f;
  rect->screenRect_ = {centrePixels - half, centrePixels + half};
  rect->rectSize_ = size;
  rect->pixelScale_ = units * scale;

  // 4. What it passes down: group alpha and locks, the nearest pointer handler.
  if (const CanvasGroup* g = rect->canvasGroup()) {
    inherited.alpha *= g->alpha;
    inherited.interactable = inherited.interactable && g->interactable;
    inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts;
  }
  PointerHandler* handler = rect->pointerHandler();
  if (handler && handler->enabled()) {
    handler->groupInteractable_ = inherited.interactable;
    inherited.handler = handler;
    if (auto* selectable = dynamic_cast<Selectable*>(handler)) {
      Graphic* target = selectable->targetGraphic ? selectable->targetGraphic.get() : rect->graphic();
      if (target) target->SetTint(selectable->StateColor());
    }
  }
  Graphic* graphic = rect->graphic();
  if (graphic && !graphic->enabled()) graphic = nullptr;
  if (graphic || inherited.handler) {
    nodes_.push_back({rect, graphic, inherited.handler, inherited.alpha, inherited.blocksRaycasts});
  }

  for (Transform* child : object.transform().children()) {
    LayoutTree(child->gameObject(), frame, localMin, localMax, inherited, scale);
  }
}

void UiSystem::EnsureLayout() {
  if (!layoutValid_) Layout();
}

// ---- drawing ---------------------------------------------------------------------------

const UiDrawList& UiSystem::BuildDrawList(glm::vec2 screenPixels) {
  screen_ = screenPixels;
  Layout();
  drawList_.screenSize = screen_;
  drawList_.commands.clear();
  for (const Node& n : nodes_) {
    // A subtree faded out entirely (a control put away for the device in use) draws nothing.
    if (!n.graphic || n.alpha <= 0) continue;
    const Graphic::DrawContext context{n.rect->screenRect(), n.rect->pixelScale(), n.alpha};
    n.graphic->Draw(context, drawList_);
  }
  if (focusRing_ && focusRing_->IsInteractable()) {
    // Drawn last and a little outside the control, so no sibling and no tint hides it.
    const UiRect r = focusRing_->rectTransform().screenRect();
    const float margin = 4;
    UiDrawCommand ring;
    ring.kind = UiDrawCommand::Kind::RectOutline;
    ring.min = r.min - glm::vec2(margin);
    ring.max = r.max + glm::vec2(margin);
    ring.color = {1.f, 0.84f, 0.2f, 1.f};
    ring.thickness = 3;
    ring.rounding = 6;
    drawList_.commands.push_back(std::move(ring));
  }
  return drawList_;
}

void UiSystem::Render() { BuildDrawList(screen_); }

// ---- pointers --------------------------------------------------------------------------

int UiSystem::HitTest(glm::vec2 pixel) {
  EnsureLayout();
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    const Node& n = nodes_[static_cast<size_t>(i)];
    if (n.graphic && n.graphic->raycastTarget && n.blocksRaycasts && n.rect->screenRect().Contains(pixel)) return i;
  }
  return -1;
}

PointerHandler* UiSystem::HandlerAt(glm::vec2 pixel) {
  const int i = HitTest(pixel);
  return i < 0 ? nullptr : nodes_[static_cast<size_t>(i)].handler;
}

SceneObject* UiSystem::RaycastAt(glm::vec2 pixel) {
  Layout();
  const int i = HitTest(pixel);
  return i < 0 ? nullptr : &nodes_[static_cast<size_t>(i)].rect->gameObject();
}

bool UiSystem::PointerDown(int pointerId, glm::vec2 pixel) {
  PointerHandler* handler = HandlerAt(pixel);
  if (!handler || !handler->AcceptsPointer()) return false;
  if (pointerId == PointerHandler::kMousePointer && !handler->TakesMouse()) return false;
  std::erase_if(captures_, [pointerId](const Capture& c) { return c.pointerId == pointerId; });
  captures_.push_back({pointerId, Ref<PointerHandler>(handler), pixel, pixel});
  handler->OnPointerDown({pointerId, pixel, glm::vec2(0), pixel});
  layoutValid_ = false;  // the handler may have changed the tree
  return true;
}

void UiSystem::PointerDrag(int pointerId, glm::vec2 pixel, glm::vec2 delta) {
  auto it = std::ranges::find_if(captures_, [pointerId](const Capture& c) { return c.pointerId == pointerId; });
  if (it == captures_.end()) return;
  PointerHandler* handler = it->handler.get();
  const PointerEvent event{pointerId, pixel, delta, it->pressPosition};
  it->lastPosition = pixel;
  if (!handler) return;
  handler->OnPointerDrag(event);
  layoutValid_ = false;
}

void UiSystem::PointerUp(int pointerId, glm::vec2 pixel, bool cancelled) {
  auto it = std::ranges::find_if(captures_, [pointerId](const Capture& c) { return c.pointerId == pointerId; });
  if (it == captures_.end()) return;
  const Capture capture = *it;
  captures_.erase(it);
  PointerHandler* handler = capture.handler.get();
  if (!handler) return;
  const bool over = !cancelled && HandlerAt(pixel) == handler;
  handler->OnPointerUp({pointerId, pixel, pixel - capture.lastPosition, capture.pressPosition}, over);
  layoutValid_ = false;
}

void UiSystem::DropStaleCaptures() {
  // A control hidden, disabled or locked while held lets go of its pointer.
  std::vector<Capture> stale;
  std::erase_if(captures_, [&](const Capture& c) {
    const PointerHandler* h = c.handler.get();
    if (h && h->AcceptsPointer()) return false;
    if (h) stale.push_back(c);
    return true;
  });
  for (const Capture& c : stale) {
    if (PointerHandler* h = c.handler.get()) {
      h->OnPointerUp({c.pointerId, c.lastPosition, glm::vec2(0), c.pressPosition}, false);
    }
  }
}

void UiSystem::DeliverPointers() {
  InputSystem* input = Runtime::Get().GetSystem<InputSystem>();
  if (!input) {
    DropStaleCaptures();
    return;
  }
  // A held pointer has no place on the screen: its buttons are the game's.
  const bool pointing = !input->pointerCaptured();
  const bool down = pointing && input->GetMouseButtonDown(0);
  const bool up = pointing && input->GetMouseButtonUp(0);
  const bool held = pointing && input->GetMouseButton(0);
  if (!down && !up && captures_.empty() && input->touchCount() == 0) return;

  // 1. A fresh layout, and controls that went away while held let go.
  Layout();
  DropStaleCaptures();

  // 2. The mouse as one pointer; a click within one frame is a press then a release.
  const glm::vec2 mouse = input->mousePosition();
  const int m = PointerHandler::kMousePointer;
  if (!pointing) PointerUp(m, mouse, true);
  // A press on the UI is the UI's alone, not also a trigger pull: whether a control takes
  // it, or it lands on a panel or a dialogue's shade that takes no presses but lies over the
  // view. Only a control that leaves the mouse to the game (the look pad) passes it on.
  const auto mouseDown = [&] {
    const int hit = HitTest(mouse);
    const bool blocked = hit >= 0 && !nodes_[static_cast<size_t>(hit)].handler;
    if (PointerDown(m, mouse) || blocked) input->CaptureMouseButton(0);
  };
  if (held) {
    if (up) PointerUp(m, mouse, false);
    if (down) {
      mouseDown();
    } else if (input->mouseDelta() != glm::vec2(0)) {
      PointerDrag(m, mouse, input->mouseDelta());
    }
  } else {
    if (down) mouseDown();
    if (up) PointerUp(m, mouse, false);
  }

  // 3. Each finger.
  for (int i = 0; i < input->touchCount(); ++i) {
    const Touch t = input->GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: PointerDrag(t.fingerId, t.position, t.deltaPosition); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: PointerUp(t.fingerId, t.position, false); break;
      case TouchPhase::Canceled: PointerUp(t.fingerId, t.position, true); break;
    }
  }
}

void UiSystem::PollInput() { DeliverPointers(); }

// ---- pressing by name ------------------------------------------------------------------

const UiSystem::Node* UiSystem::FindNamed(std::string_view name) {
  Layout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (it->handler && &it->handler->gameObject() == &it->rect->gameObject() && it->rect->name() == name) return &*it;
  }
  return nullptr;
}

std::optional<glm::vec2> UiSystem::PressPoint(PointerHandler& handler) {
  auto visibleCentre = [this](UiRect r) -> std::optional<glm::vec2> {
    r.min = glm::max(r.min, glm::vec2(0));
    r.max = glm::min(r.max, screen_);
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return std::nullopt;
    return r.center();
  };
  // The control's own centre, else the centre of any part of it that takes pointers (a
  // toggle's box, a slider's bar), topmost first.
  if (auto c = visibleCentre(handler.rectTransform().screenRect()); c && HandlerAt(*c) == &handler) return c;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (it->handler != &handler || !it->graphic || !it->graphic->raycastTarget) continue;
    if (auto c = visibleCentre(it->rect->screenRect()); c && HandlerAt(*c) == &handler) return c;
  }
  return std::nullopt;
}

std::optional<glm::vec2> UiSystem::Locate(std::string_view name) {
  const Node* node = FindNamed(name);
  if (!node) return std::nullopt;
  return PressPoint(*node->handler);
}

bool UiSystem::PressButton(std::string_view name) {
  const Node* node = FindNamed(name);
  if (!node) {
    Log::Tracef("UI: no visible control named '{}' to press", name);
    return false;
  }
  PointerHandler& handler = *node->handler;
  if (!handler.AcceptsPointer()) {
    Log::Tracef("UI: '{}' is not interactable", name);
    return false;
  }
  const std::optional<glm::vec2> at = PressPoint(handler);
  if (!at) {
    const SceneObject* cover = RaycastAt(handler.rectTransform().screenRect().center());
    Log::Tracef("UI: '{}' is off the screen or covered by {}", name, cover ? cover->name() : std::string("nothing"));
    return false;
  }
  return ClickAt(*at);
}

std::vector<UiSystem::Pressable> UiSystem::PressableControls() {
  Layout();
  std::vector<Pressable> found;
  for (const Node& n : nodes_) {
    auto* control = dynamic_cast<Selectable*>(n.handler);
    // One entry a control: the node of its own object, not those of its parts.
    if (!control || &control->gameObject() != &n.rect->gameObject() || !control->AcceptsPointer()) continue;
    if (std::optional<glm::vec2> at = PressPoint(*control)) found.push_back({Ref<Selectable>(control), *at});
  }
  return found;
}

void UiSystem::SetFocusRing(Selectable* control) { focusRing_ = control; }

bool UiSystem::ClickAt(glm::vec2 pixel) {
  Layout();
  const int p = PointerHandler::kScriptedPointer;
  if (!PointerDown(p, pixel)) return false;
  PointerUp(p, pixel, false);
  return true;
}

}  // namespace fs
