/*
 * Switches a slot between its blinking and its idle animation, and acts only on a change, so
 * repeated calls do not restart the blink.
 */
#include "game/tile_bar/tile_bar_slot.h"

#include "components/animation/game_timeline_animator.h"

namespace Game {

void TileBarSlot::ToggleWarning(bool showWarning) {
  if (!_animator || showWarning == _warningActive) return;
  _warningActive = showWarning;
  _animator->Reset();
  if (showWarning) {
    _animator->PlayAnimation("TileBarSlotBlink");
  } else {
    // The animator is needed only until the idle animation ends, so the callback disables it.
    _animator->PlayUIAnimation("TileBarSlotIdle", Guard(this, [this] { _animator->Disable(); }));
  }
}

void TileBarSlot::Describe(Fields& fields) { VX_FIELDS(fields, _animator); }

}  // namespace Game
