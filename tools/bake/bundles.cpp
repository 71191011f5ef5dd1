/*
 * Sorts baked documents into bundles and writes each bundle as one CBOR file. The constructor
 * turns the descriptions into `_listings`, HomeOf picks a bundle from these, and whatever is not
 * listed goes to the main one. Everything must be added before Write, which first checks that the
 * listed items have arrived.
 */
#include "bake/bundles.h"

#include <array>

#include <nlohmann/json.hpp>

namespace Bake {
namespace {

constexpr const char* s_mainFile = "Main.bundle";
constexpr std::array s_sections{"scenes",  "templates", "clips", "skeletons", "config", "texts",
                                "sprites", "atlases",   "pages", "fonts",     "sounds"};

}  // namespace

std::string EncodeCbor(const Json& json) {
  std::string bytes;
  Json::to_cbor(json, bytes);
  return bytes;
}

Json BinaryJson(const std::string& bytes) {
  return Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

Bundles::Bundles(const Documents& descriptions) {
  // Each bundle starts with all the sections, empty or not, so Write can look up a listed section
  // with `at`.
  Sections empty;
  for (const char* section : s_sections) empty[section] = {};
  _files[s_mainFile] = empty;

  for (const auto& [name, description] : descriptions) {
    description.AllowOnly({"templates", "atlases"});
    const std::string file = "Bundles/" + name + ".bundle";
    _files[file] = empty;
    for (const Value& section : description.Members()) {
      for (const Value& item : section.Elements()) {
        const auto [first, added] = _listings.insert({{section.Key, item.Text()}, {file, item.At}});
        if (!added) {
          throw ContentError(item.At, "'{}' is already listed at {}", item.Text(),
                             first->second.At.ToString());
        }
      }
    }
  }
}

void Bundles::AddDocument(const std::string& section, const std::string& name,
                          const std::string& source, const Json& document) {
  HomeOf(section, name)[section][name] = {source, EncodeCbor(document)};
}

void Bundles::AddAtlas(const std::string& name, const std::string& source, const Json& atlas) {
  const Json& pages = atlas.at("pages");
  AddDocument("sprites", name, source, atlas.at("sprites"));
  // Only the page count goes here: an atlas "ui" of two pages stores 2, and its PNG bytes go under
  // "ui/0" and "ui/1". Pages ask for the home of their atlas and so land in the same bundle, while
  // sprites cannot be listed and stay in the main one.
  AddDocument("atlases", name, source, pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const auto& png = pages[page].get_binary();
    HomeOf("atlases", name)["pages"][fmt::format("{}/{}", name, page)] = {
        source, std::string(png.begin(), png.end())};
  }
}

void Bundles::Write(OutputFolder& data) const {
  // All listings are checked before the first file is written, so a missing item leaves the
  // earlier bundles as they were.
  for (const auto& [key, listing] : _listings) {
    const auto& [section, name] = key;
    if (!_files.at(listing.File).at(section).contains(name)) {
      throw ContentError(listing.At, "'{}' is not among the {}", name, section);
    }
  }
  for (const auto& [file, sections] : _files) {
    Json bundle = Json::object();
    for (const auto& [section, entries] : sections) {
      // Adding a key to an ordered object can move its members, so this reference must not outlive
      // its turn of the loop.
      Json& written = bundle[section] = Json::object();
      for (const auto& [name, entry] : entries) {
        written[name] = {{"source", entry.Source}, {"data", BinaryJson(entry.Data)}};
      }
    }
    data.Write(file, EncodeCbor(bundle));
  }
}

Bundles::Sections& Bundles::HomeOf(const std::string& section, const std::string& name) {
  const auto listing = _listings.find({section, name});
  return _files.at(listing == _listings.end() ? s_mainFile : listing->second.File);
}

}  // namespace Bake
