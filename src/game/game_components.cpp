/*
 * Holds the references to the parts of the game scene and turns the set of holds into what each
 * part may do. A hold is set or cleared by the Disable and Enable methods, and ApplyHolds then
 * works out the state of the board, the scoring and the bar afresh from the whole set. Theme and
 * debug settings are handed to the parts here too, and the gift box is loaded when it is first
 * asked for.
 */
#include "game/game_components.h"

#include "components/performance/afps_logger.h"
#include "components/ui/generic_button.h"
#include "data/game_asset_bundle_ids.h"
#include "data/theme_config.h"
#include "data/user_data_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/board/board_component.h"
#include "game/boosters/booster_button.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/gifts/gift_box_component.h"
#include "game/popups/game_popup_manager.h"
#include "game/scoring/scoring_manager.h"
#include "game/tile_bar/tile_bar_component.h"
#include "game/tiles/board_pools_component.h"
#include "meta/leaderboard/hud_leaderboard.h"
#include "utils/device_util.h"
#include "utils/loading/asset_bundle_loader.h"

namespace Game {

void GameComponents::OnCreate() {
  // Before ApplyDebugConfig, which passes the logging settings on to the logger found here.
  FPSLogger = Engine::Scenes::Find<Components::AFPSLogger>();
  if (_debugConfig) ApplyDebugConfig(*_debugConfig);
  // The set of holds starts empty, which would count as running play. GameMain releases this one
  // when the first board is ready.
  DisableGameplayComponents(PlayHold::BoardChange);
}

std::vector<Ref<BoosterButton>> GameComponents::BoosterButtons() const {
  auto buttons = Transforms.BoosterBar->FindAllBelow<BoosterButton>();
  buttons.push_back(TileBar->GetNode().FindBelow<BoosterButton>());
  return buttons;
}

GiftBoxComponent& GameComponents::GiftBoxAnimator() {
  if (!_giftBox) {
    const auto& loader = Quillbay::Utils::Loading::AssetBundleLoader::Instance();
    const Prefab prefab = loader.GetDeviceSpecificPrefabFromBundle(
        Data::BundleName(Data::GameAssetBundleIDs::GameScene), "GiftBox");
    _giftBox = prefab.InstantiateAs<GiftBoxComponent>();
    // Runs only on the call that creates the box. Later calls return the same one.
    _giftBox->Initialize(*this);
  }
  return *_giftBox;
}

void GameComponents::AwardCoins(std::uint32_t coins, Vec2 origin) const {
  // The record changes before the flight begins, so the stored coins do not depend on the
  // animation.
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Deferred, [&](Data::UserData& record) { record.ModifyCoins(coins); });
  ResourceAnimationControllers.Coins->AnimateCoins(
      coins, origin, Components::CoinsAnimationController::AnimationDirection::COIN_INCOME);
}

void GameComponents::DisableGameplayComponents(PlayHold hold) {
  _holds.set(static_cast<std::size_t>(hold));
  ApplyHolds();
}

void GameComponents::EnableGameplayComponents(PlayHold hold) {
  // Once the run is ending no hold can be released any more, so a popup or gift that closes late
  // cannot start play again.
  if (IsRunEnding()) return;
  _holds.reset(static_cast<std::size_t>(hold));
  ApplyHolds();
}

// Derives everything from the whole set, so the order in which holds come and go does not matter.
// If a gift ends while a popup is open, matches are allowed again, but board input stays off and
// the bar's updates stay stopped. A BoardChange hold alone stops neither the bar's updates nor its
// matches.
void GameComponents::ApplyHolds() {
  Board->ToggleInput(_holds.none());
  if (_holds.none()) {
    ScoringManager->OnBoardReady();
  } else {
    ScoringManager->OnBoardInterrupted();
  }
  TileBar->UpdateEnabled = !IsHeld(PlayHold::Popup) && !IsRunEnding();
  // Last, since it may raise a match.
  TileBar->ToggleMatchesEnabled(!IsHeld(PlayHold::Gift) && !IsRunEnding());
}

void GameComponents::ApplyAreaCustomizations(const Data::ThemeConfig& themeConfig) {
  DifficultyManager->SetDifficultyAdjustments(themeConfig.DifficultyAdjustments->Adjustments);
  // A theme without gifts leaves the leaderboard's data set as it was.
  if (themeConfig.LeaderboardGifts)
    HUDLeaderboard->GiftDataSet = themeConfig.LeaderboardGifts->Gifts;
  AddBackground(themeConfig);
  BoardPools->ConfigurePools({
      .ShadowsEnabled = !Services::WebPlatform::Utils::DeviceUtil::IsLowEndDevice(),
      .TilePrefab = themeConfig.TilePrefab,
      .TileShadowPrefab = themeConfig.TileShadowPrefab,
  });
}

void GameComponents::AddBackground(const Data::ThemeConfig& themeConfig) {
  if (themeConfig.BackgroundPrefabName.empty()) return;
  const Prefab prefab =
      Quillbay::Utils::Loading::AssetBundleLoader::Instance().GetDeviceSpecificPrefabFromBundle(
          themeConfig.SceneLoaderManifest->RequiredBundles, themeConfig.BackgroundPrefabName);
  // A theme that names no background, or whose prefab is not found, goes without one.
  if (!prefab) return;
  Node& background = prefab.Instantiate(*UICanvas);
  background.MakeFirstSibling();
  background.FillParent();
}

void GameComponents::ApplyDebugConfig(const DebugConfig& debugConfig) {
  // Switches the first image found below each area, and leaves the area's own node active.
  for (const Ref<Node>& area : {Transforms.Board, Transforms.TileBar}) {
    area->FindBelow<Engine::Image>()->GetNode().SetActive(debugConfig.ShowLayoutGuides);
  }
  // The scene may have no logger. The guides above are set regardless.
  if (!FPSLogger) return;
  FPSLogger->LogFPSConfig = debugConfig.LogFPS;
  if (debugConfig.ShowFPSCounter) FPSLogger->ShowCounter();
}

void GameComponents::Describe(Fields& fields) {
  VX_FIELDS(fields, _debugConfig, UICanvas, Board, BoardPools, TileBar, DifficultyManager,
            ScoringManager, HUDLeaderboard, PopupManager, SettingsButton, CoinCounterButton,
            Transforms, ResourceAnimationControllers);
}

}  // namespace Game
