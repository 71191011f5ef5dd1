#pragma once

#include <array>
#include <mutex>
#include <string>

#include "bake/art/image.h"
#include "bake/error.h"
#include "bake/json.h"

namespace Bake {

struct FontPackage {
  const char* Name;
  const char* File;
  const char* License;
};

inline constexpr std::array s_textFonts{
    FontPackage{"Title", "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf",
                "/usr/share/doc/fonts-cherrybomb/copyright"},
    FontPackage{"Body", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                "/usr/share/doc/fonts-quicksand/copyright"}};
inline constexpr FontPackage s_emojiFont{"Emoji",
                                         "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                         "/usr/share/doc/fonts-noto-color-emoji/copyright"};

// The one way to the font library, which serves one thread at a time.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // The metrics that the game lays text out with, in ems.
  Json Measure(const FontPackage& package);
  // Premultiplied, 136 x 128.
  Image RenderEmoji(const std::string& emoji, const Place& at);

 private:
  std::mutex _mutex;
};

}  // namespace Bake
