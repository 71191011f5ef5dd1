/*
 * Feeds random taps, drags, text, wheel turns and window events to the game, and runs frames
 * between them through the caller's function. Move picks one gesture and ChooseTarget its place: a
 * tile, else a control, else any point. The mood weighs these choices, so ChangeMood comes before
 * the first Move; until then the percentages and frame lengths are zero.
 */
#include "soak/monkey.h"

#include "drive/auto_player.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace Testing {

using Engine::Input;
using Engine::Screen;
using enum Input::PointerAction;

void Monkey::ChangeMood() {
  // The values follow the order of Mood's fields. The frantic one aims 45 of 100 choices at tiles,
  // plays 60 of 100 of those well, makes mischief in 25 of 100 moves, and waits one frame at most
  // after a move.
  constexpr Mood s_solver{97, 100, 2, 5, 20, 20, 12};
  constexpr Mood s_casual{75, 85, 8, 12, 6, 6, 6};
  constexpr Mood s_careless{85, 0, 8, 8, 4, 10, 20};
  constexpr Mood s_frantic{45, 60, 25, 1, 3, 3, 4};
  constexpr Mood s_tinkerer{25, 80, 8, 6, 3, 1, 2};
  constexpr Mood s_dreamer{70, 30, 10, 90, 2, 10, 3};
  // The solver and the careless one are listed twice, to come up more often.
  _mood = _dice.Pick(
      {s_solver, s_solver, s_casual, s_careless, s_careless, s_frantic, s_tinkerer, s_dreamer});
  _frameLengths = _dice.Pick<std::pair<int, int>>(
      {{4, 12}, {16, 17}, {16, 50}, {30, 100}, {30, 100}, {4, 250}, {4, 250}, {200, 250}});
}

void Monkey::Move(Drive::Driver& driver) {
  if (Percent(_mood.Mischief)) {
    MakeMischief(driver);
  } else {
    Tap(ChooseTarget());
    // ChooseTarget has just left the name of the tapped control here, or nothing for a tile or a
    // bare point.
    if (_lastControl == "Field" && !_dice.OneIn(4)) Type();
  }
  Wait(_dice.Between(0, _mood.LongestWait));
}

void Monkey::Wait(int frames) {
  for (; frames > 0; --frames)
    _runFrame(std::chrono::milliseconds(_dice.Between(_frameLengths.first, _frameLengths.second)));
}

// Now and then the next event comes before the game has run a frame.
void Monkey::Point(Input::PointerAction action, Vec2 point) {
  Input::Instance().PushPointer(action, point);
  if (!_dice.OneIn(8)) Wait(1);
}

void Monkey::Tap(Vec2 point) {
  ++_coverage["input tap"];
  Point(Down, point);
  Point(Up, point);
}

// The way is cut into equal steps: from x 100 to 300 in four steps, the pointer moves to 150, 200,
// 250 and 300. The last move thus reaches the end before the release.
void Monkey::Drag(Vec2 from) {
  ++_coverage["input drag"];
  const Vec2 to = _dice.OneIn(2) ? Anywhere() : ChooseTarget();
  const int steps = _dice.Between(1, 8);
  Point(Down, from);
  for (int step = 1; step <= steps; ++step)
    Point(Input::PointerAction::Move, from + (to - from) * (static_cast<float>(step) / steps));
  Point(Up, to);
}

void Monkey::Type() {
  ++_coverage["input text"];
  // Among these are the limits of a 32-bit integer, a newline, deletions with and without new
  // digits, and bytes that are not valid UTF-8.
  Input::Instance().PushText(_dice.Pick({"1", "40", "700", "9000", "-3", "-450", "-999999", "0\n",
                                         "2147483647", "-2147483648", "\b\b\b\b\b\b\b\b\b\b\b\b",
                                         "\b\b\b\b\b\b\b\b\b\b\b\b2500", "é😀 x", "\xff\xc3"}));
  Wait(1);
}

// The bounds share out twenty rolls: six double taps, four taps anywhere, four drags, one text,
// one wheel turn, two interruptions and two long presses.
void Monkey::MakeMischief(Drive::Driver& driver) {
  const int kind = _dice.Roll(20);
  if (kind < 6) {
    ++_coverage["input double tap"];
    const Vec2 point = ChooseTarget();
    Tap(point);
    Tap(point);
  } else if (kind < 10) {
    Tap(Anywhere());
  } else if (kind < 14) {
    Drag(_dice.OneIn(2) ? Anywhere() : ChooseTarget());
  } else if (kind < 15) {
    Type();
  } else if (kind < 16) {
    Input::Instance().PushWheel(static_cast<float>(_dice.Between(-5, 5)));
  } else if (kind < 18) {
    Interrupt(driver);
  } else {
    // The world moves on under a finger that stays down.
    const Vec2 point = ChooseTarget();
    Point(Down, point);
    if (_dice.OneIn(2)) Interrupt(driver);
    Wait(_dice.Roll(30));
    Point(Up, point);
  }
}

