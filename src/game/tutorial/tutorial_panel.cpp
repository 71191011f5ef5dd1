/*
 * Shows a step's text at the top or bottom of the screen while the theme's character speaks.
 * Initialize can be called again for the next step: it creates the character only if there is
 * none, replays the entry clip and restarts the speaking time, after which the character goes
 * idle. Without a character the text still appears, as clip changes are then skipped.
 */
#include "game/tutorial/tutorial_panel.h"

#include "components/animation/timeline_animator.h"
#include "components/localization/localization_manager.h"
#include "components/text/text_view.h"
#include "data/theme_config.h"
#include "game/tutorial/tutorial_data.h"
#include "utils/string_util.h"

namespace Game {

void TutorialPanel::Initialize(const TutorialData& data) {
  if (!_tutorialCharacterAnimator) InitializeCharacterAnimator();
  _tutorialLabel->UpdateLabel(
      Services::Localizations::LocalizationManager::GetLocalizedString(data.TutorialText));

  Node& node = GetNode();
  const bool atTop = data.TutorialPosition == TutorialPosition::TOP;
  node.AnchorMin.y = node.AnchorMax.y = atTop ? 1 : 0;
  node.Position = atTop ? _topPos : _bottomPos;
  node.SetActive(true);
  _isOpen = true;
  _tutorialPanelAnimator->PlayAnimation("TutorialPanelEntry");

  SwitchToSpeaking();
  // Otherwise the previous step's timer could silence the character early in this one.
  _speech.Cancel();
  _speech = Tween::Call(node, data.Duration, [this] { SwitchToIdle(); });
}

void TutorialPanel::Hide() {
  // Clearing the flag here makes a second Hide do nothing.
  if (std::exchange(_isOpen, false)) _tutorialPanelAnimator->PlayAnimation("TutorialPanelExit");
}

void TutorialPanel::InitializeCharacterAnimator() {
  const auto theme = Data::ThemeConfig::ActiveConfig();
  if (!theme || !theme->TutorialCharacterPrefab) return;
  Node& character = theme->TutorialCharacterPrefab.Instantiate(GetNode());
  character.Position = _characterPos;
  _tutorialCharacterAnimator = character.Get<Components::TimelineAnimator>();
}

void TutorialPanel::SwitchToAnimation(std::string_view clipName) {
  if (!_tutorialCharacterAnimator) return;
  _tutorialCharacterAnimator->PlayAnimation(Quillbay::Utils::StringUtil::ReplaceAll(
      std::string(clipName), "#themeID", Data::ThemeConfig::ActiveConfig()->ThemeID));
}

void TutorialPanel::Describe(Fields& fields) {
  VX_FIELDS(fields, _tutorialPanelAnimator, _tutorialLabel, _bottomPos, _topPos, _characterPos);
}

}  // namespace Game
