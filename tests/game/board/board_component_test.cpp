/*
 * Plays on a real board through the driver and checks which gestures take a tile, what a deal
 * looks like, and how the board behaves while tiles fly back from the bar. Each test starts a run
 * in SetUp, and some then deal a board of known shape. Expectations mostly compare snapshots from
 * Play, so a snapshot needed later has to be taken before the gesture that changes it.
 */
#include "game/board/board_component.h"

#include "game/board/tile_recall_animator.h"
#include "game/tile_bar/tile_bar_component.h"
#include "game/tiles/darkness_controller.h"
#include "support/play_test.h"

namespace Game {
namespace {

class Board : public Testing::PlayTest {
 protected:
  void SetUp() override { StartRun(); }

  // Starts the flight back to the given cell and returns at once, so the caller decides what
  // happens while the tile is in the air. The bar must hold a tile that can be recalled, or at
  // throws.
  void RecallLastTile(TileRecallTarget target) {
    const auto tile = Parts->TileBar->GetTilesForRecall(1, false).at(0);
    TileRecallAnimator::StartAnimations(*Parts, {{tile, target}});
  }
};

TEST_F(Board, OnlyAPressAndReleaseOnOneFreeTileTakesIt) {
  const auto tiles = Play().Tiles;
  const Vec2 free = FreeTile().Position;
  // The first gesture leaves the tile and comes back, the second starts elsewhere and ends on it.
  // Neither counts as a tap.
  Driver->Down(free);
  Driver->Move({5, 5});
  Driver->Up(free);
  Driver->Down({5, 5});
  Driver->Up(free);
  EXPECT_EQ(Play().Tiles, tiles);

  Driver->Down(free);
  // A hold that comes and goes during the press cancels it, even though input is allowed again by
  // the time of the release.
  Parts->DisableGameplayComponents(PlayHold::Popup);
  Parts->EnableGameplayComponents(PlayHold::Popup);
  Driver->Up(free);
  EXPECT_EQ(Play().Tiles, tiles);

  // The icon is read first because the tile is no longer on the board after the tap.
  const std::string icon = FreeTile().Icon;
  Driver->Tap(free);
  EXPECT_EQ(Play().BarIcons, std::vector{icon});
}

TEST_F(Board, AReleaseTakesThePressedTileOnlyWhereNoOtherTileIsUnderThePointer) {
  // Nine free tiles in a block, from column and row 1 to 3, dealt afresh for each slide.
  const Data::DifficultyAdjustment block{
      .Rows = 5, .Cols = 5, .Layers = 1, .InitalLayerTileCount = 9};
  DealBoard(block);
  const auto tiles = Play().Tiles;
  // Positions come from the first deal and serve for all later ones, since nine tiles fill the
  // same cells each time.
  const auto at = [&](int col, int row) {
    const auto found = std::ranges::find_if(
        tiles, [&](const auto& tile) { return tile.Col == col && tile.Row == row; });
    return found == tiles.end() ? throw std::runtime_error("No such tile") : found->Position;
  };
  // The distance from one column to the next. The last slide ends 0.9 of it to the left of the
  // leftmost tile, where no neighbour lies.
  const Vec2 pitch = at(3, 2) - at(2, 2);

  // The pressed tile's margin reaches over its neighbours, and it comes before some of them in
  // tile order. Only a release beside the left tile, over nothing else, takes it.
  const struct {
    const char* Slide;
    Grid::GridPosition Pressed;
    Vec2 Release;
    bool Taken;
  } slides[] = {{"left", {2, 2}, at(1, 2), false},
                {"right", {2, 2}, at(3, 2), false},
                {"above", {2, 2}, at(2, 1), false},
                {"below", {2, 2}, at(2, 3), false},
                {"above right", {2, 2}, at(3, 1), false},
                {"below left", {2, 2}, at(1, 3), false},
                {"outside every tile", {2, 2}, {5, 5}, false},
                {"into the margin", {1, 2}, at(1, 2) - pitch * 0.9f, true}};
  for (const auto& [slide, pressed, release, taken] : slides) {
    SCOPED_TRACE(slide);
    DealBoard(block);
    Driver->Down(at(pressed.x, pressed.y));
    Driver->Move(release);
    Driver->Up(release);
    // The flag counts as 0 or 1, so nine tiles become eight after the one slide that takes its
    // tile, and stay nine otherwise.
    EXPECT_EQ(Play().Tiles.size(), tiles.size() - taken);
    EXPECT_EQ(Play().BarIcons.size(), std::size_t{taken});
    EXPECT_EQ(!Parts->Board->GetTileLayer(1)->GetTileAt(pressed), taken);
  }
}

TEST_F(Board, ASeededStepGivesTheSameBoardWithBlockedTilesDarkAndCoveredOnesHidden) {
  const Data::DifficultyAdjustment step{.Seed = 7,
                                        .Rows = 6,
                                        .Cols = 6,
                                        .Layers = 5,
                                        .InitalLayerTileCount = 9,
                                        .LayerTileCount = 18};
  DealBoard(step);
  Run(1s);
  const auto first = Play().Tiles;
  // Taking tiles in between makes sure that the second deal rebuilds the board and does not just
  // leave the first one standing. Both snapshots are taken one second after their deal.
  TapAll("ab");
  DealBoard(step);
  Run(1s);
  EXPECT_EQ(Play().Tiles, first);

  int hidden = 0;
  for (const auto& layer : Parts->Board->GetAllLayers()) {
    for (const auto& tile : layer->GetTiles()) {
      EXPECT_EQ(tile->DarkController->GetIntensity() > 0, tile->Blocked);
      // The shadow has a node of its own, so hiding the tile does not by itself show that the
      // shadow is hidden.
      EXPECT_EQ(tile->Shadow->GetNode().IsActive(), tile->GetNode().IsActive());
      hidden += !tile->GetNode().IsActive();
    }
  }
  // Without a hidden tile the checks in the loop would prove nothing about hiding.
  EXPECT_GT(hidden, 0);
}

TEST_F(Board, TakesNoInputUntilEveryHoldHasEnded) {
  TapAll("a");
  WaitForSettledBar();
  const TileRecallTarget target = Parts->Board->GetRecallTargets().front();
  // Three things now block input at once: the gift hold, the shuffle and the flying tile. The cell
  // counts as taken as soon as the flight starts.
  Parts->DisableGameplayComponents(PlayHold::Gift);
  Parts->Board->BeginShuffle();
  RecallLastTile(target);
  EXPECT_FALSE(Parts->Board->IsCellVacant(target));

  // Ending a hold that was never begun must not release one of the others.
  Parts->EnableGameplayComponents(PlayHold::Popup);
  Parts->Board->EndShuffle();
  Parts->EnableGameplayComponents(PlayHold::Gift);
  EXPECT_FALSE(Play().Input);
  // The popup hold begins while the tile is still flying, so input stays off after the landing
  // until this hold ends too.
  Parts->DisableGameplayComponents(PlayHold::Popup);
  Run(1s);
  EXPECT_FALSE(Play().Input);
  Parts->EnableGameplayComponents(PlayHold::Popup);

  // Makes sure that the tap below goes to the recalled tile, which lies on layer 0, above the
  // dealt layers.
  ASSERT_EQ(FreeTile().Layer, 0);
  Driver->Tap(FreeTile().Position);
  EXPECT_EQ(BarLetters(), "a");
}

TEST_F(Board, IsNotClearedUnderATileThatIsFlyingBack) {
  DealBoard({.Layers = 1, .InitalLayerTileCount = 6});
  // Noted before the taps, since they empty the board and leave no free tile to ask for.
  const auto cell = FreeTile();
  TapAll("bccaaa");
  // The two c tiles leave one after the other, so index 1 is used twice. What remains is b and the
  // run of three a tiles.
  Parts->TileBar->RemoveElement(*Parts->TileBar->Elements()[1]->GetTile(), true);
  Parts->TileBar->RemoveElement(*Parts->TileBar->Elements()[1]->GetTile(), true);
  const auto run = Parts->TileBar->Elements();
  // At this moment the board is empty and the run is about to go, so only the tile flying back
  // keeps the board from counting as cleared.
  WaitFor("the run to be nearly gone", [&] { return run[2]->IsReadyForRemoval(); });
  RecallLastTile({cell.Layer, {cell.Col, cell.Row}});
  Run(2s);
  EXPECT_EQ(Play().BoardIndex, 1);
  EXPECT_EQ(Play().Tiles.size(), 1u);
}

TEST_F(Board, ATileFlyingBackDoesNotLandOnTheNextBoard) {
  TapAll("a");
  WaitForSettledBar();
  RecallLastTile(Parts->Board->GetRecallTargets().front());
  // The new deal has six tiles, and a seventh would be the old one landing on it.
  DealBoard({.Layers = 1, .InitalLayerTileCount = 6});
  EXPECT_EQ(Play().Tiles.size(), 6u);
}

}  // namespace
}  // namespace Game
