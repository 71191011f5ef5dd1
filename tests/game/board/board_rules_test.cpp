/*
 * Checks the rules of layered boards without playing: when a tile is blocked or hidden, how dark a
 * layer is, and what the generator may produce. The rule tests build small stacks by hand with
 * StackOf, while the generator tests need the runtime fixture. Layers count from 1 at the top, and
 * a higher number lies further down.
 */
#include "game/board/board_config.h"
#include "game/board/board_generator.h"
#include "game/board/layer_grid.h"
#include "game/board/tile_layer_utils.h"
#include "support/runtime_test.h"

namespace Game {
namespace {

struct Cell {
  int Layer;
  GridPosition XY;
};

// Puts the given tiles on five empty 6 by 6 grids. Layer 1 is stored at index 0, hence the
// subtraction.
LayerStack StackOf(const std::vector<Cell>& tiles) {
  LayerStack stack{std::vector(5, Grid(6, 6))};
  for (const Cell& tile : tiles)
    stack.Grids[static_cast<std::size_t>(tile.Layer - 1)].Set(tile.XY, 1);
  return stack;
}

Vec2 CenterOf(Cell cell) {
  return TileLayerUtils::GetLayerPosition(cell.Layer) + Tile::GetTileLocalPos(cell.XY);
}

// Ties the cell arithmetic to what the player sees.
TEST(FreeRule, ATileIsBlockedByExactlyTheHigherTilesThatAreDrawnOverIt) {
  for (int upper = 1; upper <= 4; ++upper) {
    const Cell cover{upper, {2, 3}};
    const LayerStack stack = StackOf({cover});
    for (int layer = 1; layer <= 5; ++layer) {
      stack.Layer(layer).ForEachElement([&](GridPosition xy, int) {
        // Makes up for the height by which layers are drawn apart. A tile on layer 3 under layer 1
        // is shifted by two overlap heights before the comparison.
        const Vec2 drop{0, Tile::OverlapHeight * static_cast<float>(layer - upper)};
        // The rectangle reaches 0.75 of a tile from the centre each way, so a tile half a size off
        // counts as overlapping and one a full size off does not.
        const bool overlaps = Rect::Around(CenterOf(cover), Tile::s_size * 1.5f)
                                  .Contains(CenterOf({layer, xy}) + drop);
        // The comparison works both ways: tiles on the same layer or above must not be blocked,
        // even where they overlap.
        EXPECT_EQ(stack.IsBlocked(layer, xy), layer > upper && overlaps)
            << "layer " << layer << " at " << xy.x << "," << xy.y << " under layer " << upper;
      });
    }
  }
}

TEST(FreeRule, HidingTakesFourQuadrantsAndOneTileExactlyOnTop) {
  // These hide the tile at 2,2 on layer 5. Its four quadrants are covered from layers 4 and 2
  // together, which shows that they need not come from one layer, and the tile on layer 1 lies
  // exactly on top.
  const std::vector<Cell> cover{{4, {2, 2}}, {4, {3, 2}}, {2, {2, 3}}, {2, {3, 3}}, {1, {2, 2}}};
  EXPECT_TRUE(StackOf(cover).IsFullyCoveringTileBelow(4, {2, 2}));
  // Each of the five is left out in turn, so every one of them is shown to be needed.
  for (std::ptrdiff_t missing = 0; missing < std::ssize(cover); ++missing) {
    auto rest = cover;
    rest.erase(rest.begin() + missing);
    EXPECT_FALSE(StackOf(rest).IsFullyCoveringTileBelow(4, {2, 2})) << missing;
  }
  // All four quadrants over layer 2 are covered here, but no tile lies exactly on top, so the tile
  // below still shows.
  EXPECT_FALSE(StackOf({{1, {1, 1}}, {1, {2, 1}}, {1, {1, 2}}, {1, {2, 2}}})
                   .IsFullyCoveringTileBelow(1, {2, 2}));
}

TEST(LayerDarkness, StartsAtTheSecondLayer) {
  const auto darkness = [](int layer) {
    return TileLayerUtils::CalculateLayerDarkIntensity(layer, 3, 0.39f, 0.62f);
  };
  EXPECT_FLOAT_EQ(darkness(1), 0.39f);
  EXPECT_FLOAT_EQ(darkness(2), 0.39f);
  // Layer 3 of 3 gets the midpoint of the range, (0.39 + 0.62) / 2 = 0.505, and not the full 0.62.
  EXPECT_FLOAT_EQ(darkness(3), 0.505f);
}

using BoardGenerator = Testing::RuntimeTest;

TEST_F(BoardGenerator, BuildsSupportedLayersOfWholeRuns) {
  const BoardConfig config{.Layers = 4, .InitalLayerTileCount = 7, .LayerTileCount = 2};
  // Layouts vary from call to call, so the rules are checked on many of them.
  for (int round = 0; round < 50; ++round) {
    // With runs of one nothing has to be trimmed, so the first layer keeps its 7 tiles. Runs of
    // three need a total that divides by three.
    const LayerStack stack = GenerateLayers(config, 1);
    ASSERT_EQ(stack.Layer(1).OccupiedCells().size(), 7u);
    for (const auto [x, y] : stack.Layer(1).OccupiedCells()) {
      EXPECT_TRUE(x >= 1 && x <= 4 && y >= 1 && y <= 4);
    }
    for (int layer = 1; layer <= config.Layers; ++layer) {
      for (const GridPosition xy : stack.Layer(layer).OccupiedCells()) {
        EXPECT_TRUE(stack.IsTileOnSolidFooting(layer, xy));
      }
    }
    EXPECT_EQ(GenerateLayers(config, 3).TileCount() % 3, 0);
  }
}

TEST_F(BoardGenerator, TrimsFromTheBottomUp) {
  // With one tile asked for on each layer and runs of two, layer 3 has to give up its tile and two
  // remain above. Runs of four find too few tiles for even one run, so nothing is left.
  const LayerStack stack = GenerateLayers({.InitalLayerTileCount = 1, .LayerTileCount = 1}, 2);
  EXPECT_EQ(stack.TileCount(), 2);
  EXPECT_TRUE(stack.Layer(3).OccupiedCells().empty());
  EXPECT_EQ(GenerateLayers({.InitalLayerTileCount = 1, .LayerTileCount = 1}, 4).TileCount(), 0);
}

}  // namespace
}  // namespace Game
