/*
 * Resolves phrase keys against the current language, held as an index and a name that change
 * together. GetTranslation tries that language's table, then its remembered fallbacks, then
 * English, then the key itself, and remembers the last two outcomes. The free functions look up
 * the current runtime's service on each call and use English defaults when there is none.
 */
#include "platform/services/localization/LocalizationService.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

LocalizationService::LocalizationService() : LocalizationService(ShippedPhraseTables()) {}

// `tables` must not be null, since lookups dereference it, and the fallback language must be
// listed in kLanguages for the index to exist.
LocalizationService::LocalizationService(std::shared_ptr<const PhraseTables> tables)
    : tables_(std::move(tables)),
      currentIndex_(*LanguageIndex(kFallbackLanguage)),
      current_(kFallbackLanguage) {}

LocalizationService* LocalizationService::Find() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<LocalizationService>() : nullptr;
}

bool LocalizationService::SetCurrentLanguage(std::string_view name) {
  const std::optional<int> index = LanguageIndex(name);
  if (!index) {
    Log::Tracef("Localization: no language named \"{}\"; staying in {}", name, current_);
    return false;
  }
  currentIndex_ = *index;
  current_ = kLanguages[*index].name;
  return true;
}

const std::string& LocalizationService::GetTranslation(std::string_view key) {
  const PhraseTable& table = tables_->byLanguage[currentIndex_];
  if (auto it = table.find(key); it != table.end()) return it->second;

  // Kept per language, so a key missing from both Korean and German is traced once for each.
  PhraseTable& fallbacks = fallbacks_[currentIndex_];
  if (auto it = fallbacks.find(key); it != fallbacks.end()) return it->second;

  const PhraseTable& english = tables_->byLanguage[*LanguageIndex(kFallbackLanguage)];
  if (auto it = english.find(key); it != english.end()) {
    Log::Tracef("Localization: no {} text for \"{}\"; showing the English one", current_, key);
    // An unordered_map does not move its elements when it grows, so references returned earlier
    // survive later insertions.
    return fallbacks.emplace(std::string(key), it->second).first->second;
  }
  Log::Tracef("Localization: no text for \"{}\" in any language; showing the key", key);
  return fallbacks.emplace(std::string(key), std::string(key)).first->second;
}

namespace Localization {
namespace {

LocalizationService* ServiceOrTrace() {
  LocalizationService* service = LocalizationService::Find();
  // Static, so the line is written once per process, even if several runtimes lack the service.
  static bool told = false;
  if (!service && !told) {
    told = true;
    Log::Trace("Localization: this runtime has no localisation service; showing phrase keys");
  }
  return service;
}

}  // namespace

bool SetCurrentLanguage(std::string_view name) {
  LocalizationService* service = ServiceOrTrace();
  return service && service->SetCurrentLanguage(name);
}

std::string CurrentLanguage() {
  const LocalizationService* service = ServiceOrTrace();
  return service ? service->CurrentLanguage() : std::string(kFallbackLanguage);
}

int CurrentLanguageIndex() {
  const LocalizationService* service = ServiceOrTrace();
  return service ? service->CurrentLanguageIndex() : LanguageIndex(kFallbackLanguage).value_or(0);
}

std::string GetTranslation(std::string_view key) {
  LocalizationService* service = ServiceOrTrace();
  // Returns a copy, so the caller's text does not depend on the service staying alive.
  return service ? service->GetTranslation(key) : std::string(key);
}

}  // namespace Localization
}  // namespace fs
