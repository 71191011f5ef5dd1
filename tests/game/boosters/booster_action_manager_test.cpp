/*
 * Plays real runs and checks what each booster costs, what it does to the bar and the board, and
 * when it is refused. Requests come through the on-screen buttons or straight through
 * BoosterActionManager, and refusals land in a list filled by the failure event. The figures rest
 * on how a run starts: 5000 coins, three of each stocked booster and seven slots. Asking for a
 * booster and carrying it out are separate calls, and one test drives them apart.
 */
#include <algorithm>

#include "support/booster_test.h"

namespace Game {
namespace {

using Testing::Record;
using enum BoosterRequestFailReason;

class Boosters : public Testing::BoosterTest {
 protected:
  void SetUp() override {
    StartRun();
    BoosterActionManager::OnBoosterRequestFail().Add(
        this, [this](BoosterRequestFailReason reason, BoosterType) { Failures.push_back(reason); });
  }

  static void SetPurse(std::uint32_t coins, std::uint32_t stock) {
    auto& player = Data::UserDataManager::Instance();
    player.ChangeData(Data::ViewUpdate::Immediate, [&](Data::UserData& record) {
      record.Coins = coins;
      for (auto& booster : record.Boosters) booster.Amount = stock;
    });
  }

  [[nodiscard]] std::string RecallRow() const {
    std::string letters;
    // Layer 0 is the recall row. Letters are joined in snapshot order, so a test can compare order
    // as well as content.
    for (const auto& tile : Play().Tiles) {
      if (tile.Layer == 0) letters += tile.Icon;
    }
    return letters;
  }

