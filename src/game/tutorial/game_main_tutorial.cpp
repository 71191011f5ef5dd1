/*
 * Runs the guided boards on top of GameMain and then opens the next scene. A step is chosen by
 * board and match count: OnBoardReady zeroes the matches, OnMatchMade adds one, ShowNextBoard
 * raises the board count, and UpdateTutorial shows the step due at that pair. Showing a step fills
 * the panel and can give the finger tiles to tap. The last step activates the completion panel,
 * whose active state is what IsComplete reads; after that a tap or the timer leaves.
 */
#include "game/tutorial/game_main_tutorial.h"

#include <algorithm>

#include "analytics/vx_analytics_funnel.h"
#include "components/application/application_scene_names.h"
#include "components/application/startup_state.h"
#include "components/scenes/themed_scene_loader.h"
#include "components/text/text_timer_view.h"
#include "data/audio_clip_ids.h"
#include "data/user_data_manager.h"
#include "engine/input/input.h"
#include "game/board/board_component.h"
#include "game/game_components.h"
#include "game/popups/game_popup_manager.h"
#include "game/tutorial/tutorial_finger.h"
#include "game/tutorial/tutorial_panel.h"

namespace Game {
namespace {

namespace SceneNames = Components::ApplicationSceneNames;
using Components::Scenes::ThemedSceneLoader;
using Steps = VXAnalyticsFunnel::Steps;

constexpr Seconds s_tutorialCompleteTimeout = 6s;
constexpr Seconds s_confettiDelay = 1s;
constexpr Seconds s_gameSceneMinimumWait = 0.5s;
constexpr int s_topLayer = 1;

std::string NextSceneAlias() {
  const auto& first = Components::StartupState::Instance().FirstSceneOverride;
  // A process that was started in the tutorial would otherwise never leave it.
  const std::string tutorial =
      SceneNames::GetTutorialSceneAlias(Data::ThemeConfig::ActiveConfig()->ThemeID);
  if (first && *first != tutorial) return *first;
  return SceneNames::GetGameSceneAlias(Components::Scenes::GetPlayableInitialThemeID());
}

}  // namespace

void GameMainTutorial::Start() {
  GameMain::Start();
  Components->Board->OnSettled.Add(this, &GameMainTutorial::DropShuffledHints);
  Components->PopupManager->OnQuitGame.Add(this, [this] {
    _tutorialPanel->Hide();
    _tutorialFinger->Deactivate();
  });
}

void GameMainTutorial::Update() {
  if (IsComplete() && Engine::Input::Instance().WentDown()) GoToGameScene();
}

Task<> GameMainTutorial::StartBoard(Seconds delay, bool animateInTileBar, bool) {
  // The base is told not to count the board as played, whatever the caller passed.
  return GameMain::StartBoard(delay, animateInTileBar, false);
}

void GameMainTutorial::OnBoardReady() {
  GameMain::OnBoardReady();
  // Zeroed before the lookup, so that steps due at match 0 of this board are found.
  _matchCount = 0;
  UpdateTutorial();
}

void GameMainTutorial::OnTileSelected(TileLayer& layer, Tile& tile, bool recordUndo) {
  VXAnalyticsFunnel::TrackStep(Steps::FIRST_CLICK);
  GameMain::OnTileSelected(layer, tile, recordUndo);
  // Taken from the cell, so it does not matter whether the tile itself has already begun to move.
  _tutorialFinger->OnTileSelected(layer.GetCellWorldPosition(tile.GridXY));
}

void GameMainTutorial::OnMatchMade(ScoringManager& scoringManager,
                                   const TileBarMatchData& matchData) {
  VXAnalyticsFunnel::TrackStep(Steps::FIRST_MATCH);
  GameMain::OnMatchMade(scoringManager, matchData);
  ++_matchCount;
  UpdateTutorial();
}

Task<> GameMainTutorial::ShowNextBoard() {
  if (Components->IsRunEnding()) co_return;
  _hints.clear();
  _tutorialFinger->Deactivate();
  // The first call finds 0 and leaves 1, the index by which the second board's steps are looked
  // up. Later calls do not reach the base, so no third board is dealt.
  if (_boardCount++ == 0) {
    VXAnalyticsFunnel::TrackStep(Steps::TUTORIAL_BOARD1_COMPLETE);
    co_await GameMain::ShowNextBoard();
  } else if (!IsComplete()) {
    // A board that is skipped, or left with tiles in the recall row, ends short of its matches.
    ShowStep(_tutorialConfig->Tutorials.back());
  }
}

void GameMainTutorial::UpdateTutorial() {
  // Hiding comes before the search. If one step hides at match 1 and the next shows at match 1,
  // the panel closes and is then opened again with the new text.
  if (_activeTutorialData && _activeTutorialData->MatchCountToHide == _matchCount) {
    _tutorialPanel->Hide();
  }
  const auto& steps = _tutorialConfig->Tutorials;
  const auto due = std::ranges::find_if(steps, [this](const TutorialData& step) {
    return step.BoardIndexToShow == _boardCount && step.MatchCountToShow == _matchCount;
  });
  if (due != steps.end()) ShowStep(*due);
}

void GameMainTutorial::ShowStep(const TutorialData& step) {
  // Points into the config's list, so that list must not change while the step is active.
  _activeTutorialData = &step;
  _tutorialPanel->Initialize(step);
  if (!step.FirstLayerTilesToHint.empty()) ShowHints(step);
  // Compared by address, so an earlier step with equal contents does not end the tutorial.
  if (&step == &_tutorialConfig->Tutorials.back()) OnTutorialComplete();
}

void GameMainTutorial::ShowHints(const TutorialData& step) {
  const BoardComponent& board = *Components->Board;
  std::vector<Vec2> positions;
  _hints.clear();
  for (const Vec2 hint : step.FirstLayerTilesToHint) {
    // Adding 1 steps over the empty border: the hint (0, 2) means cell (1, 3).
    const GridPosition cell{static_cast<int>(hint.x) + 1, static_cast<int>(hint.y) + 1};
    // This reports a hint without a tile, which is then left out.
    const Vec2 position = board.GetTilePosition(s_topLayer, cell);
    if (const auto tile = board.GetTileLayer(s_topLayer)->GetTileAt(cell)) {
      _hints.push_back({s_topLayer, cell, tile->IconData});
      positions.push_back(position);
    }
  }
  _tutorialFinger->Activate(positions);
}

void GameMainTutorial::DropShuffledHints() {
  const auto hasChanged = [this](const TileIconMap& hint) {
    const auto tile = Components->Board->GetTileLayer(hint.LayerNum)->GetTileAt(hint.XY);
    // An empty cell is no change, since the player may have taken that tile. One different icon is
    // enough to drop all hints, as the rest no longer form the match.
    return tile && tile->IconData != hint.IconData;
  };
  if (std::ranges::any_of(_hints, hasChanged)) _tutorialFinger->Deactivate();
}

Task<> GameMainTutorial::OnTutorialComplete() {
  VXAnalyticsFunnel::TrackStep(Steps::TUTORIAL_COMPLETE);
  // Written before the coroutine first waits, so it does not depend on the player staying for the
  // confetti.
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Immediate, [&](Data::UserData& record) { record.FTUEState = 1; });

