#pragma once
// The device the game runs on: its back key, quitting, the application's names, the screen's
// orientation, the application's foreground/background changes, and a stand-in for the phone's
// bridge to native utility classes (whose exit dialog it provides).
//
// The back key is Escape (a phone's back key arrives as Escape too) or a report. Reports (back
// key, foreground changes) may come from any thread, as a phone's lifecycle callbacks do; they
// are taken in at frame step 1 and acted on there, on the main thread. With a window, the
// platform's own events report the foreground changes (`FollowPlatformEvents`).
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event/Event.h"
#include "platform/runtime/System.h"
#include "platform/services/device/DeviceSettings.h"
#include "platform/services/device/ExitDialogView.h"
#include "platform/services/device/ScreenOrientation.h"

namespace fs {

enum class AppState { Foreground, Background };

/// "Foreground" or "Background".
const char* AppStateName(AppState state);

class InputSystem;

class Device : public System {
 public:
  explicit Device(DeviceSettings settings = {});

  const std::string& productName() const { return settings_.productName; }
  /// The application's identifier in the app store.
  const std::string& packageIdentifier() const { return settings_.packageIdentifier; }
  /// The name of the running platform: "Linux" or "Android".
  static const char* platformName();

  ScreenOrientation orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

  /// The back key (Escape on a desktop) went down. Any thread.
  void ReportBackKey();
  /// True in a frame in which Escape went down, and during the frame after a back key report.
  bool backKeyDown() const;

  /// The application came to the foreground or went to the background. Any thread; a report
  /// of the state it is in already is ignored.
  void ReportAppState(AppState state);
  AppState appState() const { return appState_; }
  /// Invoked on the main thread, at frame step 1, for every change of state.
  Event<AppState> appStateChanged;
  /// The window gained or lost the keyboard focus (another window was picked, the desktop
  /// switched). Any thread. Separate from the app state: an ad for coming back belongs to a
  /// return from the background, not to every click on another window.
  void ReportWindowFocus(bool focused);
  bool windowFocused() const { return windowFocused_; }
  /// Invoked on the main thread, at frame step 1, for every change of focus.
  Event<bool> windowFocusChanged;
  /// Reports the application's foreground changes from the window's events (minimised and
  /// restored, or a phone's background and foreground). `input` pumps them; both systems
  /// belong to the same runtime, which pumps no events while it tears them down.
  void FollowPlatformEvents(InputSystem& input);

  /// Ends the application after this frame.
  void Quit();

  /// Calls a static method without arguments of a native class; false (with a trace line)
  /// when no such class or method is known.
  bool CallStatic(std::string_view className, std::string_view method);
  /// Makes a static method callable through `CallStatic`.
  void RegisterStatic(std::string className, std::string method, std::function<void()> call);

  /// The native exit dialog: it asks whether to leave the game (widgets "ExitDialogYes" and
  /// "ExitDialogNo" when the run has a UI).
  void ShowExitDialog();
  bool exitDialogShown() const { return exitDialogShown_; }
  /// The dialog's buttons: quit, or stay in the game.
  void AnswerExitDialog(bool quit);

  /// Takes in the reports made since the last frame.
  void PollInput() override;

 private:
  DeviceSettings settings_;
  ScreenOrientation orientation_ = ScreenOrientation::Landscape;
  bool backKeyDown_ = false;
  AppState appState_ = AppState::Foreground;
  bool windowFocused_ = true;
  bool exitDialogShown_ = false;
  ExitDialogView exitDialog_;
  std::map<std::pair<std::string, std::string>, std::function<void()>> statics_;

  std::mutex reportsMutex_;
  bool backKeyReported_ = false;
  std::vector<AppState> reportedStates_;
  std::vector<bool> reportedFocus_;
};

}  // namespace fs
