/*
 * Tests the helpers for bounds, colours and the screen on nodes under one root. Sprites that
 * should count stand beside ones that should not, and a node and the window are changed to give
 * both answers of the screen checks.
 */
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "support/runtime_test.h"
#include "utils/scene/bounds_util.h"
#include "utils/scene/color_util.h"
#include "utils/scene/screen_util.h"

namespace Quillbay::Utils {
namespace {

class SceneUtilsTest : public Testing::RuntimeTest {
 protected:
  // Two world units square.
  Engine::SpriteRenderer& AddSprite(Vec2 position) {
    auto& renderer = Root.AddChild("Sprite").Add<Engine::SpriteRenderer>();
    // 200 pixels make two units, so a sprite at (2, 2) covers (1, 1) to (3, 3).
    renderer.Sprite = Sprite::FromTexture(std::make_shared<Engine::Texture>("", Vec2(200)));
    renderer.GetNode().Position = position;
    return renderer;
  }

  Node& Root = MakeNode();
};

TEST_F(SceneUtilsTest, BoundsLeaveOutHiddenAndFlatSpritesAndTheOrigin) {
  EXPECT_EQ(BoundsUtil::CalculateBoundsFromRenderers(Root), Rect{});
  // Scaled to no width; counting it would pull the bounds out to -9.
  AddSprite({-9, -9}).GetNode().Scale = {0, 1};
  AddSprite({9, 9}).GetNode().SetActive(false);
  AddSprite({2, 2});
  AddSprite({5, 3});
  // This is (1, 1) to (3, 3) joined with (4, 2) to (6, 4).
  EXPECT_EQ(BoundsUtil::CalculateBoundsFromRenderers(Root), (Rect{{1, 1}, {6, 4}}));
}

TEST_F(SceneUtilsTest, PaintingClampsAndSkipsHiddenSprites) {
  EXPECT_EQ(ColorUtil::DarkenSprites(Root, 0.5f), (Color{0, 0, 0, 0}));
  const auto& shown = AddSprite({});
  const auto& hidden = AddSprite({});
  hidden.GetNode().SetActive(false);

  // 1.5 is clamped to 1, which is fully black, and the alpha becomes 0.5.
  ColorUtil::DarkenSprites(Root, 1.5f, 0.5f);
  EXPECT_EQ(shown.Color, (Color{0, 0, 0, 0.5f}));
  // Passing true keeps the sprite's alpha, here 0.5.
  ColorUtil::ColorizeSprites(Root, {1, 0, 0, 1}, true);
  EXPECT_EQ(shown.Color, (Color{1, 0, 0, 0.5f}));
  ColorUtil::SetSpritesTransparency(Root, 2);
  EXPECT_EQ(shown.Color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(hidden.Color, Color{});
}

TEST_F(SceneUtilsTest, JudgesTheScreensShapeAndWhatIsOnIt) {
  // The screen's right edge is at 5.4.
  Root.SetSize({2, 2});
  // Two wide and centred on 6, the node spans 5 to 7 and crosses the edge; at 7 it starts at 6,
  // beyond it.
  Root.Position.x = 6;
  EXPECT_TRUE(ScreenUtil::IsVisibleOnScreen(Root));
  Root.Position.x = 7;
  EXPECT_FALSE(ScreenUtil::IsVisibleOnScreen(Root));

  EXPECT_FALSE(ScreenUtil::IsTabletAspectRatio());
  Engine::Screen::Instance().SetWindowSize({600, 800});
  EXPECT_TRUE(ScreenUtil::IsTabletAspectRatio());
}

}  // namespace
}  // namespace Quillbay::Utils
