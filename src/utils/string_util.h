#pragma once

#include <string>
#include <string_view>

// These touch ASCII letters only, so they suit ids and keys in any locale.
namespace Quillbay::Utils::StringUtil {

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string UpperFirst(std::string_view text);
// An empty marker matches nothing.
[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view marker,
                                     std::string_view replacement);

}  // namespace Quillbay::Utils::StringUtil
