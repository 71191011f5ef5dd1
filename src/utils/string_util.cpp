/*
 * Makes changed copies of texts byte by byte, without consulting the locale.
 */
#include "utils/string_util.h"

#include <string_view>

namespace Quillbay::Utils::StringUtil {

constexpr char s_caseDistance = 'a' - 'A';

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'A' && letter <= 'Z') letter += s_caseDistance;
  }
  return result;
}

std::string UpperFirst(std::string_view text) {
  std::string result(text);
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] -= s_caseDistance;
  return result;
}

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view replacement) {
  if (marker.empty()) return text;
  // The search goes on after the inserted text, so a replacement that contains the marker cannot
  // loop: with a replaced by aa, aba becomes aabaa.
  for (auto at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + replacement.size()))
    text.replace(at, marker.size(), replacement);
  return text;
}

}  // namespace Quillbay::Utils::StringUtil
