/*
 * Reads the settings by laying one JSON file over another. Override walks both trees together and
 * replaces texts at the leaves, refusing names that the base lacks.
 */
#include "app/settings.h"

#include <fmt/core.h>

#include "engine/core/files.h"

namespace Vexmoor {
namespace {

using Engine::DataError;
using Engine::Value;

constexpr std::size_t s_maxFileBytes = 1 << 20;

// `name` is the dotted path of the setting.
Value Override(Value settings, const Value& changes, const std::string& name) {
  // The build's file is laid over a null value, so it is taken whole.
  if (settings.IsNull()) return changes;
  if (!settings.IsMap()) {
    if (!changes.IsText()) throw DataError(name + " must be a text");
    return changes;
  }
  if (!changes.IsMap()) throw DataError((name.empty() ? "it" : name) + " must be a JSON object");
  for (const auto& [key, change] : changes.AsMap()) {
    const std::string inner = name.empty() ? key : name + "." + key;
    // With {"Analytics": {"Endpoint": "x"}} only Analytics.Endpoint changes and its neighbours
    // stay; a misspelt key throws with its dotted path.
    const Value* current = settings.Find(key);
    if (!current) throw DataError("there is no setting " + Engine::ToJson(inner));
    settings.Set(key, Override(*current, change, inner));
  }
  return settings;
}

Value OverrideFromFile(Value settings, const std::string& file) {
  const std::string text = Engine::Files::Read(file, s_maxFileBytes);
  try {
    return Override(std::move(settings), Engine::ParseJson(text), "");
  } catch (const DataError& error) {
    // Adds the file's name, which Override does not know.
    throw std::runtime_error(fmt::format("Bad settings file {}: {}", file, error.what()));
  }
}

}  // namespace

Value ReadSettings(const std::string& buildFile, const std::string& overrideFile) {
  const Value settings = OverrideFromFile({}, buildFile);
  return overrideFile.empty() ? settings : OverrideFromFile(settings, overrideFile);
}

}  // namespace Vexmoor
