/*
 * Checks FindRuns and IsFull on rows written as short strings, which RowOf turns into entries, so
 * a case needs no scene and no running game.
 */
#include "game/tile_bar/match_rules.h"

#include <gtest/gtest.h>

namespace Game::MatchRules {
namespace {

// A letter a tile. After it, '~' means still flying and '>' sliding to another slot.
std::vector<Entry> RowOf(std::string_view text) {
  std::vector<Entry> row;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A mark changes the entry added last, so the text must begin with a letter. Only '>' leaves
    // the tile matchable.
    if (text[i] == '~' || text[i] == '>') {
      row.back().AtGoal = false;
      row.back().Matchable = text[i] == '>';
    } else {
      row.push_back({text.substr(i, 1)});
    }
  }
  return row;
}

TEST(MatchRules, FindsRunsOfRestingTiles) {
  // A flying tile is stepped over, so "aa~aa" gives 0, 2, 3, while a sliding one holds its run
  // back. Runs are listed from the right.
  const std::pair<std::string_view, std::vector<MatchRules::Run>> cases[] = {
      {"aab", {}},
      {"baaa", {{1, 2, 3}}},
      {"aaa~", {}},
      {"aa>aa", {}},
      {"aa~aa", {{0, 2, 3}}},
      {"aaaa", {{0, 1, 2}}},
      {"aaabccc", {{4, 5, 6}, {0, 1, 2}}},
  };
  for (const auto& [row, runs] : cases) EXPECT_EQ(FindRuns(RowOf(row), 3), runs) << row;
}

TEST(MatchRules, CompleteRunsTakeNoRoom) {
  struct Case {
    std::string_view Row;
    bool RefusesTaps, FullAtRest;
  };
  // Ten tiles with five equal ones count as 10 - 3 = 7 and fill the bar; with six equal ones they
  // count as 4.
  for (const auto& [row, refusesTaps, fullAtRest] : {
           Case{"aabbccd", true, true},
           Case{"aabbccd~", true, false},
           Case{"aaa~bcde", false, false},
           Case{"aaabcdefgh", true, true},
           Case{"aaaaaabcde", false, false},
           Case{"aaaaabcdef", true, true},
       }) {
    EXPECT_EQ(IsFull(RowOf(row), 3, 7, false), refusesTaps) << row;
    EXPECT_EQ(IsFull(RowOf(row), 3, 7, true), fullAtRest) << row;
  }
  EXPECT_FALSE(IsFull(RowOf("ab"), 3, 2, false));
}

}  // namespace
}  // namespace Game::MatchRules
