/*
 * Shows a theme's title as localized text and fades it in and out. SetTitle changes the text at
 * once, so it belongs between AnimateOut and AnimateIn.
 */
#include "meta/theme_selector/theme_title_group.h"

#include "components/localization/localization_manager.h"

namespace Meta {

void ThemeTitleGroup::OnCreate() {
  _titleLabel->Text.clear();
  _canvasGroup = GetNode().Get<Engine::CanvasGroup>();
  if (_canvasGroup) _canvasGroup->Alpha = 0;
}

void ThemeTitleGroup::SetTitle(std::string_view key) {
  _titleLabel->Text = Services::Localizations::LocalizationManager::GetLocalizedString(key);
}

void ThemeTitleGroup::FadeText(float from, float to) {
  if (!_canvasGroup) return;
  // Decided once, before the tween starts: its first steps raise the group's alpha above 0, and a
  // test made at each step would then switch to the label halfway.
  const bool wholeGroup = _canvasGroup->Alpha == 0;
  Tween::CancelAll(_titleLabel->GetNode());
  Tween::Value(_titleLabel->GetNode(), from, to, s_transitionFadeDuration,
               [this, wholeGroup](float alpha) {
                 (wholeGroup ? _canvasGroup->Alpha : _titleLabel->Color.A) = alpha;
               })
      .Eased(Ease::OutQuad);
}

}  // namespace Meta
