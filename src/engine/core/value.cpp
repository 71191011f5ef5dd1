#include "engine/core/value.h"

#include <charconv>

namespace Engine {
namespace {

double ShortestDecimal(float number) {
  char digits[32];
  double result = number;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, result);
  return result;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Flag flag) : _data(flag.Set) {}
Value::Value(Integer integer) : _data(integer.Number) {}
Value::Value(float number) : _data(ShortestDecimal(number)) {}
Value::Value(double number) : _data(number) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(List items) : _data(std::move(items)) {}
Value::Value(Map entries) : _data(std::move(entries)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNull() const { return std::holds_alternative<std::monostate>(_data); }
bool Value::IsBool() const { return std::holds_alternative<bool>(_data); }
bool Value::IsInteger() const { return std::holds_alternative<std::int64_t>(_data); }
bool Value::IsFloat() const { return std::holds_alternative<double>(_data); }
bool Value::IsText() const { return std::holds_alternative<std::string>(_data); }
bool Value::IsList() const { return std::holds_alternative<List>(_data); }
bool Value::IsMap() const { return std::holds_alternative<Map>(_data); }

template <class T>
const T& Value::As(std::string_view expected) const {
  if (const T* held = std::get_if<T>(&_data)) return *held;
  throw DataError("expected " + std::string(expected));
}

bool Value::AsBool() const { return As<bool>("true or false"); }
std::int64_t Value::AsInteger() const { return As<std::int64_t>("a whole number"); }
const std::string& Value::AsText() const { return As<std::string>("a text"); }
const Value::List& Value::AsList() const { return As<List>("a list"); }
const Value::Map& Value::AsMap() const { return As<Map>("a map"); }

double Value::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const Value* Value::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const auto& [name, value] : AsMap()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value s_null;
  const Value* found = Find(key);
  return found ? *found : s_null;
}

std::string Value::TextOr(std::string_view fallback) const {
  return IsText() ? AsText() : std::string(fallback);
}

Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) _data = Map{};
  if (!IsMap()) throw DataError("expected a map");
  Map& entries = std::get<Map>(_data);
  for (auto& [name, held] : entries) {
    if (name != key) continue;
    held = std::move(value);
    return *this;
  }
  entries.emplace_back(key, std::move(value));
  return *this;
}

bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace Engine
