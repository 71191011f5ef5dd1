#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/host/device_info.h"

namespace Engine {
class Bundle;
}

namespace Services::Localizations {

struct LocalizedString {
  Engine::SystemLanguage LanguageId = Engine::SystemLanguage::English;
  std::string String;
};

struct Localization {
  std::string Key;
  std::vector<LocalizedString> Strings;

  // Falls back to English, then to the key.
  [[nodiscard]] const std::string& GetLocalizedString(Engine::SystemLanguage languageId) const;
};

struct LocaleMapping {
  std::string Locale;
  Engine::SystemLanguage LanguageId = Engine::SystemLanguage::English;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Locale, LanguageId); }
};

// Every text of the game. Keys are compared ignoring case.
class LocalizationSO {
 public:
  // From all of the bundle's `texts` documents. A faulty entry is logged and left out.
  [[nodiscard]] static LocalizationSO FromBundle(const Engine::Bundle& bundle);

  // `strings` maps language names to texts. Throws DataError, also for a key it already has.
  void Add(const std::string& key, const Engine::Value& strings);
  [[nodiscard]] const Localization* Find(std::string_view key) const;

 private:
  std::map<std::string, Localization> _localizations;
};

}  // namespace Services::Localizations
