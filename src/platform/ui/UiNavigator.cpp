#include "platform/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace fs {
namespace {

glm::vec2 Unit(int d) {
  switch (d) {
    case 1: return {-1, 0};
    case 2: return {1, 0};
    case 3: return {0, -1};  // up the screen: pixels grow downwards
    case 4: return {0, 1};
    default: return {0, 0};
  }
}

const UiSystem::Pressable* Find(const std::vector<UiSystem::Pressable>& controls, const Selectable* control) {
  for (const UiSystem::Pressable& p : controls) {
    if (p.control.get() == control) return &p;
  }
  return nullptr;
}

/// The control a reader's eye meets first: the highest row, then the leftmost in it. Rows
/// are a few pixels tall, so a button set a pixel higher than its neighbour does not win.
const UiSystem::Pressable* FirstInReadingOrder(const std::vector<UiSystem::Pressable>& controls) {
  const UiSystem::Pressable* best = nullptr;
  for (const UiSystem::Pressable& p : controls) {
    if (!best) {
      best = &p;
      continue;
    }
    const float dy = p.pressPoint.y - best->pressPoint.y;
    if (dy < -8 || (std::abs(dy) <= 8 && p.pressPoint.x < best->pressPoint.x)) best = &p;
  }
  return best;
}

}  // namespace

UiNavigator::Direction UiNavigator::ReadDirection() const {
  const float x = Input::GetAxisRaw(kHorizontal);
  const float y = Input::GetAxisRaw(kVertical);
  if (std::max(std::abs(x), std::abs(y)) < kStickThreshold) return Direction::None;
  if (std::abs(x) >= std::abs(y)) return x < 0 ? Direction::Left : Direction::Right;
  return y > 0 ? Direction::Up : Direction::Down;
}

bool UiNavigator::Fires(Direction d, float realDelta) {
  if (d != held_) {
    held_ = d;
    heldFor_ = 0;
    nextRepeat_ = kRepeatDelay;
    return d != Direction::None;
  }
  if (d == Direction::None) return false;
  heldFor_ += realDelta;
  if (heldFor_ < nextRepeat_) return false;
  nextRepeat_ += kRepeatInterval;
  return true;
}

void UiNavigator::Move(Direction d, const std::vector<UiSystem::Pressable>& controls) {
  const UiSystem::Pressable* from = Find(controls, focused_.get());
  if (!from || !ringShown_) {
    // The first press shows where the focus is rather than moving it.
    if (!from) from = FirstInReadingOrder(controls);
    focused_ = from ? from->control.get() : nullptr;
    return;
  }
  if (auto* slider = dynamic_cast<Slider*>(focused_.get()); slider && (d == Direction::Left || d == Direction::Right)) {
    const float step = (slider->maxValue() - slider->minValue()) * kSliderStep;
    const bool increases = slider->direction != Slider::Direction::RightToLeft;
    const float sign = (d == Direction::Right) == increases ? 1.f : -1.f;
    slider->SetValue(slider->value() + sign * (slider->wholeNumbers() ? std::max(1.f, std::round(step)) : step));
    return;
  }
  // The nearest control on that side, a sideways offset counting double so that a move
  // stays in its row or column when there is one.
  const glm::vec2 axis = Unit(static_cast<int>(d));
  const UiSystem::Pressable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const UiSystem::Pressable& p : controls) {
    if (&p == from) continue;
    const glm::vec2 offset = p.pressPoint - from->pressPoint;
    const float along = glm::dot(offset, axis);
    if (along <= 1) continue;
    const float across = std::abs(axis.x * offset.y - axis.y * offset.x);
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = &p;
    }
  }
  if (best) focused_ = best->control.get();
}

void UiNavigator::Hide(UiSystem& ui) {
  ringShown_ = false;
  ui.SetFocusRing(nullptr);
}

void UiNavigator::PollInput() {
  Runtime& runtime = Runtime::Get();
  UiSystem* ui = runtime.GetSystem<UiSystem>();
  InputSystem* input = runtime.GetSystem<InputSystem>();
  if (!ui || !input) return;
  // In play the arrows, the d-pad and A are the game's.
  if (input->pointerCaptureWanted()) {
    held_ = Direction::None;
    Hide(*ui);
    return;
  }
  if (input->mouseDelta() != glm::vec2(0) || input->GetMouseButtonDown(0) || input->touchCount() > 0) Hide(*ui);

  const Direction d = ReadDirection();
  const bool fires = Fires(d, runtime.time().unscaledDeltaTime);
  const bool submit = Input::GetButtonDown(kSubmit);
  if (!fires && !submit && !ringShown_) return;

  const std::vector<UiSystem::Pressable> controls = ui->PressableControls();
  if (!fires && !submit) {
    // The focus was locked or hidden (a pressed "Accept" that turns to "Accepted") or a
    // dialogue opened over it: it moves to the nearest control that can be pressed now, so
    // the next A presses something the player sees.
    if (const UiSystem::Pressable* here = Find(controls, focused_.get())) {
      lastPoint_ = here->pressPoint;
    } else {
      // Nearest with a step up or down counting double: a dialogue's buttons sit in a row.
      const auto cost = [this](const UiSystem::Pressable& p) {
        const glm::vec2 d = glm::abs(p.pressPoint - lastPoint_);
        return d.x + 2 * d.y;
      };
      const UiSystem::Pressable* nearest = nullptr;
      for (const UiSystem::Pressable& p : controls) {
        if (!nearest || cost(p) < cost(*nearest)) nearest = &p;
      }
      focused_ = nearest ? nearest->control.get() : nullptr;
      if (!focused_) Hide(*ui);
      else ui->SetFocusRing(focused_.get());
    }
    return;
  }
  if (fires) {
    Move(d, controls);
    if (const UiSystem::Pressable* p = Find(controls, focused_.get())) lastPoint_ = p->pressPoint;
  } else if (const UiSystem::Pressable* p = Find(controls, focused_.get()); p && ringShown_) {
    ui->ClickAt(p->pressPoint);
  } else {
    // Enter with nothing in focus shows the focus first, so a stray press never fires blind.
    const UiSystem::Pressable* first = FirstInReadingOrder(controls);
    focused_ = first ? first->control.get() : nullptr;
  }
  ringShown_ = focused_ != nullptr;
  ui->SetFocusRing(ringShown_ ? focused_.get() : nullptr);
}

}  // namespace fs
