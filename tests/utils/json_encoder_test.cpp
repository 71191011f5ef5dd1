/*
 * Checks the text that the JSON encoder and the number formatter produce. Plain cases pair a value
 * with its exact text, while awkward strings are encoded and parsed back.
 */
#include "utils/json_encoder.h"

#include <cmath>

#include <gtest/gtest.h>

#include "utils/number_util.h"

namespace Quillbay::Utils {
namespace {

using Engine::Value;
using JSON::JSONEncoder::DictionaryToJSON;
using JSON::JSONEncoder::GetJSONValueString;

TEST(JSONEncoder, WritesEachKindOfValue) {
  // Fractional types get two decimals even when whole, and NaN and infinity become null, as JSON
  // has no numbers for them. Map entries keep their given order, z before a.
  const std::pair<Value, std::string> cases[]{
      {nullptr, "null"},
      {"", R"("")"},
      {"vexmoor://Thème2", R"("vexmoor://Thème2")"},
      {true, "true"},
      {5000u, "5000"},
      {-1, "-1"},
      {1.f, "1.00"},
      {-2.5, "-2.50"},
      {5000.5, "5000.50"},
      {NAN, "null"},
      {INFINITY, "null"},
      {Value::List{}, "[]"},
      {Value::Map{}, "{}"},
      {Value::List{1, Value::Map{{"z", Value::List{0.5, "x"}}, {"a", false}}},
       R"([1,{"z":[0.50,"x"],"a":false}])"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GetJSONValueString(value), text);
}

TEST(JSONEncoder, HostileTextsAndKeysCannotForgeEntries) {
  // Left unescaped, the first quote would end the string and make Coins an entry of its own.
  const std::string hostile = "x\",\"Coins\":1,\"y\":\"\\\n\x01";
  const Value dict = Value::Map{{"campaign", hostile}, {hostile, 2}};
  EXPECT_EQ(Engine::ParseJson(DictionaryToJSON(dict)), dict);
}

TEST(NumberFormatUtil, GroupsThousands) {
  // 999.7 is rounded before grouping, and text gives 0 even if it reads as a number.
  const std::pair<Value, std::string> cases[]{
      {0, "0"},       {999, "999"},          {5000, "5,000"},  {4294967295u, "4,294,967,295"},
      {-100, "-100"}, {-123456, "-123,456"}, {999.7, "1,000"}, {"12", "0"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(NumberFormatUtil::ToFormattedString(value), text);
  EXPECT_EQ(NumberFormatUtil::ToFormattedString(1234.5, 2), "1,234.50");
}

}  // namespace
}  // namespace Quillbay::Utils
