/*
 * Offers elapsed time for measuring intervals and a date for the calendar, read either from the
 * system or from a clock moved by hand.
 */
#pragma once

#include "engine/core/time.h"

namespace Engine {

class Clock {
 public:
  using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

  virtual ~Clock() = default;

  // Real time since any fixed moment.
  [[nodiscard]] virtual LongSeconds Elapsed() const = 0;
  [[nodiscard]] virtual DateTime Date() const = 0;
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] LongSeconds Elapsed() const override {
    // Steady, so setting the system's date does not disturb it.
    return std::chrono::steady_clock::now().time_since_epoch();
  }
  [[nodiscard]] DateTime Date() const override {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }
};

// Moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(DateTime start = SystemClock().Date()) : _start(start) {}

  void Advance(LongSeconds duration) { _elapsed += duration; }

  [[nodiscard]] LongSeconds Elapsed() const override { return _elapsed; }
  [[nodiscard]] DateTime Date() const override {
    // Derived from the elapsed time, so both advance together: 1.0006 seconds after the start adds
    // 1001 ms.
    return _start + std::chrono::round<std::chrono::milliseconds>(_elapsed);
  }

 private:
  DateTime _start;
  LongSeconds _elapsed{0};
};

}  // namespace Engine
