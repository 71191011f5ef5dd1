#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/runtime_state.h"

namespace Engine {
namespace {

using Detail::TaskState;

// Frame lengths are floats, so their sum can fall a hair short of a round delay.
constexpr LongSeconds s_timeTolerance{1e-5};

// A task may have been awaited before its awaiter had an owner to pass on.
void InheritOwner(TaskState& task) {
  if (task.Owner) return;
  for (auto above = task.Awaiter.lock(); above && !task.Owner; above = above->Awaiter.lock()) {
    task.Owner = above->Owner;
  }
}

bool MustEnd(TaskState& task) {
  InheritOwner(task);
  return task.State == TaskState::Status::Cancelled || (task.Owner && !task.Owner.AcceptsCalls()) ||
         task.Waiting->IsHopeless();
}

void End(TaskState& task) {
  task.State = TaskState::Status::Cancelled;
  task.Waiting = nullptr;
  std::exchange(task.Frame, nullptr).destroy();
}

// A finished task hands over to the one that awaits it in the same step.
void Resume(std::shared_ptr<TaskState> task) {
  while (task && task->Waiting && !MustEnd(*task)) {
    task->Waiting = nullptr;
    task->Frame.resume();
    if (task->State != TaskState::Status::Done) return;
    task = task->Awaiter.lock();
  }
}

}  // namespace

Detail::TaskState::~TaskState() {
  if (Failure && !FailureSeen) Log::Failures([this] { std::rethrow_exception(Failure); });
}

void Detail::Wait::Suspend(std::shared_ptr<TaskState> task) {
  Current().Tasks.Add(std::move(task), *this);
}

Detail::TimedWait::TimedWait(LongSeconds duration, TaskPhase phase)
    : _due(Time::Now() + duration), _frame(Time::FrameCount()), _phase(phase) {}

bool Detail::TimedWait::IsOver() {
  return _phase == TaskPhase::EndOfFrame ||
         (Time::FrameCount() > _frame && Time::Now() + s_timeTolerance >= _due);
}

void Scheduler::Add(std::shared_ptr<TaskState> task, Detail::Wait& wait) {
  task->Waiting = &wait;
  const std::uint64_t ticket = ++task->Ticket;
  _entries.push_back({std::move(task), ticket});
}

void Scheduler::Run(Detail::TaskPhase phase) {
  for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
    if (_entries[i].IsStale()) continue;
    const std::shared_ptr<TaskState> task = _entries[i].Task;
    try {
      if (MustEnd(*task)) {
        End(*task);
      } else if (task->Waiting->Phase() == phase && task->Waiting->IsOver()) {
        Resume(task);
      }
    } catch (const std::exception& conditionFailure) {
      Log::Exception(conditionFailure);
      End(*task);
    }
  }
  std::erase_if(_entries, [](const Entry& entry) { return entry.IsStale(); });
}

void Scheduler::EndAll() {
  while (!_entries.empty()) {
    const Entry entry = std::move(_entries.back());
    _entries.pop_back();
    if (!entry.IsStale()) End(*entry.Task);
  }
}

}  // namespace Engine
