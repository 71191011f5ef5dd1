/*
 * Assigns each quad to a batch and then lists the quad indices batch by batch. Place picks the
 * batch with the help of a grid that remembers the last batch in each cell, so quads must arrive
 * in drawing order. Arrange then does a counting sort, which keeps that order within a batch.
 */
#include "engine/graphics/quad_batcher.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Anything off the grid, or not a number, falls into the nearest or the first cell.
int CellAt(float position, int count) {
  return position > 0 ? static_cast<int>(std::min(position, static_cast<float>(count - 1))) : 0;
}

}  // namespace

void QuadBatcher::Arrange(std::span<const Quad> quads, Vec2 screenSize) {
  _lastBatch.fill(0);
  _batches.clear();
  _batchOfQuad.clear();
  const Vec2 cellsPerPixel = Vec2(s_columns, s_rows) / screenSize;
  for (const Quad& quad : quads) _batchOfQuad.push_back(Place(quad, cellsPerPixel));

  std::uint32_t first = 0;
  for (Batch& batch : _batches) {
    batch.First = first;
    // Count is reset to serve as the write position below, and ends at its old value. Counts of 3
    // and 2 give First 0 and 3.
    first += std::exchange(batch.Count, 0);
  }
  _order.resize(quads.size());
  for (std::uint32_t i = 0; i < quads.size(); ++i) {
    Batch& batch = _batches[_batchOfQuad[i]];
    _order[batch.First + batch.Count++] = i;
  }
}

std::uint32_t QuadBatcher::Place(const Quad& quad, Vec2 cellsPerPixel) {
  int left = s_columns, right = 0, bottom = s_rows, top = 0;
  for (const Quad::Corner& corner : quad.Corners) {
    const int column = CellAt(corner.Position.x * cellsPerPixel.x, s_columns);
    const int row = CellAt(corner.Position.y * cellsPerPixel.y, s_rows);
    left = std::min(left, column);
    right = std::max(right, column);
    bottom = std::min(bottom, row);
    top = std::max(top, row);
  }
  const int width = right - left + 1;

  // The search starts at the latest batch under the quad's bounding cells, since joining an
  // earlier one would draw it beneath something it may cover. Batch 0 also stands for untouched
  // cells, where any batch will do.
  std::uint32_t batch = 0;
  for (int row = bottom; row <= top; ++row) {
    const std::uint32_t* cells = &_lastBatch[row * s_columns + left];
    for (int i = 0; i < width; ++i) batch = cells[i] > batch ? cells[i] : batch;
  }
  while (batch < _batches.size() && _batches[batch].Source != quad.Source) ++batch;
  if (batch == _batches.size()) _batches.push_back({quad.Source});
  ++_batches[batch].Count;

  for (int row = bottom; row <= top; ++row) {
    // This never lowers a cell, because the chosen batch is at least the highest one found there.
    std::fill_n(&_lastBatch[row * s_columns + left], width, batch);
  }
  return batch;
}

}  // namespace Engine
