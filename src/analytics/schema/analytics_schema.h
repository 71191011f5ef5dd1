#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Value;
}

// The tracking plan. Of all this, only the events' names and their payloads' Required, Type and
// Enum lists are enforced. The members of a JSON object become a list in document order, keys as
// Ids.
namespace Services::Analytics {

struct AnalyticsRulePropertyDefintion {
  std::string Id;
  int Index = 0;
  std::string Description;
  std::vector<std::string> NameMapping;
  std::vector<std::string> Type;
  std::vector<std::string> Enum;
  int MultipleOf = 0;

  [[nodiscard]] static AnalyticsRulePropertyDefintion FromJSON(const Engine::Value& json);
};

struct AnalyticsRuleProperty {
  std::string Type;
  std::vector<AnalyticsRulePropertyDefintion> Properties;
  bool AdditionalProperties = false;
  std::vector<std::string> Required;

  [[nodiscard]] static AnalyticsRuleProperty FromJSON(const Engine::Value& json);
};

struct AnalyticsRuleProperties {
  AnalyticsRuleProperty Properties;

  [[nodiscard]] static AnalyticsRuleProperties FromJSON(const Engine::Value& json);
};

struct AnalyticsEventRules {
  std::string Schema;
  std::string Type;
  std::vector<std::string> Required;
  std::vector<std::string> NameMapping;
  AnalyticsRuleProperties Properties;

  [[nodiscard]] static AnalyticsEventRules FromJSON(const Engine::Value& json);
};

struct AnalyticsEventDestination {
  std::string Id;

  [[nodiscard]] static AnalyticsEventDestination FromJSON(const Engine::Value& json);
};

struct AnalyticsSchemaEventSource {
  std::string Id;
  std::string Name;
  bool ImplementWithCodegen = false;
  std::vector<AnalyticsEventDestination> Destinations;

  [[nodiscard]] static AnalyticsSchemaEventSource FromJSON(const Engine::Value& json);
};

struct AnalyticsSchemaEvent {
  std::string Id;
  std::string Name;
  std::string Description;
  std::vector<std::string> Triggers;
  std::vector<std::string> Tags;
  std::vector<std::string> Categories;
  std::vector<AnalyticsSchemaEventSource> Sources;
  AnalyticsEventRules Rules;

  [[nodiscard]] const AnalyticsRuleProperty& Payload() const { return Rules.Properties.Properties; }

  [[nodiscard]] static AnalyticsSchemaEvent FromJSON(const Engine::Value& json);
};

struct AnalyticsSchemaSources {
  std::string Id;
  std::string Name;
  std::string ProgrammingLanguage;
  std::string DevelopmentPlatform;
  std::vector<std::string> Destinations;

  [[nodiscard]] static AnalyticsSchemaSources FromJSON(const Engine::Value& json);
};

struct AnalyticsSchemaDestinations {
  std::string Id;
  std::string Name;
  std::string Type;

  [[nodiscard]] static AnalyticsSchemaDestinations FromJSON(const Engine::Value& json);
};

struct AnalyticsSchemaCategories {
  std::string Id;
  std::string Name;
  std::string Description;
  std::vector<std::string> Metrics;
  std::vector<std::string> Events;

  [[nodiscard]] static AnalyticsSchemaCategories FromJSON(const Engine::Value& json);
};

struct AnalyticsSchema {
  std::string Name;
  std::vector<AnalyticsSchemaEvent> Events;
  std::vector<AnalyticsSchemaSources> Sources;
  std::vector<AnalyticsSchemaDestinations> Destinations;
  std::vector<AnalyticsSchemaCategories> Categories;

  // Throws DataError for a text that is not JSON, or whose records are not in the right container.
  [[nodiscard]] static AnalyticsSchema FromJSON(std::string_view schemaJson);

  // The first event of exactly that name, or null.
  [[nodiscard]] const AnalyticsSchemaEvent* FindEvent(std::string_view name) const;
};

}  // namespace Services::Analytics
