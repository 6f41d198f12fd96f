#pragma once
// The program: builds the runtime and its facilities, registers the scenes, runs the main loop
// and writes the report.
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/ReportFile.h"
#include "app/RunStats.h"

namespace fs {

class Runtime;

class App {
 public:
  explicit App(AppOptions options);
  /// Runs until the frame or time limit, or until the game quits; returns the exit status.
  int Run();

 private:
  bool Done(const Runtime& runtime) const;
  int Finish(Runtime& runtime);
  bool WriteScreenshot(Runtime& runtime) const;
  bool WriteReport(Runtime& runtime);

  /// Reads `--script`; false, with the message on stderr, when it cannot be used.
  bool LoadScript();
  /// Opens `--report` before the run; false, with the message on stderr, when it cannot be.
  bool OpenReport();

  AppOptions options_;
  RunStats stats_;
  InputScript script_;
  ReportFile report_;
};

/// Adds the facilities (physics, navigation, input, audio, rendering ...) the options call for.
void InstallFacilities(Runtime& runtime, const AppOptions& options);

}  // namespace fs
