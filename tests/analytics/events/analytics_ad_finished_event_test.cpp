/*
 * Feeds JSON ad records to AnalayticsAdData::FromJSON and checks the fields, the response and the
 * number of problems logged for input it cannot interpret.
 */
#include "analytics/events/analytics_ad_finished_event.h"

#include "support/runtime_test.h"

namespace Services::Analytics {
namespace {

using AdResultTest = Testing::RuntimeTest;

TEST_F(AdResultTest, ReadsARecord) {
  const auto data = AnalayticsAdData::FromJSON(
      R"({"type":"rewarded","network":"ADMOB","slotName":"slot","countRetries":3,"adShowDelayMs":2999})");
  // Type and network match here despite their letter case, unlike state in the next test, where
  // "closed" reads as Error but "CLOSED" as Skipped.
  EXPECT_EQ(data.AdType, AdType::Rewarded);
  EXPECT_EQ(data.AdNetwork, AdNetwork::adMob);
  EXPECT_EQ(data.AdSlotName, "slot");
  // The record has no id, and a missing one reads as empty text.
  EXPECT_EQ(data.AdId, "");
  EXPECT_EQ(data.CountRetries, 3);
  // Milliseconds become whole seconds by truncation, so 2999 gives 2, not 3.
  EXPECT_EQ(data.AdShowDelay, 2);
}

TEST_F(AdResultTest, WhatIsNotUnderstoodReadsAsAnError) {
  const struct {
    const char* Record;
    AdResponse Response;
    std::size_t Warnings;
  } cases[] = {
      {R"({"type":"Rewarded","network":"adMob","state":"CLICKED"})", AdResponse::Success, 0},
      {R"({"type":"Rewarded","network":"adMob","state":"CLOSED"})", AdResponse::Skipped, 0},
      {R"({"type":"Rewarded","network":"adMob","state":"closed"})", AdResponse::Error, 0},
      {R"({"type":"Banner","network":"adMob","state":"FINISHED"})", AdResponse::Error, 1},
      {R"({"type":"Rewarded","state":"FINISHED"})", AdResponse::Error, 1},
      {"false", AdResponse::Error, 0},
      {"{", AdResponse::Error, 1},
  };
  for (const auto& [record, response, warnings] : cases) {
    // Problems add up in the log, so it is emptied before each record is counted.
    Logged.Clear();
    EXPECT_EQ(AnalayticsAdData::FromJSON(record).AdResponse, response) << record;
    EXPECT_EQ(Logged.Problems().size(), warnings) << record;
  }
}

}  // namespace
}  // namespace Services::Analytics
