/*
 * Holds the untemplated half of field reading and the codecs for basic types. While a type's
 * Describe runs, Take notes each value it hands out, and CheckAllTaken then looks for keys left
 * over. Fields keeps a pointer to its source, which must outlive it.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace Engine {

Fields::Fields(const Value& source, const ReadContext& context)
    : _source(&source), _context(context) {
  _taken.reserve(source.AsMap().size());
}

const Value* Fields::Take(std::string_view name) {
  const Value* value = _source->Find(name);
  if (value) _taken.push_back(value);
  return value;
}

void Fields::CheckAllTaken() const {
  if (!_context.Strict) return;
  for (const auto& [name, value] : _source->AsMap()) {
    // Compares addresses, not contents, so an unknown field is found even if its value equals that
    // of a known one.
    if (std::ranges::find(_taken, &value) == _taken.end()) {
      throw DataError(fmt::format("unknown field '{}'", name));
    }
  }
}

void Fields::Rethrow(std::string_view name, const DataError& error) {
  // Each level of nesting puts its name in front, giving a path such as "outer: inner: the number
  // is out of range".
  throw DataError(fmt::format("{}: {}", name, error.what()));
}

void Codec<bool>::Read(const Value& value, bool& out, const ReadContext&) { out = value.AsBool(); }
Value Codec<bool>::Write(const bool& in) { return in; }

void Codec<float>::Read(const Value& value, float& out, const ReadContext&) {
  // The negated test also rejects NaN, for which every comparison is false. It has to come before
  // the cast, which is undefined for a value beyond float's range.
  if (!(std::abs(value.AsNumber()) <= std::numeric_limits<float>::max())) {
    throw DataError("the number is out of range");
  }
  out = static_cast<float>(value.AsNumber());
}
Value Codec<float>::Write(const float& in) { return in; }

void Codec<double>::Read(const Value& value, double& out, const ReadContext&) {
  out = value.AsNumber();
}
Value Codec<double>::Write(const double& in) { return in; }

void Codec<std::string>::Read(const Value& value, std::string& out, const ReadContext&) {
  out = value.AsText();
}
Value Codec<std::string>::Write(const std::string& in) { return in; }

void Codec<Vec2>::Read(const Value& value, Vec2& out, const ReadContext&) {
  if (value.IsNumber()) {
    out = Vec2(FromValue<float>(value));
  } else if (value.IsList() && value.AsList().size() == 2) {
    out = {FromValue<float>(value.AsList()[0]), FromValue<float>(value.AsList()[1])};
  } else {
    throw DataError("expected [x, y] or one number");
  }
}
Value Codec<Vec2>::Write(const Vec2& in) { return Value::List{in.x, in.y}; }

void Codec<Color>::Read(const Value& value, Color& out, const ReadContext&) {
  std::string text = value.TextOr("");
  if (text.size() == 7) text += "ff";
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // The parse must stop exactly at the end, so a stray letter, as in "#12345g", fails although the
  // length fits.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    throw DataError(R"(expected a colour such as "#rrggbb", in quotes)");
  }
  // "#ff8000" has become ff8000ff here, so a shift of 16 picks out 80, which is 128 / 255 or about
  // 0.5.
  const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  out = {channel(24), channel(16), channel(8), channel(0)};
}
Value Codec<Color>::Write(const Color& in) {
  // Clamping keeps each channel to two digits: 1.5 is written as ff, and 0.5 rounds to 128, or 80.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(in.R), byte(in.G), byte(in.B), byte(in.A));
}

void Codec<Value>::Read(const Value& value, Value& out, const ReadContext&) { out = value; }
Value Codec<Value>::Write(const Value& in) { return in; }

}  // namespace Engine
