/*
 * Turns one input into a slightly broken one, driven wholly by a generator seeded from the
 * caller's number. Mutate parses the JSON part, MutateValue walks down to one place in it, and
 * AwkwardValue supplies the replacement. Input without usable JSON goes to MutateBytes instead.
 * The order of the draws is part of the result, so an added or moved draw changes what a given
 * seed produces.
 */
#include "fuzz/mutation.h"

#include <limits>
#include <random>

#include "engine/core/value.h"

namespace Fuzz {
namespace {

using Engine::Value;

Value AwkwardValue(std::mt19937& chance) {
  using Int32 = std::numeric_limits<std::int32_t>;
  using Int64 = std::numeric_limits<std::int64_t>;
  // The numbers sit at the edges of common types: 4'294'967'295 is too big for a signed 32-bit
  // integer, -3e38 still fits a float, and 1e300 fits only a double.
  const Value::List values{nullptr,
                           true,
                           0,
                           -1,
                           Int32::max(),
                           Int32::min(),
                           4'294'967'295,
                           Int64::max(),
                           Int64::min(),
                           0.5,
                           -3e38,
                           1e300,
                           "",
                           "../{}%s\n",
                           "Theme4",
                           "theme3",
                           "https://a/",
                           std::string(300, 'W'),
                           Value::List{},
                           Value::Map{}};
  return values[chance() % values.size()];
}

Value MutateValue(const Value& value, std::mt19937& chance) {
  // One time in 16 a list or map is replaced as a whole at this level. Empty containers always
  // are, which also keeps the modulo below from dividing by zero.
  const bool goesDeeper = chance() % 16 != 0;
  if (goesDeeper && value.IsList() && !value.AsList().empty()) {
    Value::List items = value.AsList();
    const std::size_t index = chance() % items.size();
    // The copy is added before the change, so the list ends up with both the untouched item and
    // the mutated one.
    if (chance() % 4 == 0) items.push_back(items[index]);
    items[index] = MutateValue(items[index], chance);
    return items;
  }
  if (goesDeeper && value.IsMap() && !value.AsMap().empty()) {
    Value::Map entries = value.AsMap();
    Value& entry = entries[chance() % entries.size()].second;
    entry = MutateValue(entry, chance);
    return entries;
  }
  return AwkwardValue(chance);
}

std::string MutateBytes(std::string input, std::mt19937& chance) {
  // The position may equal the size, so empty input works too and gains one byte. Up to three
  // bytes give way to one, fewer near the end, where replace stops by itself.
  const std::size_t at = chance() % (input.size() + 1), length = chance() % 4;
  return input.replace(at, length, 1, static_cast<char>(chance()));
}

}  // namespace

std::string Mutate(std::string input, std::uint32_t seed) {
  std::mt19937 chance(seed);
  const std::size_t brace = input.find('{');
  if (brace == input.npos || chance() % 8 == 0) return MutateBytes(std::move(input), chance);
  try {
    const Value document = Engine::ParseJson(std::string_view(input).substr(brace));
    // Text ahead of the brace is kept as it was, such as a first line that names calls. The input
    // is only copied from here, so it is still whole if parsing fails.
    return input.substr(0, brace) + Engine::ToJson(MutateValue(document, chance));
  } catch (const Engine::DataError&) {
    return MutateBytes(std::move(input), chance);
  }
}

}  // namespace Fuzz
