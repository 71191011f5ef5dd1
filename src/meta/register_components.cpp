/*
 * Enters the components of the menu, theme selector, game over screen, leaderboard, settings,
 * cheats and shop in a registry, each under a string name. RegisterComponents is a flat run of Add
 * calls that keeps no state and reads nothing back. In each call the string repeats the class name
 * without its namespace, so a renamed class needs both halves of its line looked at.
 */
#include "meta/register_components.h"

#include "engine/scene/component_registry.h"
#include "meta/cheats/cheat_input.h"
#include "meta/cheats/cheats_panel.h"
#include "meta/game_over/game_over.h"
#include "meta/game_over/game_over_confetti_controller.h"
#include "meta/game_over/game_over_leaderboard.h"
#include "meta/game_over/game_over_player_crown.h"
#include "meta/leaderboard/hud_leaderboard.h"
#include "meta/leaderboard/leaderboard_gift_marker.h"
#include "meta/leaderboard/leaderboard_opponent_marker.h"
#include "meta/leaderboard/leaderboard_your_marker.h"
#include "meta/main_menu/main_menu.h"
#include "meta/main_menu/main_menu_footer_ui.h"
#include "meta/settings/settings_popup.h"
#include "meta/shop/delayed_purchase_checker.h"
#include "meta/shop/purchase_view.h"
#include "meta/shop/shop_offer_image_view.h"
#include "meta/shop/shop_offer_view.h"
#include "meta/shop/shop_popup.h"
#include "meta/shop/shop_timeline_animator.h"
#include "meta/theme_selector/select_view_component.h"
#include "meta/theme_selector/theme_selector_component.h"
#include "meta/theme_selector/theme_title_group.h"

namespace Meta {

// The registry belongs to the caller, and no line here uses the result of another. Including a
// header above does not register its class; that takes an Add line of its own.
void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Add<MainMenu>("MainMenu");
  registry.Add<MainMenuFooterUI>("MainMenuFooterUI");
  // Popups is a sibling of Meta, not a part of it, so its classes need the qualifier here while
  // the string leaves it out. A class of the same name in Meta would therefore ask for the same
  // string.
  registry.Add<Popups::MainMenuPopupManager>("MainMenuPopupManager");

  registry.Add<ComingSoonStateGroup>("ComingSoonStateGroup");
  registry.Add<LockedStateGroup>("LockedStateGroup");
  registry.Add<SelectViewComponent>("SelectViewComponent");
  registry.Add<ThemePreviewTile>("ThemePreviewTile");
  registry.Add<ThemeSelectorBackground>("ThemeSelectorBackground");
  registry.Add<ThemeSelectorComponent>("ThemeSelectorComponent");
  registry.Add<ThemeTilesPreviewComponent>("ThemeTilesPreviewComponent");
  registry.Add<ThemeTitleGroup>("ThemeTitleGroup");
  registry.Add<UnlockedStateGroup>("UnlockedStateGroup");

  registry.Add<GameOver>("GameOver");
  registry.Add<GameOverConfettiController>("GameOverConfettiController");
  registry.Add<GameOverLeaderboard>("GameOverLeaderboard");
  registry.Add<GameOverPlayerCrown>("GameOverPlayerCrown");

  registry.Add<LeaderboardGiftMarker>("LeaderboardGiftMarker");
  registry.Add<LeaderboardOpponentMarker>("LeaderboardOpponentMarker");
  registry.Add<LeaderboardPlayerMarker>("LeaderboardPlayerMarker");
  registry.Add<LeaderboardYourMarker>("LeaderboardYourMarker");
  registry.Add<Popups::SettingsPopup>("SettingsPopup");
  registry.Add<CheatInput>("CheatInput");
  registry.Add<CheatsPanel>("CheatsPanel");
  registry.Add<HUDLeaderboard>("HUDLeaderboard");
  registry.Add<DelayedPurchaseChecker>("DelayedPurchaseChecker");
  registry.Add<PurchaseView>("PurchaseView");
  registry.Add<ShopOfferImageView>("ShopOfferImageView");
  registry.Add<ShopOfferView>("ShopOfferView");
  registry.Add<Popups::ShopPopup>("ShopPopup");
  registry.Add<ShopTimelineAnimator>("ShopTimelineAnimator");
}

}  // namespace Meta
