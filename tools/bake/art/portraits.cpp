/*
 * Makes two kinds of finished picture files: avatars, an emoji centred on a plain background, and
 * the icon, drawn from an SVG.
 */
#include "bake/art/portraits.h"

#include "bake/art/svg.h"

namespace Bake {
namespace {

constexpr int s_avatarSize = 160;
constexpr int s_maxIconSize = 512;

std::uint32_t ReadOpaqueColor(const Value& value) {
  const std::string text = value.Text();
  // Checked in full beforehand, because std::stoul would also accept signs, spaces and trailing
  // text. "#ff8000" becomes 0xffff8000.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    throw ContentError(value.At, "'{}' must be a colour \"#rrggbb\"", value.Key);
  }
  return 0xff000000 | static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

}  // namespace

std::string RenderAvatar(const Value& entry, Fonts& fonts) {
  entry.AllowOnly({"emoji", "background"});
  Image avatar(s_avatarSize, s_avatarSize, ReadOpaqueColor(entry.Get("background")));
  DrawCentered(fonts.RenderEmoji(entry.Get("emoji").Text(), entry.At), avatar);
  return EncodeJpeg(avatar);
}

std::string RenderIcon(const SourceFile& svg) {
  Image icon = RenderSvg(svg, s_maxIconSize).Picture;
  // The renderer's alpha is premultiplied, while PNG stores it straight.
  Unpremultiply(icon);
  return EncodePng(icon);
}

}  // namespace Bake
