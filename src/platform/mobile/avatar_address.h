#pragma once

#include <optional>
#include <string>

namespace Platform::Mobile {

// A fallback picture's address for the backend. It leaves out the data folder's path, which means
// nothing on another device and may hold the user's name.
[[nodiscard]] std::string SharedFallbackAvatar();

// Where to load a backend profile's picture from. Nothing for anything but a plain web address or
// the name of a fallback picture.
[[nodiscard]] std::optional<std::string> ResolveAvatar(const std::optional<std::string>& stored);

}  // namespace Platform::Mobile
