#pragma once

#include "engine/prelude.h"

namespace Components {
class GameTimelineAnimator;
}

namespace Game {

// The well behind one place in the bar.
class TileBarSlot : public Component {
 public:
  void ToggleWarning(bool showWarning);
  [[nodiscard]] bool IsWarning() const { return _warningActive; }

  void Describe(Fields& fields) override;

 private:
  Ref<Components::GameTimelineAnimator> _animator;
  bool _warningActive = false;
};

}  // namespace Game
