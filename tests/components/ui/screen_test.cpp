/*
 * Steps the game through changes of window and frame time, and reads back what the camera, the
 * safe area and the render scale became.
 */
#include "engine/graphics/screen.h"

#include "components/kit_test.h"
#include "components/performance/fps_optimizer.h"
#include "components/ui/screen_resizer.h"
#include "engine/scene/camera.h"

namespace Testing {
namespace {

using ScreenFittingTest = KitTest;

TEST_F(ScreenFittingTest, CameraAndSafeAreaFollowTheScreen) {
  int resizes = 0;
  Prefab::Load("MainCamera")
      .InstantiateAs<Components::ScreenResizer>()
      ->OnScreenResized.Add(this, [&] { ++resizes; });
  Step(3);
  EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize, 9.6f);

  Engine::Screen::Instance().SetWindowSize({1080, 2160});
  Engine::Screen::Instance().SetSafeInsets({0, 80}, {0, 40});
  // The view stays 10.8 units wide, so the half height is 5.4 * 2160 / 1080 = 10.8, and the insets
  // leave 2160 - 80 - 40 = 2040.
  Step(3);
  EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize, 10.8f);
  EXPECT_NEAR(Canvas->Find("SafeArea")->Size().y, 2040, 0.01);
  EXPECT_EQ(resizes, 2);
}

TEST_F(ScreenFittingTest, TheRenderScaleFollowsTheFrameRateButRemembersTheBottom) {
  MakeNode().Add<Components::FPSOptimizer>();
  const float& scale = Engine::Screen::Instance().RenderScale;
  Step(300);
  EXPECT_FLOAT_EQ(scale, 1);
  Step(200, 33ms);
  EXPECT_FLOAT_EQ(scale, 0.65f);
  // Twice as many quick frames bring the scale back only to 0.85, not to 1.
  Step(400);
  EXPECT_FLOAT_EQ(scale, 0.85f);
}

}  // namespace
}  // namespace Testing
