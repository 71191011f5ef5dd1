#include "bake/art/packing.h"

#include <algorithm>
#include <numeric>

namespace Bake {
namespace {

struct Gap {
  Spot Corner;
  Extent Size;
};

}  // namespace

// Tallest first, each box goes into the lowest gap that holds it and leaves the space to its right
// and the space below both as new gaps.
Packing Pack(std::span<const Extent> boxes, int pageSize) {
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-boxes[i].Height, i); });

  Packing packing{.Spots = std::vector<Spot>(boxes.size())};
  std::vector<Gap> gaps;
  for (const std::size_t index : order) {
    const auto [width, height] = boxes[index];
    std::ranges::sort(gaps, {}, [](const Gap& gap) { return gap.Size.Height; });
    auto gap = std::ranges::find_if(gaps, [&](const Gap& candidate) {
      return candidate.Size.Width >= width && candidate.Size.Height >= height;
    });
    if (gap == gaps.end()) {
      gap = gaps.insert(gap, Gap{{static_cast<int>(packing.Pages.size())}, {pageSize, pageSize}});
      packing.Pages.emplace_back();
    }

    const auto [spot, room] = *gap;
    *gap = {{spot.Page, spot.X + width, spot.Y}, {room.Width - width, height}};
    gaps.push_back({{spot.Page, spot.X, spot.Y + height}, {room.Width, room.Height - height}});

    packing.Spots[index] = spot;
    Extent& page = packing.Pages[spot.Page];
    page = {std::max(page.Width, spot.X + width), std::max(page.Height, spot.Y + height)};
  }
  return packing;
}

}  // namespace Bake
