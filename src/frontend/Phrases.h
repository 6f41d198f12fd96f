#pragma once
// The phrase lookup the front end writes its translated texts with: the current language's
// text of a phrase key, through the localisation service.
#include <string>
#include <string_view>

#include "platform/services/localization/LocalizationService.h"

namespace fs {

inline std::string Translation(std::string_view key) { return Localization::GetTranslation(key); }

}  // namespace fs
