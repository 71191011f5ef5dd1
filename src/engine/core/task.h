#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

enum class TaskPhase { Tasks, EndOfFrame };

class Wait;

struct TaskState {
  enum class Status { Running, Done, Cancelled };

  ~TaskState();

  Status State = Status::Running;
  std::coroutine_handle<> Frame;
  Handle Owner;
  Wait* Waiting = nullptr;
  std::uint64_t Ticket = 0;
  std::weak_ptr<TaskState> Awaiter;
  std::exception_ptr Failure;
  bool FailureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> Value;
};
template <>
struct TaskResult<void> : TaskState {};

// What a suspended task is waiting for. It lives in the task's frame.
class Wait {
 public:
  virtual bool IsOver() = 0;
  // True when the wait can never end, so that the task ends instead.
  [[nodiscard]] virtual bool IsHopeless() const { return false; }
  [[nodiscard]] virtual TaskPhase Phase() const { return TaskPhase::Tasks; }

  [[nodiscard]] bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Suspend(frame.promise().State);
  }
  void await_resume() const {}

 protected:
  ~Wait() = default;
  void Suspend(std::shared_ptr<TaskState> task);
};

template <class First, class... Rest>
Handle OwnerOf(const First& first, const Rest&...) {
  if constexpr (std::is_convertible_v<First, const Object*>) {
    return first ? first->GetHandle() : Handle{};
  } else if constexpr (requires { first.GetHandle(); }) {
    return first.GetHandle();
  } else {
    return {};
  }
}
inline Handle OwnerOf() { return {}; }

template <class T>
struct PromiseBase {
  std::shared_ptr<TaskResult<T>> State = std::make_shared<TaskResult<T>>();
  void return_value(T value) { State->Value.emplace(std::move(value)); }
};
template <>
struct PromiseBase<void> {
  std::shared_ptr<TaskResult<void>> State = std::make_shared<TaskResult<void>>();
  void return_void() {}
};

template <class T>
class TaskWait final : public Wait {
 public:
  explicit TaskWait(std::shared_ptr<TaskResult<T>> task) : _task(std::move(task)) {}

  bool IsOver() override { return await_ready(); }
  [[nodiscard]] bool IsHopeless() const override {
    return _task->State == TaskState::Status::Cancelled;
  }
  [[nodiscard]] bool await_ready() const { return _task->State == TaskState::Status::Done; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    const auto& awaiter = frame.promise().State;
    if (!_task->Owner) _task->Owner = awaiter->Owner;
    _task->Awaiter = awaiter;
    Suspend(awaiter);
  }
  T await_resume() const {
    _task->FailureSeen = true;
    if (_task->Failure) std::rethrow_exception(_task->Failure);
    if constexpr (!std::is_void_v<T>) return *_task->Value;
  }

 private:
  std::shared_ptr<TaskResult<T>> _task;
};

template <class Condition>
class ConditionWait final : public Wait {
 public:
  explicit ConditionWait(Condition condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(_condition()); }
  bool await_ready() { return IsOver(); }

 private:
  Condition _condition;
};

class TimedWait final : public Wait {
 public:
  TimedWait(LongSeconds duration, TaskPhase phase);
  bool IsOver() override;
  [[nodiscard]] TaskPhase Phase() const override { return _phase; }

 private:
  LongSeconds _due;
  std::uint64_t _frame;
  TaskPhase _phase;
};

}  // namespace Detail

// A coroutine that starts at once and is resumed by the frame loop. Dropping the Task lets it run
// on.
//
// It ends with its owner: the Object whose member it is, or else the Object pointer or Ref that is
// its first argument, or else the owner of the task that awaits it. Awaiting a task that ends this
// way ends the awaiting task too. Never write a capturing lambda as a coroutine: the captures die
// at its first wait.
template <class T>
class Task {
 public:
  struct promise_type : Detail::PromiseBase<T> {
    template <class... Args>
    promise_type(const Args&... args) {
      this->State->Owner = Detail::OwnerOf(args...);
    }
    Task get_return_object() {
      this->State->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->State);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
      this->State->Frame = nullptr;
      this->State->State = Detail::TaskState::Status::Done;
      return {};
    }
    void unhandled_exception() { this->State->Failure = std::current_exception(); }
  };

  // No task at all; it must not be awaited.
  Task() = default;

  [[nodiscard]] bool IsRunning() const { return Is(Detail::TaskState::Status::Running); }
  [[nodiscard]] bool IsDone() const { return Is(Detail::TaskState::Status::Done); }
  // The value of a task that is done, or its exception.
  T Result() const { return Detail::TaskWait<T>(_state).await_resume(); }
  // The task is not resumed again.
  void Cancel() {
    if (IsRunning()) _state->State = Detail::TaskState::Status::Cancelled;
  }

  Detail::TaskWait<T> operator co_await() const { return Detail::TaskWait<T>(_state); }

 private:
  explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}
  [[nodiscard]] bool Is(Detail::TaskState::Status status) const {
    return _state && _state->State == status;
  }

  std::shared_ptr<Detail::TaskResult<T>> _state;
};

// Waits on game time, and at least until the next frame.
[[nodiscard]] inline Detail::TimedWait Delay(LongSeconds duration) {
  return {duration, Detail::TaskPhase::Tasks};
}
[[nodiscard]] inline Detail::TimedWait NextFrame() { return Delay({}); }
[[nodiscard]] inline Detail::TimedWait EndOfFrame() { return {{}, Detail::TaskPhase::EndOfFrame}; }

// Tests the condition at once and then once a frame.
template <class Condition>
[[nodiscard]] Detail::ConditionWait<Condition> Until(Condition condition) {
  return Detail::ConditionWait<Condition>(std::move(condition));
}

// Lets a task wait for a callback. Copies share their state, so the callback may outlive the task:
//
//   Signal<bool> shown;
//   ads.Show(shown);
//   const bool rewarded = co_await shown.Wait();
template <class T = bool>
class Signal {
 public:
  // The first call wins.
  void operator()(T value = {}) const {
    if (!IsSet()) _value->emplace(std::move(value));
  }
  [[nodiscard]] bool IsSet() const { return _value->has_value(); }
  [[nodiscard]] Task<T> Wait() const { return WaitFor(_value); }

 private:
  static Task<T> WaitFor(std::shared_ptr<std::optional<T>> value) {
    co_await Until([&] { return value->has_value(); });
    co_return **value;
  }

  std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

}  // namespace Engine
