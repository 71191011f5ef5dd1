/*
 * Drives a game from construction to teardown. RunFrame measures the time since the last frame,
 * and RunPhases carries it through a fixed order: input, updates, tasks, tweens, late updates,
 * drawing, destruction. The state sits in the State object behind s_current, where the Detail
 * functions also find and store services. Focus changes end in RefreshPause, and while the game is
 * paused only Resize still runs the phases.
 */
#include "engine/runtime.h"

#include <algorithm>

#include "engine/animation/tween_runner.h"
#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/host/audio_device.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/runtime_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr Seconds s_longestFrame{1.f / 3};
// A new size is noticed at the end of one frame, and what follows the moved parts needs another.
constexpr int s_framesToFitScreen = 2;

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _state(std::make_unique<State>(std::move(options))) {
  // Throwing here skips the destructor, so the living runtime keeps its s_current.
  if (State::s_current) throw std::logic_error("another runtime is still alive");
  State::s_current = _state.get();
  _state->StartedAt = _state->LastFrameAt = _state->Options.Clock->Elapsed();
  Random::Seed(_state->Options.Seed);
  Screen::Instance().SetWindowSize(_state->Options.WindowSize);
}

Runtime::~Runtime() {
  Log::Failures([] { App::Events().OnQuit.Raise(); });
  Service<World>().TearDownAll();
  _state->Tasks.EndAll();
  // Newest first, so a service can still find those added before it while it goes. The local holds
  // it until the end of the pass, so its key is gone before the last reference drops here.
  while (!_state->Services.empty()) {
    auto [key, service] = std::move(_state->Services.back());
    _state->Services.pop_back();
    _state->ServicesByKey.erase(key);
  }
  // Ends tasks started since the first call, while s_current is still set.
  _state->Tasks.EndAll();
  State::s_current = nullptr;
}

void Runtime::RunFrame() {
  if (_state->Paused) return;
  const LongSeconds now = _state->Options.Clock->Elapsed();
  // Time beyond the limit is dropped, not carried over: after a stall of 2 s, Delta and GameTime
  // advance by 1/3 s, yet LastFrameAt is already now.
  _state->Delta = std::min<Seconds>(now - std::exchange(_state->LastFrameAt, now), s_longestFrame);
  _state->GameTime += _state->Delta;
  RunPhases(_state->Options.Renderer);
}

void Runtime::RunPhases(Renderer* renderer) {
  ++_state->FrameCount;
  World& world = Service<World>();
  world.ActivateScenes();
  Log::Failures([] { Input::Instance().BeginFrame(); });
  Log::Failures([] { Scenes::OnFrameBegin().Raise(); });
  world.RunStartHooks();
  world.Update();
  _state->Tasks.Run(Detail::TaskPhase::Tasks);
  Service<TweenRunner>().Advance(_state->Delta);
  world.Animate();
  world.LateUpdate();
  // Components that began running since the first call get their Start before they are drawn.
  world.RunStartHooks();
  if (renderer) Draw(*renderer);
  _state->Tasks.Run(Detail::TaskPhase::EndOfFrame);
  world.DestroyDoomed();
}

void Runtime::Draw(Renderer& renderer) {
  const LongSeconds start = _state->Options.Clock->Elapsed();
  Log::Failures([&] { Service<Painter>().DrawWorld(renderer); });
  _state->RenderTime = _state->Options.Clock->Elapsed() - start;
}

void Runtime::Resize(Vec2 windowSize) {
  Screen::Instance().SetWindowSize(windowSize);
  if (!_state->Paused) return;
  // GameTime and LastFrameAt stay as they are, though FrameCount still rises by two.
  _state->Delta = {};
  for (int frame = 0; frame < s_framesToFitScreen; ++frame) RunPhases(nullptr);
}

void Runtime::SetFocus(bool focused) {
  if (std::exchange(_state->Focused, focused) == focused) return;
  if (!focused) Log::Failures([] { Input::Instance().CancelPointer(); });
  Log::Failures([&] { App::Events().OnFocusChanged.Raise(focused); });
  _state->RefreshPause();
}

bool Runtime::IsPaused() const { return _state->Paused; }

void Runtime::State::RefreshPause() {
  const bool paused = !Focused && !RunInBackground;
  if (std::exchange(Paused, paused) == paused) return;
  // Moved on resuming too, so the first frame after a pause of 10 s doesn't count those seconds.
  LastFrameAt = Options.Clock->Elapsed();
  if (Options.Audio) Options.Audio->SetPaused(paused);
  Log::Failures([&] { App::Events().OnPauseChanged.Raise(paused); });
}

void* Detail::FindService(const void* key) {
  const auto& services = Current().ServicesByKey;
  const auto found = services.find(key);
  return found == services.end() ? nullptr : found->second;
}

void Detail::AddService(const void* key, std::shared_ptr<void> service) {
  Current().ServicesByKey[key] = service.get();
  Current().Services.emplace_back(key, std::move(service));
}

}  // namespace Engine
