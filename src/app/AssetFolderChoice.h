#pragma once
// Settles, once at start, which folder the run reads its data files from.
#include "app/CommandLine.h"

namespace fs {

/// The folder named by `--assets`, else the one found beside the executable (see
/// platform/data/AssetFolder.h). False, with every folder tried and why on stderr, when that
/// folder is missing or lacks part of the layout.
bool ChooseAssetFolder(const AppOptions& options);

}  // namespace fs
