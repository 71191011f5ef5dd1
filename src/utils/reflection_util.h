#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "utils/json_encoder.h"

// Field-by-field views of any record that has a Describe. A snapshot is a map in the fields' order.
namespace Quillbay::Utils::ReflectionUtil {

namespace Detail {
[[nodiscard]] Engine::Value Difference(const Engine::Value& before, const Engine::Value& after);
[[nodiscard]] Engine::Value Merge(const Engine::Value& base, const Engine::Value& stored);
}  // namespace Detail

template <class T>
[[nodiscard]] Engine::Value GetValues(const T& data) {
  return Engine::ToValue(data);
}

template <class T>
[[nodiscard]] std::string GetValuesJSON(const T& data) {
  return JSON::JSONEncoder::DictionaryToJSON(GetValues(data));
}

// The fields that differ, with their new values.
template <class T>
[[nodiscard]] Engine::Value GetModifiedValues(const T& prevData, const T& newData) {
  return Detail::Difference(GetValues(prevData), GetValues(newData));
}

template <class T>
[[nodiscard]] std::string GetModifiedValuesJSON(const T& prevData, const T& newData) {
  return JSON::JSONEncoder::DictionaryToJSON(GetModifiedValues(prevData, newData));
}

// The record that `stored` describes. Texts and lists that it lacks come from `baseData`, while
// numbers and flags that it lacks read as zero. Throws Engine::DataError for a wrong type.
template <class T>
[[nodiscard]] T MergeData(const T& baseData, const Engine::Value& stored) {
  return Engine::FromValue<T>(Detail::Merge(GetValues(baseData), stored));
}

// Both call action(name, value) in the fields' order.
template <class T, class Action>
void RunActionOnFields(const T& data, Action action) {
  const Engine::Value snapshot = GetValues(data);
  for (const auto& [name, value] : snapshot.AsMap()) action(name, value);
}

template <class T, class Action>
void RunActionOnModifiedFields(const T& prevData, const T& newData, Action action) {
  RunActionOnFields(GetModifiedValues(prevData, newData), action);
}

// Stores `value` in a snapshot as a field of its type would be.
template <class T>
Engine::Value& AssignKeyValue(Engine::Value& keyValues, std::string_view key, const T& value) {
  return keyValues.Set(key, Engine::ToValue(value));
}

template <class T>
[[nodiscard]] std::vector<std::string> GetFieldNames(const T& data) {
  std::vector<std::string> names;
  RunActionOnFields(data, [&](const std::string& name, const auto&) { names.push_back(name); });
  return names;
}

template <class T>
[[nodiscard]] std::vector<std::string> GetSerializableFieldNames() {
  return GetFieldNames(T{});
}

template <class T>
[[nodiscard]] std::vector<std::string> GetModifiedFieldNames(const T& prevData, const T& newData) {
  return GetFieldNames(GetModifiedValues(prevData, newData));
}

template <class T>
[[nodiscard]] std::size_t GetModifiedFieldCount(const T& prevData, const T& newData) {
  return GetModifiedFieldNames(prevData, newData).size();
}

}  // namespace Quillbay::Utils::ReflectionUtil
