#include "utils/time/action_timer.h"

#include <algorithm>

namespace Quillbay::Utils {

ActionTimer::ActionId ActionTimer::AddAction(std::function<void()> action, Engine::Seconds delay) {
  const ActionId id{++_lastId};
  _queuedActions.push_back({std::move(action), _currentTime + delay, id});
  return id;
}

void ActionTimer::Update() {
  _currentTime += Engine::Time::Delta();
  CheckActions();
}

void ActionTimer::CheckActions() {
  const auto isDue = [this](const TimedAction& timed) { return timed.ExecuteAt <= _currentTime; };
  // An action may change the list, so it leaves the list first and the search starts over.
  while (true) {
    const auto due = std::ranges::find_if(_queuedActions, isDue);
    if (due == _queuedActions.end()) return;
    const auto action = std::move(due->Action);
    _queuedActions.erase(due);
    action();
  }
}

void ActionTimer::CancelActionById(ActionId id) {
  std::erase_if(_queuedActions, [id](const TimedAction& timed) { return timed.Id == id; });
}

}  // namespace Quillbay::Utils
