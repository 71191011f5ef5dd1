#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Services::AdjustTracking {

// Unescapes the link, takes the one that it carries as "adj_deep_link", if any, and drops the
// query.
[[nodiscard]] std::string NormalizeDeepLink(std::string_view link);

// "Theme2" for "vexmoor://Theme2".
[[nodiscard]] std::optional<std::string> ThemeOfDeepLink(std::string_view link);

}  // namespace Services::AdjustTracking
