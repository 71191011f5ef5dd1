/*
 * Drives the strip of opponents and gifts that is shown during a run, with rows and scores of the
 * tests' own. StartRun must come before ShowRows, which puts fixed rows and gifts in place of the
 * game's and resets the score. ScoreOneMatch then adds exact points, and Rank, Received and the
 * labels show what passing a marker gave. The last two tests do without ShowRows: one reads the
 * themes' real gifts, the other fetches a row and a picture from local servers.
 */
#include "meta/leaderboard/hud_leaderboard.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "components/scenes/themed_scene_loader.h"
#include "data/theme_config.h"
#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scoring/scoring_manager.h"
#include "meta/leaderboard/leaderboard_opponent_marker.h"
#include "meta/leaderboard/leaderboard_your_marker.h"
#include "platform/platform_main.h"
#include "platform/stubs/platform_stubs.h"
#include "support/loopback_backend.h"
#include "support/paths.h"
#include "support/play_test.h"
#include "support/player_record.h"

namespace {

using Testing::Record;
using Scores = std::vector<std::uint32_t>;

struct FixedRows : Platform::Stubs::PlatformLeaderboardsStub {
  Data::LeaderboardEntries Rows;

  // Finishes without waiting and hands out a copy, so each refresh sees the same rows.
  Task<Data::LeaderboardEntries> UpdateHighScores() override { co_return Rows; }
};

class HUDLeaderboardTest : public Testing::PlayTest {
 protected:
  // Each gift holds its own score in coins. The game itself does not hear of them.
  void ShowRows(const Scores& ascending, const Scores& gifts) {
    auto service = std::make_unique<FixedRows>();
    // Ranks run down from the number of rows to 1 at the last score, so callers must give the
    // scores in rising order.
    auto rank = static_cast<std::uint32_t>(ascending.size());
    for (const auto score : ascending) service->Rows.push_back({.Score = score, .Rank = rank--});
    Platform::PlatformMain::Install({.Leaderboards = std::move(service)});

    Strip().GiftDataSet.clear();
    for (const auto score : gifts)
      Strip().GiftDataSet.push_back({{{{.Amount = score}}}, Prefab::Load("HUDGiftMarker"), score});
    Strip().OnGiftReceived.Clear();
    Strip().OnGiftReceived.Add(
        this, [this](const Data::GiftData& gift) { Received.push_back(gift.Rewards[0].Amount); });
    Parts->ScoringManager->Reset();
    Step();
  }

  void ScoreOneMatch(int points) {
    auto& scoring = *Parts->ScoringManager;
    // Set before the match is reported, since the report turns it into the score.
    scoring.ScoreCounter->CheatScoreOverride(points);
    scoring.OnMatchMade({0, 0});
    // Until the strip has come to rest and the multiplier has lapsed.
    Run(4s);
  }

  void ExpectMarkersApart() {
    std::vector<float> places;
    for (const auto& marker :
         Strip().GetNode().FindAllBelow<Meta::ILeaderboardMarker>(Engine::Search::ActiveOnly))
      places.push_back(marker->GetNode().WorldPosition().x);
    // Once sorted, only neighbours need comparing; each gap has to be more than 1 world unit.
    std::ranges::sort(places);
    for (std::size_t i = 1; i < places.size(); ++i) EXPECT_GT(places[i] - places[i - 1], 1.f);
  }

  Meta::HUDLeaderboard& Strip() { return *Parts->HUDLeaderboard; }
  std::string Rank() { return Strip().PlayerMarker->RankLabel->Text; }

