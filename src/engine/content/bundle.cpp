/*
 * Splits a CBOR file into sections of named entries, each holding bytes that are themselves CBOR
 * or, for atlas pages, image data. FromBytes must fill the sections before TakeAtlases moves the
 * pages out of them. Other entries stay encoded until Document first asks for them.
 */
#include "engine/content/bundle.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/graphics/texture.h"
#include "engine/scene/prefab.h"

namespace Engine {

std::shared_ptr<Bundle> Bundle::FromFile(const std::string& path) {
  try {
    return FromBytes(Files::Read(path));
  } catch (const DataError& error) {
    // Adds the path to format errors; a std::system_error from reading the file passes through
    // unchanged.
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string_view bytes) {
  auto bundle = std::make_shared<Bundle>();
  const Value file = ParseCbor(bytes);
  for (const auto& [section, entries] : file.AsMap()) {
    for (const auto& [name, entry] : entries.AsMap()) {
      bundle->_sections[section][name] = {entry["source"].TextOr(name), entry["data"].AsText()};
    }
  }
  bundle->TakeAtlases();
  return bundle;
}

void Bundle::TakeAtlases() {
  for (const std::string& name : Names("atlases")) {
    Atlas atlas{name};
    for (std::int64_t page = 0; page < Document("atlases", name)->AsInteger(); ++page) {
      // An atlas's document is its page count: with 2, the atlas "ui" takes "ui/0" and "ui/1".
      // Extracting the entry lets its bytes move into the texture, so the bundle keeps no second
      // copy.
      auto entry = _sections["pages"].extract(fmt::format("{}/{}", name, page));
      if (!entry) throw DataError("a page of the atlas '" + name + "' is missing");
      atlas.Pages.push_back(std::make_shared<Texture>(std::move(entry.mapped().Bytes), Vec2(0)));
    }
    _atlases.push_back(std::make_shared<Atlas>(std::move(atlas)));
  }
}

std::vector<std::string> Bundle::Names(std::string_view section) const {
  std::vector<std::string> names;
  if (const auto found = _sections.find(section); found != _sections.end()) {
    for (const auto& [name, entry] : found->second) names.push_back(name);
  }
  return names;
}

const Bundle::Entry* Bundle::FindEntry(std::string_view section, std::string_view name) const {
  const auto entries = _sections.find(section);
  if (entries == _sections.end()) return nullptr;
  const auto entry = entries->second.find(name);
  return entry == entries->second.end() ? nullptr : &entry->second;
}

std::shared_ptr<const Value> Bundle::Document(std::string_view section,
                                              std::string_view name) const {
  const Entry* entry = FindEntry(section, name);
  if (!entry) return nullptr;
  // Decoding once keeps the pointer the same for every later call, which the asset cache uses as
  // its key. Damaged bytes throw here, on first use, and leave Decoded null.
  if (!entry->Decoded) entry->Decoded = std::make_shared<const Value>(ParseCbor(entry->Bytes));
  return entry->Decoded;
}

std::string Bundle::Source(std::string_view section, std::string_view name) const {
  const Entry* entry = FindEntry(section, name);
  return entry ? entry->Source : std::string(name);
}

Prefab Bundle::FindPrefab(std::string_view name) const {
  return Prefab(Document("templates", name));
}

}  // namespace Engine
