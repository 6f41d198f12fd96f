#include "platform/input/InputMap.h"

#include <fmt/format.h>

namespace fs {

InputBinding InputBinding::Key(KeyCode positive, KeyCode negative) {
  return {Source::Keys, static_cast<int>(positive), negative == KeyCode::None ? -1 : static_cast<int>(negative), 1};
}
InputBinding InputBinding::Mouse(int button) { return {Source::MouseButton, button, -1, 1}; }
InputBinding InputBinding::Pad(PadButton positive) { return {Source::PadButtons, static_cast<int>(positive), -1, 1}; }
InputBinding InputBinding::Pad(PadButton positive, PadButton negative) {
  return {Source::PadButtons, static_cast<int>(positive), static_cast<int>(negative), 1};
}
InputBinding InputBinding::Motion(MouseAxis axis, float scale) {
  return {Source::MouseMotion, static_cast<int>(axis), -1, scale};
}
InputBinding InputBinding::Stick(PadAxis axis, float scale) { return {Source::PadStick, static_cast<int>(axis), -1, scale}; }
InputBinding InputBinding::Wheel(float direction) { return {Source::WheelStep, 0, -1, direction}; }

void InputMap::Add(NamedInput input) {
  if (const int i = Find(input.name); i >= 0) {
    inputs_[static_cast<size_t>(i)] = std::move(input);
    return;
  }
  index_.emplace(input.name, static_cast<int>(inputs_.size()));
  inputs_.push_back(std::move(input));
}

int InputMap::Find(std::string_view name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

namespace {

using B = InputBinding;

// A button answers at once; only movement axes ease in and out.
NamedInput Button(std::string name, std::vector<InputBinding> bindings) {
  NamedInput n;
  n.name = std::move(name);
  n.bindings = std::move(bindings);
  n.gravity = 1000;
  n.sensitivity = 1000;
  return n;
}

NamedInput MoveAxis(std::string name, std::vector<InputBinding> bindings) {
  NamedInput n;
  n.name = std::move(name);
  n.bindings = std::move(bindings);
  return n;
}

}  // namespace

InputMap InputMap::Default() {
  InputMap m;
  // Movement: the move stick's axes and the four direction buttons.
  m.Add(MoveAxis("Horizontal", {B::Key(KeyCode::D, KeyCode::A), B::Key(KeyCode::RightArrow, KeyCode::LeftArrow),
                                B::Stick(PadAxis::LeftX)}));
  m.Add(MoveAxis("Vertical", {B::Key(KeyCode::W, KeyCode::S), B::Key(KeyCode::UpArrow, KeyCode::DownArrow),
                              B::Stick(PadAxis::LeftY)}));
  m.Add(Button("Left", {B::Key(KeyCode::A), B::Key(KeyCode::LeftArrow)}));
  m.Add(Button("Right", {B::Key(KeyCode::D), B::Key(KeyCode::RightArrow)}));
  m.Add(Button("Forward", {B::Key(KeyCode::W), B::Key(KeyCode::UpArrow)}));
  m.Add(Button("Back", {B::Key(KeyCode::S), B::Key(KeyCode::DownArrow)}));

  // Look: a tenth per pixel of mouse motion, the right stick at full scale.
  m.Add(Button("Mouse X", {B::Motion(MouseAxis::X, 0.1f), B::Stick(PadAxis::RightX)}));
  m.Add(Button("Mouse Y", {B::Motion(MouseAxis::Y, 0.1f), B::Stick(PadAxis::RightY)}));
  m.Add(Button("Mouse ScrollWheel", {B::Motion(MouseAxis::Wheel, 0.1f)}));
  m.Add(Button("Xbox Dpad X", {B::Pad(PadButton::DpadRight, PadButton::DpadLeft)}));
  m.Add(Button("Xbox Dpad Y", {B::Pad(PadButton::DpadUp, PadButton::DpadDown)}));

  // Weapon and body actions.
  m.Add(Button("Fire1", {B::Mouse(kMouseLeft), B::Key(KeyCode::LeftControl), B::Stick(PadAxis::RightTrigger)}));
  m.Add(Button("Zoom", {B::Mouse(kMouseRight), B::Stick(PadAxis::LeftTrigger)}));
  m.Add(Button("Reload", {B::Key(KeyCode::R), B::Pad(PadButton::X)}));
  m.Add(Button("Grenade", {B::Key(KeyCode::G), B::Pad(PadButton::DpadUp)}));
  m.Add(Button("Rocket", {B::Key(KeyCode::Y), B::Mouse(kMouseMiddle)}));
  m.Add(Button("Jump", {B::Key(KeyCode::Space), B::Pad(PadButton::A)}));
  m.Add(Button("Crouch", {B::Key(KeyCode::C), B::Pad(PadButton::B)}));
  m.Add(Button("Use", {B::Key(KeyCode::F), B::Pad(PadButton::Y)}));
  m.Add(Button("Lean Left", {B::Key(KeyCode::Q)}));
  m.Add(Button("Lean Right", {B::Key(KeyCode::E)}));
  m.Add(Button("Fire Mode", {B::Key(KeyCode::B), B::Pad(PadButton::LeftStick)}));
  m.Add(Button("Melee Attack", {B::Key(KeyCode::V)}));
  m.Add(Button("Toggle Flashlight", {B::Key(KeyCode::T)}));
  m.Add(Button("Holster Weapon", {B::Key(KeyCode::H)}));
  m.Add(Button("Drop Weapon", {B::Key(KeyCode::X)}));
  m.Add(Button("Bullet Time", {B::Key(KeyCode::K)}));
  m.Add(Button("Toggle Deadzone Aiming", {B::Key(KeyCode::Z)}));

  // The mission screen's own buttons, for a player whose pointer the game holds: the keys and
  // pad buttons click them (the pad's shoulders pick guns, which leaves the d-pad's sides free).
  m.Add(Button("Armour", {B::Key(KeyCode::J), B::Pad(PadButton::DpadLeft)}));
  m.Add(Button("Health Pack", {B::Key(KeyCode::U), B::Pad(PadButton::DpadRight)}));
  m.Add(Button("Night Vision", {B::Key(KeyCode::L), B::Pad(PadButton::RightStick)}));
  m.Add(Button("Glasses", {B::Key(KeyCode::O)}));

  // Weapon selection.
  m.Add(Button("Select Next Weapon", {B::Wheel(1), B::Pad(PadButton::RightShoulder)}));
  m.Add(Button("Select Previous Weapon", {B::Wheel(-1), B::Pad(PadButton::LeftShoulder)}));
  m.Add(Button("Select Next Grenade", {B::Key(KeyCode::N)}));
  for (int i = 1; i <= 9; ++i) {
    m.Add(Button(fmt::format("Select Weapon {}", i),
                 {B::Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i))}));
  }
  m.Add(Button("Select Weapon 0", {B::Key(KeyCode::Alpha0)}));

