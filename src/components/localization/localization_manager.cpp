/*
 * Makes one manager reachable from static calls and answers text lookups in its current language.
 * OnCreate publishes the component through Current(), loads the texts from the main bundle and
 * picks a starting language. The static methods then go through Current() and tolerate its being
 * empty.
 */
#include "components/localization/localization_manager.h"

#include "engine/app.h"
#include "utils/string_util.h"

namespace Services::Localizations {
namespace {

Ref<LocalizationManager>& Current() { return Engine::Service<Ref<LocalizationManager>>(); }

}  // namespace

void LocalizationManager::Describe(Fields& fields) { fields("LocaleMappings", _localeMappings); }

void LocalizationManager::OnCreate() {
  GetNode().KeepAcrossScenes();
  Current() = this;
  _localizations = LocalizationSO::FromBundle(Engine::MainBundle());
  SetDefaultLanguageId();
}

void LocalizationManager::SetDefaultLanguageId() {
  const auto& device = Engine::App::Device();
  // On the web the start is English whatever the device reports; SetLanguageByFacebookLocale can
  // still change it.
  const bool onWeb = device.Platform == Engine::RuntimePlatform::Web;
  LanguageId = onWeb ? Engine::SystemLanguage::English : device.Language;
}

std::string LocalizationManager::GetLocalizedString(std::string_view key) {
  const auto manager = Current();
  const Localization* entry = manager ? manager->_localizations.Find(key) : nullptr;
  return entry ? entry->GetLocalizedString(manager->LanguageId) : std::string(key);
}

void LocalizationManager::SetLanguageByFacebookLocale(std::string_view facebookLocale) {
  using Quillbay::Utils::StringUtil::ToLower;
  const auto manager = Current();
  const auto separator = facebookLocale.find('_');
  // "fr_FR" goes on with the code "fr", while "fr" and "_FR" both stop here and leave the language
  // as it is.
  if (!manager || separator == 0 || separator == std::string_view::npos) return;

  const std::string code = ToLower(facebookLocale.substr(0, separator));
  for (const LocaleMapping& mapping : manager->_localeMappings) {
    // A mapping must hold the bare language part: "FR" matches the code "fr", but "fr_FR" cannot.
    // With duplicates, the first mapping wins.
    if (ToLower(mapping.Locale) != code) continue;
    Log::Info("LocalizationManager Set Language to: {}({})", EnumName(mapping.LanguageId),
              mapping.Locale);
    manager->LanguageId = mapping.LanguageId;
    return;
  }
}

}  // namespace Services::Localizations
