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
  DrawOrder& order = Service<DrawOrder>();
  order._unsorted.clear();
  order._sorted.clear();
  order._pieces.clear();
  order._groupCount = 1;

  const DrawState screen{.ToScreen = Camera::WorldToScreen(),
                         .Clip = {Vec2(0), Screen::Instance().Size()}};
  order.Visit(Scenes::WorldRoot(), screen, s_rootGroup);
  std::ranges::sort(order._pieces, {}, [](const Piece& piece) {
    return std::tuple(piece.Group, piece.Order, piece.Sequence);
  });
  order.Flatten(s_rootGroup);
  return order._sorted;
}

void DrawOrder::Visit(const Node& node, const DrawState& inherited, std::uint32_t group) {
  DrawState state = inherited;
  state.ToScreen = inherited.ToScreen * node.TransformIn(inherited.Area);
  state.Area = node.RectIn(inherited.Area);
  state.Alpha *= node.Pose.Alpha;

  for (const Visual* visual : node._visuals) {
    if (!visual->IsRunning()) continue;
    visual->Adjust(state);
    if (const auto* sorting = dynamic_cast<const SortingGroup*>(visual)) {
      AddPiece(sorting->SortAtRoot ? s_rootGroup : group, sorting->Order, true, _groupCount);
      group = _groupCount++;
    }
  }
  for (Visual* visual : node._visuals) {
    if (!visual->IsRunning()) continue;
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
