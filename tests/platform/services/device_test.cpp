/*
 * Runs a Device with input and UI systems in a test runtime and checks what a caller sees before
 * and after a frame step. Back key and app state reports come from another thread and stay
 * invisible until StepFrames, so those cases assert once before the step and again after it. The
 * exit dialog case goes through the native call by name, then presses the dialog's buttons through
 * the UI system.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/services/device/Device.h"
#include "platform/ui/UiSystem.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class DeviceTest : public RuntimeTest {
 protected:
  InputSystem& input = runtime().AddSystem(std::make_unique<InputSystem>(false));
  UiSystem& ui = runtime().AddSystem(std::make_unique<UiSystem>());
  // Members initialise in declaration order, so the input and UI systems join the runtime before
  // the device does.
  Device& device = runtime().AddSystem(std::make_unique<Device>());
};

TEST_F(DeviceTest, TheBackKeyIsDownForOneFrameAfterEscapeOrAReport) {
  // Joining at once means the report has surely been made, so the false below shows it waiting for
  // a frame.
  std::thread([&] { device.ReportBackKey(); }).join();
  EXPECT_FALSE(device.backKeyDown());
  StepFrames(1);
  EXPECT_TRUE(device.backKeyDown());
  StepFrames(1);
  EXPECT_FALSE(device.backKeyDown());

  Input::Scripted().TapKey(KeyCode::Escape);
  StepFrames(1);
  EXPECT_TRUE(device.backKeyDown());
  StepFrames(1);
  EXPECT_FALSE(device.backKeyDown());
}

TEST_F(DeviceTest, AppStateChangesReachListenersOnTheMainThreadOncePerChange) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> seen;
  device.appStateChanged.AddListener([&](AppState s) {
    seen.push_back(std::string(AppStateName(s)) + (std::this_thread::get_id() == mainThread ? "" : " off main"));
  });
  // Foreground is already current and the second Background repeats the first, so four reports
  // leave two changes.
  std::thread([&] {
    device.ReportAppState(AppState::Foreground);  // already there
    device.ReportAppState(AppState::Background);
    device.ReportAppState(AppState::Background);
    device.ReportAppState(AppState::Foreground);
  }).join();
  EXPECT_TRUE(seen.empty());
  StepFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"Background", "Foreground"}));
}

TEST_F(DeviceTest, TheNativeUtilityClassShowsTheExitDialogWhoseYesQuits) {
  EXPECT_FALSE(device.CallStatic("com.example.Missing", "showExitDialog"));
  EXPECT_TRUE(Log::Contains("device: no native static method com.example.Missing.showExitDialog"));
  // The class name is right here and only the method differs, by its last two letters.
  EXPECT_FALSE(device.CallStatic(DeviceSettings{}.nativeUtilityClass, "showExitDialogue"));
  EXPECT_FALSE(device.exitDialogShown());

  ASSERT_TRUE(device.CallStatic(DeviceSettings{}.nativeUtilityClass, "showExitDialog"));
  EXPECT_TRUE(device.exitDialogShown());
  StepFrames(1);
  ASSERT_TRUE(ui.PressButton("ExitDialogNo"));
  EXPECT_FALSE(device.exitDialogShown());
  StepFrames(1);
  EXPECT_FALSE(FindObject("ExitDialog"));
  EXPECT_FALSE(runtime().quitRequested());

  device.ShowExitDialog();
  StepFrames(1);
  ASSERT_TRUE(ui.PressButton("ExitDialogYes"));
  EXPECT_TRUE(runtime().quitRequested());
}

}  // namespace
}  // namespace fs::test
