/*
 * Swaps a label's text for its translation, taking a label from below the node when none is set.
 */
#include "components/localization/localized_text_component.h"

#include "components/localization/localization_manager.h"
#include "engine/ui/label.h"

namespace Services::Localizations {

void LocalizedTextComponent::Describe(Fields& fields) {
  VX_FIELDS(fields, _textField, _localizationKey);
}

void LocalizedTextComponent::LocalizeText() {
  if (!_textField) _textField = GetNode().FindBelow<Engine::Label>();
  if (!_textField) return;
  // Remembered before the text is overwritten, so a later call looks up the key again and not the
  // translation.
  if (_localizationKey.empty()) _localizationKey = _textField->Text;
  _textField->Text = LocalizationManager::GetLocalizedString(_localizationKey);
}

}  // namespace Services::Localizations
