/*
 * Shows what BonusCounter hands over: the multiplier, the time bar and the frozen look. An
 * animated change switches the animators on, and the end of the timeline animation switches them
 * off again through DisableAnimators. ResetView sets all three parts without animating.
 */
#include "game/scoring/bonus_counter_view.h"

#include "components/animation/game_timeline_animator.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game {

void BonusCounterView::OnCreate() {
  // Kept because a freeze overwrites the label's colour. SetFrozenState(false) restores this copy,
  // so it must be taken before the first call.
  _multiplierLabelColor = _multiplierLabel->Color;
  DisableAnimators();
}

void BonusCounterView::SetMultiplier(int multiplier, bool isAnimated) {
  _multiplierLabel->Text = _floater->Text = fmt::format("X{}", multiplier);
  // The text is already set, so the number is right without an animation. The burst also needs
  // _animator, since the end of that animation is what switches the burst off.
  if (!isAnimated || !_animator) return;
  if (_explositonAnimator) {
    _explositonAnimator->SetEnabled(true);
    _explositonAnimator->Play("MultiplierBurst");
  }
  _animator->PlayUIAnimation("MultiplierIncrease", Guard(this, [this] { DisableAnimators(); }));
}

void BonusCounterView::DisableAnimators() {
  if (_animator) _animator->Disable();
  if (_explositonAnimator) _explositonAnimator->SetEnabled(false);
}

void BonusCounterView::SetFrozenState(bool isFrozen) {
  _progressBarFill->Sprite = isFrozen ? _progressBarFreezeTexture : _progressBarTexture;
  _multiplierLabel->Color = isFrozen ? _multiplierLabelFreezeColor : _multiplierLabelColor;
  _progressBarFreezeFrame->SetActive(isFrozen);
}

void BonusCounterView::SetTimePercent(float percentRemaining) {
  _progressBarFill->Fill = percentRemaining;
}

void BonusCounterView::ResetView(int multiplier) {
  SetMultiplier(multiplier, false);
  SetTimePercent(0);
  SetFrozenState(false);
}

void BonusCounterView::Describe(Fields& fields) {
  VX_FIELDS(fields, _multiplierLabel, _floater, _progressBarFill, _progressBarTexture,
            _progressBarFreezeTexture, _progressBarFreezeFrame, _animator, _explositonAnimator,
            _multiplierLabelFreezeColor);
}

}  // namespace Game
