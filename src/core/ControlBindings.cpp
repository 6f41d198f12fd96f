/*
 * Resolves the player's key and pad choices against a table of default actions and rebuilds the
 * named inputs from them. Keys and buttons share one set of templates, Stored, Store and Rebind,
 * each handed a Slot that supplies the functions for its kind. No choice is cached: lookups read
 * the preference store every time, so a rebinding or reset shows up in the next Key or Pad call.
 * Rebinding and resetting only write preferences; the input system gets the result when Apply runs
 * afterwards.
 */
#include "core/ControlBindings.h"

#include <algorithm>
#include <array>

#include "platform/input/ControlNames.h"
#include "platform/input/InputMap.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

using K = KeyCode;
using P = PadButton;
constexpr P kNoPad = P::Count;

// On-foot rows must come first, since Group splits the table by position. The names are part of
// the preference keys, so renaming a row drops the player's stored choice for it. A control may
// repeat across groups, as Space does for Jump and Handbrake, but not within one.
constexpr std::array kActions{
    BindableAction{"Jump", K::Space, P::A, ""},
    BindableAction{"Crouch", K::C, P::B, ""},
    BindableAction{"Reload", K::R, P::X, ""},
    BindableAction{"Use", K::F, P::Y, "Board"},
    BindableAction{"Grenade", K::G, P::DpadUp, ""},
    BindableAction{"Rocket", K::Y, kNoPad, ""},
    BindableAction{"Fire Mode", K::B, P::LeftStick, ""},
    BindableAction{"Drop Weapon", K::X, kNoPad, ""},
    BindableAction{"Lean Left", K::Q, kNoPad, ""},
    BindableAction{"Lean Right", K::E, kNoPad, ""},
    BindableAction{"Armour", K::J, P::DpadLeft, ""},
    BindableAction{"Health Pack", K::U, P::DpadRight, ""},
    BindableAction{"Night Vision", K::L, P::RightStick, ""},
    BindableAction{"Select Next Weapon", K::None, P::RightShoulder, ""},
    BindableAction{"Select Previous Weapon", K::None, P::LeftShoulder, ""},
    BindableAction{"Pause", K::P, P::Start, ""},
    // The vehicle's: the triggers, the left stick, the arrows and the mouse button stay beside them.
    BindableAction{"Throttle", K::W, kNoPad, "", ActionGroup::Vehicle},
    BindableAction{"Brake", K::S, kNoPad, "", ActionGroup::Vehicle},
    BindableAction{"Steer Left", K::A, kNoPad, "", ActionGroup::Vehicle},
    BindableAction{"Steer Right", K::D, kNoPad, "", ActionGroup::Vehicle},
    BindableAction{"Handbrake", K::Space, P::A, "", ActionGroup::Vehicle},
    BindableAction{"Vehicle Fire", K::LeftControl, P::X, "", ActionGroup::Vehicle},
    BindableAction{"Vehicle Camera", K::C, P::B, "", ActionGroup::Vehicle},
    BindableAction{"Get Off", K::F, P::Y, "", ActionGroup::Vehicle},
};
// Has to follow the number of on-foot rows; the assertion below checks the group on both sides of
// the boundary, so a miscounted split fails to compile.
constexpr size_t kOnFootCount = 16;
static_assert(kActions[kOnFootCount - 1].group == ActionGroup::OnFoot && kActions[kOnFootCount].group == ActionGroup::Vehicle);
// The action whose controls work in both groups.
constexpr std::string_view kEverywhere = "Pause";

std::string KeyPref(std::string_view action) { return "Bind.Key." + std::string(action); }
std::string PadPref(std::string_view action) { return "Bind.Pad." + std::string(action); }

template <class Control>
struct Slot {
  std::string (*pref)(std::string_view);
  Control (*fallback)(const BindableAction&);
  std::optional<Control> (*parse)(std::string_view);
  std::string (*name)(Control);
  bool (*reserved)(Control, ActionGroup);
};

// The stored control of a slot, or the default when nothing (or nothing readable) is stored. An
// empty stored name is an action the player left without a control of that kind.
template <class Control>
std::optional<Control> Stored(const Slot<Control>& slot, const BindableAction& action, Control none) {
  const std::string key = slot.pref(action.name);
  if (!Prefs::HasKey(key)) {
    const Control fallback = slot.fallback(action);
    return fallback == none ? std::nullopt : std::optional<Control>(fallback);
  }
  const std::string stored = Prefs::GetString(key);
  if (stored.empty()) return std::nullopt;
  // A stored control that has a readable name but is reserved for the group also falls back to the
  // default, so a hand-edited file cannot give Jump the W key.
  if (std::optional<Control> parsed = slot.parse(stored); parsed && !slot.reserved(*parsed, action.group)) return parsed;
  const Control fallback = slot.fallback(action);
  return fallback == none ? std::nullopt : std::optional<Control>(fallback);
}

template <class Control>
void Store(const Slot<Control>& slot, const BindableAction& action, std::optional<Control> control) {
  // An empty string records "no control", which Stored keeps apart from a missing key; deleting
  // the key here would bring the default back.
  Prefs::SetString(slot.pref(action.name), control ? slot.name(*control) : std::string());
}

