/*
 * Runs the carousel: it loads a theme's bundle, shows its view, swaps views and leaves for the
 * game. Start and ShowTheme both end in LoadAndActivateThemeView, and OnViewShown turns the
 * buttons on again once the new view is in. The buttons are disabled before each of these flows
 * first waits, so that a click can't start a second one over the same _selectedIndex and
 * _themeSelectView.
 */
#include "meta/theme_selector/theme_selector_component.h"

#include <algorithm>

#include "components/application/startup_state.h"
#include "components/scenes/themed_scene_loader.h"
#include "data/user_data_manager.h"
#include "engine/graphics/afterimage.h"
#include "meta/theme_selector/select_view_component.h"
#include "meta/theme_selector/theme_title_group.h"
#include "platform/platform_main.h"
#include "utils/loading/asset_bundle_loader.h"
#include "utils/string_util.h"

namespace Meta {

using Components::GenericButton;
using Data::ThemeConfig;

void ThemeSelectorComponent::Describe(Fields& fields) {
  VX_FIELDS(fields, Config, _playButton, _prevButton, _nextButton, _titleGroup, _loadingIndicator,
            _animator, _curtain);
}

void ThemeSelectorComponent::Start() {
  // Until startup has run, nothing is set up here: no handlers, no themes and no view.
  if (!Components::StartupState::Instance().Started) return;
  _playButton->OnReleased.Add(this, &ThemeSelectorComponent::OnPlayButtonClicked);
  _prevButton->OnReleased.Add(this, &ThemeSelectorComponent::ShowPrevTheme);
  _nextButton->OnReleased.Add(this, &ThemeSelectorComponent::ShowNextTheme);
  GenericButton::DisableAll(GetNode());

  const std::uint32_t stars = Data::UserDataManager::Instance().GetData().Stars;
  _themeConfigs = Config->GetSortedThemeConfigs(Components::Scenes::GetPlayableInitialThemeID());
  _selectedIndex = GetStartIndex(_themeConfigs, ThemeConfig::ActiveConfig().get(), stars);
  // Not awaited, so the entry animation doesn't wait for the bundle. An empty theme list makes
  // at() throw, as the start index is then 0.
  LoadAndActivateThemeView(_themeConfigs.at(_selectedIndex));
  _animator->PlayUIAnimation("MainMenuEntry");
}

Task<> ThemeSelectorComponent::LoadAndActivateThemeView(Asset<ThemeConfig> themeConfig) {
  namespace Utils = Quillbay::Utils;
  if (_themeSelectView) _themeSelectView->GetNode().Destroy();
  _loadingIndicator->Show();
  // Bundles go by the theme's id in lower case. The prefab may be instantiated only after this.
  co_await Utils::Loading::AssetBundleLoader::Instance().LoadBundle(
      Utils::StringUtil::ToLower(themeConfig->ThemeID));
  _loadingIndicator->Hide();

  _themeSelectView = themeConfig->SelectViewPrefab.InstantiateAs<SelectViewComponent>(GetNode());
  _themeSelectView->GetNode().MakeFirstSibling();
  _themeSelectView->Initialize(*themeConfig);
  _curtain->Play("CurtainOpen");
  _titleGroup->SetTitle(themeConfig->ThemeName);
  _titleGroup->AnimateIn();
  _themeSelectView->AnimateIn([this] { OnViewShown(); });
}

void ThemeSelectorComponent::OnViewShown() {
  // ShowTheme switched the play button off; it comes back only for a playable theme.
  _playButton->GetNode().SetActive(_themeSelectView->IsPlayable());
  GenericButton::EnableAll(GetNode());
}

Task<> ThemeSelectorComponent::AnimateViewOut() {
  _curtain->Play("CurtainClose");
  Engine::Signal gone;
  // The signal is itself the callback, which turns the end of the animation into something to
  // await. If the view never called it, the menu would wait here for ever with its buttons
  // disabled.
  _themeSelectView->AnimateOut(gone);
  co_await gone.Wait();
}

Task<> ThemeSelectorComponent::ShowTheme(std::size_t index) {
  Node& play = _playButton->GetNode();
  // Has to come before the button is switched off, while there is still something to leave an
  // image of.
  if (play.IsActive()) Engine::Afterimage::Leave(play, *play.Parent());
  play.SetActive(false);
  GenericButton::DisableAll(GetNode());
  // Wraps both ways without negative numbers. With 5 themes, going back from 0 passes 0 + 5 - 1 =
  // 4, and going on from 4 passes 5, which becomes 0.
  _selectedIndex = index % _themeConfigs.size();
  _titleGroup->AnimateOut();
  co_await AnimateViewOut();
  co_await LoadAndActivateThemeView(_themeConfigs[_selectedIndex]);
}

Task<> ThemeSelectorComponent::GoToThemeGameScene() {
  // The header's too, or a popup could open over a menu that is about to go.
  GenericButton::DisableAll();
  Asset<ThemeConfig> theme = _themeConfigs[_selectedIndex];
  const auto switchedID =
      co_await Platform::PlatformMain::Leaderboards().SwitchToThemeLeaderboard(theme->ThemeID);
  const auto switched = std::ranges::find_if(
      _themeConfigs, [&](const auto& other) { return other->ThemeID == switchedID; });
  // The game follows the theme that the leaderboard switched to. The selected theme stays if that
  // id isn't in the list or its theme is still to come.
  if (switched != _themeConfigs.end() && !(*switched)->IsComingSoon) theme = *switched;

  co_await AnimateViewOut();
  // The theme is captured by value because this coroutine doesn't wait for the animation and its
  // locals may be gone by then. OnExit doesn't wait for it either.
  _animator->PlayUIAnimation("MainMenuExit", [theme] {
    Components::Scenes::ThemedSceneLoader::Instance()->LoadThemedScene(
        theme, {.MinWaitSeconds = 0.5s, .ShowLoader = false});
  });
  OnExit.Raise();
}

}  // namespace Meta
