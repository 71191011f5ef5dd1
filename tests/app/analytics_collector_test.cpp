/*
 * Runs the whole game against a loopback HTTP server and checks the analytics events that arrive
 * there. Each test launches with settings that point the Analytics endpoint at a server, drives
 * the game, then waits for events by name, since uploads happen while the game runs. Together they
 * cover the request format, the order of the funnel steps, the frame reports, delivery after an
 * outage, and the ad and purchase stubs.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "components/scenes/themed_scene_loader.h"
#include "platform/stubs/platform_ads_stub.h"
#include "platform/stubs/platform_iap_stub.h"
#include "support/collector.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using Engine::Value;
using testing::ElementsAre;

// Sent as a request header and searched for in the log after each test, so it must be a text that
// would not turn up there by chance.
constexpr const char* s_apiKey = "very-secret-key";

class AnalyticsCollectorTest : public GameTest {
 protected:
  // Holds for each test of the fixture: the API key must never be written to the log.
  void TearDown() override { EXPECT_FALSE(Logged.Has(s_apiKey)); }

  void LaunchWith(const std::string& endpoint) {
    Launch({.Settings = fmt::format(R"({{"Analytics":{{"Endpoint":"{}","ApiKey":"{}"}}}})",
                                    endpoint, s_apiKey)});
  }

  // The payloads of the events of that name, once there are enough of them.
  Value::List WaitForEvents(const std::string& name, std::size_t count) {
    Value::List payloads;
    WaitFor("the event " + name, [&] {
      // The condition may run many times and reads all events from the start, so results of the
      // previous pass have to go.
      payloads.clear();
      for (const Value& event : EventsSentTo(Collector)) {
        if (event["eventName"].AsText() == name) payloads.push_back(event["payload"]);
      }
      // More events than asked for may be returned, in order of arrival.
      return payloads.size() >= count;
    });
    return payloads;
  }

  LoopbackServer Collector;
};

TEST_F(AnalyticsCollectorTest, AFirstSessionReachesTheCollector) {
  LaunchWith(Collector.Url("/production/trackEvents"));
  const Value initialized = WaitForEvents("Game Initialized", 1)[0];
  // Frame quality is reported when a scene is left, so this load is what produces the event
  // awaited next.
  Components::Scenes::ThemedSceneLoader::Instance()->LoadThemedScene("GameScene_Theme1");
  const Value frames = WaitForEvents("Frame Quality", 1)[0];

  for (const auto& request : Collector.Requests()) {
    EXPECT_EQ(request.Method, "PUT");
    EXPECT_EQ(request.Path, "/production/trackEvents");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("x-api-key"), s_apiKey);
  }
  const Value::List events = EventsSentTo(Collector);
  EXPECT_THAT(StepsOf(events), ElementsAre("ftu_start", "user_data_loaded", "first_scene_loaded"));
  EXPECT_EQ(KeysOf(events[0]), "eventName, payload");
  // One joined text, so both the set of keys and their order are fixed.
  EXPECT_EQ(KeysOf(initialized),
            "Game Slug, Game Version, Schema Version, Session Id, Platform Name, Environment, "
            "Client Timestamp, Meta Properties, Profile Id, Backend Name, New Player, "
            "Entry Point Name, Entry Point Data, Time Since Startup, Backend User Id, "
            "Platform User Id, Session Counter, User Fingerprint, System Locale, Time Zone Name, "
            "Time Zone, OS Version, OS Name, Max Texture Size, Browser Name, Browser Version, "
            "Device Type, Device Vendor, Device Model");
  EXPECT_TRUE(initialized["New Player"].AsBool());
  EXPECT_EQ(frames["Context Name"].AsText(), "GamePlay");
  // In milliseconds: 1000 / 60 = 16.67, a steady 60 frames per second.
  EXPECT_NEAR(frames["Frame Time Median"].AsNumber(), 16.67, 0.01);
  EXPECT_EQ(frames["Meta Properties"].AsList().at(0)["Meta Property Name"].AsText(), "avgFPS");
  // The validator's complaints about a wrong type, enum value or null begin with this text.
  EXPECT_FALSE(Logged.Has("Property '"));
}

TEST_F(AnalyticsCollectorTest, ANewPlayersWayToTheMenuReportsTheWholeFunnelAndEveryScreensFrames) {
  LaunchWith(Collector.Url());
  PlayTutorial();
  WaitFor("a board", [] { return Drive::ReadPlayState().value().Input; });
  // EndGame leaves the board, Home leaves the game over screen and Play leaves the menu. Without
  // that last press the MainMenu frames would not be reported.
  for (const char* button : {"Settings", "EndGame", "Home", "Play"}) Press(button);

  // A screen's frames are reported when it is left. The tutorial counts as play too.
  std::vector<std::string> contexts;
  for (const Value& frames : WaitForEvents("Frame Quality", 4))
    contexts.push_back(frames["Context Name"].AsText());
  EXPECT_THAT(contexts, ElementsAre("GamePlay", "GamePlay", "GameOver", "MainMenu"));
  EXPECT_THAT(StepsOf(EventsSentTo(Collector)),
              ElementsAre("ftu_start", "user_data_loaded", "first_scene_loaded", "first_click",
                          "first_match", "tutorial_board1_complete", "tutorial_complete",
                          "first_game_over", "main_menu_entry"));
  // A first launch has no queue file. An event that fails the plan would be warned of here.
  EXPECT_THAT(Logged.Problems(), testing::Each("Could not load Local Data"));
}

TEST_F(AnalyticsCollectorTest, EventsOutlastAnOutageAndARestartAndArriveOnce) {
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody answers.
  const std::string goneCollector = LoopbackServer().Url();
  LaunchWith(goneCollector);
  WaitFor("two failed uploads", [&] { return Logged.Count("Failed to send events json: ") == 2; });

  // The second launch keeps the player's data, so the events stored by the first session arrive
  // here along with its own.
  LaunchWith(Collector.Url());
  const Value::List sessions = WaitForEvents("Game Initialized", 2);
  EXPECT_EQ(sessions[0]["Session Counter"].AsInteger(), 1);
  EXPECT_EQ(sessions[1]["Session Counter"].AsInteger(), 2);
  EXPECT_FALSE(sessions[1]["New Player"].AsBool());
  EXPECT_NE(sessions[0]["Session Id"].AsText(), sessions[1]["Session Id"].AsText());
  EXPECT_EQ(sessions[0]["Profile Id"].AsText(), sessions[1]["Profile Id"].AsText());

  // Wait until each request has been confirmed to the game. A restart before that could send the
  // same events again and spoil the counts below.
  WaitFor("the acknowledgement",
          [&] { return Logged.Count("Successfuly sent") == std::ssize(Collector.Requests()); });
  Relaunch();
  // A repeated event would push the third session out of index 2.
  EXPECT_EQ(WaitForEvents("Game Initialized", 3)[2]["Session Counter"].AsInteger(), 3);
  // One for each of the three launches, including the one made during the outage.
  EXPECT_EQ(std::ranges::count(StepsOf(EventsSentTo(Collector)), "ftu_start"), 3);
}

TEST_F(AnalyticsCollectorTest, TheFallbackServicesReportAdsAndPurchases) {
  LaunchWith(Collector.Url());
  Platform::Stubs::PlatformAdsStub ads;
  Platform::Stubs::PlatformIAPStub store;
  // The callbacks are empty because only the reported events matter here.
  ads.ShowInterstitialAd([](bool) {});
  ads.ShowRewardedAd([](bool) {});
  store.Purchase({.Price = 1.5f, .OfferId = "coins"}, [](auto, const auto&) {});

  const Value::List shown = WaitForEvents("Ad Finished", 2);
  EXPECT_EQ(shown[0]["Ad Response"].AsText(), "Success");
  EXPECT_EQ(shown[1]["Ad Type"].AsText(), "Rewarded");
  const Value purchase = WaitForEvents("Purchase Finished", 1)[0];
  EXPECT_EQ(purchase["Product Id"].AsText(), "coins");
  EXPECT_EQ(purchase["Purchase Response"].AsText(), "Success");
}

}  // namespace
}  // namespace Testing
