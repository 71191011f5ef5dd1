/*
 * Checks what the game does with install attribution: the theme named by a deep link, the report
 * of where the player came from, and the events for returning days. Links are tested as plain
 * text, the rest by starting the game with the logging client or one that is late or fails. The
 * retention test starts the game repeatedly on one clock that keeps advancing.
 */
#include "platform/mobile/attribution/deep_link.h"
#include "platform/mobile/mobile_test.h"
#include "sdk/attribution/logging_attribution_client.h"

namespace Testing {
namespace {

using namespace Services::AdjustTracking;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the callbacks and answers none of them, so a test can call them after start-up.
struct SlowAttribution : Sdk::LoggingAttributionClient {
  void Start(Sdk::AttributionConfig config) override { Config = config; }

  Sdk::AttributionConfig Config;
};

struct BrokenAttribution : Sdk::LoggingAttributionClient {
  void Start(Sdk::AttributionConfig) override { throw std::runtime_error("cannot start"); }
};

class AttributionTest : public MobileTest {
 protected:
  // Reads the first report and throws if there is none yet.
  std::string AttributionReport() { return Engine::ToJson(Reported("Player Attribution").at(0)); }

  // The time away adds up over the calls of one test. The log is expected to hold only the latest
  // start, or earlier events would be found again.
  std::vector<std::string> EventsOfStartAfter(Engine::LongSeconds timeAway) {
    Clock.Advance(timeAway);
    Start();
    constexpr std::string_view prefix = "Attribution client: event ";
    std::vector<std::string> tokens;
    for (const auto& [level, text] : Logged.Entries) {
      if (text.starts_with(prefix)) tokens.push_back(text.substr(prefix.size()));
    }
    return tokens;
  }
};

TEST(DeepLinkTest, FindsTheTheme) {
  // Escapes are undone repeatedly: %253A becomes %3A and then a colon. The theme name is
  // case-sensitive and ends at a question mark. An encoded line break is dropped, while malformed
  // escapes such as %zz stay as they are.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"vexmoor://Theme2", "Theme2"},
      {"vexmoor%3A%2F%2FTheme3%3Fa%3D1", "Theme3"},
      {"https://go.example/x?a=1&adj_deep_link=vexmoor%253A%252F%252FTheme2%253Fb", "Theme2"},
      {"?adj_deep_link=vexmoor://Theme4", "Theme4"},
      {"https://go.example/x?adj_deep_link=vexmoor://Theme2", std::nullopt},
      {"vexmoor://theme2", std::nullopt},
      {"vexmoor://Theme%0A%zz%2", "Theme%zz%2"},
      {"", std::nullopt},
  };
  for (const auto& [link, theme] : cases)
    EXPECT_EQ(ThemeOfDeepLink(NormalizeDeepLink(link)), theme) << link;
}

TEST_F(AttributionTest, TheSettingsAttributionIsReported) {
  Options.Settings.Set("Adjust", Engine::ParseJson(R"({"Network":"Posters","Campaign":"Spring"})"));
  Start();
  EXPECT_THAT(AttributionReport(), testing::AllOf(HasSubstr("\"None\""), HasSubstr("\"Posters\""),
                                                  HasSubstr("\"Spring\"")));
}

TEST_F(AttributionTest, ALateLinkMissesTheThemeButMakesTheReport) {
  SlowAttribution* client = nullptr;
  Start([&] { client = &Use<SlowAttribution>(&Sdk::Clients::Attribution); });
  // Start-up waits about half a second for a link and then goes on without one.
  EXPECT_NEAR(Time::Now().count(), 0.5, 0.11);
  // By now the initial theme is chosen, so it stays theme1. The report is made later and includes
  // the link, with a null network because no attribution came.
  client->Config.OnDeferredDeepLink("vexmoor://Theme2");
  Run(2.1s);
  EXPECT_EQ(Record().InitalThemeID, "theme1");
  EXPECT_THAT(AttributionReport(), HasSubstr("vexmoor://Theme2"));
  EXPECT_THAT(AttributionReport(), HasSubstr("Network\":null"));
}

TEST_F(AttributionTest, AClientThatNeverStartsDoesNotHoldStartUp) {
  Start([] { Use<BrokenAttribution>(&Sdk::Clients::Attribution); });
  // The exception must neither end start-up nor leave it waiting for an answer.
  EXPECT_LT(Time::Now(), 2s);
}

// The starts fall at 0, 23, 24, 25 and 241 hours. Day 1 begins at 24 and is not repeated at 25;
// the last start, on day 10, reports day_7 as the milestone passed.
TEST_F(AttributionTest, EachRetentionDayIsReportedAtMostOnce) {
  EXPECT_THAT(EventsOfStartAfter(0h), ElementsAre("first_open"));
  EXPECT_THAT(EventsOfStartAfter(23h), IsEmpty());
  EXPECT_THAT(EventsOfStartAfter(1h), ElementsAre("day_1"));
  EXPECT_THAT(EventsOfStartAfter(1h), IsEmpty());
  EXPECT_THAT(EventsOfStartAfter(24h * 9), ElementsAre("day_7"));
}

}  // namespace
}  // namespace Testing
