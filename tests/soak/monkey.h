#pragma once

#include <functional>
#include <optional>

#include "drive/driver.h"
#include "engine/prelude.h"
#include "soak/coverage.h"
#include "support/dice.h"

namespace Testing {

// Does anything that a player and a window system can do, at any moment. It favours tiles and
// buttons, and keeps one mood for a while, so that it also gets deep into a run.
class Monkey {
 public:
  // `runFrame` runs one frame of that length.
  Monkey(Dice& dice, Coverage& coverage, std::function<void(Engine::LongSeconds)> runFrame)
      : _dice(dice), _coverage(coverage), _runFrame(std::move(runFrame)) {}

  void ChangeMood();
  // One gesture or event, and the wait after it.
  void Move(Drive::Driver& driver);

 private:
  struct Mood {
    // Percentages: of moves on a board that go to a tile, of those tiles that are well chosen, and
    // of moves that are something other than a tap.
    int Tiles, Skill, Mischief;
    int LongestWait;
    // Its odds against ending the run, the developer panel, and the header's buttons.
    int Persistence, Honesty, Focus;
  };

  [[nodiscard]] bool Percent(int chance) { return _dice.Roll(100) < chance; }
  void Wait(int frames);
  void Point(Engine::Input::PointerAction action, Vec2 point);
  void Tap(Vec2 point);
  void Drag(Vec2 from);
  void Type();
  void MakeMischief(Drive::Driver& driver);
  void Interrupt(Drive::Driver& driver);

  [[nodiscard]] Vec2 Anywhere();
  [[nodiscard]] Vec2 ChooseTarget();
  [[nodiscard]] std::optional<Vec2> ChooseTile();
  [[nodiscard]] std::optional<Vec2> ChooseControl();
  [[nodiscard]] bool WantsToPress(const std::string& control);

  Dice& _dice;
  Coverage& _coverage;
  std::function<void(Engine::LongSeconds)> _runFrame;
  // One purchase ends the interstitials, and poverty.
  bool _spendsMoney = _dice.OneIn(2);
  Mood _mood{};
  // In milliseconds.
  std::pair<int, int> _frameLengths;
  std::string _lastControl;
};

}  // namespace Testing
