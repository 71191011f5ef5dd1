#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/value.h"

// Lists fields under their own names, inside a type's one description:
//
//   void Describe(Fields& fields) { VX_FIELDS(fields, Rows, Cols, _label); }
#define VX_FIELDS(fields, ...) (fields).Each(#__VA_ARGS__, __VA_ARGS__)

namespace Engine {

class Node;

struct ReadContext {
  // Content may hold no unknown field; a stored file may.
  bool Strict = false;
  // Where references to nodes are looked up from, and how far up.
  Node* Origin = nullptr;
  Node* Root = nullptr;
};

// How a T is read from a Value and, if it can be stored, written to one. It is specialised for
// numbers, texts, named enumerations, durations, vectors, colours, lists, optionals, types with a
// Describe, and beside their types for node references, sprites, templates and assets.
template <class T>
struct Codec;

// Visits the fields of a described type, either to read them or to write them.
class Fields {
 public:
  Fields() = default;
  Fields(const Value& source, const ReadContext& context);

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (!_source) {
      if constexpr (requires { Codec<T>::Write(field); })
        _written.Set(name, Codec<T>::Write(field));
    } else if (const Value* value = Take(name)) {
      try {
        Codec<T>::Read(*value, field, _context);
      } catch (const DataError& error) {
        Rethrow(name, error);
      }
    }
  }

  template <class... T>
  void Each(std::string_view names, T&... fields) {
    ((*this)(Detail::TakeName(names), fields), ...);
  }

  // Throws if strict reading has left a key that no field took.
  void CheckAllTaken() const;
  [[nodiscard]] Value TakeWritten() { return std::move(_written); }

 private:
  const Value* Take(std::string_view name);
  [[noreturn]] static void Rethrow(std::string_view name, const DataError& error);

  const Value* _source = nullptr;
  ReadContext _context;
  std::vector<const Value*> _taken;
  Value _written = Value::Map{};
};

template <class T>
[[nodiscard]] Value ToValue(const T& object) {
  return Codec<T>::Write(object);
}

// Fields that `value` lacks keep their defaults. Throws DataError for a wrong type or range.
template <class T>
[[nodiscard]] T FromValue(const Value& value, const ReadContext& context = {}) {
  T object{};
  Codec<T>::Read(value, object, context);
  return object;
}

template <class T>
  requires requires(T& object, Fields& fields) { object.Describe(fields); }
struct Codec<T> {
  static void Read(const Value& value, T& object, const ReadContext& context) {
    Fields fields(value, context);
    object.Describe(fields);
    fields.CheckAllTaken();
  }
  static Value Write(const T& object) {
    Fields fields;
    const_cast<T&>(object).Describe(fields);  // Writing changes nothing.
    return fields.TakeWritten();
  }
};

template <std::integral T>
struct Codec<T> {
  static void Read(const Value& value, T& number, const ReadContext&) {
    if (!std::in_range<T>(value.AsInteger())) throw DataError("the number is out of range");
    number = static_cast<T>(value.AsInteger());
  }
  static Value Write(T number) { return number; }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Value& value, T& member, const ReadContext&) {
    const auto found = EnumFromName<T>(value.AsText());
    if (!found) throw DataError("unknown choice '" + value.AsText() + "'");
    member = *found;
  }
  static Value Write(T member) { return EnumName(member); }
};

// A plain number in the duration's own unit.
template <class Rep, class Period>
struct Codec<std::chrono::duration<Rep, Period>> {
  using Duration = std::chrono::duration<Rep, Period>;
  static void Read(const Value& value, Duration& duration, const ReadContext&) {
    duration = Duration(FromValue<Rep>(value));
  }
  static Value Write(Duration duration) { return duration.count(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& items, const ReadContext& context) {
    items.clear();
    for (const Value& item : value.AsList()) items.push_back(FromValue<T>(item, context));
  }
  static Value Write(const std::vector<T>& items)
    requires requires(const T& item) { Codec<T>::Write(item); }
  {
    Value::List list;
    for (const T& item : items) list.push_back(ToValue(item));
    return list;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& item, const ReadContext& context) {
    item.reset();
    if (!value.IsNull()) item = FromValue<T>(value, context);
  }
  static Value Write(const std::optional<T>& item)
    requires requires(const T& inner) { Codec<T>::Write(inner); }
  {
    return item ? ToValue(*item) : Value();
  }
};

#define VX_DECLARE_CODEC(Type)                                           \
  template <>                                                            \
  struct Codec<Type> {                                                   \
    static void Read(const Value& value, Type& out, const ReadContext&); \
    static Value Write(const Type& in);                                  \
  }

VX_DECLARE_CODEC(bool);
VX_DECLARE_CODEC(float);
VX_DECLARE_CODEC(double);
VX_DECLARE_CODEC(std::string);
VX_DECLARE_CODEC(Vec2);   // [x, y], or one number for both
VX_DECLARE_CODEC(Color);  // "#rrggbb" or "#rrggbbaa"
VX_DECLARE_CODEC(Value);

#undef VX_DECLARE_CODEC

}  // namespace Engine
