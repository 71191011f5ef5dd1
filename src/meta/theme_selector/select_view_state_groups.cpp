/*
 * Fills and fades what a theme's view shows in each of its states. A group hides itself on
 * creation, is filled by Initialize and is then faded through its canvas group. The unlocked group
 * also has a character with its own timing, but the callback follows the canvas fade alone.
 */
#include "meta/theme_selector/select_view_state_groups.h"

#include "data/theme_progress_manager.h"
#include "engine/ui/canvas.h"
#include "utils/number_util.h"
#include "utils/string_util.h"

namespace Meta {

using Quillbay::Utils::NumberFormatUtil::ToFormattedString;

void ISelectViewStateGroup::OnCreate() {
  GetNode().Get<Engine::CanvasGroup>()->Alpha = 0;
  GetNode().SetActive(false);
}

Tween ISelectViewStateGroup::FadeTo(float alpha, Seconds duration) {
  // Stops a fade still running on this node, or two tweens would write the same alpha when one
  // animation interrupts the other.
  Tween::CancelAll(GetNode());
  return Tween::Fade(*GetNode().Get<Engine::CanvasGroup>(), alpha, duration).Eased(Ease::OutQuad);
}

void ISelectViewStateGroup::AnimateIn(std::function<void()> onComplete) {
  FadeTo(1, s_fadeDuration).OnComplete(std::move(onComplete));
}

void ISelectViewStateGroup::AnimateOut(std::function<void()> onComplete) {
  FadeTo(0, s_fadeDuration).OnComplete(std::move(onComplete));
}

void LockedStateGroup::Initialize(const Data::ThemeConfig& theme) {
  // The label's own text is the template, so this works once for each label: afterwards no
  // "#stars" is left to replace.
  _starsToUnlockLabel->Text = Quillbay::Utils::StringUtil::ReplaceAll(
      _starsToUnlockLabel->Text, "#stars", ToFormattedString(theme.StarsToUnlock));
  if (_tilesPreview) _tilesPreview->UpdateTiles(theme, true);
}

void UnlockedStateGroup::Describe(Fields& fields) {
  VX_FIELDS(fields, _scoreLabel, _characterPlaceholder, _tilesPreview, _canvasInDelay,
            _canvasFadeInDuration, _canvasFadeOutDuration, _characterInDelay,
            _characterFadeInDuration, _characterFadeOutDuration);
}

void UnlockedStateGroup::Initialize(const Data::ThemeConfig& theme) {
  _scoreLabel->Text =
      ToFormattedString(Data::ThemeProgressManager::GetThemeHighScore(theme.ThemeID));
  _tilesPreview->UpdateTiles(theme, false);

  _character = _characterPlaceholder->CreateThemeCharacter(theme);
  if (!_character) return;
  // The character waits paused, transparent and inactive until AnimateIn undoes all three.
  _character->PauseAnimation();
  _character->SetOpacity(0);
  _character->GetNode().SetActive(false);
}

void UnlockedStateGroup::AnimateIn(std::function<void()> onComplete) {
  if (_character) {
    _character->Initialize(_character->MainMenuAnimation);
    _character->Fade(
        1, _characterFadeInDuration, _characterInDelay, [this] { _character->ResumeAnimation(); },
        [this] { _character->GetNode().SetActive(true); });
  }
  // With the default timing the canvas is done after 0.4 + 0.25 = 0.65 s, so onComplete runs while
  // the character is still in its delay of 1.5 s.
  FadeTo(1, _canvasFadeInDuration).After(_canvasInDelay).OnComplete(std::move(onComplete));
}

void UnlockedStateGroup::AnimateOut(std::function<void()> onComplete) {
  if (_character) {
    // Out of the group, or it would be faded twice over.
    Node& character = _character->GetNode();
    // Keep::World holds the character in place while its parent changes. It no longer goes with
    // the group, so the fade's callback destroys it.
    character.SetParent(*GetNode().Parent(), Keep::World);
    _character->StopAnimation();
    _character->Fade(0, _characterFadeOutDuration, 0s, [&character] { character.Destroy(); });
  }
  FadeTo(0, _canvasFadeOutDuration).OnComplete(std::move(onComplete));
}

}  // namespace Meta