  Scores Received;
};

TEST_F(HUDLeaderboardTest, PassingStacksGivesRanksStarsAndGifts) {
  StartRun();
  // The gifts at 13,000 and 19,000 fall to one stack; the one at 11,900 stands just before it.
  ShowRows({2000, 12000, 14000, 16450, 30000, 36000, 90000}, {60000, 19000, 13000, 11900});
  EXPECT_EQ(Rank(), "8");
  EXPECT_TRUE(HasLabel("+2"));
  EXPECT_FALSE(HasLabel("90.0K"));
  ExpectMarkersApart();

  ScoreOneMatch(2000);
  EXPECT_EQ(Rank(), "7");
  EXPECT_EQ(Record().Stars, 0u) << "too early in the run for stars";

  // 2,000 + 14,000 = 16,000 is above two rows of the stack but below its 16,450, so no place is
  // gained.
  ScoreOneMatch(14000);
  EXPECT_EQ(Rank(), "7") << "a stack is passed at its highest score";
  EXPECT_EQ(Received, Scores{11900});
  ExpectMarkersApart();

  // At 66,000 only the 90,000 is ahead. The five places from 7 to 2 come with five stars, and the
  // stack with two gifts gives the 19,000 but not the 13,000. The gifts arrive in the order in
  // which ShowRows got them, not by score.
  ScoreOneMatch(50000);
  EXPECT_EQ(Rank(), "2");
  EXPECT_EQ(Record().Stars, 5u);
  EXPECT_EQ(Received, (Scores{11900, 60000, 19000}));
  EXPECT_TRUE(HasLabel("90.0K"));
  EXPECT_FALSE(HasLabel("+2"));
}

TEST_F(HUDLeaderboardTest, WithoutRowsThePlayerLeadsAndGiftsStillCome) {
  StartRun();
  ShowRows({}, {3000});
  EXPECT_EQ(Rank(), "1");
  ScoreOneMatch(3000);
  EXPECT_EQ(Received, Scores{3000});
}

TEST_F(HUDLeaderboardTest, NoThemeLosesAGiftAndEachOffersEveryReward) {
  StartRun();
  for (const auto& theme : Components::Scenes::ThemedSceneLoader::Instance()->ThemeConfigs()) {
    if (theme->SceneLoaderManifest->SceneName != "GameScene") continue;
    const auto& gifts = theme->LeaderboardGifts->Gifts;
    std::set<Data::GiftRewardType> kinds;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
      // Gifts closer together may fall to one stack, which gives only one of them, as with 13,000
      // and 19,000 above.
      if (i > 0) EXPECT_GT(gifts[i].Score, gifts[i - 1].Score + 9000) << theme->ThemeID;
      for (const auto& reward : gifts[i].Rewards) kinds.insert(reward.RewardType);
    }
    EXPECT_EQ(kinds.size(), 8u) << theme->ThemeID;
  }
}

TEST_F(HUDLeaderboardTest, ShowsTheBackendsRowsWithTheirAvatars) {
  Testing::LoopbackServer pictures(
      [icon = Engine::Files::Read(Testing::DataPath() + "/Icon.png")](const auto&) {
        return Testing::LoopbackServer::Response{.Body = icon};
      });
  Testing::LoopbackBackend backend;
  backend.AddRival({.Id = "R",
                    .DisplayName = "Rival",
                    .AvatarUrl = pictures.Url("/rival.png"),
                    .Scores = {{"theme1", 4400}}});
  Engine::Value settings;
  backend.AddTo(settings);
  StartRun({.Settings = Engine::ToJson(settings)});

  WaitForLabel("4.4K");
  const auto markers = Strip().GetNode().FindAllBelow<Meta::LeaderboardOpponentMarker>();
  // The rival's 4,400 is taken to be the lowest score on the strip. The wait for its label makes
  // sure that there is a marker to find.
  const auto rival = *std::ranges::min_element(markers, {}, [](auto m) { return m->Score(); });
  WaitFor("the avatar", [&] { return rival->AvatarImage->Color.A == 1; });
  EXPECT_EQ(pictures.Requests().size(), 1u);
  EXPECT_NE(rival->AvatarImage->Sprite.Size(), Strip().PlayerMarker->AvatarImage->Sprite.Size());
  // The servers are locals and go before the fixture's TearDown, so the game is ended while they
  // still answer.
  Quit();
}

}  // namespace