  // Driving a vehicle: pedals on the triggers, steering on the left stick (the keys and the
  // on-screen arrows hold "Steer Left" and "Steer Right").
  m.Add(Button("Throttle", {B::Key(KeyCode::W), B::Key(KeyCode::UpArrow), B::Stick(PadAxis::RightTrigger)}));
  m.Add(Button("Brake", {B::Key(KeyCode::S), B::Key(KeyCode::DownArrow), B::Stick(PadAxis::LeftTrigger)}));
  m.Add(Button("Steer", {B::Stick(PadAxis::LeftX)}));
  m.Add(Button("Steer Left", {B::Key(KeyCode::A), B::Key(KeyCode::LeftArrow)}));
  m.Add(Button("Steer Right", {B::Key(KeyCode::D), B::Key(KeyCode::RightArrow)}));
  m.Add(Button("Handbrake", {B::Key(KeyCode::Space), B::Pad(PadButton::A)}));
  m.Add(Button("Vehicle Fire", {B::Mouse(kMouseLeft), B::Key(KeyCode::LeftControl), B::Pad(PadButton::X)}));
  m.Add(Button("Vehicle Camera", {B::Key(KeyCode::C), B::Pad(PadButton::B)}));
  m.Add(Button("Get Off", {B::Key(KeyCode::F), B::Pad(PadButton::Y)}));
  // Boarding the vehicle the player stands at (clicks its boarding button).
  m.Add(Button("Board", {B::Key(KeyCode::F), B::Pad(PadButton::Y)}));

  // Menus and the device keys.
  m.Add(Button("Help", {B::Key(KeyCode::F1)}));
  m.Add(Button("Main Menu", {B::Key(KeyCode::M)}));
  m.Add(Button("Pause", {B::Key(KeyCode::P), B::Pad(PadButton::Start)}));
  // Menus without a pointer (see UiNavigator): the arrows, the d-pad and the left stick walk
  // the controls, Enter or A presses, the pad's B goes back.
  m.Add(Button("UI Horizontal", {B::Key(KeyCode::RightArrow, KeyCode::LeftArrow),
                                 B::Pad(PadButton::DpadRight, PadButton::DpadLeft), B::Stick(PadAxis::LeftX)}));
  m.Add(Button("UI Vertical", {B::Key(KeyCode::UpArrow, KeyCode::DownArrow), B::Pad(PadButton::DpadUp, PadButton::DpadDown),
                               B::Stick(PadAxis::LeftY)}));
  m.Add(Button("Submit", {B::Key(KeyCode::Return), B::Pad(PadButton::A)}));
  m.Add(Button("Menu Back", {B::Pad(PadButton::B)}));
  m.Add(Button("Cancel", {B::Key(KeyCode::Escape), B::Pad(PadButton::Back)}));
  return m;
}

}  // namespace fs
