#pragma once

#include <bitset>

#include "components/fly_ins/resource_animation_controllers.h"
#include "components/popups/popup.h"
#include "game/debug_config.h"
#include "game/undo/undo_manager.h"

namespace Components {
class AFPSLogger;
class GenericButton;
}  // namespace Components
namespace Data {
struct ThemeConfig;
}

namespace Meta {
class HUDLeaderboard;
}

namespace Game {

class BoardComponent;
class BoardPoolsComponent;
class BoosterButton;
class DifficultyManager;
class GamePopupManager;
class GiftBoxComponent;
class ScoringManager;
class TileBarComponent;

// A reason for play to stand still. Any of them stops board input and the multiplier's window.
enum class PlayHold {
  Popup,
  // Tiles still glide into the bar, but nothing matches.
  Gift,
  // From the last match of a board until the next board has appeared.
  BoardChange,
  // Never released.
  RunEnding,
};

// The parts of the game scene, and the one place that decides whether play is running.
class GameComponents final : public Component, public Popups::IGameComponents {
 public:
  struct TransformTargets {
    // The rectangles that the board and the bar are fitted into.
    Ref<Node> Board, TileBar;
    Ref<Node> Header, ScorePanel, BoosterBar;

    void Describe(Fields& fields) {
      VX_FIELDS(fields, Board, TileBar, Header, ScorePanel, BoosterBar);
    }
  };

  Ref<Node> UICanvas;
  Ref<BoardComponent> Board;
  Ref<BoardPoolsComponent> BoardPools;
  Ref<TileBarComponent> TileBar;
  Ref<Game::DifficultyManager> DifficultyManager;
  Ref<Game::ScoringManager> ScoringManager;
  Game::UndoManager UndoManager;
  Ref<Meta::HUDLeaderboard> HUDLeaderboard;
  Ref<GamePopupManager> PopupManager;
  Ref<Components::AFPSLogger> FPSLogger;
  Ref<Components::GenericButton> SettingsButton;
  Ref<Components::GenericButton> CoinCounterButton;
  TransformTargets Transforms;
  Components::ResourceAnimationControllers ResourceAnimationControllers;

  // Those of the booster panel, then the one in the bar.
  [[nodiscard]] std::vector<Ref<BoosterButton>> BoosterButtons() const;

  // Made on first use.
  GiftBoxComponent& GiftBoxAnimator();

  // Stores them at once; the counter follows when they have flown to it from `origin`.
  void AwardCoins(std::uint32_t coins, Vec2 origin) const;

  // Play resumes when the last hold is released, in whatever order. Holds are not counted.
  void DisableGameplayComponents(PlayHold hold);
  void EnableGameplayComponents(PlayHold hold);
  [[nodiscard]] bool IsHeld(PlayHold hold) const { return _holds[static_cast<std::size_t>(hold)]; }
  [[nodiscard]] bool IsRunEnding() const { return IsHeld(PlayHold::RunEnding); }

  void ApplyAreaCustomizations(const Data::ThemeConfig& themeConfig);
  void ApplyDebugConfig(const DebugConfig& debugConfig);

  [[nodiscard]] const Components::ResourceAnimationControllers& GetResourceAnimationControllers()
      const override {
    return ResourceAnimationControllers;
  }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ApplyHolds();
  void AddBackground(const Data::ThemeConfig& themeConfig);

  Asset<DebugConfig> _debugConfig;
  Ref<GiftBoxComponent> _giftBox;
  std::bitset<static_cast<std::size_t>(PlayHold::RunEnding) + 1> _holds;
};

}  // namespace Game
