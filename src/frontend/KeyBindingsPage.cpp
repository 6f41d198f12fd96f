/*
 * Lets the player rebind controls through rows that pair an action with a key or pad slot. A click
 * on a row's button sets listening_ to that row, and Update then polls for input each frame until
 * Capture gets a press or a cancel. ControlBindings holds the actual bindings; the page keeps only
 * labels and rereads the bindings in ShowControls. Listening_ must therefore be reset before that
 * call, or the row would go on showing the waiting mark.
 */
#include "frontend/KeyBindingsPage.h"

#include <array>

#include "frontend/PhraseLabel.h"
#include "frontend/Phrases.h"
#include "platform/input/ControlNames.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

constexpr const char* kNone = "-";
constexpr const char* kWaiting = "...";

std::string ActionPhrase(std::string_view action) { return "Action_" + std::string(action); }

}  // namespace

std::string PadButtonLabel(int button) {
  // The names must stand in the order of PadButton, whose value is the index. Too many names fail
  // to compile, but too few leave null entries at the end.
  constexpr std::array<const char*, static_cast<size_t>(PadButton::Count)> kLabels{
      "A", "B", "X", "Y", "BACK", "GUIDE", "START", "L3", "R3", "LB", "RB", "D-UP", "D-DOWN", "D-LEFT", "D-RIGHT"};
  if (button < 0 || button >= static_cast<int>(kLabels.size())) return kNone;
  return kLabels[static_cast<size_t>(button)];
}

void KeyBindingsPage::AddButton(std::string action, Slot slot, Button& button) {
  const int index = static_cast<int>(rows_.size());
  rows_.push_back({std::move(action), slot, button.GetComponentInChildren<Text>()});
  // The listener keeps the row's index, not its address, because rows_ may move its elements when
  // later buttons are added.
  button.onClick.AddListener([self = Ref<KeyBindingsPage>(this), index] {
    if (self) self->Listen(index);
  });
  ShowControls();
}

void KeyBindingsPage::Listen(int row) {
  listening_ = row;
  // The press that chose the button (Enter, the pad's A) must not be taken as the new control.
  listenFrame_ = Time::FrameCount();
  Say("PressAControl");
  ShowControls();
}

void KeyBindingsPage::ResetAll() {
  listening_ = -1;
  ControlBindings::ResetGroup(group);
  ControlBindings::ApplyNow();
  Say("");
  ShowControls();
}

void KeyBindingsPage::OnDisable() {
  // Without this test, closing an idle page would wipe the status line.
  if (!listening()) return;
  listening_ = -1;
  Say("");
  ShowControls();
}

void KeyBindingsPage::Update() {
  if (!listening() || Time::FrameCount() == listenFrame_) return;
  Capture(rows_[static_cast<size_t>(listening_)]);
}

void KeyBindingsPage::Capture(const Row& row) {
  // Tested before the search below, so the cancelling control is never taken as a new binding.
  // Each slot has its own: Escape does not cancel a pad row.
  const bool cancel = row.slot == Slot::Key ? Input::GetKeyDown(KeyCode::Escape) : Input::GetPadButtonDown(PadButton::Back);
  if (cancel) {
    listening_ = -1;
    Say("");
    ShowControls();
    return;
  }
  Rebinding result;
  bool pressed = false;
  if (row.slot == Slot::Key) {
    // Stops at the first key found; if two go down in the same frame, the one with the lower code
    // is taken.
    for (int k = 1; k < static_cast<int>(KeyCode::Count) && !pressed; ++k) {
      if (!Input::GetKeyDown(static_cast<KeyCode>(k))) continue;
      pressed = true;
      result = ControlBindings::RebindKey(row.action, static_cast<KeyCode>(k));
    }
  } else {
    for (int b = 0; b < static_cast<int>(PadButton::Count) && !pressed; ++b) {
      if (!Input::GetPadButtonDown(static_cast<PadButton>(b))) continue;
      pressed = true;
      result = ControlBindings::RebindPad(row.action, static_cast<PadButton>(b));
    }
  }
  if (!pressed) return;
  listening_ = -1;
  if (!result.done) {
    Say("ControlReserved");
  } else {
    // Applied only after a successful rebind; a refused one leaves the input map untouched.
    ControlBindings::ApplyNow();
    if (result.swappedWith.empty()) {
      Say("");
    } else {
      Say("SwappedWith", result.swappedWith);
    }
  }
  ShowControls();
}

void KeyBindingsPage::Say(std::string key, std::string action) {
  PhraseLabel* label = status.get();
  if (!label) return;
  if (key.empty()) {
    // The label is given a function rather than finished text, so that the phrase is looked up
    // again whenever the label composes itself.
    label->compose = [] { return std::string(); };
  } else if (action.empty()) {
    label->compose = [key] { return Translation(key); };
  } else {
    label->compose = [key, phrase = ActionPhrase(action)] { return PhraseLabel::Fill(key, Translation(phrase)); };
  }
  label->Refresh();
}

void KeyBindingsPage::ShowControls() const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    Text* text = rows_[i].label.get();
    if (!text) continue;
    if (static_cast<int>(i) == listening_) {
      text->text = kWaiting;
    } else if (rows_[i].slot == Slot::Key) {
      const KeyCode key = ControlBindings::Key(rows_[i].action);
      text->text = key == KeyCode::None ? kNone : KeyCodeName(key);
    } else {
      const std::optional<PadButton> pad = ControlBindings::Pad(rows_[i].action);
      text->text = pad ? PadButtonLabel(static_cast<int>(*pad)) : kNone;
    }
  }
}

}  // namespace fs
