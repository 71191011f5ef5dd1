/*
 * Draws an SVG into a sprite with librsvg and cairo. RenderSvg parses the text, reads the sprite's
 * extra attributes from the root element, settles the size in texels and lets Draw fill the
 * picture. Problems with the source are thrown as content errors that carry its path.
 */
#include "bake/art/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>

namespace Bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

ContentError Describe(GError* error, const SourceFile& svg) {
  // The message is copied before the error that owns it is freed. Without "on line " in it, the
  // first line is blamed.
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  message.erase(message.find_last_not_of(" \n") + 1);
  constexpr std::string_view marker = "on line ";
  const std::size_t found = message.find(marker);
  const int line = found == message.npos ? 1 : std::atoi(&message[found + marker.size()]);
  return {{svg.Path, line}, "bad SVG: {}", message};
}

// librsvg does not give out attributes that it does not know.
template <std::size_t Count>
void ReadRootAttribute(const SourceFile& svg, const std::string& name,
                       std::array<double, Count>& numbers) {
  const std::string& text = svg.Text;
  const std::size_t root = text.find("<svg");
  const std::size_t start = text.find(name + "=", root);
  // A match behind the root tag belongs to another element. A missing attribute gives npos, which
  // also ends up here, so the caller's defaults stay.
  if (start >= text.find('>', root)) return;

  const std::size_t quote = start + name.size() + 1;
  // Searching for the character that opened the value allows both kinds of quotes.
  std::istringstream value(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
  for (double& number : numbers) value >> number;
  // Too few numbers fail the stream, and anything left over is read as the rest: "0.5 1 2" is
  // refused where two are expected.
  if (std::string rest; !value || value >> rest) {
    const auto line = std::ranges::count(std::string_view(text).substr(0, start), '\n') + 1;
    throw ContentError({svg.Path, static_cast<int>(line)}, "{} takes {} number(s)", name, Count);
  }
}

void Draw(RsvgHandle* handle, const SourceFile& svg, Sprite& sprite) {
  Image& picture = sprite.Picture;
  const auto [width, height] = sprite.Size;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.Texels.data()), CAIRO_FORMAT_ARGB32, picture.Width,
      picture.Height, picture.Width * 4);
  cairo_t* context = cairo_create(surface);
  // Each side was rounded to whole texels by itself, so each axis gets its own factor and the
  // drawing fills the picture exactly.
  cairo_scale(context, picture.Width / width, picture.Height / height);
  const RsvgRectangle viewport{0, 0, width, height};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle, context, &viewport, &error);
  // Released by hand before the throw. The surface draws straight into the sprite's texels, so
  // nothing has to be copied back.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!drawn) throw Describe(error, svg);
}

}  // namespace

Sprite RenderSvg(const SourceFile& svg, int maxTexels) {
  GError* error = nullptr;
  const Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.Text.data()),
                                                svg.Text.size(), &error),
                      g_object_unref);
  if (!handle) throw Describe(error, svg);

  Sprite sprite;
  // These are references: the size call below writes straight into the sprite.
  auto& [width, height] = sprite.Size;
  std::array resolution{1.0};
  ReadRootAttribute(svg, "data-resolution", resolution);
  ReadRootAttribute(svg, "data-pivot", sprite.Pivot);
  ReadRootAttribute(svg, "data-border", sprite.Border);
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) ||
      std::min({width, height, resolution[0]}) <= 0) {
    throw ContentError({svg.Path}, "width, height and resolution must be positive numbers");
  }

  // A drawing of 1000 x 500 at resolution 3 with a limit of 2040 gets the scale 2.04, thus 2040 x
  // 1020 texels. Its Size stays 1000 x 500.
  const double scale = std::min(resolution[0], maxTexels / std::max(width, height));
  const auto texels = [scale](double pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * scale)));
  };
  sprite.Picture = Image(texels(width), texels(height));
  Draw(handle.get(), svg, sprite);
  return sprite;
}

}  // namespace Bake
