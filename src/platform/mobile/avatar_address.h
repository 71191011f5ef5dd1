#pragma once

#include <optional>
#include <string>

namespace Platform::Mobile {

// Where to load a backend profile's picture from. Anything but a plain web address or the path of a
// fallback picture, which is then taken from this device's data folder, gives one of those at
// random.
[[nodiscard]] std::string ResolveAvatar(const std::optional<std::string>& stored);

}  // namespace Platform::Mobile
