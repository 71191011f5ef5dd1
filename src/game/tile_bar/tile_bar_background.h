#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Game {

class TileBarComponent;
class TileBarSlot;

struct TileBarBackgroundConfig {
  float FilledWidth;
  const TileBarComponent& TileBar;
  Seconds Duration;
  float TilePadding;
  // The slots to show.
  unsigned MaxSlots;
};

// The wooden bar with its slots and the place of the expand button. Its node is scaled so that
// everything below it measures in pixels.
class TileBarBackground : public Component {
 public:
  void Initialize(int matchLength) { _matchLength = matchLength; }
  // Turns the warnings off.
  void Reset();
  // Also turns the warnings off, so that they start again in step.
  void AdjustSize(const TileBarBackgroundConfig& config);
  // The last slots blink once no more than one run fits in.
  void UpdateSlotWarnings(unsigned slotsLeft, unsigned slotsActive);
  void UpdateExpandButton(bool isExpandAllowed);

  void Describe(Fields& fields) override { VX_FIELDS(fields, _expandButton, _margin); }

 protected:
  void OnCreate() override;

 private:
  void UpdateSlotPosition(const TileBarBackgroundConfig& config);
  [[nodiscard]] float ToPixels(float barUnits) const { return barUnits / GetNode().Scale.x; }

  // The node that holds the button. Whether it can be pressed is the boosters' concern.
  Ref<Node> _expandButton;
  // The wood to either side.
  float _margin = 0;
  std::vector<Ref<TileBarSlot>> _tileSlots;
  int _matchLength = 0;
};

}  // namespace Game
