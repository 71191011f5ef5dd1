/*
 * Copies the puzzle out of the running game scene into plain values, which stay as they were when
 * the game moves on. ReadPlayState gathers the board, the bar and the score, and AddTo writes them
 * as further keys into a report that the caller has begun.
 */
#include "drive/play_state.h"

#include "drive/snapshot.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "game/board/board_component.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/game_components.h"
#include "game/scoring/scoring_manager.h"
#include "game/tile_bar/tile_bar_component.h"

namespace Drive {

using Engine::Value;

void PlayState::AddTo(Value& state) const {
  Value::List tiles;
  for (const Tile& tile : Tiles) {
    // The position was rounded when it was read, so the casts drop no fraction. Hidden stays out
    // of the report.
    tiles.push_back(Value::Map{{"layer", tile.Layer},
                               {"col", tile.Col},
                               {"row", tile.Row},
                               {"icon", tile.Icon},
                               {"free", tile.Free},
                               {"x", static_cast<int>(tile.Position.x)},
                               {"y", static_cast<int>(tile.Position.y)}});
  }
  state.Set("board",
            Value::Map{{"index", BoardIndex}, {"input", Input}, {"tiles", std::move(tiles)}});
  state.Set("bar",
            Value::Map{{"slots", Slots}, {"icons", Value::List(BarIcons.begin(), BarIcons.end())}});
  state.Set("score", Score);
  state.Set("multiplier", Multiplier);
}

std::optional<PlayState> ReadPlayState() {
  const auto game = Engine::Scenes::Find<Game::GameComponents>();
  // A scene without these components has no puzzle, and its report then lacks the keys of AddTo.
  if (!game) return std::nullopt;

  PlayState state{.BoardIndex = game->DifficultyManager->BoardIndex(),
                  .Input = game->Board->InputEnabled(),
                  .Slots = game->TileBar->ActiveSlots(),
                  .Score = game->ScoringManager->GetScore(),
                  .Multiplier = game->ScoringManager->BonusCounter->GetMultiplier()};
  const Engine::Transform toScreen = Engine::Camera::WorldToScreen();
  for (const auto& layer : game->Board->GetAllLayers()) {
    for (const auto& tile : layer->GetTiles()) {
      // Free says only that nothing blocks the tile; whether the board takes a tap at this moment
      // is in Input. The position goes from the world through the camera to window pixels, the
      // units that a tap is given in. A tile whose node is inactive counts as hidden.
      state.Tiles.push_back({layer->GetLayerNum(), tile->GridXY.x, tile->GridXY.y,
                             tile->IconData.Name, !tile->Blocked,
                             WindowPixelAt(toScreen.Apply(tile->GetNode().WorldPosition())),
                             !tile->GetNode().IsActive()});
    }
  }
  for (const auto& element : game->TileBar->Elements()) {
    state.BarIcons.push_back(element->Icon().Name);
  }
  return state;
}

}  // namespace Drive
