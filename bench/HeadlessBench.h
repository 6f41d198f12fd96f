#pragma once
// What the headless frame benchmarks share: a fixed 60 Hz step, a percentile of the frame
// times they gather, and a runtime with the game's facilities over a data directory of its own
// in the temporary folder, as a headless run of the game has them.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/App.h"
#include "platform/runtime/Runtime.h"

namespace fs::bench {

inline constexpr double kFrame = 1.0 / 60.0;

/// The `p` (0..1) percentile of `v`, by nearest rank.
inline double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

/// CPU time this thread has used, milliseconds: unlike the wall clock it leaves out the time
/// the thread waited while other work had the core.
inline double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

/// A headless runtime with every facility installed, its data in `<tmp>/<name>`.
inline std::unique_ptr<Runtime> HeadlessRuntime(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  RuntimeOptions options;
  options.dataDirectory = dir;
  options.logToFile = false;
  auto runtime = std::make_unique<Runtime>(options);
  AppOptions app;
  app.headless = true;
  InstallFacilities(*runtime, app);
  return runtime;
}

}  // namespace fs::bench
