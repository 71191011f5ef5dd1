#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/visual.h"

namespace Engine {

// Every running visual from back to front, with the state that its node inherits. Drawing and
// hit-testing both read it, so what is on top is also what takes the press.
class DrawOrder {
 public:
  struct Item {
    Visual* Owner;
    DrawState State;
  };

  // The world as it stands now. Valid until the next call or the end of the frame.
  [[nodiscard]] static std::span<const Item> Collect();
  // One subtree, even if its top node is hidden. Valid until the next call on this object.
  [[nodiscard]] std::span<const Item> CollectTree(const Node& top, float alpha);

 private:
  // A visual, or a sorting group with pieces of its own.
  struct Piece {
    std::uint32_t Group;
    int Order;
    std::uint32_t Sequence;
    bool IsGroup;
    // Into _unsorted, or the group's number.
    std::uint32_t Index;
  };

  void Visit(const Node& node, const DrawState& inherited, std::uint32_t group);
  void AddPiece(std::uint32_t group, int order, bool isGroup, std::size_t index);
  void Flatten(std::uint32_t group);

  std::vector<Item> _unsorted, _sorted;
  std::vector<Piece> _pieces;
  std::uint32_t _groupCount = 0;
};

}  // namespace Engine
