/*
 * Checks which quads a scene turns into, in which order, where and how opaque. The fixture is
 * itself the renderer: DrawFrame has the runtime draw into it, and Draw keeps the quads for the
 * test to examine. Squares are marked by the red of their tint, so the order drawn can be read as
 * a list of numbers.
 */
#include <gmock/gmock.h>

#include "engine/graphics/afterimage.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/screen.h"
#include "engine/host/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/runtime_test.h"

namespace {

using Engine::Quad;

class DrawingTest : public Testing::RuntimeTest, public Engine::Renderer {
 protected:
  // No glyphs, so text adds no quads to the frame.
  std::optional<Engine::GlyphImage> Glyph(Engine::Font, char32_t, int, int) override { return {}; }
  void Draw(const Engine::FrameImage& frame) override {
    // Copied, so that they can be examined after the runtime's Draw has returned.
    _quads.assign(frame.Quads.begin(), frame.Quads.end());
  }

  std::vector<Quad> DrawFrame() {
    Runtime->Draw(*this);
    return _quads;
  }

  // Told apart by its red.
  static Node& AddSquare(Node& parent, float red, std::optional<int> order = {}) {
    Node& node = parent.AddChild("Square");
    node.SetSize({2, 2});
    auto& image = node.Add<Engine::Image>();
    image.Sprite = Sprite::Load("ui/white");
    image.Color.R = red;
    if (order) node.Add<Engine::SortingGroup>().Order = *order;
    return node;
  }

 private:
  std::vector<Quad> _quads;
};

TEST_F(DrawingTest, GroupsSortAsOnePieceUnlessTheyAskForTheRoot) {
  Node& root = MakeNode();
  // The board sorts at 100 among its siblings, and its children sort only within it. So 5 with
  // order 500 stays below 6 with order 200, and 2 with order -1 goes behind the board's own square
  // but not behind 1. Only 7 leaves the group, by asking for the root.
  Node& board = AddSquare(root, 3, 100);
  AddSquare(board, 7, 10000).Get<Engine::SortingGroup>()->SortAtRoot = true;
  AddSquare(board, 5, 500);
  AddSquare(board, 4);
  AddSquare(board, 2, -1);
  AddSquare(root, 6, 200);
  AddSquare(root, 1);
  AddSquare(root, 99).SetActive(false);

  std::vector<float> order;
  for (const Quad& quad : DrawFrame()) order.push_back(quad.Tint.R);
  EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(DrawingTest, AnAfterimageFadesWhereTheHiddenNodeStoodAndGoes) {
  Node& host = MakeNode();
  host.Position = {1, 2};
  Node& popup = AddSquare(host, 1);
  // Hidden before the afterimage is made, so it may not show up in it.
  AddSquare(popup, 99).SetActive(false);
  const Vec2 corner = DrawFrame().at(0).Corners[0].Position;

  popup.SetActive(false);
  Engine::Afterimage::Leave(popup, host);
  Step(3);
  const auto quads = DrawFrame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].Corners[0].Position, corner);
  EXPECT_THAT(quads[0].Tint.A, testing::AllOf(testing::Gt(0), testing::Lt(1)));

  // The afterimage disappears from the picture with the node it shows; its own node under the host
  // is gone some frames later.
  popup.Destroy();
  Step();
  EXPECT_TRUE(DrawFrame().empty());
  Step(30);
  EXPECT_TRUE(host.Children().empty());
}

TEST_F(DrawingTest, MasksCutAndGroupsFadeWhatIsBelowThem) {
  Node& window = MakeNode();
  window.SetSize({4, 4});
  window.Add<Engine::Mask>();
  window.Add<Engine::CanvasGroup>().Alpha = 0.5f;
  // The window reaches from -2 to 2. This square spans 1 to 3 and is cut in half at 2; the next
  // spans 3 to 5, lies wholly outside and yields no quad.
  AddSquare(window, 1).Position = {2, 0};
  AddSquare(window, 1).Position = {4, 0};

  const auto quads = DrawFrame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].Tint.A, 0.5f);
  const Rect uv = Sprite::Load("ui/white").UV();
  for (const Quad::Corner& corner : quads[0].Corners) {
    // A unit is 50 pixels here: the left edge stays at 320 and the right one is cut back to 370.
    // Half the width is left, so the texture is cut at its center too, rather than squeezed.
    const bool cut = corner.Position.x > 321;
    EXPECT_NEAR(corner.Position.x, cut ? 370 : 320, 1e-3);
    EXPECT_NEAR(corner.UV.x, cut ? uv.Center().x : uv.Min.x, 1e-6);
  }
}

TEST_F(DrawingTest, ABurstComesWithEveryShowAndDiesAway) {
  Node& node = MakeNode();
  auto& emitter = node.Add<Engine::ParticleEmitter>();
  emitter.Sprites = {Sprite::Load("ui/white")};
  emitter.Bursts = {{.MinCount = 7, .MaxCount = 7}};
  emitter.Speed = emitter.Size = Vec2(1);
  // Hiding and showing again must set off a new burst, although the first has died away
  // completely.
  for (int show = 0; show < 2; ++show) {
    node.SetActive(true);
    Step(2);
    EXPECT_EQ(DrawFrame().size(), 7u);
    Run(1100ms);
    EXPECT_FALSE(emitter.IsPlaying());
    node.SetActive(false);
  }
}

TEST_F(DrawingTest, WindowsOfExtremeShapeAreLetterboxed) {
  // The first window is narrow enough to be filled. At 1080 high the width ends at 810, leaving
  // (1920 - 810) / 2 = 555 on each side; at 300 wide the height ends at 700, leaving 150 above and
  // below.
  const std::pair<Vec2, Rect> cases[] = {
      {{540, 1200}, {{0, 0}, {540, 1200}}},
      {{1920, 1080}, {{555, 0}, {1365, 1080}}},
      {{300, 1000}, {{0, 150}, {300, 850}}},
  };
  for (const auto& [window, viewport] : cases) {
    Engine::Screen::Instance().SetWindowSize(window);
    EXPECT_EQ(Engine::Screen::Instance().Viewport(), viewport);
  }
}

}  // namespace
