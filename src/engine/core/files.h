#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Failures throw std::system_error, naming the path.
namespace Engine::Files {

[[nodiscard]] bool Exists(const std::string& path);
// Anything but a regular file of at most `maxBytes` is a failure.
[[nodiscard]] std::string Read(const std::string& path, std::size_t maxBytes = 256 << 20);
// Writes a temporary file, syncs it and renames it, so that `path` always holds either the old or
// the new bytes. Missing folders are made.
void Replace(const std::string& path, std::string_view bytes);

}  // namespace Engine::Files
