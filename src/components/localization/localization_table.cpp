/*
 * Builds a table of translated texts from bundle documents and picks a text by language.
 * FromBundle hands each entry to Add, which files it under the lowercased key. Find lowercases its
 * argument in the same way, so the two must change together.
 */
#include "components/localization/localization_table.h"

#include <algorithm>

#include "engine/content/bundle.h"
#include "engine/core/log.h"
#include "utils/string_util.h"

namespace Services::Localizations {

using Engine::SystemLanguage;
using Quillbay::Utils::StringUtil::ToLower;

const std::string& Localization::GetLocalizedString(SystemLanguage languageId) const {
  // For English itself the second pass repeats the first search, and a miss ends at the key.
  for (const SystemLanguage language : {languageId, SystemLanguage::English}) {
    const auto found = std::ranges::find(Strings, language, &LocalizedString::LanguageId);
    if (found != Strings.end()) return found->String;
  }
  return Key;
}

LocalizationSO LocalizationSO::FromBundle(const Engine::Bundle& bundle) {
  LocalizationSO table;
  for (const std::string& name : bundle.Names("texts")) {
    for (const auto& [key, strings] : bundle.Document("texts", name)->AsMap()) {
      // Caught per key, so an entry that throws DataError costs only itself and the rest of its
      // document still loads.
      try {
        table.Add(key, strings);
      } catch (const Engine::DataError& error) {
        Engine::Log::Error("{}: text \"{}\": {}", bundle.Source("texts", name), key, error.what());
      }
    }
  }
  return table;
}

void LocalizationSO::Add(const std::string& key, const Engine::Value& strings) {
  // Filled completely before it is inserted, so a throw during conversion leaves the map
  // unchanged.
  Localization entry{key, {}};
  for (const auto& [language, text] : strings.AsMap())
    entry.Strings.push_back({Engine::FromValue<SystemLanguage>(language), text.AsText()});
  // emplace does not overwrite: with "Play" stored, adding "PLAY" throws and the first entry
  // stays.
  if (!_localizations.emplace(ToLower(key), std::move(entry)).second)
    throw Engine::DataError("the key is defined twice");
}

const Localization* LocalizationSO::Find(std::string_view key) const {
  const auto found = _localizations.find(ToLower(key));
  return found == _localizations.end() ? nullptr : &found->second;
}

}  // namespace Services::Localizations