void Monkey::Interrupt(Drive::Driver& driver) {
  if (_dice.OneIn(2)) {
    ++_coverage["input resize"];
    // Drawn once but listed twice below, so it stands for two of the five choices.
    const Vec2 any{_dice.Between(200, 1200), _dice.Between(200, 1400)};
    driver.Resize(_dice.Pick<Vec2>({{540, 960}, {540, 720}, {360, 840}, any, any}));
  } else {
    ++_coverage["input focus"];
    driver.SetFocus(false);
    // Goes to the driver and not through _runFrame, so the caller's work for each frame is left
    // out here. The Wait at the end makes up for it with the focus back.
    driver.Step(1, _dice.Pick<Seconds>({0.1s, 5s, 1h, 50h}));
    driver.SetFocus(true);
  }
  Wait(1);
}

// A little beyond the window too, as a captured mouse can be.
Vec2 Monkey::Anywhere() {
  const glm::ivec2 size = Screen::Instance().WindowSize();
  return {_dice.Between(-20, size.x + 20), _dice.Between(-20, size.y + 20)};
}

// Keeps _lastControl in step with the result: it holds a name only when the point came from a
// control.
Vec2 Monkey::ChooseTarget() {
  if (Percent(_mood.Tiles)) {
    if (const auto tile = ChooseTile()) {
      _lastControl.clear();
      return *tile;
    }
  }
  const auto control = ChooseControl();
  if (!control) _lastControl.clear();
  return control ? *control : Anywhere();
}

std::optional<Vec2> Monkey::ChooseTile() {
  auto play = Drive::ReadPlayState();
  // While the board takes no input, tiles are mostly left alone, but one time in ten one is tried
  // all the same.
  if (!play || (!play->Input && !_dice.OneIn(10))) return std::nullopt;
  if (Percent(_mood.Skill)) {
    const auto tile = Drive::AutoPlayer::ChooseTile(*play);
    return tile ? std::optional(tile->Position) : std::nullopt;
  }
  // Mostly drops the covered tiles, so that a careless pick still tends to be one that can be
  // taken.
  if (!_dice.OneIn(8)) std::erase_if(play->Tiles, [](const auto& tile) { return !tile.Free; });
  if (play->Tiles.empty()) return std::nullopt;
  return _dice.Pick(play->Tiles).Position;
}

// A whole snapshot would cost more than the frames between two moves.
std::optional<Vec2> Monkey::ChooseControl() {
  struct Control {
    const Engine::PointerTarget* Target;
    Vec2 Center;
  };
  std::vector<Control> controls;
  const Rect screen{Vec2(0), Screen::Instance().Size()};
  for (const auto& [owner, state] : Engine::DrawOrder::Collect()) {
    const auto* target = dynamic_cast<const Engine::PointerTarget*>(owner);
    if (!target) continue;
    const Rect area = state.ToScreen.Apply(state.Area).Intersection(state.Clip);
    // Relies on Collect going from the back to the front. A plain PointerTarget is no candidate
    // but a cover: it removes the controls found so far whose centre it contains. Types derived
    // from it are candidates, and do not hide one another.
    if (typeid(*target) != typeid(Engine::PointerTarget)) {
      if (screen.Contains(area.Center())) controls.push_back({target, area.Center()});
      continue;
    }
    std::erase_if(controls, [&](const Control& below) { return area.Contains(below.Center); });
  }
  if (controls.empty()) return std::nullopt;

  const Control control = _dice.Pick(controls);
  const std::string& name = control.Target->GetNode().Name;
  // A refusal gives no second pick; ChooseTarget then falls back to any point.
  if (!WantsToPress(name)) return std::nullopt;
  const auto* button = dynamic_cast<const Engine::Button*>(control.Target);
  // A disabled button is still tapped, but does not count as reached.
  if (!button || button->IsInteractable()) ++_coverage["control " + name];
  _lastControl = name;
  return Drive::WindowPixelAt(control.Center);
}

// A higher number in the mood makes a press rarer: with a Persistence of 20, EndGame is pressed
// one time in twenty that it is picked.
bool Monkey::WantsToPress(const std::string& control) {
  if (control == "EndGame") return _dice.OneIn(_mood.Persistence);
  if (control == "Cogs") return _dice.OneIn(_mood.Honesty);
  if (control == "ResetData") return _dice.OneIn(6);
  if (control == "Settings" || control == "Coins") return _dice.OneIn(_mood.Focus);
  // The extra five lets even a Skill of 0 use boosters now and then. At 100 the sum is 105, which
  // a roll below 100 never fails.
  if (control == "Recall" || control == "Undo" || control == "Expand")
    return Percent(_mood.Skill + 5);
  if (control == "StoreConfirm") return _spendsMoney;
  if (control == "Clear") return _dice.OneIn(3);
  // An ad earns nothing unless it is watched, and the developer panel takes a while to get into.
  if (control == "AdClose") return _dice.OneIn(15);
  if (control == "Close" || control == "Continue") return _dice.OneIn(_mood.Honesty == 1 ? 8 : 3);
  return true;
}

}  // namespace Testing
