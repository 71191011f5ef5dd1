/*
 * Hands out waiting gifts in the order they were added. Update is meant to be called repeatedly:
 * each call opens at most one box during play, or empties the queue once the run is ending. A box
 * holds play from OpenNext until its completion event.
 */
#include "game/gifts/gift_queue.h"

#include <utility>

#include "game/board/board_component.h"
#include "game/game_components.h"
#include "game/gifts/gift_box_component.h"
#include "game/tile_bar/tile_bar_component.h"

namespace Game {

void GiftQueue::Update(GameComponents& components) {
  if (_gifts.empty()) return;
  // The tasks are not awaited, so three waiting gifts mean three draws within this one call.
  if (components.IsRunEnding()) {
    while (!_gifts.empty()) components.GiftBoxAnimator().GiveReward(TakeNext());
    return;
  }
  // A match that is still leaving may clear the board.
  if (components.Board->InputEnabled() && !components.TileBar->AreTilesBeingRemoved()) {
    OpenNext(components);
  }
}

// Needs a gift in the queue, which Update checks before either path leads here.
Data::GiftData GiftQueue::TakeNext() {
  Data::GiftData gift = std::move(_gifts.front());
  _gifts.pop_front();
  return gift;
}

void GiftQueue::OpenNext(GameComponents& components) {
  GiftBoxComponent& box = components.GiftBoxAnimator();
  components.DisableGameplayComponents(PlayHold::Gift);
  // Added before the box starts, and for one raise only, so each gift releases just its own hold.
  box.OnAnimationComplete.AddOnce(
      &components, [&components] { components.EnableGameplayComponents(PlayHold::Gift); });
  box.OpenGift(TakeNext());
}

}  // namespace Game
