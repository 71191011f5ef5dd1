#pragma once

#include "game/board/tile_icon_map.h"
#include "game/game_main.h"
#include "game/tutorial/tutorial_data.h"

namespace Components {
class TextTimerView;
}

namespace Game {

class TutorialFinger;
class TutorialPanel;

// A new player's first two boards, with guidance. It ends by opening the game scene.
class GameMainTutorial final : public GameMain {
 public:
  Task<> ShowNextBoard() override;

  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;

  Task<> StartBoard(Seconds delay, bool animateInTileBar, bool incrementBoardsPlayed) override;
  void OnBoardReady() override;
  void OnTileSelected(TileLayer& layer, Tile& tile, bool recordUndo) override;
  void OnMatchMade(ScoringManager& scoringManager, const TileBarMatchData& matchData) override;

 private:
  void UpdateTutorial();
  void ShowStep(const TutorialData& step);
  void ShowHints(const TutorialData& step);
  void DropShuffledHints();
  [[nodiscard]] bool IsComplete() const { return _tutorialCompletePanel->IsActive(); }
  Task<> OnTutorialComplete();
  void SetupTimer();
  void GoToGameScene();

  Ref<TutorialPanel> _tutorialPanel;
  Ref<Node> _tutorialCompletePanel, _tutorialConfetti;
  Ref<Components::TextTimerView> _tutorialCompleteTimer;
  Ref<TutorialFinger> _tutorialFinger;
  Asset<TutorialConfigSO> _tutorialConfig;
  const TutorialData* _activeTutorialData = nullptr;
  // The hinted cells, with the icons that made them a match.
  std::vector<TileIconMap> _hints;
  // On the current board.
  std::uint32_t _matchCount = 0;
  std::uint32_t _boardCount = 0;
};

}  // namespace Game
