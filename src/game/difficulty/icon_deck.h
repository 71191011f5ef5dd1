#pragma once

#include <vector>

#include "game/difficulty/icon_data.h"

namespace Data {
struct DifficultyAdjustment;
}

namespace Game {

struct IconDeckConfig {
  std::vector<Engine::Sprite> IconSprites;
  int UniqueIconCount = 1;
  int MatchLength = 3;
  bool ShuffleIcons = false;

  [[nodiscard]] IconDeckConfig MergeWithDifficultyAdjustment(
      const Data::DifficultyAdjustment& adjustment) const;
};

// Deals the pictures of one board in whole runs, so that the board can be cleared.
class IconDeck {
 public:
  explicit IconDeck(const IconDeckConfig& config);

  // The icons early in the set get the copies of the last, partial round.
  void PrefillDeck(std::size_t requiredLength);
  void TrimDeck(std::size_t maxLength);
  // At random. An empty deck is refilled first; without any icons the result is empty.
  [[nodiscard]] IconData GetNextIcon();
  void ReturnIconToDeck(IconData icon) { _deck.push_back(std::move(icon)); }

  static void FillDeck(std::vector<IconData>& deck, const std::vector<IconData>& iconDataSet,
                       int fillCount);
  [[nodiscard]] static std::vector<IconData> GenerateIconDataSet(
      std::vector<Engine::Sprite> iconSprites, int uniqueIconCount, bool shuffle);

 private:
  std::vector<IconData> _iconDataSet;
  std::vector<IconData> _deck;
  int _matchLength;
};

}  // namespace Game
