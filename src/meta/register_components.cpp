#include "meta/register_components.h"

#include "engine/scene/component_registry.h"
#include "meta/leaderboard/leaderboard_gift_marker.h"
#include "meta/leaderboard/leaderboard_opponent_marker.h"
#include "meta/leaderboard/leaderboard_your_marker.h"
#include "meta/main_menu/main_menu.h"
#include "meta/settings/settings_popup.h"

namespace Meta {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Add<LeaderboardGiftMarker>("LeaderboardGiftMarker");
  registry.Add<LeaderboardOpponentMarker>("LeaderboardOpponentMarker");
  registry.Add<LeaderboardPlayerMarker>("LeaderboardPlayerMarker");
  registry.Add<LeaderboardYourMarker>("LeaderboardYourMarker");
  registry.Add<MainMenu::MainMenu>("MainMenu");
  registry.Add<Popups::MainMenuPopupManager>("MainMenuPopupManager");
  registry.Add<Popups::SettingsPopup>("SettingsPopup");
}

}  // namespace Meta
