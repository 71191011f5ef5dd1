#pragma once

#include "components/localization/localization_table.h"
#include "engine/prelude.h"

namespace Services::Localizations {

class LocalizationManager : public Component {
 public:
  Engine::SystemLanguage LanguageId = Engine::SystemLanguage::English;

  // The key itself when there is no such text, or no manager yet.
  [[nodiscard]] static std::string GetLocalizedString(std::string_view key);
  // Takes a locale such as "fr_FR"; an unknown one changes nothing.
  static void SetLanguageByFacebookLocale(std::string_view facebookLocale);
  void SetDefaultLanguageId();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  LocalizationSO _localizations;
  std::vector<LocaleMapping> _localeMappings;
};

}  // namespace Services::Localizations
