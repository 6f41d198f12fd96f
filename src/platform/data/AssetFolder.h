#pragma once
// Where the game's data files (levels, phrase tables, service settings, gun table, models) are
// read from. The executable's own place decides it, so a copied or installed build reads its
// own files and never the source tree's:
//   1. `<executable's folder>/assets` — the build tree (the build copies assets/ there) or an
//      unpacked copy of it;
//   2. `<executable's folder>/../share/fieldstrike` — an install prefix (`cmake --install`).
// The program may name another folder instead (`--assets DIR`); then only that one is tried.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

/// The folders every asset folder holds. A candidate that lacks one is a partial or stale copy
/// and is passed over, so a half-copied folder never shadows a whole one further down the list.
inline constexpr std::array<std::string_view, 3> kAssetFolderLayout = {"config", "i18n", "levels"};

struct AssetFolderSearch {
  struct Candidate {
    std::filesystem::path folder;
    std::string fault;  // why it was passed over: "not there", "not a folder", "no i18n/ in it"; empty for the one taken
  };
  std::vector<Candidate> tried;  // in the order looked at
  std::filesystem::path found;   // empty when no candidate is a whole asset folder

  /// For a failed search: "no asset folder (config/, i18n/, levels/) found; tried:" followed by
  /// one indented line per candidate with its fault.
  std::string Explain() const;
};

/// The folders looked at, in order, for an executable that lies in `executableFolder`.
std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& executableFolder);

/// Looks at `candidates` in order and takes the first that holds every folder of the layout.
AssetFolderSearch FindAssetFolder(const std::vector<std::filesystem::path>& candidates);

/// The folder of the running executable, symbolic links resolved; empty when the system
/// cannot tell.
std::filesystem::path ExecutableFolder();

/// The asset folder in use: the one given to UseAssetFolder, else the first whole candidate
/// beside the running executable (found once). Throws std::runtime_error carrying
/// AssetFolderSearch::Explain when there is none.
const std::filesystem::path& AssetFolder();

/// Makes `folder` the asset folder for the rest of the run. The program calls it once at start,
/// before anything reads a data file.
void UseAssetFolder(std::filesystem::path folder);

}  // namespace fs
