/*
 * Reads, changes and merges the values of a document tree and writes them as JSON. List and Map
 * are only tags in Data, while their contents lie in Items, so the two must be changed together.
 * The typed readers build their errors with Expected, and the lookups go through Members, which
 * makes them fail on anything but a map or null.
 */
#include "bake/value.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Bake {
namespace {

ContentError Expected(const Value& value, std::string_view what) {
  if (value.Key.empty()) return {value.At, "expected {}", what};
  return {value.At, "'{}' must be {}", value.Key, what};
}

}  // namespace

std::string Value::Text() const {
  if (Is<std::string>()) return std::get<std::string>(Data);
  // Numbers and flags are given as JSON writes them, so an unquoted 12 reads as "12".
  if (IsNull() || Is<List>() || Is<Map>()) throw Expected(*this, "a text");
  return ToJson().dump();
}

double Value::Number() const {
  if (Is<std::int64_t>()) return static_cast<double>(std::get<std::int64_t>(Data));
  if (!Is<double>()) throw Expected(*this, "a number");
  return std::get<double>(Data);
}

bool Value::Flag() const {
  if (!Is<bool>()) throw Expected(*this, "true or false");
  return std::get<bool>(Data);
}

std::span<const Value> Value::Elements() const {
  if (!Is<List>() && !IsNull()) throw Expected(*this, "a list");
  return Items;
}

std::span<const Value> Value::Members() const {
  if (!Is<Map>() && !IsNull()) throw Expected(*this, "a map");
  return Items;
}

// The pointer leads into Items, so a later Put or Remove may leave it dangling.
const Value* Value::Find(std::string_view key) const {
  const auto members = Members();
  const auto found = std::ranges::find(members, key, &Value::Key);
  return found == members.end() ? nullptr : &*found;
}

Value* Value::Find(std::string_view key) {
  return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::Get(std::string_view key) const {
  if (const Value* member = Find(key)) return *member;
  throw ContentError(At, "'{}' is missing", key);
}

double Value::NumberOr(std::string_view key, double fallback) const {
  const Value* member = Find(key);
  return member ? member->Number() : fallback;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Value& member : Members()) {
    if (std::ranges::find(keys, member.Key) == keys.end()) {
      throw ContentError(member.At, "unknown key '{}'", member.Key);
    }
  }
}

void Value::Put(Value member) {
  if (Value* existing = Find(member.Key)) {
    *existing = std::move(member);
  } else {
    Items.push_back(std::move(member));
  }
}

void Value::Remove(std::string_view key) {
  std::erase_if(Items, [key](const Value& member) { return member.Key == key; });
}

void Value::Merge(const Value& over) {
  // Merging {b: {d: 3}} into {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. Lists are replaced
  // whole, and a null member is stored as null rather than removing the old one.
  if (!Is<Map>() || !over.Is<Map>()) {
    *this = over;
    return;
  }
  // The place follows the latest change, so a later error about this map points at the override.
  At = over.At;
  for (const Value& member : over.Items) {
    if (Value* existing = Find(member.Key)) {
      existing->Merge(member);
    } else {
      Items.push_back(member);
    }
  }
}

// Places and the parameter mark are left out; only keys and data reach the JSON.
Json Value::ToJson() const {
  return std::visit(
      [this]<typename T>(const T& data) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, List>) {
          Json list = Json::array();
          for (const Value& item : Items) list.push_back(item.ToJson());
          return list;
        } else if constexpr (std::is_same_v<T, Map>) {
          Json map = Json::object();
          for (const Value& member : Items) map[member.Key] = member.ToJson();
          return map;
        } else {
          return data;
        }
      },
      Data);
}

}  // namespace Bake
