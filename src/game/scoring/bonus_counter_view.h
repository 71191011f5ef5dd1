/*
 * Declares the display half of the bonus counter, which holds no count or time of its own and
 * changes only when it is told to.
 */
#pragma once

#include "engine/prelude.h"

namespace Components {
class GameTimelineAnimator;
}
namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Game {

class BonusCounterView : public Component {
 public:
  void SetMultiplier(int multiplier, bool isAnimated);
  void SetFrozenState(bool isFrozen);
  // A fraction from 0 to 1, used as the bar's fill without clamping here.
  void SetTimePercent(float percentRemaining);
  void ResetView(int multiplier);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void DisableAnimators();

  Ref<Engine::Label> _multiplierLabel;
  // Repeats the multiplier, and floats away when it grows.
  Ref<Engine::Label> _floater;
  Ref<Engine::Image> _progressBarFill;
  Sprite _progressBarTexture;
  Sprite _progressBarFreezeTexture;
  Ref<Node> _progressBarFreezeFrame;
  // This and the next animator may be null; the labels and images are used unchecked.
  Ref<Components::GameTimelineAnimator> _animator;
  Ref<Engine::Animator> _explositonAnimator;
  // Read from the label in OnCreate, and so not among the described fields.
  Color _multiplierLabelColor;
  Color _multiplierLabelFreezeColor{0, 130 / 255.f, 244 / 255.f};
};

}  // namespace Game
