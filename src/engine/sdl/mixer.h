#pragma once

#include <memory>

#include "engine/host/audio_device.h"

namespace Engine {

// The system's sound output, opened when the first sound is played. Without one it stays silent.
[[nodiscard]] std::unique_ptr<AudioDevice> MakeMixer();

}  // namespace Engine
