#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/fields.h"

namespace Engine {

class Bundle;

// A shared, read-only document of the main bundle: a configuration asset, unless T names another
// `s_section`. As a field it holds the asset's name, or the asset written in place.
template <class T>
using Asset = std::shared_ptr<const T>;

[[nodiscard]] const Bundle& MainBundle();

namespace Detail {
using AssetReader = std::shared_ptr<const void> (*)(const Value&);
[[nodiscard]] std::shared_ptr<const void> LoadAsset(std::string_view section, std::string_view name,
                                                    AssetReader read);
}  // namespace Detail

// The same name always gives the same object. Throws DataError for an unknown or faulty asset.
template <class T>
[[nodiscard]] Asset<T> LoadAsset(std::string_view name) {
  std::string_view section = "config";
  if constexpr (requires { T::s_section; }) section = T::s_section;
  return std::static_pointer_cast<const T>(
      Detail::LoadAsset(section, name, [](const Value& value) -> std::shared_ptr<const void> {
        return std::make_shared<const T>(FromValue<T>(value, {.Strict = true}));
      }));
}

template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, Asset<T>& asset, const ReadContext& context) {
    if (value.IsNull()) {
      asset = nullptr;
    } else if (value.IsText()) {
      asset = LoadAsset<T>(value.AsText());
    } else {
      asset = std::make_shared<const T>(FromValue<T>(value, context));
    }
  }
};

}  // namespace Engine
