#include "platform/data/AssetFolder.h"

#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

// The install layout's data folder as seen from its program folder, set by the build from the
// install directories ("../share/fieldstrike" for the usual bin/ and share/).
#ifndef FS_DATA_FROM_BIN
#error "FS_DATA_FROM_BIN must name the installed data folder relative to the installed program"
#endif

namespace fs {
namespace {

std::string FaultOf(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) return "not there";
  if (!std::filesystem::is_directory(folder, ec)) return "not a folder";
  for (std::string_view part : kAssetFolderLayout) {
    if (!std::filesystem::is_directory(folder / part, ec)) return fmt::format("no {}/ in it", part);
  }
  return {};
}

std::filesystem::path& ChosenFolder() {
  static std::filesystem::path chosen;
  return chosen;
}

}  // namespace

std::string AssetFolderSearch::Explain() const {
  std::string text = "no asset folder (";
  for (size_t i = 0; i < kAssetFolderLayout.size(); ++i) {
    text += fmt::format("{}{}/", i ? ", " : "", kAssetFolderLayout[i]);
  }
  text += ") found; tried:";
  if (tried.empty()) text += " nothing (the program's own folder is unknown)";
  for (const Candidate& c : tried) text += fmt::format("\n  {}: {}", c.folder.string(), c.fault);
  return text;
}

std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& executableFolder) {
  if (executableFolder.empty()) return {};
  return {executableFolder / "assets", (executableFolder / FS_DATA_FROM_BIN).lexically_normal()};
}

AssetFolderSearch FindAssetFolder(const std::vector<std::filesystem::path>& candidates) {
  AssetFolderSearch search;
  for (const std::filesystem::path& folder : candidates) {
    search.tried.push_back({folder, FaultOf(folder)});
    if (search.tried.back().fault.empty()) {
      search.found = folder;
      break;
    }
  }
  return search;
}

std::filesystem::path ExecutableFolder() {
  // SDL reads /proc/self/exe on Linux (and the platform's own call elsewhere); it needs no
  // SDL_Init.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder.parent_path();  // drops the trailing separator SDL leaves on
}

const std::filesystem::path& AssetFolder() {
  if (!ChosenFolder().empty()) return ChosenFolder();
  // A function-local static: the search runs once even when the first readers are on
  // different threads, and again on the next call if it threw.
  static const std::filesystem::path found = [] {
    AssetFolderSearch search = FindAssetFolder(AssetFolderCandidates(ExecutableFolder()));
    if (search.found.empty()) throw std::runtime_error(search.Explain());
    return search.found;
  }();
  return found;
}

void UseAssetFolder(std::filesystem::path folder) { ChosenFolder() = std::move(folder); }

}  // namespace fs
