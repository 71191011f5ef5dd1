#include "drive/auto_player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Drive {
namespace {

constexpr int s_matchLength = 3;
constexpr Engine::LongSeconds s_patience{8};

}  // namespace

std::optional<PlayState::Tile> AutoPlayer::ChooseTile(const PlayState& state) {
  std::map<std::string, int> held, available;
  for (const std::string& icon : state.BarIcons) held[icon] = (held[icon] + 1) % s_matchLength;
  int room = static_cast<int>(state.Slots);
  for (const auto& [icon, count] : held) room -= count;

  std::vector<PlayState::Tile> choices;
  for (const PlayState::Tile& tile : state.Tiles) {
    if (!tile.Free) continue;
    choices.push_back(tile);
    ++available[tile.Icon];
  }
  if (!state.Input || room <= 0 || choices.empty()) return std::nullopt;

  return std::ranges::max(choices, {}, [&](const PlayState::Tile& tile) {
    const int missing = s_matchLength - held[tile.Icon];
    const bool completes = available[tile.Icon] >= missing && missing <= room;
    return std::tuple(completes, completes ? -missing : available[tile.Icon] - missing);
  });
}

bool AutoPlayer::PlayMove() {
  const auto state = ReadPlayState();
  const auto tile = state ? ChooseTile(*state) : std::nullopt;
  if (tile) _driver.Tap(tile->Position);
  _driver.Step(std::max(static_cast<int>(std::ceil(ThinkingTime / _frame)), 1), _frame);
  return tile.has_value();
}

bool AutoPlayer::PlayBoard() {
  const auto first = ReadPlayState();
  Engine::LongSeconds lastMove = _driver.Clock().Elapsed();
  for (auto state = first; state && _driver.Clock().Elapsed() - lastMove < s_patience;) {
    if (state->BoardIndex != first->BoardIndex) return true;
    const std::size_t tilesBefore = state->Tiles.size();
    PlayMove();
    state = ReadPlayState();
    if (state && state->Tiles.size() != tilesBefore) lastMove = _driver.Clock().Elapsed();
  }
  return false;
}

}  // namespace Drive
