/*
 * Checks what an undo brings back, what it costs and when it is refused. Moves are made as a
 * player would make them, which records them in the history, or through TakeToBar and direct calls
 * on UndoManager, which bring about states that the history does not expect.
 * ExpectRefusedFreeOfCharge then asks for an undo and compares stock, board and bar with what they
 * were before.
 */
#include "support/booster_test.h"

namespace Game {
namespace {

class Undo : public Testing::BoosterTest {
 protected:
  void ExpectRefusedFreeOfCharge() {
    const auto stock = Stock(UNDO);
    const auto before = Play();
    EXPECT_FALSE(Request(UNDO));
    EXPECT_EQ(Stock(UNDO), stock);
    EXPECT_TRUE(Parts->Board->IsSettled());
    EXPECT_EQ(Play().Tiles, before.Tiles);
    EXPECT_EQ(Play().BarIcons, before.BarIcons);
  }

  // Behind the history's back.
  void TakeToBar(Drive::PlayState::Tile tile) {
    const auto layer = Parts->Board->GetTileLayer(tile.Layer);
    Parts->Board->OnTileSelected.Raise(*layer, *layer->GetTileAt({tile.Col, tile.Row}), false);
    Settle();
  }
};

TEST_F(Undo, TakesBackTapsAShuffleAndARecallInReverseOrder) {
  Data::BoosterInventoryManager::AddBoosterCount(UNDO, 1, true, true);
  std::vector<Drive::PlayState> history;
  for (const std::string_view move : {"tap", "Shuffle", "tap", "Recall"}) {
    // Each state is kept before its move, so the undo of that move has to give exactly this entry
    // back.
    history.push_back(Play());
    if (move == "tap") {
      Driver->Tap(FreeTile().Position);
      Settle();
    } else {
      Use(std::string(move));
    }
  }

  for (; !history.empty(); history.pop_back()) {
    Use("Undo");
    EXPECT_EQ(Play().Tiles, history.back().Tiles) << history.size();
    EXPECT_EQ(Play().BarIcons, history.back().BarIcons) << history.size();
  }
  EXPECT_FALSE(State().CanPress("Undo"));
  // Four undos use up the stock, the one added above included.
  EXPECT_EQ(Stock(UNDO), 0u);
}

TEST_F(Undo, WaitsForAMatchAndThenSkipsItsTiles) {
  TapAll("abbb");
  WaitFor("the match", [&] { return Parts->TileBar->AreTilesBeingRemoved(); });
  ExpectRefusedFreeOfCharge();
  Settle();
  EXPECT_EQ(Parts->UndoManager.GetUndoCount(), 1);
  Use("Undo");
  EXPECT_EQ(BarLetters(), "");
}

TEST_F(Undo, AMatchedTileTakesTheShuffleBeforeItOutOfTheHistory) {
  Fill("cxx");
  Use("Shuffle");
  Fill("xy");
  // Three tiles, the shuffle and two more tiles make six, though the x tiles have matched and
  // left. One undo returns y, after which nothing older can be undone, not even c, which is still
  // in the bar.
  EXPECT_EQ(Parts->UndoManager.GetUndoCount(), 6);
  Use("Undo");
  EXPECT_EQ(BarLetters(), "c");
  EXPECT_EQ(Parts->UndoManager.GetUndoCount(), 0);
}

TEST_F(Undo, NeverPutsATileOnACellThatIsTaken) {
  const auto kept = FreeTile();
  Fill("a");
  const auto taken = FreeTile();
  // A made-up entry for a cell that still holds a tile. The refusal also drops it, so the next
  // undo reaches the real one.
  Parts->UndoManager.AddUndoData(
      UndoTileRemovedData{{taken.Layer, {taken.Col, taken.Row}}, {.Name = "a"}});
  ExpectRefusedFreeOfCharge();

  Use("Undo");
  EXPECT_EQ(FreeTile().Position, kept.Position);
}

TEST_F(Undo, OfARecallWhoseTilesAreGoneIsFree) {
  Fill("a");
  Use("Recall");
  TakeToBar(FreeTile());
  ExpectRefusedFreeOfCharge();
}

TEST_F(Undo, OfAShuffleIsRefusedOnceTheBoardHasChanged) {
  Use("Shuffle");
  TakeToBar(FreeTile());
  ExpectRefusedFreeOfCharge();
}

TEST_F(Undo, ABlockedTileThatItSendsToTheBarCanBeTappedInTheRecallRow) {
  const auto covered = Play().Tiles.back();
  ASSERT_FALSE(covered.Free);
  // Undoing a recall sends its tiles to the bar, here one that is not free to be tapped.
  Parts->UndoManager.RecordTileRecallUndo({{covered.Layer, {covered.Col, covered.Row}}});
  ASSERT_TRUE(Request(UNDO));
  Settle();
  Use("Recall");

  ASSERT_EQ(FreeTile().Layer, 0);
  Driver->Tap(FreeTile().Position);
  EXPECT_EQ(Play().BarIcons, std::vector{covered.Icon});
}

}  // namespace
}  // namespace Game
