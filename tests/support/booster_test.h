/*
 * Starts a run before each test and gives it steps for using boosters and filling the bar. Use and
 * Fill go through the screen and return once board and bar are at rest.
 */
#pragma once

#include "data/booster_inventory_manager.h"
#include "game/board/board_component.h"
#include "game/boosters/booster_action_manager.h"
#include "game/tile_bar/tile_bar_component.h"
#include "support/play_test.h"
#include "support/player_record.h"

namespace Testing {

// A run whose player has three of each stocked booster.
class BoosterTest : public PlayTest {
 protected:
  using enum Data::BoosterType;

  void SetUp() override { StartRun(); }

  void Settle() {
    WaitForInput();
    WaitForSettledBar();
  }
  void Use(const std::string& button) {
    Press(button);
    Settle();
  }
  void Fill(std::string_view icons) {
    TapAll(icons);
    Settle();
  }

  [[nodiscard]] static std::uint32_t Stock(Data::BoosterType type) {
    return Data::BoosterInventoryManager::GetBoosterInventoryCount(type);
  }
  // Asks the booster code directly, past the button, and does not wait for anything to settle.
  [[nodiscard]] bool Request(Data::BoosterType type) {
    return Game::BoosterActionManager::RequestBoosterAction(type, 100, true, *Parts);
  }
};

}  // namespace Testing
