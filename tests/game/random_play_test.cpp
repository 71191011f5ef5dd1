#include <map>
#include <random>
#include <set>

#include "drive/auto_player.h"
#include "game/popups/game_popup_manager.h"
#include "support/booster_test.h"

namespace Game {
namespace {

using PictureCounts = std::map<std::string, int>;

// Taps tiles and presses whatever can be pressed, at any moment, and audits every frame.
class RandomPlay : public Testing::BoosterTest, public testing::WithParamInterface<unsigned> {
 protected:
  static constexpr Engine::LongSeconds s_frame{1. / 30};

  void SetUp() override {}

  void BeginRun() {
    StartRun({.Save = R"({"FTUEState":1,"Coins":90000})", .Seed = _chance()});
    _record = Data::UserDataManager::Instance().GetData();
    _coinsAccountedFor = 0;
    _clearingOwed = false;
    Parts->Board->OnBoardReady.Add(this, [this] { _unmatched = CountPictures(); });
    Parts->TileBar->OnMatchMade.Add(this, [this](const TileBarMatchData& match) {
      for (const auto& element : match.Elements) --_unmatched[element->Icon().Name];
    });
    BoosterActionManager::BoosterPurchaseWithCoins().Add(
        this, [this](BoosterType type, std::uint32_t cost) {
          _coinsAccountedFor += cost;
          ExpectActionHappened(type);
        });
    // Some of these have no recall row, so that recalled tiles compete for the board's cells.
    DealBoard({.Rows = 5 + Roll(8),
               .Cols = 5,
               .Layers = 1 + Roll(4),
               .InitalLayerTileCount = 12,
               .LayerTileCount = 14,
               .UniqueIconCount = 4 + Roll(8),
               .MaxTileBarSlots = 4 + Roll(4)});
    Remember();
  }

  void Move() {
    const Drive::Snapshot state = State();
    std::vector<Vec2> choices;
    const int kind = Roll(10);
    if (kind < 3 || !state.Popups.empty()) {
      for (const auto& button : state.Buttons) {
        if (button.Enabled && WantsToPress(button.Name)) choices.push_back(button.Position);
      }
    } else if (kind < 6) {
      for (const auto& tile : state.Play->Tiles) {
        if (tile.Free) choices.push_back(tile.Position);
      }
    } else if (const auto tile = Drive::AutoPlayer::ChooseTile(*state.Play)) {
      choices.push_back(tile->Position);
    }

    if (!choices.empty()) {
      const Vec2 point = choices[_chance() % choices.size()];
      Driver->Down(point);
      Audit();
      Driver->Up(point);
      Audit();
    }
    for (int frames = Roll(14); frames > 0 && !Parts->IsRunEnding(); --frames) {
      Step(1, s_frame);
      Audit();
    }
  }

  std::map<BoosterType, int> Charged;

 private:
  int Roll(unsigned sides) { return static_cast<int>(_chance() % sides); }

  bool WantsToPress(const std::string& button) {
    // The developer panel rewrites the player record at will.
    if (button == "Cogs") return false;
    const bool leavesThePuzzle = button == "EndGame" || button == "Close" || button == "Coins";
    return !leavesThePuzzle || Roll(4) == 0;
  }

  // Also checks that no tile and no cell occurs twice.
  [[nodiscard]] PictureCounts CountPictures() const {
    PictureCounts counts;
    std::set<const Tile*> seen;
    const auto count = [&](const Ref<Tile>& tile) {
      EXPECT_TRUE(seen.insert(tile.Get()).second) << "a tile is in two places";
      ++counts[tile->IconData.Name];
    };
    for (const auto& layer : Parts->Board->GetAllLayers()) {
      for (const auto& tile : layer->GetTiles()) {
        EXPECT_EQ(layer->GetTileAt(tile->GridXY), tile) << "a cell holds two tiles";
        count(tile);
      }
    }
    for (const auto& element : Parts->TileBar->Elements()) {
      if (!element->IsBeingRemoved()) count(element->GetTile());
    }
    return counts;
  }

  void Audit() {
    if (!Parts->IsHeld(PlayHold::BoardChange)) AuditTiles();
    AuditCharges();
    _framesStuck = Main->IsOutOfSpace() ? _framesStuck + 1 : 0;
    EXPECT_LT(_framesStuck, 3) << "a full bar is offered no rescue";
    Remember();
  }

  void AuditTiles() {
    std::erase_if(_unmatched, [](const auto& entry) { return entry.second == 0; });
    const PictureCounts counts = CountPictures();
    int missing = -Parts->Board->GetReturningTileCount();
    for (const auto& [icon, count] : _unmatched) {
      EXPECT_EQ(count % 3, 0) << icon;
      missing += count;
    }
    for (const auto& [icon, count] : counts) missing -= count;
    EXPECT_EQ(missing, 0);
    if (Parts->Board->IsSettled()) EXPECT_EQ(counts, _unmatched);
  }

  void AuditCharges() {
    for (const BoosterType type : {RECALL, SHUFFLE, UNDO}) {
      if (Stock(type) < _record.GetBoosterAmountByType(type)) ExpectActionHappened(type);
    }
    EXPECT_GE(Coins() + std::exchange(_coinsAccountedFor, 0), _record.Coins);

    if (Parts->Board->GetReturningTileCount() > 0) _clearingOwed = false;
    EXPECT_FALSE(_clearingOwed && !Parts->PopupManager->HasActivePopups());
  }

  void ExpectActionHappened(BoosterType type) {
    ++Charged[type];
    const bool setOff = _wasSettled && !Parts->Board->IsSettled();
    if (type == CLEAR_BAR) {
      EXPECT_FALSE(std::exchange(_clearingOwed, true)) << "a clearing is paid for twice";
    } else if (type == EXPAND_BAR) {
      EXPECT_EQ(Parts->TileBar->ActiveSlots(), _slots + 1);
    } else {
      EXPECT_TRUE(setOff || (type == UNDO && Parts->TileBar->GetElementCount() > _barCount))
          << EnumName(type);
    }
  }

  void Remember() {
    _record = Data::UserDataManager::Instance().GetData();
    _wasSettled = Parts->Board->IsSettled();
    _slots = Parts->TileBar->ActiveSlots();
    _barCount = Parts->TileBar->GetElementCount();
  }

  std::mt19937 _chance{GetParam()};
  PictureCounts _unmatched;
  std::uint32_t _coinsAccountedFor = 0;
  bool _clearingOwed = false;
  int _framesStuck = 0;
  // As of the frame before.
  Data::UserData _record;
  bool _wasSettled = true;
  unsigned _slots = 0;
  int _barCount = 0;
};

TEST_P(RandomPlay, NeverLosesATileOrChargesForNothing) {
  constexpr int s_moves = 900;
  constexpr int s_movesToARun = 150;
  for (int move = 0; move < s_moves && !HasFailure(); ++move) {
    SCOPED_TRACE(move);
    if (move % s_movesToARun == 0 || Parts->IsRunEnding()) BeginRun();
    Move();
  }
  for (const BoosterType type : {RECALL, SHUFFLE, UNDO, EXPAND_BAR}) {
    EXPECT_GT(Charged[type], 0) << EnumName(type) << " was never tried";
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace Game
