/*
 * Builds a candidate list, either the named folder alone or those derived from the executable's
 * location, and puts both through one search whose first success becomes the run's folder.
 */
#include "app/AssetFolderChoice.h"

#include <cstdio>
#include <system_error>

#include "platform/data/AssetFolder.h"

namespace fs {

bool ChooseAssetFolder(const AppOptions& options) {
  const bool named = !options.assetDirectory.empty();
  std::vector<std::filesystem::path> candidates;
  if (named) {
    // Absolute, so the message and every later read name the same folder.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(options.assetDirectory, ec);
    // If no absolute path can be formed, the name is kept as typed. Normalising is textual: run
    // from /game, "x/../assets" becomes "/game/assets".
    candidates.push_back(ec ? options.assetDirectory : absolute.lexically_normal());
  } else {
    candidates = AssetFolderCandidates(ExecutableFolder());
  }
  const AssetFolderSearch search = FindAssetFolder(candidates);
  if (search.found.empty()) {
    std::fprintf(stderr, "fieldstrike: %s%s\n", named ? "--assets: " : "", search.Explain().c_str());
    if (!named) std::fputs("fieldstrike: name the folder with --assets DIR\n", stderr);
    return false;
  }
  // Reached only after a successful search, so a failure leaves the folder setting untouched.
  UseAssetFolder(search.found);
  return true;
}

}  // namespace fs
