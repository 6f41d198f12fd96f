#pragma once
// The localisation service: the current language, chosen by name, and the translation of
// phrase keys into it.
//
// A lookup gives the current language's text; a key that language lacks gives the English
// text, and a key no table has gives the key itself, so a screen always shows something
// readable. Each such fallback writes one trace line the first time it happens for a language
// and key, not on every frame that redraws the label.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/System.h"
#include "platform/services/localization/PhraseTables.h"

namespace fs {

class LocalizationService final : public System {
 public:
  /// Starts in English with the shipped phrase tables.
  LocalizationService();
  /// Starts in English with the given tables.
  explicit LocalizationService(std::shared_ptr<const PhraseTables> tables);

  /// The service of the current runtime, or nullptr when it has none.
  static LocalizationService* Find();

  /// Makes `name` (one of `kLanguages`, exact and case-sensitive) the current language and
  /// returns true. Any other name leaves the current language as it was, writes a trace line
  /// and returns false; `CurrentLanguage()` then still reports the previous one.
  bool SetCurrentLanguage(std::string_view name);
  /// The current language's name, "English" until another is set.
  const std::string& CurrentLanguage() const { return current_; }
  /// The current language's index in `kLanguages`: a cheap way to notice a switch.
  int CurrentLanguageIndex() const { return currentIndex_; }

  /// The current language's text of `key`, else the English text, else `key` itself. The
  /// reference stays valid as long as the service.
  const std::string& GetTranslation(std::string_view key);

  const PhraseTables& tables() const { return *tables_; }

 private:
  std::shared_ptr<const PhraseTables> tables_;
  int currentIndex_;
  std::string current_;
  // What a lookup of a key the language lacks resolved to, per language: remembering it both
  // keeps the returned reference alive and limits the trace to one line per key.
  std::array<PhraseTable, kLanguages.size()> fallbacks_;
};

/// The calls game code uses: they reach the current runtime's service. Without one (a test
/// runtime that installed none) the language stays "English", lookups give the key itself
/// and a trace line says so once.
namespace Localization {
bool SetCurrentLanguage(std::string_view name);
std::string CurrentLanguage();
/// The current language's index in `kLanguages` (English's without a service).
int CurrentLanguageIndex();
std::string GetTranslation(std::string_view key);
}  // namespace Localization

}  // namespace fs
