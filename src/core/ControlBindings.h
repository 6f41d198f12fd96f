#pragma once
// The player's own keys and pad buttons for the on-foot actions. Each action has one keyboard
// key and at most one pad button of the player's choosing, on top of the bindings no one
// rebinds (the mouse's buttons, the sticks and triggers); they are stored in the preference store
// by control name ("Bind.Key.Jump" = "Space", "Bind.Pad.Jump" = "a"), so an older or
// hand-edited file that names no control reads as the default.
//
// A control belongs to one action at a time: giving an action a control another action has
// swaps them (the other takes the first one's old control) and reports the other by name, so
// nothing is left doubly bound or unbound. The movement keys and arrows, Escape, Return and the
// gun keys 1–0 walk, leave and pick guns in every screen and are never given to an action.
//
// The vehicle's controls are a second group: a player on foot never presses them and a rider
// never the on-foot ones, so a control is swapped only within its group (Space jumps on foot
// and holds the hand brake in a car). W A S D are the vehicle's own to rebind; the arrows stay
// its second keys. The pause works while riding too, so a vehicle action never takes its control.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace fs {

class InputSystem;

/// Which of the player's situations an action belongs to; controls are unique within one.
enum class ActionGroup { OnFoot, Vehicle };

struct BindableAction {
  /// The named input game code polls ("Jump"), also the phrase key of its label.
  std::string_view name;
  KeyCode key;
  /// PadButton::Count: none by default.
  PadButton pad;
  /// A second named input that follows this one's key and button (boarding a vehicle is the
  /// use key's), or empty.
  std::string_view alsoNamed;
  ActionGroup group = ActionGroup::OnFoot;
};

/// The outcome of a rebinding.
struct Rebinding {
  /// False when the control is one no action may have (the action keeps its own).
  bool done = false;
  /// The action that had the control and took the old one instead; empty when none had it.
  std::string swappedWith;
};

class ControlBindings {
 public:
  /// Every rebindable action, in the order the settings screen lists them: the on-foot ones,
  /// then the vehicle's.
  static std::span<const BindableAction> All();
  /// The actions of one group, in the same order.
  static std::span<const BindableAction> Group(ActionGroup group);
  static const BindableAction* Find(std::string_view action);
  /// The action's key now: stored, else its default (KeyCode::None for an unknown action).
  static KeyCode Key(std::string_view action);
  /// The action's pad button now, if it has one.
  static std::optional<PadButton> Pad(std::string_view action);
  /// Gives `action` the key (see the swap above) and stores it.
  static Rebinding RebindKey(std::string_view action, KeyCode key);
  static Rebinding RebindPad(std::string_view action, PadButton button);
  /// Whether no action of `group` may have the key (movement, Escape, Return, the gun keys;
  /// W A S D are free for the vehicle's actions).
  static bool Reserved(KeyCode key, ActionGroup group = ActionGroup::OnFoot);
  static bool Reserved(PadButton button);
  /// Every action back to its default key and button.
  static void ResetAll();
  /// Every action of one group back to its defaults.
  static void ResetGroup(ActionGroup group);
  /// Puts the bindings into the input system's map (from the game's default map), so the
  /// named inputs answer to the player's controls and not to the ones they replaced.
  static void Apply(InputSystem& input);
  /// The same for the current runtime's input system, after a change on the settings screen.
  static void ApplyNow();
};

}  // namespace fs
