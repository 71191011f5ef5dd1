#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/time.h"

namespace Quillbay::Utils {

// Delayed actions on a clock that moves only while its owner calls Update. Due actions run in the
// order in which they were added, and may add and cancel actions of their own timer.
class ActionTimer {
 public:
  enum class ActionId : std::uint64_t {};

  ActionId AddAction(std::function<void()> action, Engine::Seconds delay);
  void Update();
  void CancelAllActions() { _queuedActions.clear(); }
  void CancelActionById(ActionId id);

 private:
  struct TimedAction {
    std::function<void()> Action;
    Engine::LongSeconds ExecuteAt;
    ActionId Id;
  };

  void CheckActions();

  Engine::LongSeconds _currentTime{0};
  std::vector<TimedAction> _queuedActions;
  std::uint64_t _lastId = 0;
};

}  // namespace Quillbay::Utils
