/*
 * Builds the tracking plan's records from a JSON text. AnalyticsSchema::FromJSON parses the text
 * once and hands each branch to the FromJSON of the record nested there, so the records mirror the
 * document's tree. ReadArray walks lists of records and ReadMap walks objects whose keys matter.
 * Single values go through the lenient readers, so one that is absent reads as empty, while a
 * container of records must be absent or of the right kind.
 */
#include "analytics/schema/analytics_schema.h"

#include <algorithm>

#include "analytics/schema/analytics_json_extensions.h"

namespace Services::Analytics {
namespace {

using namespace AnalyticsJSONExtensions;
using Engine::Value;

template <class Record>
std::vector<Record> ReadArray(const Value& array) {
  std::vector<Record> records;
  // Only an absent array is let through as empty. A value of another kind goes on to AsList, which
  // is where it is refused.
  if (array.IsNull()) return records;
  for (const Value& item : array.AsList()) records.push_back(Record::FromJSON(item));
  return records;
}

template <class Record>
std::vector<Record> ReadMap(const Value& map) {
  std::vector<Record> records;
  if (map.IsNull()) return records;
  // The key is stored after FromJSON has run, since the records read this way leave their Id
  // empty: {"web": {"name": "Site"}} gives Id "web" and Name "Site".
  for (const auto& [key, member] : map.AsMap())
    records.emplace_back(Record::FromJSON(member)).Id = key;
  return records;
}

std::vector<std::string> ReadTypeNames(const Value& type) {
  // A schema may give one type or several: "string" becomes a list of one, and ["string", "null"]
  // a list of two. An absent type must give an empty list, not a list holding one empty text, so
  // null takes the first branch too.
  if (type.IsNull() || type.IsList()) return ToStringArray(type);
  return {ToText(type)};
}

}  // namespace

AnalyticsRulePropertyDefintion AnalyticsRulePropertyDefintion::FromJSON(const Value& json) {
  return {.Index = ToInteger(json["index"]),
          .Description = ToText(json["description"]),
          .NameMapping = ToStringArray(json["nameMapping"]),
          .Type = ReadTypeNames(json["type"]),
          .Enum = ToStringArray(json["enum"]),
          .MultipleOf = ToInteger(json["multipleOf"])};
}

AnalyticsRuleProperty AnalyticsRuleProperty::FromJSON(const Value& json) {
  return {.Type = ToText(json["type"]),
          .Properties = ReadMap<AnalyticsRulePropertyDefintion>(json["properties"]),
          .AdditionalProperties = ToBool(json["additionalProperties"]),
          .Required = ToStringArray(json["required"])};
}

AnalyticsRuleProperties AnalyticsRuleProperties::FromJSON(const Value& json) {
  // Steps down once more: AnalyticsEventRules has already entered "properties", so the payload's
  // rules come from the "properties" inside it. AnalyticsSchemaEvent::Payload() follows the same
  // two steps.
  return {AnalyticsRuleProperty::FromJSON(json["properties"])};
}

AnalyticsEventRules AnalyticsEventRules::FromJSON(const Value& json) {
  return {.Schema = ToText(json["$schema"]),
          .Type = ToText(json["type"]),
          .Required = ToStringArray(json["required"]),
          .NameMapping = ToStringArray(json["nameMapping"]),
          .Properties = AnalyticsRuleProperties::FromJSON(json["properties"])};
}

AnalyticsEventDestination AnalyticsEventDestination::FromJSON(const Value& json) {
  return {ToText(json["id"])};
}

AnalyticsSchemaEventSource AnalyticsSchemaEventSource::FromJSON(const Value& json) {
  return {.Id = ToText(json["id"]),
          .Name = ToText(json["name"]),
          .ImplementWithCodegen = ToBool(json["implementWithCodegen"]),
          .Destinations = ReadArray<AnalyticsEventDestination>(json["destinations"])};
}

AnalyticsSchemaEvent AnalyticsSchemaEvent::FromJSON(const Value& json) {
  // Events stand in an array, so their Id comes from a member and not from a key.
  return {.Id = ToText(json["id"]),
          .Name = ToText(json["name"]),
          .Description = ToText(json["description"]),
          .Triggers = ToStringArray(json["triggers"]),
          .Tags = ToStringArray(json["tags"]),
          .Categories = ToStringArray(json["categories"]),
          .Sources = ReadArray<AnalyticsSchemaEventSource>(json["sources"]),
          .Rules = AnalyticsEventRules::FromJSON(json["rules"])};
}

AnalyticsSchemaSources AnalyticsSchemaSources::FromJSON(const Value& json) {
  return {.Name = ToText(json["name"]),
          .ProgrammingLanguage = ToText(json["programmingLanguage"]),
          .DevelopmentPlatform = ToText(json["developmentPlatform"]),
          .Destinations = ToStringArray(json["destinations"])};
}

AnalyticsSchemaDestinations AnalyticsSchemaDestinations::FromJSON(const Value& json) {
  return {.Name = ToText(json["name"]), .Type = ToText(json["type"])};
}

AnalyticsSchemaCategories AnalyticsSchemaCategories::FromJSON(const Value& json) {
  return {.Name = ToText(json["name"]),
          .Description = ToText(json["description"]),
          .Metrics = ToStringArray(json["metrics"]),
          .Events = ToStringArray(json["events"])};
}

AnalyticsSchema AnalyticsSchema::FromJSON(std::string_view schemaJson) {
  // The records hold their own strings, so they do not need this document after the return.
  const Value json = Engine::ParseJson(schemaJson);
  return {.Name = ToText(json["name"]),
          .Events = ReadArray<AnalyticsSchemaEvent>(json["events"]),
          .Sources = ReadMap<AnalyticsSchemaSources>(json["sources"]),
          .Destinations = ReadMap<AnalyticsSchemaDestinations>(json["destinations"]),
          .Categories = ReadMap<AnalyticsSchemaCategories>(json["categories"])};
}

const AnalyticsSchemaEvent* AnalyticsSchema::FindEvent(std::string_view name) const {
  // A linear search that heeds case. The pointer leads into Events, so it holds only while that
  // vector is neither changed nor destroyed.
  const auto found = std::ranges::find(Events, name, &AnalyticsSchemaEvent::Name);
  return found == Events.end() ? nullptr : &*found;
}

}  // namespace Services::Analytics
