/*
 * Plays the game through a Driver. A run is a chain of boards and a board a chain of moves, with
 * the play state read afresh for each move because the game goes on in between. Patience is
 * measured on the driver's clock, in game time and not in real time.
 */
#include "drive/auto_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "drive/tile_choice.h"

namespace Drive {
namespace {

using Engine::LongSeconds;

// Longer than a gift and a change of boards together.
constexpr LongSeconds s_movePatience{8};
constexpr LongSeconds s_buttonPatience{30};
constexpr LongSeconds s_buttonGlance{0.25};

}  // namespace

std::optional<PlayState::Tile> AutoPlayer::ChooseTile(const PlayState& state) {
  return state.Input ? BestTile(state) : std::nullopt;
}

// Steps one frame even when the duration is zero or negative, as after a tap that outlasted the
// thinking time.
void AutoPlayer::Wait(LongSeconds duration) {
  _driver.Step(std::max(static_cast<int>(std::lround(duration / _frame)), 1), _frame);
}

bool AutoPlayer::PlayMove() {
  const double swing = 2. * static_cast<double>(Chance()) / std::minstd_rand::max() - 1;
  // Set before the tap, whose two frames count towards the pause: of 0.25 seconds at 60 frames a
  // second, 13 of the 15 frames are left to wait.
  const LongSeconds next = _driver.Clock().Elapsed() + ThinkingTime * (1 + Unevenness * swing);
  const auto state = ReadPlayState();
  const auto tile = state ? ChooseTile(*state) : std::nullopt;
  if (tile) _driver.Tap(tile->Position);
  Wait(next - _driver.Clock().Elapsed());
  return tile.has_value();
}

bool AutoPlayer::PlayBoard() {
  const auto first = ReadPlayState();
  LongSeconds lastMove = _driver.Clock().Elapsed();
  for (auto state = first; state && _driver.Clock().Elapsed() - lastMove < s_movePatience;) {
    if (state->BoardIndex != first->BoardIndex) return true;
    if (!state->Input && _driver.State().HasPopup("OutOfSpacePopup")) return false;
    const std::size_t tilesBefore = state->Tiles.size();
    PlayMove();
    state = ReadPlayState();
    // Only a changed number of tiles counts as progress, so taps without effect use up the
    // patience too.
    if (state && state->Tiles.size() != tilesBefore) lastMove = _driver.Clock().Elapsed();
  }
  return false;
}

int AutoPlayer::PlayRun() {
  while (PlayBoard()) continue;
  WaitForButton("Close");
  // Read before the popup is closed, since value() throws outside a game scene.
  const int lastBoard = ReadPlayState().value().BoardIndex;
  // The popup may still be sliding in, and a tap then misses.
  while (_driver.State().CanPress("Close")) _driver.Tap(WaitForButton("Close"));
  return lastBoard;
}

Engine::Vec2 AutoPlayer::WaitForButton(std::string_view name) {
  const LongSeconds end = _driver.Clock().Elapsed() + s_buttonPatience;
  // The first look comes before any waiting, so a button that is ready costs no time.
  for (; _driver.Clock().Elapsed() < end; Wait(s_buttonGlance)) {
    const Snapshot state = _driver.State();
    if (state.CanPress(name)) return state.FindButton(name)->Position;
  }
  throw std::runtime_error(fmt::format("Waited in vain for the button {}: {}", name,
                                       Engine::ToJson(_driver.State().ToValue())));
}

}  // namespace Drive
