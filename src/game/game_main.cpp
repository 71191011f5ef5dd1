/*
 * Runs a game from the scene's entry to the switch to the game over scene. Start wires up the
 * events of the board, the bar, the buttons and the cheats, and these drive what follows: a picked
 * tile moves to the bar, matches score, and the removal that leaves no tiles brings on the next
 * board. Board changes and the exit are coroutines that span several frames. The holds in
 * GameComponents, the board index and _isStartingBoard keep them apart, and since these can change
 * during a wait, they are read again after it.
 */
#include "game/game_main.h"

#include "analytics/frame_quality/frame_quality_capture_manager.h"
#include "components/animation/game_timeline_animator.h"
#include "components/application/application_scene_names.h"
#include "components/scenes/themed_scene_loader.h"
#include "components/ui/generic_button.h"
#include "components/ui/screen_resizer.h"
#include "data/play_sound.h"
#include "data/theme_config.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "game/board/board_component.h"
#include "game/boosters/booster_action_manager.h"
#include "game/boosters/booster_button.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/game_components.h"
#include "game/popups/game_popup_manager.h"
#include "game/scoring/scoring_manager.h"
#include "game/session_tracking.h"
#include "game/tile_bar/tile_bar_component.h"
#include "meta/cheats/cheats_manager.h"
#include "meta/leaderboard/hud_leaderboard.h"
#include "meta/leaderboard/leaderboard_your_marker.h"
#include "meta/shop/shop_popup.h"
#include "platform/platform_main.h"
#include "utils/time/fps_stability.h"
#include "utils/time/time_scale.h"

