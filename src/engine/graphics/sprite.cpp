/*
 * Builds sprites from the main bundle's documents and finds the texture each is drawn from. Load
 * keeps what it has built in a catalog, so one id gives sprites that share their data and compare
 * equal. The sprites of an atlas also share a binding: it is filled from the main bundle when
 * first made, or later by a listener that GetTexture asks. Binding the atlas once therefore serves
 * all the sprites that hold it.
 */
#include "engine/graphics/sprite.h"

#include <array>
#include <map>

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/service.h"
#include "engine/graphics/texture.h"

namespace Engine {
namespace {

// Shared by the sprites of one atlas.
struct AtlasBinding {
  std::string Name;
  std::shared_ptr<const Atlas> Bound;
  bool Requested = false;
};

struct SpriteCatalog {
  // The transparent comparison lets Load search by string_view without building a string.
  std::map<std::string, Sprite, std::less<>> Sprites;
  std::map<std::string, std::shared_ptr<AtlasBinding>> Bindings;
  Event<const std::string&, const AtlasCallback&> OnAtlasRequested;

  std::shared_ptr<AtlasBinding> BindingOf(const std::string& name) {
    // A new name gets a null entry here, which is filled before returning.
    auto& binding = Bindings[name];
    if (binding) return binding;
    binding = std::make_shared<AtlasBinding>(name);
    for (const auto& atlas : MainBundle().Atlases()) {
      if (atlas->Name == name) binding->Bound = atlas;
    }
    return binding;
  }
};

std::array<float, 4> ReadFour(const Value& value) {
  const auto numbers = FromValue<std::vector<float>>(value);
  if (numbers.size() != 4) throw DataError("expected four numbers");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

struct Sprite::Data {
  std::string Name;
  Vec2 Size{0};
  Vec2 Pivot{0.5f};
  Rect Border;
  // The whole texture: v counts from the top, so the bottom left corner is (0, 1).
  Rect UV{{0, 1}, {1, 0}};
  std::shared_ptr<AtlasBinding> Binding;
  std::size_t Page = 0;
};

Sprite Sprite::Load(std::string_view id) {
  auto& catalog = Service<SpriteCatalog>();
  if (const auto known = catalog.Sprites.find(id); known != catalog.Sprites.end())
    return known->second;

  // "ui/icons/ok" splits into "ui" and "icons/ok". Without a slash, npos + 1 wraps to 0, so the
  // whole id serves as both atlas and name.
  const std::size_t slash = id.find('/');
  const std::string atlas(id.substr(0, slash)), name(id.substr(slash + 1));
  const auto sprites = MainBundle().Document("sprites", atlas);
  const Value* entry = sprites ? sprites->Find(name) : nullptr;
  if (!entry) throw DataError("unknown sprite '" + std::string(id) + "'");

  const auto [left, top, right, bottom] = ReadFour((*entry)["border"]);
  // The document lists the top left corner first: 0, 0, 0.5, 0.25 becomes Min (0, 0.25) and Max
  // (0.5, 0).
  const auto [u0, v0, u1, v1] = ReadFour((*entry)["uv"]);
  const Sprite sprite(std::make_shared<Data>(Data{
      .Name = name,
      .Size = FromValue<Vec2>((*entry)["size"]),
      .Pivot = FromValue<Vec2>((*entry)["pivot"]),
      .Border = {{left, bottom}, {right, top}},
      .UV = {{u0, v1}, {u1, v0}},
      .Binding = catalog.BindingOf(atlas),
      .Page = FromValue<std::size_t>((*entry)["page"]),
  }));
  catalog.Sprites.emplace(id, sprite);
  return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
  // Read before the pointer is moved away; the texture must not be null.
  const Vec2 size = texture->Size;
  auto atlas = std::make_shared<Atlas>(Atlas{.Pages = {std::move(texture)}});
  return Sprite(std::make_shared<Data>(
      Data{.Size = size, .Binding = std::make_shared<AtlasBinding>("", std::move(atlas))}));
}

const Sprite::Data& Sprite::Get() const {
  static const Data s_empty;
  return _data ? *_data : s_empty;
}

const std::string& Sprite::Name() const { return Get().Name; }
Vec2 Sprite::Size() const { return Get().Size; }
// A size of 200 by 100 with pivot (0.5, 0) spans (-100, 0) to (100, 100).
Rect Sprite::Bounds() const { return {-Get().Pivot * Size(), (1.f - Get().Pivot) * Size()}; }
Rect Sprite::Border() const { return Get().Border; }
Rect Sprite::UV() const { return Get().UV; }

const Texture* Sprite::GetTexture() const {
  if (!_data) return nullptr;
  const auto& binding = _data->Binding;
  if (!binding->Bound && !binding->Requested && OnAtlasRequested().HasListeners()) {
    // Set before raising, so the atlas is asked for once even if the answer comes much later.
    // Without listeners it stays false, and a later call can still ask.
    binding->Requested = true;
    // The callback holds the binding itself, so it may be called after this sprite is gone.
    OnAtlasRequested().Raise(binding->Name, [binding](std::shared_ptr<const Atlas> atlas) {
      binding->Bound = std::move(atlas);
    });
  }
  if (!binding->Bound || _data->Page >= binding->Bound->Pages.size()) return nullptr;
  return binding->Bound->Pages[_data->Page].get();
}

Event<const std::string&, const AtlasCallback&>& OnAtlasRequested() {
  return Service<SpriteCatalog>().OnAtlasRequested;
}

void Codec<Sprite>::Read(const Value& value, Sprite& sprite, const ReadContext&) {
  sprite = value.IsNull() ? Sprite() : Sprite::Load(value.AsText());
}

}  // namespace Engine