  SetupTimer();
  // From here IsComplete is true: Update acts on a tap, and ShowNextBoard does not show the last
  // step again.
  _tutorialCompletePanel->SetActive(true);
  co_await Delay(s_confettiDelay);
  _tutorialConfetti->SetActive(true);
}

void GameMainTutorial::SetupTimer() {
  _tutorialCompleteTimer->TimerCompleted.Add(this, &GameMainTutorial::GoToGameScene);
  _tutorialCompleteTimer->SetTimerTickSoundFX(Data::AudioClipIDs::FX_TIME_TICK);
  _tutorialCompleteTimer->SetTemplate("(#)", "#");
  _tutorialCompleteTimer->RunTimer(s_tutorialCompleteTimeout);
}

void GameMainTutorial::GoToGameScene() {
  // The timer and a tap both lead here, and a run that is already ending must not load a second
  // scene.
  if (Components->IsRunEnding()) return;
  // The tap that leaves must not also open a popup.
  Components->DisableGameplayComponents(PlayHold::RunEnding);
  _tutorialCompleteTimer->StopTimer();
  PlayExitClip();
  ThemedSceneLoader::Instance()->LoadThemedScene(
      NextSceneAlias(), {.MinWaitSeconds = s_gameSceneMinimumWait, .ShowLoader = false});
  SetEnabled(false);
}

void GameMainTutorial::Describe(Fields& fields) {
  GameMain::Describe(fields);
  VX_FIELDS(fields, _tutorialPanel, _tutorialCompletePanel, _tutorialConfetti,
            _tutorialCompleteTimer, _tutorialFinger, _tutorialConfig);
}

}  // namespace Game
