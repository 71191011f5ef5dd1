#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "data/user_data.h"
#include "engine/prelude.h"
#include "game/game_components.h"
#include "game/game_main.h"

namespace Testing {

// Watches one game scene, from its next board on, and fails the test when a tile is lost or
// doubled, when a booster is charged that did nothing, or when a full bar is left without a rescue.
class PlayAudit : public Engine::Object {
 public:
  explicit PlayAudit(Game::GameComponents& parts);

  // After every frame, for as long as the scene is there.
  void Check();

  // From the stock or in coins.
  Event<Data::BoosterType> OnCharged;

 private:
  using PictureCounts = std::map<std::string, int>;

  void CheckTiles();
  // Also checks that no tile and no cell occurs twice.
  [[nodiscard]] PictureCounts CountPictures() const;
  void OnStockChanged(Data::BoosterType type);
  void ExpectActionHappened(Data::BoosterType type);
  void Remember();

  Ref<Game::GameComponents> _parts;
  Ref<Game::GameMain> _main;
  bool _hasSeenABoard = false;
  PictureCounts _unmatched;
  // Counting pictures is too slow for every frame, so it waits for one of these figures to change.
  std::tuple<int, int, int, int, bool> _census;
  bool _clearingOwed = false;
  int _framesStuck = 0;
  // As of the last frame or charge.
  Data::UserData _record;
  bool _wasSettled = true;
  unsigned _slots = 0;
  int _barCount = 0;
};

// While it is, the record may change in any way.
[[nodiscard]] bool IsDeveloperPanelOpen();

}  // namespace Testing