  std::vector<BoosterRequestFailReason> Failures;
};

TEST_F(Boosters, ArePaidFromStockThenInCoinsAndThenLeadToTheShop) {
  SetPurse(199, 1);
  Run(1s);
  EXPECT_TRUE(HasLabel("1"));
  EXPECT_FALSE(HasLabel("200")) << "the price of a recall";

  // The one in stock goes first and the 199 coins stay. With the stock gone the button shows its
  // price of 100, so the second use leaves 99 and the third cannot be paid.
  Use("Shuffle");
  EXPECT_EQ(Stock(SHUFFLE), 0u);
  EXPECT_EQ(Record().Coins, 199u);
  EXPECT_TRUE(HasLabel("100"));

  Use("Shuffle");
  EXPECT_EQ(Record().Coins, 99u);
  EXPECT_TRUE(Logged.Has("Booster purchased. Coins remaining = 99"));

  const auto tiles = Play().Tiles;
  Press("Shuffle");
  WaitForPopup("ShopPopup");
  EXPECT_EQ(Failures, std::vector{NO_RESOURCES});
  EXPECT_EQ(Record().Coins, 99u);
  EXPECT_EQ(Play().Tiles, tiles);
}

TEST_F(Boosters, RecallTakesTheRightmostThreeRestingTilesInTheirOrder) {
  EXPECT_FALSE(State().CanPress("Recall"));
  TapAs("a");
  EXPECT_FALSE(Request(RECALL)) << "its tile is still in the air";
  EXPECT_EQ(Failures, std::vector{ILLEGAL_ACTION});
  EXPECT_EQ(Stock(RECALL), 3u);

  Fill("bcd");
  // The bar holds abcd, so the three on the right leave and keep their order in the row.
  Use("Recall");
  EXPECT_EQ(BarLetters(), "a");
  EXPECT_EQ(RecallRow(), "bcd");
  EXPECT_EQ(Stock(RECALL), 2u);
}

TEST_F(Boosters, TilesWithoutACellStayInTheBarAndARecallOfNoneIsFree) {
  DealBoard({.Rows = 12, .Cols = 5, .Layers = 1, .InitalLayerTileCount = 30});
  ASSERT_FALSE(Parts->Board->GetTileLayer(0)) << "too tall for a recall row";
  Fill("abc");
  // Of the three cells that were left, two are lost.
  const auto layer = Parts->Board->GetTileLayer(1);
  // The targets are asked for again in each pass, because a cell that has just been covered is no
  // longer offered.
  for (int i = 0; i < 2; ++i) {
    const GridPosition cell = Parts->Board->GetRecallTargets().front().XY;
    Tile& other = *layer->GetTiles().back();
    layer->RemoveTile(other, false, false);
    layer->InsertTile(other, cell);
  }

  // One cell is left for three tiles, so only c goes back. The request after it finds no cell and
  // must cost nothing.
  Use("Recall");
  EXPECT_EQ(BarLetters(), "ab");
  EXPECT_FALSE(Request(RECALL));
  EXPECT_EQ(Stock(RECALL), 2u);
  // Three tiles taken and one recall make four entries; the refused request adds none.
  EXPECT_EQ(Parts->UndoManager.GetUndoCount(), 4);
}

TEST_F(Boosters, ClearingIsPaidInAdvanceEmptiesTheBarAndEndsTheHistory) {
  Fill("aabbc");
  // This call only takes the 500 coins. The bar must stay as it is until ExecuteBoosterAction
  // runs.
  EXPECT_TRUE(BoosterActionManager::RequestBoosterAction(CLEAR_BAR, 500, false, *Parts));
  EXPECT_EQ(Record().Coins, 4500u);
  EXPECT_EQ(BarLetters(), "aabbc");

  EXPECT_TRUE(BoosterActionManager::ExecuteBoosterAction(CLEAR_BAR, *Parts));
  Settle();
  EXPECT_EQ(BarLetters(), "");
  EXPECT_FALSE(State().CanPress("Undo"));
}

TEST_F(Boosters, ShuffleKeepsCellsAndPicturesAndCannotOverlapAnother) {
  auto before = Play().Tiles;
  Press("Shuffle");
  Run(0.6s);
  EXPECT_FALSE(Play().Input);
  EXPECT_FALSE(Request(SHUFFLE));
  Settle();

  auto after = Play().Tiles;
  using Shown = Drive::PlayState::Tile;
  EXPECT_NE(after, before);
  // Positions must match one by one, while pictures need only be the same collection in another
  // order.
  EXPECT_TRUE(std::ranges::equal(after, before, {}, &Shown::Position, &Shown::Position));
  EXPECT_TRUE(std::ranges::is_permutation(after, before, {}, &Shown::Icon, &Shown::Icon));
  EXPECT_EQ(Stock(SHUFFLE), 2u);
}

TEST_F(Boosters, ExpandSurvivesAResizeAndLastsForOneBoard) {
  Driver->Resize({720, 960});
  Run(1s);
  Use("Expand");
  EXPECT_EQ(Play().Slots, 8u);
  EXPECT_FALSE(State().CanPress("Expand"));
  EXPECT_FALSE(Request(EXPAND_BAR));
  // Only the first request is charged: 5000 - 300 = 4700.
  EXPECT_EQ(Record().Coins, 4700u);

  DealBoard({});
  EXPECT_EQ(Play().Slots, 7u);
  EXPECT_TRUE(State().CanPress("Expand"));
}

TEST_F(Boosters, TheBonusesRaiseTheMultiplierAndFreezeItsWindow) {
  EXPECT_TRUE(BoosterActionManager::ExecuteBoosterAction(BONUS_X, *Parts));
  EXPECT_TRUE(BoosterActionManager::ExecuteBoosterAction(BONUS_TIME, *Parts));
  // The bonus lifts the multiplier from 1 to 4, and without the freeze it would have drained
  // within these seven seconds.
  Run(7s);
  EXPECT_EQ(Play().Multiplier, 4);
  EXPECT_FALSE(BoosterActionManager::ExecuteBoosterAction(NONE, *Parts));
}

TEST_F(Boosters, ABoardIsNotClearedUnderReturningTiles) {
  DealBoard({.Rows = 4, .Cols = 5, .Layers = 1, .InitalLayerTileCount = 6});
  const int board = Play().BoardIndex;
  // These three and the run of d use up all six tiles, so the board is empty while the recalled
  // ones are on their way back. Taking that for a cleared board would raise the index and lose
  // them.
  Fill("abc");
  TapAll("ddd");
  // The recall sets off as the first tile of the run goes out, and lands after the last has.
  WaitFor("the run to go", [&] { return Parts->TileBar->Elements()[3]->IsReadyForRemoval(); });
  ASSERT_TRUE(Request(RECALL));
  Run(3s);
  EXPECT_EQ(Play().BoardIndex, board);
  EXPECT_EQ(Play().Tiles.size(), 3u);
}

}  // namespace
}  // namespace Game
