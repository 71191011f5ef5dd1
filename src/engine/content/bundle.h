#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace Engine {

class Prefab;
struct Atlas;

// A baked file of documents and atlases. What has been taken from it outlives it.
class Bundle {
 public:
  // Throws std::system_error for a file that cannot be read and DataError for a damaged one.
  [[nodiscard]] static std::shared_ptr<Bundle> FromFile(const std::string& path);
  [[nodiscard]] static std::shared_ptr<Bundle> FromBytes(std::string_view bytes);

  [[nodiscard]] std::vector<std::string> Names(std::string_view section) const;
  // Null when there is none.
  [[nodiscard]] std::shared_ptr<const Value> Document(std::string_view section,
                                                      std::string_view name) const;
  // The content file that a document was baked from.
  [[nodiscard]] std::string Source(std::string_view section, std::string_view name) const;

  // Empty when there is none.
  [[nodiscard]] Prefab FindPrefab(std::string_view name) const;
  [[nodiscard]] const std::vector<std::shared_ptr<const Atlas>>& Atlases() const {
    return _atlases;
  }

 private:
  struct Entry {
    std::string Source;
    std::string Bytes;
    mutable std::shared_ptr<const Value> Decoded;
  };
  using Section = std::map<std::string, Entry, std::less<>>;

  [[nodiscard]] const Entry* FindEntry(std::string_view section, std::string_view name) const;
  void TakeAtlases();

  std::map<std::string, Section, std::less<>> _sections;
  std::vector<std::shared_ptr<const Atlas>> _atlases;
};

}  // namespace Engine
