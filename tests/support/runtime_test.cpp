/*
 * Runs the engine in a test on a virtual clock that Step advances frame by frame. Run, RunUntil
 * and the pointer helpers all go through Step, so input is pushed first and the frame that follows
 * can handle it. Relaunch swaps the runtime while folder, log and clock live on.
 */
#include "support/runtime_test.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"

namespace Testing {
namespace {

using PointerAction = Engine::Input::PointerAction;

void Push(PointerAction action, Vec2 world) {
  const Vec2 screen = Engine::Camera::WorldToScreen().Apply(world);
  Engine::Input::Instance().PushPointer(action, Engine::Screen::Instance().ToWindow(screen));
}

}  // namespace

RuntimeTest::RuntimeTest()
    : Options{.Version = "1.2.3",
              .DataPath = DataPath(),
              .PersistentDataPath = Folder.Path(),
              .Device = {.UniqueId = "test-device"},
              .Clock = &Clock,
              .LogSink = Logged.Sink()} {
  Relaunch();
}

void RuntimeTest::Relaunch() {
  Runtime.reset();
  Runtime.emplace(Options);
}

void RuntimeTest::Step(int frames, Seconds each) {
  for (int i = 0; i < frames; ++i) {
    Engine::Http::Instance().WaitForRequests(each);
    Clock.Advance(each);
    Runtime->RunFrame();
  }
}

// Adding a half rounds to the nearest frame; without it, a quotient just under 120 for two seconds
// would lose one.
void RuntimeTest::Run(Seconds duration) { Step(static_cast<int>(duration / s_frame + 0.5f)); }

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const auto end = Clock.Elapsed() + limit;
  while (!condition()) {
    // The condition is tested before the limit, so it gets a last look after the final frame, and
    // one that already holds costs no frame.
    if (Clock.Elapsed() >= end) return false;
    Step();
  }
  return true;
}

void RuntimeTest::Press(Vec2 point) {
  Push(PointerAction::Down, point);
  Step();
}

void RuntimeTest::MoveTo(Vec2 point) {
  Push(PointerAction::Move, point);
  Step();
}

void RuntimeTest::Release(Vec2 point) {
  Push(PointerAction::Up, point);
  Step();
}

void RuntimeTest::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

Node& RuntimeTest::MakeNode(std::string name) {
  return Engine::Scenes::SceneRoot().AddChild(std::move(name));
}

}  // namespace Testing
