/*
 * Checks how an analytics schema is read from JSON and how an event is judged against it. The
 * validator tests build a schema with one event, "E", around the rules under test, then validate a
 * payload and compare the logged reason. The schema tests call FromJSON directly, for what it
 * tolerates and for what makes it throw.
 */
#include "analytics/schema/analytics_event_validator.h"

#include <gmock/gmock.h>

#include "analytics/analytics_event.h"
#include "analytics/schema/analytics_schema.h"
#include "support/runtime_test.h"

namespace Services::Analytics {
namespace {

using testing::ElementsAre;

class AnalyticsEventValidatorTest : public Testing::RuntimeTest {
 protected:
  // The reason for refusing the event "E" under those payload rules; empty when it passes.
  std::string Refusal(std::string_view rules, std::string_view payload, std::string name = "E") {
    // Doubled braces are literal ones for fmt. The rules land two "properties" levels deep, which
    // is where the schema keeps the definition of the payload.
    const auto schema = AnalyticsSchema::FromJSON(fmt::format(
        R"({{"events":[{{"name":"E","rules":{{"properties":{{"properties":{}}}}}}}]}})", rules));
    AnalyticsEvent event(std::move(name));
    event.EventProperties = Engine::ParseJson(payload);
    Logged.Clear();
    const bool valid = AnalyticsEventValidator::Validate(event, schema);
    // A refusal logs exactly one problem, so validation has to stop at the first fault; a valid
    // event logs none.
    EXPECT_EQ(Logged.Problems().size(), valid ? 0u : 1u);
    return valid ? "" : Logged.Problems().at(0);
  }
};

// Type names are the schema's own: "number" takes 1 and 1.5, "Int32" only the whole one, and
// "integer" does not match even 1. An enum list is compared as text without regard to case and
// takes the place of the type check, so true passes as "True" under a string type. Null is decided
// by the types alone, even if the enum lists "null". An enum that is not a list is ignored.
TEST_F(AnalyticsEventValidatorTest, JudgesAValueByItsDefinition) {
  const char* wrongType = "Property 'P' has an incorrect type.";
  const char* wrongEnum = "Property 'P' has an incorrect enum value.";
  const char* notNullable = "Property 'P' is null but its not allowed type this property";
  const char* noTypes = "Something went wrong when validating 'P'";
  const struct {
    const char *Definition, *Value, *Refusal;
  } cases[] = {
      {R"({"type":"string"})", R"("a")", ""},
      {R"({"type":"string"})", "1", wrongType},
      {R"({"type":"string"})", "null", notNullable},
      {R"({"type":["string","null"]})", "null", ""},
      {R"({"type":["number"]})", "1", ""},
      {R"({"type":["number"]})", "1.5", ""},
      {R"({"type":["number"]})", "true", wrongType},
      {R"({"type":["integer"]})", "1", wrongType},
      {R"({"type":["Int32"]})", "1", ""},
      {R"({"type":["Int32"]})", "1.5", wrongType},
      {R"({"type":["single"]})", "1.5", ""},
      {R"({"type":"boolean"})", "false", ""},
      {R"({"type":"array"})", "[]", ""},
      {R"({"type":"object"})", "{}", wrongType},
      {R"({"type":"string","enum":["A","Rewarded"]})", R"("rewarded")", ""},
      {R"({"type":"string","enum":["A"]})", R"("B")", wrongEnum},
      {R"({"type":"string","enum":["True"]})", "true", ""},
      {R"({"type":"string","enum":[2]})", "2", ""},
      {R"({"type":"string","enum":["","null"]})", "null", notNullable},
      {R"({"type":["string","null"],"enum":["A"]})", "null", ""},
      {R"({"type":"string","enum":"A"})", R"("B")", ""},
      {R"({"enum":["A"]})", R"("A")", noTypes},
      {R"({"type":[]})", R"("A")", noTypes},
  };
  for (const auto& [definition, value, refusal] : cases) {
    EXPECT_EQ(Refusal(fmt::format(R"({{"properties":{{"P":{}}}}})", definition),
                      fmt::format(R"({{"P":{}}})", value)),
              refusal)
        << value << " under " << definition;
  }
}

// Each payload breaks a later rule than the one before, which pins the order of the checks. Event
// names are case sensitive.
TEST_F(AnalyticsEventValidatorTest, ChecksTheNameThenWhatIsRequiredThenTheDefinitions) {
  const char* rules =
      R"({"required":["B"],"properties":{"A":{"type":"string"},"B":{"type":"null"}}})";
  EXPECT_EQ(Refusal(rules, "{}", "e"), "No schema id defined for event name 'e'.");
  EXPECT_EQ(Refusal(rules, "{}"), "Required property 'B' is missing.");
  // A is absent and B has the wrong type. A is reported, as an absent property with a definition
  // is judged like a null.
  EXPECT_THAT(Refusal(rules, R"({"B":1})"), testing::StartsWith("Property 'A' is null"));
  // A required property only has to be present, so a null B will do, and a property without a
  // definition is ignored.
  EXPECT_EQ(Refusal(rules, R"({"A":"a","B":null,"Unplanned":1})"), "");
  // Null rules put no limits on the payload.
  EXPECT_EQ(Refusal("null", R"({"Anything":1})"), "");
}

TEST(AnalyticsSchemaTest, ReadsMapsInOrderAndToleratesOddScalars) {
  const auto schema = AnalyticsSchema::FromJSON(R"({
    "sources": {"z": {"destinations": ["d"]}, "a": {"name": 7}},
    "events": [{"name": "E", "tags": "odd", "sources": [{"destinations": [{"id": "d"}]}],
                "rules": {"properties": {"properties": {"properties": {"P": {"index": 2.9}}}}}}]})");
  // An assertion, because the lines below index both sources.
  ASSERT_EQ(schema.Sources.size(), 2u);
  // Sources come from a JSON object, and their order in the text is kept instead of being sorted
  // by key.
  EXPECT_EQ(schema.Sources[0].Id, "z");
  EXPECT_THAT(schema.Sources[0].Destinations, ElementsAre("d"));
  EXPECT_EQ(schema.Sources[1].Name, "7");
  const AnalyticsSchemaEvent& event = schema.Events.at(0);
  EXPECT_TRUE(event.Tags.empty());
  EXPECT_EQ(event.Sources.at(0).Destinations.at(0).Id, "d");
  // A fractional index is truncated, so 2.9 gives 2.
  EXPECT_EQ(event.Payload().Properties.at(0).Index, 2);
}

// Wrong scalars are tolerated, but a list where a map belongs, or the reverse, is refused at any
// of the depths tried here.
TEST(AnalyticsSchemaTest, RefusesADocumentOfTheWrongShape) {
  for (const char* text : {"", "{", R"({"events":{}})", R"({"categories":[]})",
                           R"({"events":[{"sources":[{"destinations":1}]}]})"}) {
    EXPECT_THROW((void)AnalyticsSchema::FromJSON(text), Engine::DataError) << text;
  }
}

}  // namespace
}  // namespace Services::Analytics
