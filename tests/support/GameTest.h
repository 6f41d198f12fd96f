#pragma once
// The fixture of game tests: a fresh runtime on the fixed clock with the facilities the game
// itself installs when headless (physics, navigation, animation, input, UI, the recording audio
// device, analytics capturing design events ...), preferences in a temporary directory, the
// game's build list, and the run's session state back at its initial values.
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "support/RuntimeTest.h"

namespace fs {
class NullAudioDevice;
}

namespace fs::test {

class GameTest : public RuntimeTest {
 protected:
  GameTest();
  /// With the facilities `options` call for (a windowed run opens a window and SDL's devices).
  explicit GameTest(const AppOptions& options);

  /// Asks for a scene and runs the frame at whose end it swaps in.
  void Load(const std::string& sceneName);
  /// A restart of the program on the same data directory: new runtime, facilities and scenes.
  /// The process-wide session state survives; a test that needs it fresh calls ResetSession.
  void Relaunch(uint32_t seed = 1, Data data = Data::Kept);
  /// The design events sent since the runtime started, in order.
  std::vector<std::string> Events();
  const std::string& ActiveScene() { return runtime().scenes().GetActiveScene().name(); }
  /// The recording audio device: every clip started.
  NullAudioDevice& sound();
  /// How many times a clip of the sound bank has been started.
  size_t Plays(std::string_view clip);

 private:
  void Install();

  AppOptions options_;
};

/// Puts the process-wide session state of the game back to its initial values.
void ResetSession();

}  // namespace fs::test
