#pragma once
// Holds the pointer while the player's view is live, as a desktop first-person game does: the
// cursor hidden and kept in the window, every motion of the mouse a turn of the view without
// limit. It is given back whenever the view is not live: the game clock stopped (the briefing,
// the pause screen, the failure and revive screens all freeze it), the look put away or left
// with its scene (the menus), or the screen showing something to point at while the clock runs
// (`screenWantsPointer`, which the scene builder sets: the outcome screens, the loading cover).
//
// The rule is decided once a frame, in Update; the input facility applies it at the next input
// poll, so a click that closes a dialogue is not followed by a turn on that same frame.
#include <functional>

#include "platform/object/Behaviour.h"

namespace fs {

class PointerCapture : public Behaviour {
 public:
  /// True while the screen shows something the pointer is for; empty: nothing ever does.
  std::function<bool()> screenWantsPointer;

  void Update() override;
  void OnDisable() override;

  /// Whether the pointer is wanted held this frame.
  bool Wanted() const;
};

}  // namespace fs
