#pragma once
// The JSON summary written by `--report`.
#include <nlohmann/json.hpp>

#include "app/RunStats.h"

namespace fs {

class Runtime;

nlohmann::json BuildReport(const RunStats& stats, Runtime& runtime);

}  // namespace fs
