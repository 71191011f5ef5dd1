#pragma once

#include "engine/core/fields.h"

namespace Game {

struct DebugConfig {
  // Shows the rectangles that the board and the bar are fitted into.
  bool ShowLayoutGuides = false;
  bool LogFPS = false;
  bool ShowFPSCounter = false;

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, ShowLayoutGuides, LogFPS, ShowFPSCounter);
  }
};

}  // namespace Game
