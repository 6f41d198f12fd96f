#pragma once
// The command line of the `fieldstrike` program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderQuality.h"

namespace fs {

struct AppOptions {
  bool headless = false;
  std::filesystem::path dataDirectory;  // empty: the default location
  std::filesystem::path assetDirectory; // empty: the one beside the executable (AssetFolder.h)
  std::string scene;                    // empty: the first scene of the build list
  std::optional<int> mode;
  std::optional<int> level;
  std::optional<int> gun;
  bool autoplay = false;
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  uint32_t seed = 1;
  std::string language;
  std::string report;      // "-" for stdout
  std::string screenshot;  // PNG written from the last frame
  std::string script;      // input script replayed during the run (InputScript.h)
  /// `--fullscreen` / `--windowed`; unset: the player's FullScreen setting.
  std::optional<bool> fullscreen;
  int width = 1280;
  int height = 720;
  bool trace = false;
  /// `--render-clip NAME FILE`: draws the story clip NAME in a hidden window and writes it to
  /// FILE, instead of playing.
  std::string renderClip;
  std::filesystem::path renderClipFile;
  /// `--quality`; unset: the player's Quality setting (medium unless changed).
  std::optional<RenderQuality> quality;
};

struct ParsedCommandLine {
  AppOptions options;
  bool help = false;
  std::string error;  // one line naming the bad option or value; empty when all is well
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* CommandLineHelp();
/// `$XDG_DATA_HOME/fieldstrike`, else `~/.local/share/fieldstrike`.
std::filesystem::path DefaultDataDirectory();

}  // namespace fs
