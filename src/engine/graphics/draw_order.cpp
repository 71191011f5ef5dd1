/*
 * Flattens a node tree into a list of visuals ordered from back to front. Visit walks the tree,
 * storing each visual with its state in _unsorted and a sortable piece in _pieces; after the sort,
 * Flatten expands groups recursively into _sorted. The buffers are reused, so each collection
 * overwrites the last one's result.
 */
#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/core/service.h"
#include "engine/graphics/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

constexpr std::uint32_t s_rootGroup = 0;

}  // namespace

std::span<const DrawOrder::Item> DrawOrder::Collect() {
  return Service<DrawOrder>().CollectTree(Scenes::WorldRoot(), 1);
}

std::span<const DrawOrder::Item> DrawOrder::CollectTree(const Node& top, float alpha) {
  _unsorted.clear();
  _sorted.clear();
  _pieces.clear();
  _groupCount = 1;

  // The walk starts below the parent, so the parent's transform is supplied here; its alpha is
  // not, and the caller passes the alpha to start from.
  const Transform toWorld = top.Parent() ? top.Parent()->WorldTransform() : Transform{};
  const DrawState above{.ToScreen = Camera::WorldToScreen() * toWorld,
                        .Area = top.ParentRect(),
                        .Clip = {Vec2(0), Screen::Instance().Size()},
                        .Alpha = alpha};
  Visit(top, above, s_rootGroup);
  std::ranges::sort(_pieces, {}, [](const Piece& piece) {
    // Sequence is the visiting order and breaks ties, so pieces of equal order keep tree order.
    // Group comes first because Flatten finds each group by binary search.
    return std::tuple(piece.Group, piece.Order, piece.Sequence);
  });
  Flatten(s_rootGroup);
  return _sorted;
}

void DrawOrder::Visit(const Node& node, const DrawState& inherited, std::uint32_t group) {
  DrawState state = inherited;
  state.ToScreen = inherited.ToScreen * node.TransformIn(inherited.Area);
  state.Area = node.RectIn(inherited.Area);
  state.Alpha *= node.Pose.Alpha;

  // A separate pass, so that every Adjust is applied before any visual of this node stores its
  // copy of the state.
  for (const Visual* visual : node._visuals) {
    if (!visual->IsEnabled()) continue;
    visual->Adjust(state);
    if (const auto* sorting = dynamic_cast<const SortingGroup*>(visual)) {
      // The group stands as one piece among its surroundings. With visual A, a group of order 5
      // and then visual B, all in the root, the result is A, B and then the group's contents.
      AddPiece(sorting->SortAtRoot ? s_rootGroup : group, sorting->Order, true, _groupCount);
      // Only this node's visuals and its descendants move to the new group, since the parameter is
      // a copy; siblings keep the old one.
      group = _groupCount++;
    }
  }
  for (Visual* visual : node._visuals) {
    if (!visual->IsEnabled()) continue;
    AddPiece(group, 0, false, _unsorted.size());
    _unsorted.push_back({visual, state});
  }
  for (const auto& child : node._children) {
    if (child->IsActive()) Visit(*child, state, group);
  }
}

void DrawOrder::AddPiece(std::uint32_t group, int order, bool isGroup, std::size_t index) {
  _pieces.push_back({group, order, static_cast<std::uint32_t>(_pieces.size()), isGroup,
                     static_cast<std::uint32_t>(index)});
}

void DrawOrder::Flatten(std::uint32_t group) {
  for (const Piece& piece : std::ranges::equal_range(_pieces, group, {}, &Piece::Group)) {
    if (piece.IsGroup) {
      Flatten(piece.Index);
    } else {
      _sorted.push_back(_unsorted[piece.Index]);
    }
  }
}

}  // namespace Engine
