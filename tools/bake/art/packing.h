#pragma once

#include <span>
#include <vector>

namespace Bake {

struct Extent {
  int Width = 0;
  int Height = 0;
};

struct Spot {
  int Page = 0;
  int X = 0;
  int Y = 0;
};

struct Packing {
  std::vector<Extent> Pages;  // no larger than what they hold
  std::vector<Spot> Spots;    // one for each box
};

// No box may be larger than a page.
Packing Pack(std::span<const Extent> boxes, int pageSize);

}  // namespace Bake
