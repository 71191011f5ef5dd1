#pragma once

#include <cstdint>

#include "engine/prelude.h"
#include "game/gifts/gift_queue.h"

namespace Components {
class GameTimelineAnimator;
}

namespace Meta {
enum class CheatEventID;
}

namespace Game {

class BoosterButton;
class GameComponents;
class ScoringManager;
class Tile;
class TileLayer;
struct TileBarMatchData;

// Drives the game scene: board after board, until the run is ended.
class GameMain : public Component {
 public:
  // On the same node.
  Ref<GameComponents> Components;

  // Stores the score and leaves for the game-over screen. Only the first call counts.
  Task<> QuitGame();
  // Does nothing once the run is ending.
  virtual Task<> ShowNextBoard();
  void AlignComponents();
  // Gifts wait until play is running, and open one at a time.
  void OpenGiftBox(const Data::GiftData& giftData) { _waitingGifts.Add(giftData); }

  // Play is running, but the bar has come to rest with no room left.
  [[nodiscard]] bool IsOutOfSpace() const;

 protected:
  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;

  // Ends when the tiles start to appear; play begins with OnBoardReady.
  virtual Task<> StartBoard(Seconds delay, bool animateInTileBar, bool incrementBoardsPlayed);
  virtual void OnBoardReady();
  virtual void OnTileSelected(TileLayer& layer, Tile& tile, bool recordUndo);
  virtual void OnMatchMade(ScoringManager& scoringManager, const TileBarMatchData& matchData);
  void PlayExitClip();

 private:
  void AddListeners();
  void AddBoosterListeners();
  void OnCoinCounterClicked();
  void OnOpponentPassed(std::uint32_t rankPassed);
  void OnBoosterClicked(const BoosterButton& button);
  void OnCheatEvent(Meta::CheatEventID eventID);
  void UpdateBoosterButtons();

  Task<> EnterScene();
  void OnMatchedElementRemoved();
  Task<> OnBoardCleared();
  // Ends when the ad is over, whether or not it could be shown.
  Task<> ShowInterstitial();
  Task<> AnimateOut();
  Task<> SwitchToGameOver();

  Ref<Components::GameTimelineAnimator> _animator;
  // From the request for a board until its tiles are dealt.
  bool _isStartingBoard = true;
  GiftQueue _waitingGifts;
};

}  // namespace Game