namespace Game {
namespace {

namespace Utils = Quillbay::Utils;

constexpr Seconds s_stableFrameRateWait = 1s;
constexpr int s_stableFrameCount = 20;
constexpr Seconds s_nextBoardDelay = 0.5s;
constexpr Seconds s_interstitialDelay = 1s;
constexpr Seconds s_exitClipDelay = 1s;
constexpr Seconds s_gameOverMinimumWait = 0.5s;

// Without session tracking no interstitial is due, and boards are not counted.
bool IsInterstitialDue() {
  const auto tracking = SessionTracking::Instance();
  return tracking && tracking->ShouldShowInterstitial();
}

void IncrementBoardsPlayed() {
  if (const auto tracking = SessionTracking::Instance()) tracking->IncrementBoardsPlayed();
}

}  // namespace

void GameMain::OnCreate() {
  Components = GetNode().Get<GameComponents>();
  _animator = GetNode().Get<Components::GameTimelineAnimator>();
  // Also hands over the theme's difficulty table, which has to be there before StartBoard looks up
  // the first board.
  Components->ApplyAreaCustomizations(*Data::ThemeConfig::ActiveConfig());
  // Before any part of the scene moves by it.
  Engine::Scenes::OnFrameBegin().Add(this, Utils::TimeScale::Update);
}

void GameMain::Start() {
  AddListeners();
  AddBoosterListeners();
  AlignComponents();
  // Not awaited, so Start returns while the entry goes on over later frames. The listeners are
  // added before it because the first board reports through them that it is ready.
  EnterScene();
  Services::Analytics::FrameQualityCaptureManager::Instance().StartCapture("GamePlay");
}

void GameMain::AddListeners() {
  const auto resizer = Engine::Camera::Main()->GetNode().Get<Components::ScreenResizer>();
  resizer->OnScreenResized.Add(this, &GameMain::AlignComponents);

  Components->Board->OnBoardReady.Add(this, [this] {
    // A board may finish appearing in the very frame in which it is skipped.
    if (!_isStartingBoard) OnBoardReady();
  });
  Components->Board->OnTileSelected.Add(this, &GameMain::OnTileSelected);
  Components->TileBar->OnMatchMade.Add(this, [this](const TileBarMatchData& matchData) {
    OnMatchMade(*Components->ScoringManager, matchData);
  });
  Components->TileBar->OnMatchedElementRemoved.Add(
      this, [this](const TileBarMatchData&, int) { OnMatchedElementRemoved(); });

  Components->SettingsButton->OnReleased.Add(this, [this] {
    // Input is off under any hold, so the settings cannot be opened over another popup that holds
    // play, during a gift or between boards.
    if (Components->Board->InputEnabled()) Components->PopupManager->ShowSettingsPopup();
  });
  Components->CoinCounterButton->OnReleased.Add(this, &GameMain::OnCoinCounterClicked);
  Components->HUDLeaderboard->OnOpponentPassed.Add(this, &GameMain::OnOpponentPassed);
  Components->HUDLeaderboard->OnGiftReceived.Add(this, &GameMain::OpenGiftBox);
  Components->PopupManager->OnQuitGame.Add(this, &GameMain::QuitGame);

  auto& cheats = Meta::CheatsManager::Instance();
  cheats.OnCheatEvent.Add(this, &GameMain::OnCheatEvent);
  cheats.OnScoreCheat.Add(this, [this](int points) {
    Components->ScoringManager->ScoreCounter->CheatScoreOverride(points);
  });
}

void GameMain::AddBoosterListeners() {
  for (const auto& button : Components->BoosterButtons()) {
    // Gives the views their first stock count without waiting for a change.
    button->UpdateState();
    button->OnBoosterClick.Add(this, [this, button] { OnBoosterClicked(*button); });
  }
  // The board settling and the bar's contents changing both bear on which boosters can be used, so
  // either one refreshes the buttons.
  Components->Board->OnSettled.Add(this, &GameMain::UpdateBoosterButtons);
  Components->TileBar->OnElementsChanged.Add(
      this, [this](unsigned, unsigned) { UpdateBoosterButtons(); });

  BoosterActionManager::BoosterPurchaseWithCoins().Add(this, [this](BoosterType boosterType,
                                                                    std::uint32_t coinCost) {
    using Direction = Components::CoinsAnimationController::AnimationDirection;
    const auto coins = Components->ResourceAnimationControllers.Coins;
    coins->AnimateCoins(coinCost, coins->GetBoosterPosition(boosterType), Direction::COIN_SPEND);
  });
  BoosterActionManager::OnBoosterRequestFail().Add(
      this, [this](BoosterRequestFailReason reason, BoosterType) {
        // Other reasons for a refusal bring up nothing here.
        if (reason == BoosterRequestFailReason::NO_RESOURCES)
          Components->PopupManager->ShowShopPopup();
      });
}

void GameMain::OnCoinCounterClicked() {
  // The header gets its buttons back as they were when the shop closes.
  if (Components->PopupManager->ShowShopPopup())
    Components->CoinCounterButton->SetInteractable(false);
}

void GameMain::OnOpponentPassed(std::uint32_t rankPassed) {
  if (!Components->ScoringManager->ScoreCounter->IsEligiableForStarReward()) return;
  Components->ResourceAnimationControllers.Stars->AnimateStars(
      rankPassed, Components->HUDLeaderboard->PlayerMarker->GetNode().WorldPosition());
}

void GameMain::OnBoosterClicked(const BoosterButton& button) {
  // A button can still be pressed while play is held. The click is then dropped before anything is
  // requested or paid.
  if (!Components->Board->InputEnabled()) return;
  BoosterActionManager::RequestBoosterAction(button.BoosterType, button.CoinCost, true,
                                             *Components);
}

void GameMain::OnCheatEvent(Meta::CheatEventID eventID) {
  // A skip goes past OnBoardCleared, so it shows no interstitial, but the next board still counts
  // as played. While a board is being started the skip is ignored, as it would raise the index
  // under the running StartBoard.
  if (eventID == Meta::CheatEventID::SkipBoard && !_isStartingBoard) ShowNextBoard();
}

void GameMain::UpdateBoosterButtons() { BoosterActionManager::UpdateBoosterButtons(*Components); }

Task<> GameMain::EnterScene() {
  // Board input is off during both waits, through the BoardChange hold set in
  // GameComponents::OnCreate.
  co_await _animator->PlayThrough("GameSceneEntry");
  co_await Utils::FPSStability::WaitUntilStable(s_stableFrameRateWait, s_stableFrameCount);
  co_await StartBoard(0s, true, true);
}

// Clears the old board, waits, then generates the new one and lets it appear. Play stays held when
// this ends: OnBoardReady releases it once the board reports that it is ready.
Task<> GameMain::StartBoard(Seconds delay, bool animateInTileBar, bool incrementBoardsPlayed) {
  BoardComponent& board = *Components->Board;
  TileBarComponent& bar = *Components->TileBar;
  const int boardIndex = Components->DifficultyManager->BoardIndex();
  const auto inputs = Components->DifficultyManager->GetDifficultyAdjustments(
      Data::ThemeConfig::ActiveConfig()->TileIconSprites, bar.Config().MatchLength);
  // The run may end, or another board be asked for, during any of the waits.
  const auto isStale = [&] {
    // A call begun for board 3 gives up as soon as the index reads 4, and leaves the scene to the
    // call for board 4.
    return Components->IsRunEnding() || Components->DifficultyManager->BoardIndex() != boardIndex;
  };

  _isStartingBoard = true;
  // OnBoardCleared has set this hold already, but the first board and a skipped one come here
  // without it. Setting it twice does no harm, as holds are not counted.
  Components->DisableGameplayComponents(PlayHold::BoardChange);
  co_await EndOfFrame();
  if (isStale()) co_return;
  board.Reset();
  // The recorded moves belong to the tiles of the board that was just reset.
  Components->UndoManager.Clear();
  // For later boards ShowNextBoard has already removed the bar's elements.
  if (boardIndex == 0) {
    bar.Reset();
    bar.SetActiveSlotCount(inputs.MaxTileBarSlots, false);
  }

  if (delay > 0s) co_await Delay(delay);
  // Asked again because the delay may have outlasted the run. Generating a board now would put
  // tiles into a scene that is on its way out.
  if (isStale()) co_return;
  board.Initialize(inputs.Board, inputs.IconDeck);
  Log::Info("Generated new Board for BoardIndex: {}", boardIndex);
  bar.SetActiveSlotCount(inputs.MaxTileBarSlots, true);
  AlignComponents();

  PlaySound(Data::AudioClipIDs::FX_BOARD_START);
  // Before the board appears: one without tiles has appeared as soon as it is asked to.
  _isStartingBoard = false;
  board.AnimateIn();
  if (animateInTileBar) bar.AnimateIn();
  if (incrementBoardsPlayed) IncrementBoardsPlayed();
}

void GameMain::OnBoardReady() {
  // Releases only this hold. If a popup or gift still holds play, input stays off until that is
  // released too.
  Components->EnableGameplayComponents(PlayHold::BoardChange);
  UpdateBoosterButtons();
}

void GameMain::OnTileSelected(TileLayer& layer, Tile& tile, bool recordUndo) {
  // A pick that finds the bar full changes nothing: no undo is recorded and the tile stays in its
  // layer.
  if (Components->TileBar->IsTileBarFull(false)) return;
  // Recorded while the tile still lies in its layer, before the next line takes it out.
  if (recordUndo) Components->UndoManager.RecordTileRemovedUndo(layer, tile);
  layer.RemoveTile(tile, false, true);
  Components->TileBar->AddElement(tile);
  // After the removal, so that the layers are judged without the tile.
  Components->Board->UpdateLayerStates();
  PlaySound(Data::AudioClipIDs::FX_TILE_CLICK);
  UpdateBoosterButtons();
}

void GameMain::OnMatchMade(ScoringManager& scoringManager, const TileBarMatchData& matchData) {
  scoringManager.OnMatchMade(matchData.Center);
}

void GameMain::OnMatchedElementRemoved() {
  // Tiles lying in the recall row do not hold the next board back.
  const int tilesLeft = Components->Board->GetTotalTileCount() +
                        Components->Board->GetReturningTileCount() +
                        Components->TileBar->GetElementCount();
  // With the board empty and three tiles in the bar the sum is 3, so the board is cleared only
  // when the last of them has gone. The steps below are not needed then, since StartBoard clears
  // the undo stack and OnBoardReady refreshes the buttons.
  if (tilesLeft == 0) {
    OnBoardCleared();
    return;
  }
  Components->UndoManager.ValidateStack(*Components);
  UpdateBoosterButtons();
}

Task<> GameMain::OnBoardCleared() {
  if (Components->IsRunEnding()) co_return;
  // Held before the ad rather than in StartBoard, so that input stays off while the ad is waited
  // for.
  Components->DisableGameplayComponents(PlayHold::BoardChange);
  // Keeps a skip from starting a second board change during the ad.
  _isStartingBoard = true;
  PlaySound(Data::AudioClipIDs::FX_BOARD_COMPLETE);
  if (IsInterstitialDue()) co_await ShowInterstitial();
  co_await ShowNextBoard();
}

Task<> GameMain::ShowInterstitial() {
  // Tells the two callers apart: QuitGame has set RunEnding before it comes here, OnBoardCleared
  // has not. If the run ends during the delay, the call from OnBoardCleared returns without an ad,
  // and ShowNextBoard then returns as well.
  const bool isForTheExit = Components->IsRunEnding();
  co_await Delay(s_interstitialDelay);
  // A run that was ended meanwhile has an ad of its own coming.
  if (Components->IsRunEnding() && !isForTheExit) co_return;
  Engine::Signal over;
  Platform::PlatformMain::Ads().ShowInterstitialAd(over);
  co_await over.Wait();
}

Task<> GameMain::ShowNextBoard() {
  if (Components->IsRunEnding()) co_return;
  Components->TileBar->RemoveAllElements();
  // Raised before StartBoard, which reads the index to look up its difficulty. This also makes a
  // StartBoard that is still waiting for the previous index give up.
  Components->DifficultyManager->SetNextBoardIndex();
  co_await StartBoard(s_nextBoardDelay, false, true);
}

bool GameMain::IsOutOfSpace() const {
  // Any hold turns input off, so a popup that holds play is not asked for again in the next frame.
  // An unsettled bar is not judged yet.
  return Components->Board->InputEnabled() && Components->TileBar->IsSettled() &&
         Components->TileBar->IsTileBarFull(true);
}

// Looked at in every frame, since the bar can fill, or stay full, while play is held.
void GameMain::LateUpdate() {
  // Runs before the check, so a hold placed here already counts in it.
  _waitingGifts.Update(*Components);
  if (!IsOutOfSpace()) return;
  PlaySound(Data::AudioClipIDs::FX_OUT_OF_SPACE);
  Components->PopupManager->ShowOutOfSpacePopup();
}

void GameMain::AlignComponents() {
  Components->Board->AlignToRectTransform(*Components->Transforms.Board);
  Components->TileBar->AlignToRectTransform(*Components->Transforms.TileBar);
}

Task<> GameMain::QuitGame() {
  // The hold set next makes a second call return here, so the exit runs once.
  if (Components->IsRunEnding()) co_return;
  Components->DisableGameplayComponents(PlayHold::RunEnding);
  co_await EndOfFrame();
  UpdateBoosterButtons();
  // After the refresh of the booster buttons, which may set anew whether they can be pressed.
  Components::GenericButton::DisableAll();
  if (IsInterstitialDue()) co_await ShowInterstitial();
  co_await AnimateOut();
}

Task<> GameMain::AnimateOut() {
  // A shuffle or recall and the exit would stop each other's tweens.
  co_await Until([this] { return Components->Board->IsSettled(); });
  Components->TileBar->AnimateOut();
  Components->HUDLeaderboard->AnimateOut();
  // The switch to the next scene hangs on the board's animation and not on the exit clip, which
  // starts a second later on its own.
  Components->Board->AnimateOut(Guard(this, [this] { SwitchToGameOver(); }));
  co_await Delay(s_exitClipDelay);
  PlayExitClip();
}

void GameMain::PlayExitClip() { _animator->PlayUIAnimation("GameSceneExit"); }

Task<> GameMain::SwitchToGameOver() {
  // Points still in flight are waited for, so that the score is saved after they have landed and
  // before the next scene is loaded.
  co_await Until([this] { return !Components->ScoringManager->HasPointsInFlight(); });
  Components->ScoringManager->SaveScore();
  Components::Scenes::ThemedSceneLoader::Instance()->LoadScene(
      Components::ApplicationSceneNames::GameOver,
      {.MinWaitSeconds = s_gameOverMinimumWait, .ShowLoader = false});
}

}  // namespace Game
