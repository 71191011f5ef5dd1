#pragma once

#include <map>
#include <string>

#include "bake/content_folder.h"
#include "bake/files.h"
#include "bake/json.h"

namespace Bake {

std::string EncodeCbor(const Json& json);
Json BinaryJson(const std::string& bytes);

// The main bundle and those described under bundles/, while they are being filled.
class Bundles {
 public:
  explicit Bundles(const Documents& descriptions);

  void AddDocument(const std::string& section, const std::string& name, const std::string& source,
                   const Json& document);
  // Takes what RenderAtlas made.
  void AddAtlas(const std::string& name, const std::string& source, const Json& atlas);
  // Fails if a description lists something that was never added.
  void Write(OutputFolder& data) const;

 private:
  struct Entry {
    std::string Source;
    std::string Data;
  };
  struct Listing {
    std::string File;
    Place At;
  };
  using Sections = std::map<std::string, std::map<std::string, Entry>>;

  Sections& HomeOf(const std::string& section, const std::string& name);

  std::map<std::string, Sections> _files;
  std::map<std::pair<std::string, std::string>, Listing> _listings;  // by section and name
};

}  // namespace Bake
