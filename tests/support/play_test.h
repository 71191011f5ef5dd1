#pragma once

#include <string>
#include <vector>

#include "data/difficulty_adjustments.h"
#include "game/game_components.h"
#include "game/game_main.h"
#include "support/game_test.h"

namespace Testing {

// A run in the game scene.
class PlayTest : public GameTest {
 protected:
  // Straight into the theme's first board, until it takes input. A Save must be past the tutorial.
  void StartRun(GameSetup setup = {}, const std::string& theme = "Theme1");
  // Waits for the game scene that is on its way, until its board takes input.
  void EnterRun();
  // Skips to a board of that shape, which then holds for the rest of the run.
  void DealBoard(Data::DifficultyAdjustment step);
  void WaitForInput();
  void WaitForSettledBar();

  // Gives a free tile that picture and taps it, without waiting for it to arrive. The board may no
  // longer be one that can be cleared.
  void TapAs(const std::string& icon);
  // One picture a letter, such as "aab".
  void TapAll(std::string_view icons);
  // The first letters of the bar's pictures.
  [[nodiscard]] std::string BarLetters() const;

  [[nodiscard]] Drive::PlayState Play() const { return Drive::ReadPlayState().value(); }
  [[nodiscard]] Drive::PlayState::Tile FreeTile() const;

  Ref<Game::GameMain> Main;
  Ref<Game::GameComponents> Parts;
};

}  // namespace Testing
