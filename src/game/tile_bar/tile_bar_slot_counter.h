/*
 * Counts the slots in use and keeps them at or below the maximum, since each change goes through
 * the clamp in SetActiveSlots.
 */
#pragma once

#include <algorithm>

namespace Game {

class TileBarSlotCounter {
 public:
  [[nodiscard]] unsigned MaxSlots() const { return _maxSlots; }
  [[nodiscard]] unsigned ActiveSlots() const { return _activeSlots; }
  [[nodiscard]] bool IsExpandAllowed() const { return _activeSlots < _maxSlots; }

  void SetMaxSlots(unsigned count) {
    _maxSlots = count;
    // The count is clamped again: lowering the maximum from 7 to 5 turns 7 active slots into 5.
    SetActiveSlots(_activeSlots);
  }
  void SetActiveSlots(unsigned count) { _activeSlots = std::min(count, _maxSlots); }
  void ExpandSlots() { SetActiveSlots(_activeSlots + 1); }

 private:
  unsigned _maxSlots = 0;
  unsigned _activeSlots = 0;
};

}  // namespace Game
