#pragma once

#include <memory>
#include <vector>

#include "game/tile_bar/match_rules.h"
#include "game/tile_bar/tile_bar_config.h"
#include "game/tile_bar/tile_bar_element.h"
#include "game/tile_bar/tile_bar_slot_counter.h"
#include "utils/time/action_timer.h"

namespace Game {

class TileBarBackground;

using TileBarElements = std::vector<std::shared_ptr<TileBarElement>>;

// All the runs that one check found.
struct TileBarMatchData {
  TileBarElements Elements;
  Vec2 Center{0};
};

// The row of slots under the board, where tapped tiles gather and match.
class TileBarComponent : public Component {
 public:
  Event<> OnTilebarFull;
  Event<const TileBarMatchData&> OnMatchMade;
  // With the number of the match's elements that have left so far.
  Event<const TileBarMatchData&, int> OnMatchedElementRemoved;
  // With the empty and the active slots.
  Event<unsigned, unsigned> OnElementsChanged;

  // While this is off, tiles freeze and runs wait.
  bool UpdateEnabled = true;

  [[nodiscard]] const TileBarConfig& Config() const { return *_config; }
  [[nodiscard]] bool MatchingEnabled() const { return _matchingEnabled; }
  // Switching it on looks for matches at once.
  void ToggleMatchesEnabled(bool enabled);
  void CheckMatches();

  void AddElement(Tile& tile);
  // Does nothing for a tile that is not in the bar.
  void RemoveElement(Tile& tile, bool returnTileToPool);
  void RemoveAllElements();
  // For a new run.
  void Reset();

  // From left to right.
  [[nodiscard]] const TileBarElements& Elements() const { return _elements; }
  [[nodiscard]] int GetElementCount() const { return static_cast<int>(_elements.size()); }
  [[nodiscard]] unsigned GetEmptySlotCount() const;
  [[nodiscard]] std::size_t FindTileInsertIndex(const Tile& tile) const;
  [[nodiscard]] bool IsTileBarFull(bool atGoalOnly) const;
  [[nodiscard]] bool CanAddElement() const { return !IsTileBarFull(false); }
  // Every tile rests on its slot.
  [[nodiscard]] bool IsSettled() const;
  [[nodiscard]] bool AreTilesBeingRemoved() const;
  // The right-most matchable tiles: from right to left or, sorted, from left to right.
  [[nodiscard]] std::vector<Ref<Tile>> GetTilesForRecall(int maxTiles, bool sortOutput) const;
  // The right-most one that is not leaving, or null.
  [[nodiscard]] Ref<Tile> GetLastUnmatchedTileWithIcon(const IconData& icon) const;

  [[nodiscard]] unsigned ActiveSlots() const { return _slotCounter.ActiveSlots(); }
  [[nodiscard]] bool IsExpandAllowed() const { return _slotCounter.IsExpandAllowed(); }
  void Expand();
  void SetActiveSlotCount(unsigned activeSlotCount, bool animate);

  // In the bar's own units, from its centre.
  [[nodiscard]] float CalculateFilledWidth() const;
  [[nodiscard]] float CalculateSlotX(std::size_t index) const;
  // In the world.
  [[nodiscard]] float CalculateElementX(std::size_t index) const;
  void AlignToRectTransform(const Node& rectangle);
  void AnimateIn();
  void AnimateOut();

  void Describe(Fields& fields) override { VX_FIELDS(fields, _config, _tileContainer); }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  [[nodiscard]] std::vector<MatchRules::Entry> GetRow() const;
  [[nodiscard]] std::size_t MatchLength() const;
  [[nodiscard]] float SlotPitch() const;
  void StartMatchRemoval();
  void RemoveFinishedRuns(const std::shared_ptr<TileBarMatchData>& match);
  void CheckMatchComplete(const std::shared_ptr<TileBarMatchData>& match);
  [[nodiscard]] bool Contains(const std::shared_ptr<TileBarElement>& element) const;
  void RemoveElement(std::shared_ptr<TileBarElement> element, bool returnTileToPool);
  void UpdateElementGoals(bool jumpIfResting = false);
  void UpdateSize(Seconds duration);
  void RaiseElementsChanged();

  Asset<TileBarConfig> _config = std::make_shared<TileBarConfig>();
  Ref<Node> _tileContainer;
  Ref<TileBarBackground> _background;
  Quillbay::Utils::ActionTimer _actionTimer;
  TileBarElements _elements;
  // They keep their elements until the last of them has left.
  std::vector<std::shared_ptr<TileBarMatchData>> _activeMatches;
  TileBarSlotCounter _slotCounter;
  bool _matchingEnabled = true;
};

}  // namespace Game
