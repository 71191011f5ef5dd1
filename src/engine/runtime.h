#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/host/device_info.h"

namespace Engine {

class AudioDevice;
class Clock;
class Renderer;

struct RuntimeOptions {
  std::string Version;
  std::string DataPath;
  std::string PersistentDataPath;
  Value Settings;
  DeviceInfo Device;
  Vec2 WindowSize{540, 960};
  std::uint64_t Seed = 1;

  // These outlive the runtime. Only the clock is required.
  const Engine::Clock* Clock = nullptr;
  Engine::Renderer* Renderer = nullptr;
  AudioDevice* Audio = nullptr;
  std::function<void(const std::string&)> OpenUrl;
  std::function<void(Log::Level, std::string_view)> LogSink = Log::Print;
};

// Owns the world and every process-wide object. There is one at a time, and the rest of the engine
// works on that one; when it is gone, nothing is left of the game.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  // Reports the quit, then takes everything down.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // One frame, as long as the clock has moved since the last. Does nothing while paused.
  void RunFrame();
  // Draws the world as it stands; RunFrame does so on the options' renderer.
  void Draw(Renderer& renderer);

  // A paused game lays itself out for the new size too, without any of its time passing.
  void Resize(Vec2 windowSize);
  // Being minimised counts as losing focus.
  void SetFocus(bool focused);
  [[nodiscard]] bool IsPaused() const;

  struct State;

 private:
  void RunPhases(Renderer* renderer);

  std::unique_ptr<State> _state;
};

}  // namespace Engine
