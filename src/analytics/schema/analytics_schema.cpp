#include "analytics/schema/analytics_schema.h"

#include <algorithm>

#include "analytics/schema/analytics_json_extensions.h"

namespace Services::Analytics {
namespace {

using namespace AnalyticsJSONExtensions;
using Engine::Value;

template <class Record>
std::vector<Record> ReadArray(const Value& array, Record (*read)(const Value&)) {
  std::vector<Record> records;
  if (array.IsNull()) return records;
  for (const Value& item : array.AsList()) records.push_back(read(item));
  return records;
}

template <class Record>
std::vector<Record> ReadMap(const Value& map, Record (*read)(const Value&)) {
  std::vector<Record> records;
  if (map.IsNull()) return records;
  for (const auto& [key, member] : map.AsMap()) records.emplace_back(read(member)).Id = key;
  return records;
}

std::vector<std::string> ReadTypeNames(const Value& type) {
  if (type.IsNull() || type.IsList()) return ToStringArray(type);
  return {ToText(type)};
}

AnalyticsRulePropertyDefintion ReadDefinition(const Value& json) {
  return {.Index = ToInteger(json["index"]),
          .Description = ToText(json["description"]),
          .NameMapping = ToStringArray(json["nameMapping"]),
          .Type = ReadTypeNames(json["type"]),
          .Enum = ToStringArray(json["enum"]),
          .MultipleOf = ToInteger(json["multipleOf"])};
}

AnalyticsRuleProperty ReadPayload(const Value& json) {
  return {.Type = ToText(json["type"]),
          .Properties = ReadMap(json["properties"], ReadDefinition),
          .AdditionalProperties = ToBool(json["additionalProperties"]),
          .Required = ToStringArray(json["required"])};
}

AnalyticsEventRules ReadRules(const Value& json) {
  return {.Schema = ToText(json["$schema"]),
          .Type = ToText(json["type"]),
          .Required = ToStringArray(json["required"]),
          .NameMapping = ToStringArray(json["nameMapping"]),
          .Properties = {ReadPayload(json["properties"]["properties"])}};
}

AnalyticsEventDestination ReadEventDestination(const Value& json) { return {ToText(json["id"])}; }

AnalyticsSchemaEventSource ReadEventSource(const Value& json) {
  return {.Id = ToText(json["id"]),
          .Name = ToText(json["name"]),
          .ImplementWithCodegen = ToBool(json["implementWithCodegen"]),
          .Destinations = ReadArray(json["destinations"], ReadEventDestination)};
}

AnalyticsSchemaEvent ReadEvent(const Value& json) {
  return {.Id = ToText(json["id"]),
          .Name = ToText(json["name"]),
          .Description = ToText(json["description"]),
          .Triggers = ToStringArray(json["triggers"]),
          .Tags = ToStringArray(json["tags"]),
          .Categories = ToStringArray(json["categories"]),
          .Sources = ReadArray(json["sources"], ReadEventSource),
          .Rules = ReadRules(json["rules"])};
}

AnalyticsSchemaSources ReadSource(const Value& json) {
  return {.Name = ToText(json["name"]),
          .ProgrammingLanguage = ToText(json["programmingLanguage"]),
          .DevelopmentPlatform = ToText(json["developmentPlatform"]),
          .Destinations = ToStringArray(json["destinations"])};
}

AnalyticsSchemaDestinations ReadDestination(const Value& json) {
  return {.Name = ToText(json["name"]), .Type = ToText(json["type"])};
}

AnalyticsSchemaCategories ReadCategory(const Value& json) {
  return {.Name = ToText(json["name"]),
          .Description = ToText(json["description"]),
          .Metrics = ToStringArray(json["metrics"]),
          .Events = ToStringArray(json["events"])};
}

}  // namespace

AnalyticsSchema AnalyticsSchema::FromJSON(std::string_view schemaJson) {
  const Value json = Engine::ParseJson(schemaJson);
  return {.Name = ToText(json["name"]),
          .Events = ReadArray(json["events"], ReadEvent),
          .Sources = ReadMap(json["sources"], ReadSource),
          .Destinations = ReadMap(json["destinations"], ReadDestination),
          .Categories = ReadMap(json["categories"], ReadCategory)};
}

const AnalyticsSchemaEvent* AnalyticsSchema::FindEvent(std::string_view name) const {
  const auto found = std::ranges::find(Events, name, &AnalyticsSchemaEvent::Name);
  return found == Events.end() ? nullptr : &*found;
}

}  // namespace Services::Analytics
