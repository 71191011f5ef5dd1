#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/host/renderer.h"

namespace Engine {

// Regroups a frame's quads into few runs of one texture each without changing the picture: a quad
// joins an earlier run of its texture when nothing drawn in between comes near it.
class QuadBatcher {
 public:
  struct Batch {
    const Texture* Source;
    // Into Order().
    std::uint32_t First = 0, Count = 0;
  };

  void Arrange(std::span<const Quad> quads, Vec2 screenSize);

  [[nodiscard]] std::span<const Batch> Batches() const { return _batches; }
  // Indices of the quads, batch after batch.
  [[nodiscard]] std::span<const std::uint32_t> Order() const { return _order; }

 private:
  static constexpr int s_columns = 48, s_rows = 96;

  std::uint32_t Place(const Quad& quad, Vec2 cellsPerPixel);

  // For each cell of a coarse grid over the screen, the last batch that touches it.
  std::array<std::uint32_t, s_columns * s_rows> _lastBatch{};
  std::vector<Batch> _batches;
  std::vector<std::uint32_t> _batchOfQuad, _order;
};

}  // namespace Engine
