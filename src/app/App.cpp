#include "app/App.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "app/AssetFolderChoice.h"
#include "app/ClipRenderer.h"
#include "app/Autoplay.h"
#include "app/PlayerTrack.h"
#include "app/Report.h"
#include "app/ScriptPlayer.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "player/GunTable.h"
#include "scenes/BuildList.h"

namespace fs {
namespace {

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

constexpr double kFixedFrame = 1.0 / 60.0;

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

bool App::Done(const Runtime& runtime) const {
  if (runtime.quitRequested()) return true;
  if (options_.frames && stats_.frames >= *options_.frames) return true;
  // A tiny slack so "--seconds 10" at 60 Hz is 600 frames, not 601.
  if (options_.seconds && stats_.seconds + 1e-9 >= *options_.seconds) return true;
  return false;
}

bool App::LoadScript() {
  if (options_.script.empty()) return true;
  ParsedInputScript parsed = LoadInputScript(options_.script);
  if (parsed.error.empty() && options_.headless) {
    for (const ScriptStep& step : parsed.script.steps) {
      if (step.kind != ScriptStep::Kind::Shot) continue;
      parsed.error = EscapeControlCharacters(
          fmt::format("{}:{}: 'shot' needs a window (it cannot be taken with --headless)", options_.script, step.line));
      break;
    }
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fieldstrike: --script: %s\n", parsed.error.c_str());
    return false;
  }
  script_ = std::move(parsed.script);
  return true;
}

bool App::OpenReport() {
  if (options_.report.empty()) return true;
  std::string error;
  if (report_.Open(options_.report, error)) return true;
  std::fprintf(stderr, "fieldstrike: --report: %s\n", error.c_str());
  return false;
}

int App::Run() {
  // A run starts from a fresh session, whatever ran before it in this process.
  Constants::ResetSession();
  Log::SetEcho(options_.trace);
  if (!LoadScript() || !ChooseAssetFolder(options_) || !OpenReport()) return 2;
  if (!options_.renderClip.empty()) {
    options_.headless = false;
    options_.width = kClipWidth;
    options_.height = kClipHeight;
  }
  RuntimeOptions ro;
  ro.dataDirectory = options_.dataDirectory.empty() ? DefaultDataDirectory() : options_.dataDirectory;
  ro.seed = options_.seed;
  Runtime runtime(ro);
  try {
    InstallFacilities(runtime, options_);
    // The gun is a slot of the gun table, which the rig and the menu's panel index by it.
    if (options_.gun && !Guns().Find(*options_.gun)) {
      std::fprintf(stderr, "fieldstrike: --gun: %d is not a gun (0 to %zu)\n", *options_.gun, Guns().guns.size() - 1);
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fieldstrike: %s\n", e.what());
    return 1;
  }
  RegisterScenes(runtime.scenes());
  if (!options_.renderClip.empty()) return RenderClip(runtime, options_);
  runtime.AddSystem(std::make_unique<PlayerTrack>(runtime));
  if (options_.autoplay) {
    runtime.AddSystem(std::make_unique<Autoplay>(runtime, Autoplay::Settings{options_.mode, options_.level, options_.gun}));
  }
  ScriptPlayer* script = nullptr;
  if (!options_.script.empty()) {
    script = &runtime.AddSystem(std::make_unique<ScriptPlayer>(runtime, std::move(script_),
                                                                glm::vec2(options_.width, options_.height)));
  }
  ApplyGameStartOptions({options_.mode, options_.level});
  // The menu's gun, for a run that starts straight in a mission scene: the menu's first gun,
  // the pistol, unless told otherwise (slot 0 is the empty hands, which the menu never gives).
  constexpr int kMenuFirstGun = 1;
  Constants::gunSelected = options_.gun.value_or(kMenuFirstGun);

  const std::string first = options_.scene.empty() ? runtime.scenes().NameAt(0) : options_.scene;
  if (!runtime.scenes().LoadScene(first)) {
    std::fprintf(stderr, "fieldstrike: --scene: no scene named '%s'\n", first.c_str());
    return 2;
  }

  try {
    auto last = std::chrono::steady_clock::now();
    while (!Done(runtime)) {
      double dt = kFixedFrame;
      if (!options_.headless) {
        // Pace to the target frame rate the game asked for; vertical sync, when the window
        // presents with it, paces on its own.
        const int target = runtime.time().targetFrameRate;
        if (target > 0) {
          const auto next = last + std::chrono::duration<double>(1.0 / target);
          std::this_thread::sleep_until(next);
        }
        const auto now = std::chrono::steady_clock::now();
        // A replayed script keeps the fixed step: its times are game time, and a busy
        // machine's long frames (a menu loading, a slow display) would otherwise land its
        // presses on other screens than the ones they were written for.
        if (!script) dt = std::chrono::duration<double>(now - last).count();
        last = now;
      }
      const double start = ThreadCpuMs();
      runtime.Frame(dt);
      stats_.frameMs.Add(ThreadCpuMs() - start);
      ++stats_.frames;
      stats_.seconds = runtime.time().unscaledTime;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fieldstrike: %s\n", e.what());
    Log::Tracef("stopped: {}", e.what());
    return 1;
  }
  const int status = Finish(runtime);
  return status == 0 && script && script->failed() ? 1 : status;
}

int App::Finish(Runtime& runtime) {
  const bool shotOk = WriteScreenshot(runtime);
  const bool reportOk = WriteReport(runtime);
  return shotOk && reportOk ? 0 : 1;
}

bool App::WriteScreenshot(Runtime& runtime) const {
  if (options_.screenshot.empty()) return true;
  const Renderer* renderer = runtime.GetSystem<Renderer>();
  std::string error;
  if (!renderer) {
    error = "--screenshot needs a window (it cannot be taken with --headless)";
  } else if (renderer->WriteScreenshot(options_.screenshot, error)) {
    return true;
  }
  std::fprintf(stderr, "fieldstrike: %s\n", error.c_str());
  return false;
}

bool App::WriteReport(Runtime& runtime) {
  if (options_.report.empty()) return true;
  std::string error;
  if (report_.Write(BuildReport(stats_, runtime).dump(2), error)) return true;
  std::fprintf(stderr, "fieldstrike: %s\n", error.c_str());
  return false;
}

}  // namespace fs
