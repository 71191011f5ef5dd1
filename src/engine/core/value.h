#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Data that cannot be parsed, or that does not have the expected shape.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON-like tree. Maps keep the order in which their entries were added.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;

  Value();
  Value(std::nullptr_t);
  template <std::same_as<bool> T>
  Value(T flag) : Value(Flag{flag}) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T integer) : Value(Integer{static_cast<std::int64_t>(integer)}) {}
  // Kept as the shortest decimal that reads back to the same float.
  Value(float number);
  Value(double number);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(List items);
  Value(Map entries);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  [[nodiscard]] bool IsNull() const;
  [[nodiscard]] bool IsBool() const;
  [[nodiscard]] bool IsInteger() const;
  [[nodiscard]] bool IsFloat() const;
  [[nodiscard]] bool IsNumber() const { return IsInteger() || IsFloat(); }
  [[nodiscard]] bool IsText() const;
  [[nodiscard]] bool IsList() const;
  [[nodiscard]] bool IsMap() const;

  // These throw DataError for a value of another kind.
  [[nodiscard]] bool AsBool() const;
  [[nodiscard]] std::int64_t AsInteger() const;
  [[nodiscard]] double AsNumber() const;
  [[nodiscard]] const std::string& AsText() const;
  [[nodiscard]] const List& AsList() const;
  [[nodiscard]] const Map& AsMap() const;

  // Null when this is not a map or lacks the key, so that lookups can be chained.
  [[nodiscard]] const Value* Find(std::string_view key) const;
  const Value& operator[](std::string_view key) const;
  [[nodiscard]] std::string TextOr(std::string_view fallback) const;

  // Adds or replaces an entry. A null value becomes a map first.
  Value& Set(std::string_view key, Value value);

  bool operator==(const Value& other) const;

 private:
  struct Flag {
    bool Set;
  };
  struct Integer {
    std::int64_t Number;
  };
  explicit Value(Flag flag);
  explicit Value(Integer integer);
  template <class T>
  const T& As(std::string_view expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _data;
};

// Both throw DataError, also for nesting deeper than any real document's. Byte strings read as
// texts.
[[nodiscard]] Value ParseJson(std::string_view text);
[[nodiscard]] Value ParseCbor(std::string_view bytes);
// Compact. Invalid UTF-8 is replaced and a non-finite number is written as null.
[[nodiscard]] std::string ToJson(const Value& value);

}  // namespace Engine
