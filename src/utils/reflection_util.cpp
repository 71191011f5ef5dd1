/*
 * Compares and merges records as maps of named values, one level deep: a nested value is taken or
 * replaced whole.
 */
#include "utils/reflection_util.h"

namespace Quillbay::Utils::ReflectionUtil::Detail {

using Engine::Value;

Value Difference(const Value& before, const Value& after) {
  Value::Map changed;
  for (const auto& [name, value] : after.AsMap()) {
    if (value != before[name]) changed.emplace_back(name, value);
  }
  return changed;
}

Value Merge(const Value& base, const Value& stored) {
  if (!stored.IsMap()) throw Engine::DataError("expected a record");
  Value::Map merged = base.AsMap();
  // Only the base's names survive, so a stored field unknown to it is dropped. A stored null
  // counts as lacking.
  for (auto& [name, value] : merged) {
    if (const Value& replacement = stored[name]; !replacement.IsNull()) {
      value = replacement;
    } else if (value.IsNumber()) {
      value = 0;
    } else if (value.IsBool()) {
      value = false;
    }
  }
  return merged;
}

}  // namespace Quillbay::Utils::ReflectionUtil::Detail
