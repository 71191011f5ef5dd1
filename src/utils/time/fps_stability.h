#pragma once

#include "engine/core/task.h"

namespace Quillbay::Utils::FPSStability {

// True once that many quick frames have come in a row, false when the time is up first.
Engine::Task<bool> WaitUntilStable(Engine::Seconds maxWait, int goodFrameCount);

}  // namespace Quillbay::Utils::FPSStability
