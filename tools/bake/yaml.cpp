/*
 * Reads YAML text into a Value tree that keeps the line of each part. Read walks the yaml-cpp
 * nodes and calls itself, through ReadMembers for maps, where merge keys are resolved by Inherit.
 * Exceptions from yaml-cpp are turned into ContentError, so faulty text is reported in one way.
 */
#include "bake/yaml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include <yaml-cpp/yaml.h>

namespace Bake {
namespace {

// Only an alias inside its own anchor gets this deep.
constexpr int s_maxDepth = 100;

// from_chars takes no plus sign, so it is cut off first. The whole text must be a finite number:
// 12px, inf and nan stay texts.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

decltype(Value::Data) ReadScalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // yaml-cpp tags a plain scalar "?" and a quoted one "!", so a 12 in quotes stays a text.
  const bool unquoted = node.Tag() == "?";
  if (!unquoted) return text;
  if (text == "true" || text == "false") return text == "true";
  // An integer too large for 64 bits fails here and is read as a double instead.
  if (const auto integer = ParseNumber<std::int64_t>(text)) return *integer;
  if (const auto real = ParseNumber<double>(text)) return *real;
  return text;
}

void Inherit(Value& map, const Value& source) {
  if (source.Is<Value::List>()) {
    for (const Value& item : source.Items) Inherit(map, item);
    return;
  }
  for (const Value& member : source.Members()) {
    // Keys already there win: those written above the merge key, and those of earlier maps in a
    // list.
    if (!map.Find(member.Key)) map.Put(member);
  }
}

Value Read(const YAML::Node& node, const std::string& file, int depth);

Place PlaceOf(const YAML::Mark& mark, const std::string& file) {
  return {file, std::max(mark.line + 1, 1)};
}

void ReadMembers(Value& map, const YAML::Node& node, int depth) {
  // Holds only written keys, so one that came from a merge can be replaced without counting as a
  // duplicate.
  std::set<std::string> written;
  for (const auto& entry : node) {
    const Place at = PlaceOf(entry.first.Mark(), map.At.File);
    if (!entry.first.IsScalar()) throw ContentError(at, "a key must be a text");
    Value member = Read(entry.second, at.File, depth + 1);
    member.Key = entry.first.Scalar();
    member.At = at;
    if (member.Key == "<<") {
      Inherit(map, member);
    } else if (written.insert(member.Key).second) {
      map.Put(std::move(member));
    } else {
      throw ContentError(at, "duplicate key '{}'", member.Key);
    }
  }
}

Value Read(const YAML::Node& node, const std::string& file, int depth) {
  Value value{.At = PlaceOf(node.Mark(), file)};
  if (depth > s_maxDepth) throw ContentError(value.At, "an anchor contains itself");
  // A null node matches no branch and keeps the empty Data.
  if (node.IsScalar()) {
    value.Data = ReadScalar(node);
  } else if (node.IsSequence()) {
    value.Data = Value::List{};
    for (const auto& item : node) value.Items.push_back(Read(item, file, depth + 1));
  } else if (node.IsMap()) {
    value.Data = Value::Map{};
    ReadMembers(value, node, depth);
  }
  return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& file) {
  try {
    return Read(YAML::Load(text), file, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(PlaceOf(error.mark, file), "{}", error.msg);
  }
}

}  // namespace Bake
