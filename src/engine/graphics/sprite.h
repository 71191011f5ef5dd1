#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/fields.h"

namespace Engine {

class Texture;
struct Atlas;

// A picture in an atlas, or a whole texture. An empty one tests false and draws nothing.
class Sprite {
 public:
  struct Data;

  Sprite() = default;
  // "atlas/name". Throws DataError for an unknown one.
  [[nodiscard]] static Sprite Load(std::string_view id);
  [[nodiscard]] static Sprite FromTexture(std::shared_ptr<const Texture> texture);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Without the atlas.
  [[nodiscard]] const std::string& Name() const;
  // In canvas pixels.
  [[nodiscard]] Vec2 Size() const;
  // Its own size, placed around its pivot.
  [[nodiscard]] Rect Bounds() const;
  // The slicing borders: left and bottom in Min, right and top in Max.
  [[nodiscard]] Rect Border() const;
  // Min is the texture coordinate of the bottom left corner.
  [[nodiscard]] Rect UV() const;
  // Null while its atlas is not bound; the first call asks for it.
  [[nodiscard]] const Texture* GetTexture() const;

 private:
  explicit Sprite(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
  [[nodiscard]] const Data& Get() const;

  std::shared_ptr<const Data> _data;
};

using AtlasCallback = std::function<void(std::shared_ptr<const Atlas>)>;

// Raised with an atlas's name when a sprite of it is first drawn, unless it is in the main bundle.
// The listener binds the atlas by calling back, at once or later.
[[nodiscard]] Event<const std::string&, const AtlasCallback&>& OnAtlasRequested();

template <>
struct Codec<Sprite> {
  static void Read(const Value& value, Sprite& sprite, const ReadContext&);
};

}  // namespace Engine
