/*
 * Builds the set of icons for a board and a deck with equal numbers of each, from which icons are
 * drawn at random and to which they can be returned.
 */
#include "game/difficulty/icon_deck.h"

#include "data/difficulty_adjustments.h"
#include "utils/list_util.h"

namespace Game {

namespace ListUtil = Quillbay::Utils::ListUtil;

IconDeckConfig IconDeckConfig::MergeWithDifficultyAdjustment(
    const Data::DifficultyAdjustment& adjustment) const {
  return {IconSprites, adjustment.UniqueIconCount, MatchLength};
}

IconDeck::IconDeck(const IconDeckConfig& config)
    : _iconDataSet(
          GenerateIconDataSet(config.IconSprites, config.UniqueIconCount, config.ShuffleIcons)),
      _matchLength(config.MatchLength) {}

void IconDeck::PrefillDeck(std::size_t requiredLength) {
  // Without this the loop below would never end, since FillDeck would add nothing.
  if (_iconDataSet.empty() || _matchLength < 1) return;
  while (_deck.size() < requiredLength) FillDeck(_deck, _iconDataSet, _matchLength);
  // With icons A, B, C, a match length of 3 and 12 required, two rounds give 18. Cutting to 12
  // leaves six A, three B and three C. A length that is no multiple of the match length would cut
  // a run apart.
  TrimDeck(requiredLength);
}

void IconDeck::TrimDeck(std::size_t maxLength) {
  if (_deck.size() > maxLength) _deck.resize(maxLength);
}

IconData IconDeck::GetNextIcon() {
  if (_deck.empty()) FillDeck(_deck, _iconDataSet, _matchLength);
  return ListUtil::RemoveRandomElement(_deck);
}

void IconDeck::FillDeck(std::vector<IconData>& deck, const std::vector<IconData>& iconDataSet,
                        int fillCount) {
  for (const IconData& icon : iconDataSet) {
    for (int i = 0; i < fillCount; ++i) deck.push_back(icon);
  }
}

std::vector<IconData> IconDeck::GenerateIconDataSet(std::vector<Engine::Sprite> iconSprites,
                                                    int uniqueIconCount, bool shuffle) {
  if (shuffle) iconSprites = ListUtil::Shuffle(iconSprites);
  std::vector<IconData> icons;
  for (const Engine::Sprite& sprite : iconSprites) {
    // The signed size lets a count of zero or less yield an empty set.
    if (std::ssize(icons) >= uniqueIconCount) break;
    icons.push_back({sprite, sprite.Name()});
  }
  return icons;
}

}  // namespace Game
