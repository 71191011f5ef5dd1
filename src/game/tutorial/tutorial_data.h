#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Game {

enum class TutorialPosition { BOTTOM, TOP };
VX_ENUM(TutorialPosition, BOTTOM, TOP)

// One step of the tutorial.
struct TutorialData {
  std::uint32_t BoardIndexToShow = 0;
  // Of the matches made on that board.
  std::uint32_t MatchCountToShow = 0;
  std::uint32_t MatchCountToHide = 0;
  // A localisation key.
  std::string TutorialText = "Tutorial Text";
  // How long the character speaks.
  std::chrono::milliseconds Duration = 3000ms;
  Game::TutorialPosition TutorialPosition = TutorialPosition::BOTTOM;
  // Cells of the top layer, counted from inside its empty border.
  std::vector<Vec2> FirstLayerTilesToHint;

  void Describe(Fields& fields) {
    VX_FIELDS(fields, BoardIndexToShow, MatchCountToShow, MatchCountToHide, TutorialText, Duration,
              TutorialPosition, FirstLayerTilesToHint);
  }
};

struct TutorialConfigSO {
  // At least one. Showing the last completes the tutorial.
  std::vector<TutorialData> Tutorials;

  void Describe(Fields& fields) { VX_FIELDS(fields, Tutorials); }
};

}  // namespace Game
