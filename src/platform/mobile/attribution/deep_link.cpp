/*
 * Decodes link text by hand and cuts a deep link down to a target for the log, or to the theme it
 * names. DecodeQueryText adds the plus rule of query strings to the percent decoding of Unescape.
 * A broken escape raises no error and stays as text.
 */
#include "platform/mobile/attribution/deep_link.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace Services::AdjustTracking {
namespace {

// The byte of a percent sequence at the start of the text.
std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  // Both digits must be used up: %41 gives the letter A, while %4G stops at the G and is refused.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

std::string Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto byte = EscapedByte(text);
    // A percent sign that starts no valid sequence is kept, so "100%" comes through unchanged.
    plain += byte.value_or(text.front());
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

std::string DecodeQueryText(std::string_view encoded) {
  std::string text(encoded);
  // Has to come before the unescaping, or the real plus in "a%2Bb" would turn into a space too.
  std::ranges::replace(text, '+', ' ');
  return Unescape(text);
}

std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  if (query.starts_with('?')) query.remove_prefix(1);
  for (const auto piece : std::views::split(query, '&')) {
    const std::string_view pair(piece.begin(), piece.end());
    const auto equals = pair.find('=');
    if (equals != pair.npos && DecodeQueryText(pair.substr(0, equals)) == name)
      return DecodeQueryText(pair.substr(equals + 1));
  }
  return std::nullopt;
}

std::string WithoutQuery(std::string_view link) {
  return std::string(link.substr(0, link.find('?')));
}

}  // namespace

std::string NormalizeDeepLink(std::string_view link) {
  const std::string plain = Unescape(link);
  std::string target = WithoutQuery(QueryValue(plain, "adj_deep_link").value_or(plain));
  // Anyone can make a link, and this one is going to be logged.
  std::erase_if(target, [](unsigned char c) { return c < ' '; });
  return target;
}

std::optional<std::string> ThemeOfDeepLink(std::string_view link) {
  constexpr std::string_view separator = "://";
  if (link.find("://Theme") == link.npos) return std::nullopt;
  return WithoutQuery(link.substr(link.find(separator) + separator.size()));
}

}  // namespace Services::AdjustTracking
