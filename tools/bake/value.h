#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/error.h"
#include "bake/json.h"

namespace Bake {

// A part of a document that remembers where it was written. The typed readers throw a ContentError
// for that place when the value is of another type.
struct Value {
  struct List {};
  struct Map {};

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> Data;
  Place At;
  std::string Key;           // of a member of a map
  std::vector<Value> Items;  // of a list or map, in written order
  bool FromParameter = false;

  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(Data);
  }
  bool IsNull() const { return Is<std::monostate>(); }

  std::string Text() const;
  double Number() const;
  bool Flag() const;
  // Null reads as an empty list or map.
  std::span<const Value> Elements() const;
  std::span<const Value> Members() const;

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  const Value& Get(std::string_view key) const;
  double NumberOr(std::string_view key, double fallback) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Replaces the member of the same key where it stands, or appends.
  void Put(Value member);
  void Remove(std::string_view key);
  // Maps merge member by member; anything else replaces.
  void Merge(const Value& over);

  Json ToJson() const;
};

}  // namespace Bake
