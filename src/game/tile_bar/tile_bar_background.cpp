/*
 * Fits the bar to a number of slots: AdjustSize moves the expand button, the width and the slots
 * over the same duration and with the same easing. Places come from TileBarComponent in bar units
 * and become pixels through ToPixels. Running tweens are cancelled first, so a new size can be set
 * while the last one is still under way.
 */
#include "game/tile_bar/tile_bar_background.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/tile_bar/tile_bar_component.h"
#include "game/tile_bar/tile_bar_slot.h"

namespace Game {

void TileBarBackground::OnCreate() { _tileSlots = GetNode().FindAllBelow<TileBarSlot>(); }

void TileBarBackground::Reset() {
  for (const auto& slot : _tileSlots) slot->ToggleWarning(false);
}

void TileBarBackground::AdjustSize(const TileBarBackgroundConfig& config) {
  const float padding = config.TilePadding;
  // Slots count from 0, so this index is the place just after the last one shown.
  const float buttonX = ToPixels(config.TileBar.CalculateSlotX(config.MaxSlots) + padding);
  Tween::CancelAll(*_expandButton);
  Tween::MoveLocalX(*_expandButton, buttonX, config.Duration).Eased(Ease::OutQuad);

  Node& node = GetNode();
  // Only the filled width and the padding are in bar units; the button's size and the margin are
  // in pixels already.
  const float width =
      ToPixels(config.FilledWidth + 2 * padding) + _expandButton->Size().x + 2 * _margin;
  Tween::CancelAll(node);
  Tween::Value(node, node.SizeDelta.x, width, config.Duration, [&node](float to) {
    node.SizeDelta.x = to;
  }).Eased(Ease::OutQuad);

  UpdateSlotPosition(config);
  Reset();
}

void TileBarBackground::UpdateSlotPosition(const TileBarBackgroundConfig& config) {
  for (std::size_t i = 0; i < _tileSlots.size(); ++i) {
    Node& slot = _tileSlots[i]->GetNode();
    Engine::CanvasGroup& group = *slot.Get<Engine::CanvasGroup>();
    // Tested before SetActive below, so a slot that is about to appear fades in from nothing while
    // one already shown keeps its alpha.
    if (!slot.IsActive()) group.Alpha = 0;
    slot.SetActive(i < config.MaxSlots);
    Tween::CancelAll(slot);
    Tween::MoveLocalX(slot, ToPixels(config.TileBar.CalculateSlotX(i)), config.Duration)
        .Eased(Ease::OutQuad);
    Tween::Fade(group, slot.IsActive() ? 1 : 0, config.Duration).Eased(Ease::OutQuad);
  }
}

void TileBarBackground::UpdateSlotWarnings(unsigned slotsLeft, unsigned slotsActive) {
  const auto matchLength = static_cast<std::size_t>(_matchLength);
  for (std::size_t i = 0; i < _tileSlots.size(); ++i) {
    // Marks the last matchLength + 1 active slots: with 7 active and a length of 3, those are 3 to
    // 6. Written as a sum because a difference of unsigned numbers would wrap when few slots are
    // active.
    const bool isLate = i < slotsActive && i + matchLength + 1 >= slotsActive;
    _tileSlots[i]->ToggleWarning(isLate && slotsLeft <= matchLength);
  }
}

void TileBarBackground::UpdateExpandButton(bool isExpandAllowed) {
  // The button is looked up below its node on each call, and nothing happens if there is none.
  if (const auto button = _expandButton->FindBelow<Engine::Button>()) {
    button->SetInteractable(isExpandAllowed);
  }
}

}  // namespace Game
