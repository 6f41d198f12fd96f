#pragma once
// A short notice over every screen: one line of text in a dark band near the top, for a few
// seconds of real time (it runs out while the game is paused too), kept across scene loads. It
// takes no presses, so play carries on beneath it. For what the player should know but need
// not act on ("Progress can't be saved right now").
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class Toast : public Behaviour {
 public:
  /// Above every other canvas, the ad overlay's included: the notice is brief and takes no
  /// presses.
  static constexpr int kSortOrder = 1100;

  /// Puts `text` on screen for `seconds` of real time, on an object named "Toast" whose text
  /// child is "ToastText". Null in a runtime without a UI.
  static Toast* Show(std::string text, double seconds = 4);

  /// Real seconds the notice stays.
  double seconds = 4;
  /// The line shown ("ToastText").
  Text& label() const;

  void Start() override;

 private:
  Routine Expire();

  Ref<Text> label_;
};

}  // namespace fs
