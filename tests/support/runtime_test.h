#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/host/clock.h"
#include "engine/prelude.h"
#include "engine/runtime.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace Testing {

// An empty world on a virtual clock, with the real data folder and a persistent folder of its own.
// It knows the engine's components only. The fixture is an Object, so `this` can listen to events.
class RuntimeTest : public testing::Test, public Engine::Object {
 protected:
  static constexpr Seconds s_frame{1.f / 60};

  RuntimeTest();

  // Quits and launches again on the same folder, with Options as they are now.
  void Relaunch();

  // While an HTTP request is under way, a frame waits for it in real time.
  void Step(int frames = 1, Seconds each = s_frame);
  void Run(Seconds duration);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);
  template <class T>
  T Await(const Task<T>& task) {
    if (!RunUntil([&] { return task.IsDone(); })) throw std::runtime_error("the task did not end");
    return task.Result();
  }

  // Each takes one frame; Tap takes two. The points are world positions.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release(Vec2 point);
  void Tap(Vec2 point);

  // A new node at the top of the scene.
  static Node& MakeNode(std::string name = "Node");

  TempFolder Folder;
  LogCapture Logged;
  Engine::VirtualClock Clock;
  Engine::RuntimeOptions Options;
  std::optional<Engine::Runtime> Runtime;
};

}  // namespace Testing
