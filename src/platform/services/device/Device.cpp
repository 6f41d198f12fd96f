/*
 * Collects reports under a mutex and applies them in PollInput, where the visible state changes
 * and the events fire. The platform's window and application events go through the same report
 * methods. Separately, static calls are looked up by class and method name; the constructor
 * registers the one that shows the exit dialog, whose answer comes back through AnswerExitDialog
 * and may end in Quit.
 */
#include "platform/services/device/Device.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

const char* AppStateName(AppState state) {
  return state == AppState::Foreground ? "Foreground" : "Background";
}

Device::Device(DeviceSettings settings)
    : settings_(std::move(settings)), exitDialog_([this](bool quit) { AnswerExitDialog(quit); }) {
  RegisterStatic(settings_.nativeUtilityClass, "showExitDialog", [this] { ShowExitDialog(); });
}

const char* Device::platformName() {
#if defined(__ANDROID__)
  return "Android";
#else
  return "Linux";
#endif
}

void Device::ReportBackKey() {
  std::lock_guard lock(reportsMutex_);
  backKeyReported_ = true;
}

// A report counts from one PollInput to the next, while Escape is asked of Input directly.
bool Device::backKeyDown() const { return backKeyDown_ || Input::GetKeyDown(KeyCode::Escape); }

void Device::FollowPlatformEvents(InputSystem& input) {
  input.onPlatformEvent.AddListener([this](const SDL_Event& e) {
    switch (e.type) {
      case SDL_APP_WILLENTERBACKGROUND: ReportAppState(AppState::Background); break;
      case SDL_APP_DIDENTERFOREGROUND: ReportAppState(AppState::Foreground); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) ReportAppState(AppState::Background);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) ReportAppState(AppState::Foreground);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReportWindowFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ReportWindowFocus(true);
        break;
      default: break;
    }
  });
}

void Device::ReportAppState(AppState state) {
  std::lock_guard lock(reportsMutex_);
  reportedStates_.push_back(state);
}

void Device::ReportWindowFocus(bool focused) {
  std::lock_guard lock(reportsMutex_);
  reportedFocus_.push_back(focused);
}

void Device::PollInput() {
  bool back = false;
  std::vector<AppState> states;
  std::vector<bool> focus;
  {
    // The lock is released before the listeners run, so a listener may report again without
    // deadlocking; its report waits for the next poll.
    std::lock_guard lock(reportsMutex_);
    // Only a flag is kept, so several back key reports between two polls count as one.
    back = std::exchange(backKeyReported_, false);
    states.swap(reportedStates_);
    focus.swap(reportedFocus_);
  }
  for (bool focused : focus) {
    if (focused == windowFocused_) continue;
    windowFocused_ = focused;
    windowFocusChanged.Invoke(focused);
  }
  backKeyDown_ = back;
  for (AppState state : states) {
    if (state == appState_) continue;
    // Stored before the event, so listeners reading appState() see the new state. From Foreground,
    // the reports Background, Background, Foreground fire two events.
    appState_ = state;
    appStateChanged.Invoke(state);
  }
}

void Device::Quit() {
  Log::Trace("device: quit");
  Runtime::Get().RequestQuit();
}

void Device::RegisterStatic(std::string className, std::string method, std::function<void()> call) {
  // Registering the same pair of names again replaces the earlier call.
  statics_[{std::move(className), std::move(method)}] = std::move(call);
}

bool Device::CallStatic(std::string_view className, std::string_view method) {
  auto it = statics_.find(std::pair<std::string, std::string>(className, method));
  if (it == statics_.end()) {
    Log::Tracef("device: no native static method {}.{}", className, method);
    return false;
  }
  it->second();
  return true;
}

void Device::ShowExitDialog() {
  Log::Trace("device: exit dialog shown");
  // Set even when the view makes no widgets, so a run without a UI can still answer.
  exitDialogShown_ = true;
  exitDialog_.Open();
}

void Device::AnswerExitDialog(bool quit) {
  // Answers count only while the dialog is shown, so a second press cannot ask to quit again.
  if (!exitDialogShown_) return;
  exitDialogShown_ = false;
  exitDialog_.Close();
  if (quit) Quit();
}

}  // namespace fs
