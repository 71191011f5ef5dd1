/*
 * Decodes image files from memory and checks the pixel limit, the size of the result and the
 * refusal of cut or foreign data.
 */
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/graphics/texture.h"
#include "support/paths.h"

namespace Engine {
namespace {

constexpr std::size_t s_generous = 4096 * 4096;

TEST(DecodeImageTest, AcceptsPngAndJpegUpToTheLimit) {
  for (const char* name : {"/Icon.png", "/Avatars/a_1.jpg"}) {
    const std::string file = Files::Read(Testing::DataPath() + name);
    const auto bitmap = DecodeImage(file, s_generous);
    ASSERT_TRUE(bitmap) << name;
    const std::size_t pixels = bitmap->Width * bitmap->Height;
    EXPECT_EQ(bitmap->Pixels.size(), 4 * pixels) << name;
    // The limit counts pixels, not bytes, and is inclusive: exactly as many as the image has are
    // accepted, one fewer is not.
    EXPECT_TRUE(DecodeImage(file, pixels)) << name;
    EXPECT_FALSE(DecodeImage(file, pixels - 1)) << name;
    for (const std::size_t length : {0, 3, 20, 100}) {
      EXPECT_FALSE(DecodeImage(file.substr(0, length), s_generous)) << name << " cut at " << length;
    }
  }
}

TEST(DecodeImageTest, RefusesOtherFormats) {
  // A complete picture of one pixel, so it is refused for its format and not for being damaged.
  EXPECT_FALSE(DecodeImage("P6 1 1 255 abc", s_generous));
  EXPECT_FALSE(DecodeImage("<svg width='9' height='9'/>", s_generous));
}

}  // namespace
}  // namespace Engine
