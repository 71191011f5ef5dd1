#pragma once

#include "components/text/text_view.h"

namespace Components {

class AnimatedTextView : public TextView {
 public:
  static constexpr Seconds DEFAULT_DURATION = 0.3s;

  // Counts from the number that is shown, taking over from a count that is still running.
  void AnimateLabel(std::int64_t targetValue, bool animate = true,
                    Seconds duration = DEFAULT_DURATION, Ease easing = Ease::OutSine);

 protected:
  void StopCounting() { _count.Cancel(); }

 private:
  Tween _count;
};

}  // namespace Components
