/*
 * Shows either the web or the mobile button group and binds only that group's buttons. On the web
 * the follow button is disabled until the platform allows a follow, and it asks again after each
 * one. OnExit, raised by the theme selector if the scene has one, disables the buttons and sets a
 * flag that keeps a late answer from enabling one.
 */
#include "meta/main_menu/main_menu_footer_ui.h"

#include "components/animation/game_timeline_animator.h"
#include "engine/app.h"
#include "engine/scene/scenes.h"
#include "meta/theme_selector/theme_selector_component.h"
#include "platform/platform_main.h"

namespace Meta {

using Platform::PlatformMain;

void MainMenuFooterUI::Describe(Fields& fields) {
  VX_FIELDS(fields, _uiOverride, _webglGroup, _mobileGroup, _facebookButton, _groupButton,
            _friendsButton);
}

bool MainMenuFooterUI::ShowWebGLGroup() const {
  // An override beats the device: WEBGL shows the web group even on a phone, and only NONE asks
  // for the platform.
  if (_uiOverride != UIOverride::NONE) return _uiOverride == UIOverride::WEBGL;
  return Engine::App::Device().Platform == Engine::RuntimePlatform::Web;
}

void MainMenuFooterUI::Start() {
  if (const auto selector = Engine::Scenes::Find<ThemeSelectorComponent>())
    selector->OnExit.Add(this, &MainMenuFooterUI::OnExit);

  _webglGroup->SetActive(ShowWebGLGroup());
  _mobileGroup->SetActive(!ShowWebGLGroup());
  if (ShowWebGLGroup()) {
    ConfigureWebGroup();
  } else {
    ConfigureMobileGroup();
  }
}

void MainMenuFooterUI::ConfigureMobileGroup() {
  const std::string url = Engine::App::Settings()["SocialPageUrl"].TextOr("");
  _facebookButton->GetNode().SetActive(!url.empty());
  // The lambda keeps its own copy of the address, which is a local here.
  _facebookButton->OnReleased.Add(this, [url] { Engine::App::OpenUrl(url); });
}

void MainMenuFooterUI::ConfigureWebGroup() {
  _friendsButton->OnReleased.Add(this, [] { PlatformMain::Social().AddFriends(); });
  _groupButton->OnReleased.Add(this, &MainMenuFooterUI::FollowPage);
  // Comes before the refresh, which may wait for its answer while the button is already on the
  // screen.
  _groupButton->SetInteractable(false);
  RefreshFollowButton();
}

Task<> MainMenuFooterUI::RefreshFollowButton() {
  const bool canFollow = co_await PlatformMain::Social().CanFollowPage();
  // The flag is read after the wait, since OnExit may have run in the meantime.
  _groupButton->SetInteractable(canFollow && !_isLeaving);
}

Task<> MainMenuFooterUI::FollowPage() {
  _groupButton->SetInteractable(false);
  co_await PlatformMain::Social().FollowPage();
  co_await RefreshFollowButton();
}

void MainMenuFooterUI::OnExit() {
  _isLeaving = true;
  Components::GenericButton::DisableAll(GetNode());
  if (const auto animator = GetNode().Get<Components::GameTimelineAnimator>())
    animator->PlayUIAnimation("FooterUIExit");
}

}  // namespace Meta
