/*
 * Checks how difficulty steps are chosen, how pictures are dealt from them, and whether the tables
 * shipped with the themes can be played. The first two tests use small made-up inputs with exact
 * results. The last one walks through the config bundle, so a new theme is covered as soon as its
 * document is there.
 */
#include <algorithm>
#include <map>

#include "data/theme_config.h"
#include "engine/content/bundle.h"
#include "game/board/board_generator.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/tile_bar/tile_bar_config.h"
#include "support/runtime_test.h"

namespace Game {
namespace {

using Difficulty = Testing::RuntimeTest;

TEST_F(Difficulty, AStepHoldsUntilTheNextAndTheLaterOfTwoWins) {
  // The steps are given out of order on purpose, with two for board 5. Board 4 still uses the step
  // for board 0, board 5 takes the second of its pair, and board 99 keeps the step for board 10.
  auto& manager = MakeNode().Add<DifficultyManager>();
  manager.SetDifficultyAdjustments({{.BoardIndex = 10, .Layers = 9},
                                    {.BoardIndex = 5, .Layers = 4},
                                    {.BoardIndex = 0, .Layers = 3},
                                    {.BoardIndex = 5, .Layers = 5}});
  for (const auto& [board, layers] : std::map<int, int>{{0, 3}, {4, 3}, {5, 5}, {9, 5}, {99, 9}}) {
    EXPECT_EQ(manager.GetAdjustmentsForBoardIndex(board).Layers, layers) << board;
  }
}

TEST_F(Difficulty, TheDeckDealsWholeRunsAndFavoursTheFirstPictures) {
  const auto sprites = Engine::LoadAsset<Data::ThemeConfig>("theme1")->TileIconSprites;
  const auto deal = [&](int pictures, std::size_t tiles) {
    IconDeck deck({sprites, pictures, 3});
    deck.PrefillDeck(tiles);
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < tiles; ++i) ++counts[deck.GetNextIcon().Name];
    return counts;
  };
  // Thirty tiles are ten runs of three. Six pictures get one run each and the four left over go to
  // the first four, so 4 x 6 + 2 x 3 = 30 and the seventh picture never appears.
  auto counts = deal(6, 30);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(counts[sprites[i].Name()], i < 4 ? 6 : i < 6 ? 3 : 0) << i;
  }
  // Asking for more pictures than the theme has uses them all, and asking for none still deals the
  // tiles, under a single name.
  EXPECT_EQ(deal(99, 300).size(), sprites.size());
  EXPECT_EQ(deal(0, 3), (std::map<std::string, int>{{"", 3}}));
}

TEST_F(Difficulty, EveryAuthoredTableStartsAtBoardZeroAndAlwaysGivesTiles) {
  const auto bar = Engine::LoadAsset<TileBarConfig>("tile_bar");
  int tables = 0;
  for (const std::string& name : Engine::MainBundle().Names("config")) {
    // The bundle also holds configs that are not themes; only those with this key are loaded as
    // one.
    if (!Engine::MainBundle().Document("config", name)->Find("ThemeID")) continue;
    const auto theme = Engine::LoadAsset<Data::ThemeConfig>(name);
    if (theme->IsComingSoon) continue;
    SCOPED_TRACE(name);
    ++tables;
    ASSERT_TRUE(theme->DifficultyAdjustments);
    const auto& steps = theme->DifficultyAdjustments->Adjustments;
    EXPECT_GT(std::ranges::count(steps, 0, &Data::DifficultyAdjustment::BoardIndex), 0);

    for (const auto& step : steps) {
      SCOPED_TRACE(fmt::format("the step for board {}", step.BoardIndex));
      EXPECT_GE(step.UniqueIconCount, 1);
      EXPECT_LE(step.UniqueIconCount, std::ssize(theme->TileIconSprites));
      // A bar shorter than a run could never match, and one already at the maximum would leave no
      // slot for the expand booster.
      EXPECT_GE(step.MaxTileBarSlots, bar->MatchLength);
      EXPECT_LT(step.MaxTileBarSlots, static_cast<int>(bar->MaxSlots));
      const BoardConfig board = BoardConfig().MergeWithDifficultyAdjustment(step);
      for (int round = 0; round < 3; ++round) {
        EXPECT_GT(GenerateLayers(board, bar->MatchLength).TileCount(), 0);
      }
    }
  }
  // Without this the test would pass if the scan found no theme at all.
  EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace Game
