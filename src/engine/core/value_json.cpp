#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Builds a Value from the parser's events. The depth limit keeps hostile input off the stack, both
// in the parser and wherever the tree is walked later.
class ValueBuilder final : public Json::json_sax_t {
 public:
  Value Result;

  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(std::int64_t number) override { return Add(number); }
  bool number_unsigned(std::uint64_t number) override {
    // Value holds signed 64-bit integers, so 9223372036854775808, one past their maximum, becomes
    // a double instead of wrapping to a negative number.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(Json::binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(); }
  bool key(std::string& name) override {
    // The null is a placeholder that Add overwrites with the value that follows. It also makes
    // Entries non-empty, which is how Add tells a map from a list.
    _open.back().Entries.emplace_back(std::move(name), nullptr);
    return true;
  }
  bool end_object() override { return Close(std::move(_open.back().Entries)); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(std::move(_open.back().Items)); }

  // The parser's own message quotes the input, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    throw DataError("malformed data at byte " + std::to_string(position));
  }

 private:
  static constexpr std::size_t s_maxDepth = 100;

  struct Container {
    Value::List Items;
    Value::Map Entries;
  };

  // For {"a":[1]}, 1 goes into the Items of the inner container; closing that puts the list into
  // the entry "a", and closing the outer one, with the stack then empty, sets Result.
  bool Add(Value value) {
    if (_open.empty()) {
      Result = std::move(value);
    } else if (_open.back().Entries.empty()) {
      _open.back().Items.push_back(std::move(value));
    } else {
      _open.back().Entries.back().second = std::move(value);
    }
    return true;
  }
  bool Open() {
    if (_open.size() == s_maxDepth) throw DataError("the data is nested too deeply");
    _open.emplace_back();
    return true;
  }
  bool Close(Value container) {
    // The argument was already moved out of the top container, so popping loses nothing, and Add
    // then sees the parent on top.
    _open.pop_back();
    return Add(std::move(container));
  }

  std::vector<Container> _open;
};

nlohmann::ordered_json ToDocument(const Value& value) {
  if (value.IsNull()) return nullptr;
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInteger();
  if (value.IsFloat()) return value.AsNumber();
  if (value.IsText()) return value.AsText();
  if (value.IsList()) {
    auto items = nlohmann::ordered_json::array();
    for (const Value& item : value.AsList()) items.push_back(ToDocument(item));
    return items;
  }
  auto entries = nlohmann::ordered_json::object();
  // Assignment by key merges duplicates: the entry keeps its first position and takes the last
  // value.
  for (const auto& [key, entry] : value.AsMap()) entries[key] = ToDocument(entry);
  return entries;
}

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  // The returned flag can be ignored, because parse_error throws instead of returning false.
  Json::sax_parse(text.begin(), text.end(), &builder);
  return std::move(builder.Result);
}

std::string ToJson(const Value& value) {
  return ToDocument(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