template <class Control>
Rebinding Rebind(const Slot<Control>& slot, std::string_view name, Control control, Control none) {
  const BindableAction* action = ControlBindings::Find(name);
  if (!action || control == none || slot.reserved(control, action->group)) return {};
  if (action->group != ActionGroup::OnFoot) {
    const BindableAction* everywhere = ControlBindings::Find(kEverywhere);
    // Tested against the current control of Pause, not its default: once Pause moves from P to O,
    // O is refused to the vehicle and P becomes available.
    if (Stored(slot, *everywhere, none) == control) return {};
  }
  // Read before anything is written, because the swap hands this value on. With the defaults,
  // giving Jump the R key stores Space for Reload and then R for Jump; an action that had no
  // control passes on an empty one.
  const std::optional<Control> old = Stored(slot, *action, none);
  Rebinding result{true, {}};
  for (const BindableAction& other : kActions) {
    if (other.name == action->name || other.group != action->group || Stored(slot, other, none) != control) continue;
    Store(slot, other, old);
    result.swappedWith = other.name;
  }
  Store(slot, *action, std::optional<Control>(control));
  return result;
}

const Slot<KeyCode> kKeySlot{KeyPref, [](const BindableAction& a) { return a.key; }, KeyCodeFromName, KeyCodeName,
                             [](KeyCode key, ActionGroup group) { return ControlBindings::Reserved(key, group); }};
const Slot<PadButton> kPadSlot{PadPref, [](const BindableAction& a) { return a.pad; }, PadButtonFromName, PadButtonName,
                               [](PadButton button, ActionGroup) { return ControlBindings::Reserved(button); }};

// The action's named input with its default key and button taken out and the player's put in;
// the bindings no one rebinds (mouse, sticks, a second key) stay.
NamedInput Bound(NamedInput input, const BindableAction& action) {
  std::erase_if(input.bindings, [&](const InputBinding& b) {
    // A binding with a negative side is a pair, so it stays even when its positive side matches
    // the default control.
    if (b.negative >= 0) return false;
    return (b.source == InputBinding::Source::Keys && b.positive == static_cast<int>(action.key)) ||
           (b.source == InputBinding::Source::PadButtons && b.positive == static_cast<int>(action.pad));
  });
  // Added from the current choice, so an unchanged action gets back the control just removed, and
  // one left without a key gets none.
  if (const KeyCode key = ControlBindings::Key(action.name); key != K::None) input.bindings.push_back(InputBinding::Key(key));
  if (const std::optional<PadButton> pad = ControlBindings::Pad(action.name)) input.bindings.push_back(InputBinding::Pad(*pad));
  return input;
}

}  // namespace

std::span<const BindableAction> ControlBindings::All() { return kActions; }

std::span<const BindableAction> ControlBindings::Group(ActionGroup group) {
  const std::span<const BindableAction> all(kActions);
  return group == ActionGroup::OnFoot ? all.first(kOnFootCount) : all.subspan(kOnFootCount);
}

const BindableAction* ControlBindings::Find(std::string_view action) {
  for (const BindableAction& a : kActions) {
    if (a.name == action) return &a;
  }
  return nullptr;
}

KeyCode ControlBindings::Key(std::string_view action) {
  const BindableAction* a = Find(action);
  return a ? Stored(kKeySlot, *a, K::None).value_or(K::None) : K::None;
}

std::optional<PadButton> ControlBindings::Pad(std::string_view action) {
  const BindableAction* a = Find(action);
  return a ? Stored(kPadSlot, *a, kNoPad) : std::nullopt;
}

Rebinding ControlBindings::RebindKey(std::string_view action, KeyCode key) { return Rebind(kKeySlot, action, key, K::None); }

Rebinding ControlBindings::RebindPad(std::string_view action, PadButton button) {
  return Rebind(kPadSlot, action, button, kNoPad);
}

bool ControlBindings::Reserved(KeyCode key, ActionGroup group) {
  constexpr std::array kReserved{K::UpArrow, K::DownArrow, K::LeftArrow, K::RightArrow, K::Escape, K::Return, K::F12, K::None};
  constexpr std::array kWalking{K::W, K::A, K::S, K::D};
  if (key >= K::Alpha0 && key <= K::Alpha9) return true;
  // W, A, S and D are refused only on foot, so Throttle may have W while Jump cannot take it.
  if (group == ActionGroup::OnFoot && std::find(kWalking.begin(), kWalking.end(), key) != kWalking.end()) return true;
  return std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end() || key >= K::Count;
}

bool ControlBindings::Reserved(PadButton button) {
  // Back leaves every screen; Guide belongs to the system.
  return button == P::Back || button == P::Guide || button >= P::Count;
}

void ControlBindings::ResetAll() {
  ResetGroup(ActionGroup::OnFoot);
  ResetGroup(ActionGroup::Vehicle);
}

void ControlBindings::ResetGroup(ActionGroup group) {
  for (const BindableAction& a : Group(group)) {
    // Deleting the entries instead of storing the defaults makes Stored fall back to the table
    // again.
    Prefs::DeleteKey(KeyPref(a.name));
    Prefs::DeleteKey(PadPref(a.name));
  }
}

void ControlBindings::Apply(InputSystem& input) {
  // Starting from the default map rather than the live one keeps earlier rebindings from piling up
  // in the inputs built here.
  const InputMap defaults = InputMap::Default();
  for (const BindableAction& a : kActions) {
    for (const std::string_view name : {a.name, a.alsoNamed}) {
      if (name.empty()) continue;
      // Both names get this action's controls: Use and Board both follow F by default. A name
      // missing from the default map is skipped.
      if (const int i = defaults.Find(name); i >= 0) input.AddInput(Bound(defaults.at(i), a));
    }
  }
}

void ControlBindings::ApplyNow() {
  if (InputSystem* input = Runtime::Get().GetSystem<InputSystem>()) Apply(*input);
}

}  // namespace fs
