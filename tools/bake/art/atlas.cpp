/*
 * Turns an art folder into texture pages and a table that tells where each sprite lies on them.
 * ReadRecipes gathers the SVG files and list entries into recipes and rejects bad input before
 * anything is drawn. Render then draws them in parallel, packs the pictures, copies them to pages
 * and encodes those. RenderAtlas puts the cache in front of Render, with the recipes' contents as
 * the key.
 */
#include "bake/art/atlas.h"

#include <nlohmann/json.hpp>

#include "bake/art/packing.h"
#include "bake/art/svg.h"
#include "bake/bundles.h"
#include "bake/parallel.h"
#include "bake/parameters.h"

namespace Bake {
namespace {

constexpr int s_pageSize = 2048;
// Kept on all four sides of a picture and filled with its repeated edge, so neighbours on a page
// stand at least 8 texels apart.
constexpr int s_margin = 4;

// Either an SVG with its parameters filled in, or the list entry of an emoji.
struct Recipe {
  std::string Name;
  Place At;
  SourceFile Svg;
  Value Emoji;
};

Recipe ReadListEntry(const Value& entry, const std::map<std::string, SourceFile>& svgs,
                     const ContentFolder& content) {
  if (entry.Find("emoji")) {
    entry.AllowOnly({"emoji", "size"});
    return {.Name = entry.Key, .At = entry.At, .Emoji = entry};
  }
  entry.AllowOnly({"svg", "with"});
  const std::string source = entry.Get("svg").Text();
  // The folder's own files win; any other name is a path below art/, which lets folders share an
  // SVG.
  const auto svg = svgs.contains(source) ? svgs.at(source) : content.File("art/" + source + ".svg");
  if (!svg) throw ContentError(entry.At, "unknown SVG '{}'", source);
  const Value* arguments = entry.Find("with");
  try {
    const std::string text = FillText(svg->Text, arguments ? *arguments : Value{}, {svg->Path});
    return {entry.Key, entry.At, {svg->Path, text}};
  } catch (const ContentError& error) {
    // Thrown again with the place of the list entry, since the arguments stand there; the message
    // of the inner error is kept.
    throw ContentError(entry.At, "{}", error.what());
  }
}

std::vector<Recipe> ReadRecipes(const ContentFolder& content, const std::string& folder) {
  std::vector<Recipe> recipes;
  const auto svgs = content.Files(folder, ".svg");
  for (const auto& [name, svg] : svgs) {
    // A leading underscore marks an SVG that is no sprite by itself but can still be named by list
    // entries.
    if (!name.starts_with('_')) recipes.push_back({name, {svg.Path}, svg});
  }
  for (const auto& [name, list] : content.Parse(folder)) {
    for (const Value& entry : list.Members())
      recipes.push_back(ReadListEntry(entry, svgs, content));
  }

  // Names must be unique across the SVG files and all lists together, because they are the keys of
  // the sprite table.
  std::map<std::string, Place> seen;
  for (const Recipe& recipe : recipes) {
    if (const auto [first, added] = seen.emplace(recipe.Name, recipe.At); !added) {
      throw ContentError(recipe.At, "duplicate sprite '{}', also {}", recipe.Name,
                         first->second.ToString());
    }
  }
  return recipes;
}

Sprite RenderEmojiSprite(const Value& entry, Fonts& fonts) {
  Sprite sprite{fonts.RenderEmoji(entry.Get("emoji").Text(), entry.At)};
  const Value* size = entry.Find("size");
  if (size && size->Items.size() == 2) {
    sprite.Size = {size->Items[0].Number(), size->Items[1].Number()};
  } else {
    // A single number is the width, and the height follows the picture: size 68 gives 68 x 64 for
    // a picture of 136 x 128.
    const double width = entry.NumberOr("size", sprite.Picture.Width);
    sprite.Size = {width, width * sprite.Picture.Height / sprite.Picture.Width};
  }
  return sprite;
}

Sprite RenderSprite(const Recipe& recipe, Fonts& fonts) {
  // The limit is 2048 - 2 * 4 = 2040 texels, so that a picture with its margins still fits on a
  // page, as Pack requires.
  Sprite sprite = recipe.Emoji.IsNull() ? RenderSvg(recipe.Svg, s_pageSize - 2 * s_margin)
                                        : RenderEmojiSprite(recipe.Emoji, fonts);
  // Must come before the bleeding, which would otherwise spread colours darkened by their alpha.
  Unpremultiply(sprite.Picture);
  BleedColors(sprite.Picture);
  return sprite;
}

Json Render(const std::vector<Recipe>& recipes, Fonts& fonts) {
  std::vector<Sprite> sprites(recipes.size());
  // Each call writes only its own element, so the vector needs no lock and keeps the order of the
  // recipes. RenderAtlas may itself run inside a ParallelFor, so these calls nest.
  ParallelFor(recipes.size(), [&](std::size_t i) { sprites[i] = RenderSprite(recipes[i], fonts); });

  std::vector<Extent> boxes;
  for (const Sprite& sprite : sprites) {
    boxes.push_back({sprite.Picture.Width + 2 * s_margin, sprite.Picture.Height + 2 * s_margin});
  }
  const Packing packing = Pack(boxes, s_pageSize);
  std::vector<Image> pages;
  for (const auto [width, height] : packing.Pages) pages.emplace_back(width, height);

  Json table = Json::object();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto& [picture, size, pivot, border] = sprites[i];
    const Spot spot = packing.Spots[i];
    const int left = spot.X + s_margin;
    const int top = spot.Y + s_margin;
    CopyExtruded(picture, pages[spot.Page], left, top, s_margin);
    // Pack trims pages to their contents, so the divisor is the real page size, not 2048. A
    // picture 100 wide at spot 0 of a page 108 wide spans 4/108 to 104/108.
    const double width = pages[spot.Page].Width;
    const double height = pages[spot.Page].Height;
    const std::array uv{left / width, top / height, (left + picture.Width) / width,
                        (top + picture.Height) / height};
    table[recipes[i].Name] = {
        {"page", spot.Page}, {"size", size}, {"uv", uv}, {"pivot", pivot}, {"border", border}};
  }

  std::vector<Json> files(pages.size());
  ParallelFor(pages.size(), [&](std::size_t i) { files[i] = BinaryJson(EncodePng(pages[i])); });
  return {{"sprites", table}, {"pages", files}};
}

}  // namespace

Json RenderAtlas(const std::string& name, const ContentFolder& content, Fonts& fonts,
                 Cache& cache) {
  const std::vector<Recipe> recipes = ReadRecipes(content, "art/" + name);
  Json inputs = Json::array();
  for (const Recipe& recipe : recipes) {
    // The SVG text already has its parameters filled in, so a changed argument changes the key
    // too. Places are left out, as they matter only to error messages.
    inputs.push_back({recipe.Name, recipe.Svg.Text, recipe.Emoji.ToJson()});
  }
  return Json::from_cbor(cache.Get("atlas-" + name, EncodeCbor(inputs),
                                   [&] { return EncodeCbor(Render(recipes, fonts)); }));
}

}  // namespace Bake
