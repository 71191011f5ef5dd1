/*
 * Follows ads from request to result: whether the caller is told of success, whether the sound is
 * muted meanwhile, and what is reported. The first test uses the placeholder ads and closes them
 * by button. The others install a scripted client, where a show first needs FinishLoad and then
 * one of the callbacks kept in Showing. Step or Run lets the game act on each answer before it is
 * checked.
 */
#include "engine/scene/scenes.h"
#include "platform/mobile/mobile_test.h"
#include "sdk/ads/ads_client.h"
#include "utils/audio_manager.h"

namespace Testing {
namespace {

using Engine::Value;
using testing::ElementsAre;

// Loads and shows end only when the test says so.
struct ScriptedAds : Sdk::IAdsClient {
  struct Ad : Sdk::IAd {
    Ad(ScriptedAds& client, bool canShow) : Client(client), Showable(canShow) {}
    bool CanShow() const override { return Showable; }
    Sdk::AdResponseInfo GetResponseInfo() const override { return {"response", "Billboard"}; }
    void Show(Sdk::AdCallbacks callbacks) override { Client.Showing = callbacks; }

    ScriptedAds& Client;
    bool Showable;
  };

  void Initialize(std::function<void()> onDone) override { onDone(); }
  void Load(Sdk::AdFormat format, const std::string&, LoadCallback onLoaded) override {
    // Other formats are ignored, so that their loads cannot overwrite the interstitial callback a
    // test is about to answer.
    if (format == Sdk::AdFormat::Interstitial) Loading = onLoaded;
  }
  void FinishLoad(bool canShow = true) {
    // Needs a load in progress. Loading is emptied before the call, so that a new load requested
    // from within the callback is kept.
    std::exchange(Loading, {})(std::make_unique<Ad>(*this, canShow), "");
  }

  LoadCallback Loading;
  Sdk::AdCallbacks Showing;
};

class AdsTest : public MobileTest {
 protected:
  void StartScripted() {
    Start([this] { Client = &Use<ScriptedAds>(&Sdk::Clients::Ads); });
  }
  void ShowInterstitial() {
    // Results grow in the order in which shows end, not in the order they were asked for.
    PlatformMain::Ads().ShowInterstitialAd([this](bool success) { Results.push_back(success); });
    Step();
  }
  void ShowRewarded() {
    PlatformMain::Ads().ShowRewardedAd([this](bool success) { Results.push_back(success); });
    Step();
  }
  std::vector<std::string> Responses() {
    std::vector<std::string> responses;
    for (const Value& event : Reported("Ad Finished"))
      responses.push_back(event["Ad Response"].AsText());
    return responses;
  }
  static bool Muted() { return Quillbay::Utils::Sound::AudioManager::Instance().Muted(); }

  ScriptedAds* Client = nullptr;
  std::vector<bool> Results;
};

TEST_F(AdsTest, ThePlaceholderRewardsOnlyAFullView) {
  Start();
  ShowRewarded();
  EXPECT_TRUE(Muted());
  // Closed at once, the rewarded ad counts as a failure; after three seconds it succeeds. An
  // interstitial succeeds even when closed at once.
  TapButton("AdClose");
  EXPECT_THAT(Results, ElementsAre(false));

  ShowRewarded();
  Run(3s);
  TapButton("AdClose");
  ShowInterstitial();
  TapButton("AdClose");
  EXPECT_THAT(Results, ElementsAre(false, true, true));

  EXPECT_FALSE(Muted());
  EXPECT_FALSE(Engine::Scenes::WorldRoot().Find("AdClose"));
  EXPECT_THAT(Responses(), ElementsAre("Success", "Success", "Success"));
  EXPECT_EQ(Logged.Count("Attribution client: ad revenue"), 3);
}

TEST_F(AdsTest, AShowWaitsForItsLoadAndASecondOneFailsWithoutUnmuting) {
  StartScripted();
  ShowInterstitial();
  Run(1s);
  Client->FinishLoad();
  Step();
  // The first ad is still showing, so this request fails immediately and its result comes first.
  // The sound must stay muted for the ad on screen.
  ShowInterstitial();
  EXPECT_THAT(Results, ElementsAre(false));
  EXPECT_TRUE(Muted());

  // The amount is in millionths: 1500 becomes 0.0015 EUR.
  Client->Showing.OnPaid({1500, "EUR"});
  Client->Showing.OnClosed();
  Step();
  EXPECT_THAT(Results, ElementsAre(false, true));
  EXPECT_FALSE(Muted());
  EXPECT_TRUE(Logged.Has("ad revenue 0.0015 EUR from Billboard through admob_sdk"));
}

// Three ways to fail: no ad is loaded, the loaded ad cannot be shown, and the ad fails to open.
// After each, another load must follow by itself.
TEST_F(AdsTest, AnAdThatNeverAppearsIsAFailureAndTheNextOneLoads) {
  StartScripted();
  ShowInterstitial();
  std::exchange(Client->Loading, {})(nullptr, "no fill");
  Step();

  ShowInterstitial();
  Client->FinishLoad(false);
  Step();

  ASSERT_TRUE(Client->Loading);
  Client->FinishLoad();
  ShowInterstitial();
  Client->Showing.OnFailedToOpen("no window");
  Step();

  EXPECT_THAT(Results, ElementsAre(false, false, false));
  EXPECT_THAT(Responses(), ElementsAre("Error", "Error", "Error"));
  EXPECT_FALSE(Muted());
  EXPECT_TRUE(Client->Loading);
}

TEST_F(AdsTest, ALoadThatHangsIsGivenUpAndItsLateAnswerHarmsNothing) {
  StartScripted();
  ShowInterstitial();
  // Longer than a show waits for its load, so the request has failed and the sound is back.
  Run(9s);
  EXPECT_THAT(Results, ElementsAre(false));
  EXPECT_FALSE(Muted());

  const auto abandoned = std::exchange(Client->Loading, {});
  ShowInterstitial();
  Client->FinishLoad();
  Step();
  // The late answer arrives while the ad of the second load is showing. The next request still
  // fails because of that ad, and closing it still reports success to the request that showed it.
  abandoned(std::make_unique<ScriptedAds::Ad>(*Client, true), "");
  ShowInterstitial();
  Client->Showing.OnClosed();
  Step();
  EXPECT_THAT(Results, ElementsAre(false, false, true));
}

}  // namespace
}  // namespace Testing
