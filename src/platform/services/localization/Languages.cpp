/*
 * Finds a language by linear scan: "Spanish" gives 0, "english" gives nothing.
 */
#include "platform/services/localization/Languages.h"

namespace fs {

std::optional<int> LanguageIndex(std::string_view name) {
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace fs
