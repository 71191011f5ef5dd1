/*
 * Checks the two demands on the batcher: draw with few changes of texture, and never change what
 * overlapping quads look like. Tests fill Quads through Add, call Arrange, and then read Batches,
 * whose ranges point into Order, which in turn holds indices into Quads.
 */
#include "engine/graphics/quad_batcher.h"

#include "engine/graphics/texture.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

class QuadBatcherTest : public Testing::RuntimeTest {
 protected:
  void Add(const Rect& area, const Texture* source) {
    Quads.push_back(
        {{{area.Min}, {area.At({1, 0})}, {area.Max}, {area.At({0, 1})}}, Color{}, source});
  }
  // Corners go around the rectangle, so 0 and 2 are opposite.
  Rect AreaOf(std::size_t quad) const {
    return {Quads[quad].Corners[0].Position, Quads[quad].Corners[2].Position};
  }

  // Empty textures will do, since batches tell sources apart by address.
  const Texture Panels{"", {}}, Icons{"", {}};
  std::vector<Quad> Quads;
  QuadBatcher Batcher;
};

TEST_F(QuadBatcherTest, ButtonsSideBySideShareTheirBatches) {
  for (int i = 0; i < 8; ++i) {
    for (const Texture* source : {&Panels, &Icons, static_cast<const Texture*>(nullptr)}) {
      // Rows are 120 apart and 80 high, so they never touch, while the three quads within a row
      // cover each other. The 24 quads can thus be drawn as three batches of eight.
      Add(Rect::Around({270, 60 + 120 * i}, {300, 80}), source);
    }
  }
  Batcher.Arrange(Quads, {540, 960});
  EXPECT_EQ(Batcher.Batches().size(), 3u);
}

TEST_F(QuadBatcherTest, OverlappingQuadsKeepTheirOrder) {
  const Texture* sources[] = {&Panels, &Icons, nullptr};
  for (int i = 0; i < 400; ++i) {
    Add(Rect::Around({Random::Float(-50, 590), Random::Float(-50, 1010)},
                     {Random::Float(1, 120), Random::Float(1, 120)}),
        sources[Random::Int(0, 3)]);
  }
  Batcher.Arrange(Quads, {540, 960});

  std::vector<std::uint32_t> drawn;
  for (const QuadBatcher::Batch& batch : Batcher.Batches()) {
    for (const std::uint32_t quad : Batcher.Order().subspan(batch.First, batch.Count)) {
      ASSERT_EQ(Quads[quad].Source, batch.Source);
      for (const std::uint32_t earlier : drawn) {
        // A quad may be drawn ahead of one added before it only if the two do not overlap. A quad
        // drawn twice would fail here as well, so the count at the end proves that none is
        // missing.
        ASSERT_TRUE(earlier < quad || AreaOf(earlier).Intersection(AreaOf(quad)).IsEmpty());
      }
      drawn.push_back(quad);
    }
  }
  EXPECT_EQ(drawn.size(), Quads.size());
}

}  // namespace
}  // namespace Engine
