/*
 * Picks the next tile to tap. Survey groups the tiles within reach by icon, next to what the bar
 * holds of it; PlanMatch turns a group into a list of taps, and the shortest list that fits into
 * the bar wins. Failing that, a free tile of the most promising icon is taken. Only one tap is
 * returned, so the plan is made anew from the next state.
 */
#include "drive/tile_choice.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "game/board/layer_grid.h"

namespace Drive {
namespace {

using Tile = PlayState::Tile;
using Tiles = std::vector<const Tile*>;

constexpr int s_matchLength = 3;

// A tile that the player has an eye on, and the free tiles that lie on it.
struct Sighting {
  const Tile* Target;
  Tiles Covers;
};

struct Picture {
  int Held = 0;
  // The least covered first.
  std::vector<Sighting> InSight;
};

using Pictures = std::map<std::string_view, Picture>;

bool LiesOn(const Tile& upper, const Tile& lower) {
  using namespace Game::LayerGrid;
  // Smaller numbers lie higher, and the recall row neither covers a tile nor is covered.
  if (upper.Layer == s_recallLayerNum || upper.Layer >= lower.Layer) return false;
  const Game::GridPosition cell{lower.Col, lower.Row}, upperCell{upper.Col, upper.Row};
  if (IsEvenLayer(upper.Layer) == IsEvenLayer(lower.Layer)) return cell == upperCell;
  return std::ranges::count(OverlapWindow(IsEvenLayer(upper.Layer), upperCell), cell) > 0;
}

// The keys and pointers in the result lead into the state, which must outlive it unchanged.
Pictures Survey(const PlayState& state) {
  Pictures pictures;
  for (const std::string& icon : state.BarIcons) {
    // A complete three takes no lasting room in the bar, so four of a kind count as 1 held.
    pictures[icon].Held = (pictures[icon].Held + 1) % s_matchLength;
  }
  for (const Tile& tile : state.Tiles) {
    if (tile.Hidden) continue;
    Tiles covers;
    for (const Tile& other : state.Tiles) {
      if (LiesOn(other, tile)) covers.push_back(&other);
    }
    // A tile under a cover that is itself blocked is out of reach; one without covers passes.
    if (!std::ranges::all_of(covers, &Tile::Free)) continue;
    auto& inSight = pictures[tile.Icon].InSight;
    const auto place = std::ranges::upper_bound(
        inSight, covers.size(), {}, [](const Sighting& seen) { return seen.Covers.size(); });
    inSight.insert(place, {&tile, std::move(covers)});
  }
  return pictures;
}

// The taps that complete the picture, in order. Empty when too few of its tiles are in sight.
Tiles PlanMatch(const Picture& picture) {
  Tiles taps;
  const auto add = [&taps](const Tile* tile) {
    // Two tiles may share a cover, which needs only one tap.
    if (std::ranges::find(taps, tile) == taps.end()) taps.push_back(tile);
  };
  const auto missing = static_cast<std::size_t>(s_matchLength - picture.Held);
  if (picture.InSight.size() < missing) return taps;
  for (std::size_t i = 0; i < missing; ++i) {
    // Covers go before their tile, which they block. With two held, a tile under a single cover
    // makes a plan of two taps.
    std::ranges::for_each(picture.InSight[i].Covers, add);
    add(picture.InSight[i].Target);
  }
  return taps;
}

const Tile* StartOfShortestMatch(const Pictures& pictures, int room) {
  Tiles best;
  for (const auto& [icon, picture] : pictures) {
    Tiles taps = PlanMatch(picture);
    // Covers take up slots as well, so the whole plan has to fit, not just the matching tiles.
    if (taps.empty() || std::ssize(taps) > room) continue;
    if (best.empty() || taps.size() < best.size()) best = std::move(taps);
  }
  return best.empty() ? nullptr : best.front();
}

const Tile* MostPromising(const Pictures& pictures) {
  const Tile* best = nullptr;
  std::tuple<int, int> bestPromise;
  for (const auto& [icon, picture] : pictures) {
    const auto isFree = [](const Sighting& seen) { return seen.Target->Free; };
    const int atHand =
        picture.Held + static_cast<int>(std::ranges::count_if(picture.InSight, isFree));
    for (const Sighting& seen : picture.InSight) {
      // Held tiles count twice: one held and one free give 3, none held and two free give 2. The
      // negated layer settles ties in favour of the higher tile.
      const std::tuple promise(atHand + picture.Held, -seen.Target->Layer);
      if (!isFree(seen) || (best && promise <= bestPromise)) continue;
      best = seen.Target;
      bestPromise = promise;
    }
  }
  return best;
}

}  // namespace

std::optional<Tile> BestTile(const PlayState& state) {
  const Pictures pictures = Survey(state);
  int room = static_cast<int>(state.Slots);
  for (const auto& [icon, picture] : pictures) room -= picture.Held;
  if (room <= 0) return std::nullopt;

  const Tile* tile = StartOfShortestMatch(pictures, room);
  if (!tile) tile = MostPromising(pictures);
  return tile ? std::optional(*tile) : std::nullopt;
}

}  // namespace Drive
