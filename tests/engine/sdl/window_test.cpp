/*
 * Draws into an offscreen window and reads single pixels back to check position, orientation,
 * letterbox and glyphs. Draw puts one glyph on a red viewport that spans x 50 to 250 of a window
 * 300 wide, so blue remains on both sides.
 */
#include "engine/sdl/window.h"

#include "engine/host/renderer.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

constexpr Color s_red{1, 0, 0, 1}, s_green{0, 1, 0, 1}, s_blue{0, 0, 1, 1};

class WindowTest : public Testing::RuntimeTest {
 protected:
  // The glyph in green on red, with the pen 20 pixels from the viewport's bottom left.
  void Draw(const GlyphImage& glyph, float renderScale = 1) {
    Quad quad{.Tint = s_green};
    int corner = 0;
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      quad.Corners[corner++] = {glyph.Box.At(at) + Vec2(20), glyph.UV.At(at)};
    }
    Output.GetRenderer().Draw({{&quad, 1}, s_red, {{50, 0}, {250, 200}}, renderScale});
  }
  GlyphImage Glyph(char32_t character, int size, int outline = 0, Font font = Font::Title) {
    return Output.GetRenderer().Glyph(font, character, size, outline).value();
  }
  // Whether the picture is an upright L of size 200.
  bool ShowsAnL() const {
    // Rows count from the top: the stem is hit high up, the foot near the bottom, and the spot
    // right of the stem is empty. A flipped or mirrored letter would miss at least one of these.
    return Output.ReadPixel(100, 80) == s_green && Output.ReadPixel(140, 170) == s_green &&
           Output.ReadPixel(155, 70) == s_red;
  }

  Window Output{
      {.DataPath = Testing::DataPath(), .Size{300, 200}, .Letterbox = s_blue, .Offscreen = true}};
};

TEST_F(WindowTest, DrawsUprightInsideTheLetterboxAtAnyRenderScale) {
  // Going back to 1 checks that nothing of the smaller size remains in use.
  for (const float scale : {1.f, 0.5f, 1.f}) {
    Draw(Glyph('L', 200), scale);
    EXPECT_TRUE(ShowsAnL()) << scale;
    EXPECT_EQ(Output.ReadPixel(49, 100), s_blue) << scale;
    EXPECT_EQ(Output.ReadPixel(50, 100), s_red) << scale;
    EXPECT_EQ(Output.ReadPixel(250, 100), s_blue) << scale;
  }
}

TEST_F(WindowTest, AnOutlineIsConcentricWithItsGlyph) {
  for (const Font font : {Font::Title, Font::Body}) {
    for (const char32_t character : std::u32string(U"Oj,É¿")) {
      // An outline of 6 should widen the box by 6 on every side. The tolerance leaves room for
      // rounding to whole pixels.
      const Rect expected = Glyph(character, 60, 0, font).Box.Grown(Vec2(6));
      const Rect outline = Glyph(character, 60, 6, font).Box;
      EXPECT_LT(Distance(outline.Min, expected.Min) + Distance(outline.Max, expected.Max), 1.5f)
          << static_cast<int>(character);
    }
  }
  // A space has nothing to draw, with or without an outline.
  EXPECT_FALSE(Output.GetRenderer().Glyph(Font::Title, ' ', 60, 6));
}

TEST_F(WindowTest, TextThatKeepsChangingSizeNeverRunsOutOfGlyphs) {
  for (int size = 300; size < 400; ++size) {
    // A hundred large sizes of W compete with the L for room. The L is asked for anew before each
    // drawing and must come out whole every time.
    Glyph('W', size);
    Draw(Glyph('L', 200));
    ASSERT_TRUE(ShowsAnL()) << size;
  }
}

}  // namespace
}  // namespace Engine
