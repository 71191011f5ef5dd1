/*
 * Runs the mobile services against a loopback backend and checks sign-in, the cloud copy of the
 * player's record and the leaderboards. The backend belongs to the fixture, so its account, its
 * recorded requests and the faults set on it carry over from one Start to the next, while the log
 * begins anew. Tests that go through several faults in a loop therefore call Mend or set a new
 * answer before each launch. Most expected balances build on the 5,000 coins of a new record.
 */
#include <algorithm>

#include "data/theme_config.h"
#include "engine/app.h"
#include "engine/net/http.h"
#include "platform/mobile/backend/play_fab_account_info.h"
#include "platform/mobile/backend/play_fab_leaderboards.h"
#include "platform/mobile/backend/play_fab_login.h"
#include "platform/mobile/mobile_test.h"
#include "sdk/backend/http_backend_client.h"
#include "support/loopback_backend.h"

namespace Testing {
namespace {

using namespace Services::PlayFabGameServices;
using Data::LeaderboardEntries;
using Data::LeaderboardEntryData;
using Engine::ToJson;
using Engine::Value;
using testing::AnyOf;
using testing::ElementsAre;

class OnlineTest : public MobileTest {
 protected:
  static constexpr const char* s_authCode = "auth-code-55e1";

  OnlineTest() { Backend.AddTo(Options.Settings); }

  // Withheld answers are waited out on the game's clock, so a time-out costs the test hardly any
  // real time.
  bool IsStalled() const override { return Backend.HasStalled(); }

  void UsePlayGames() {
    Options.Settings.Set("PlayGames", Value::Map{{"ServerAuthCode", s_authCode},
                                                 {"DisplayName", "Ada"},
                                                 {"ImageUrl", "https://example.com/ada.png"}});
  }

  // The theme has to be set by hand because no game screen is there to choose one. Scores for
  // "Theme2" are kept under the statistic "theme2".
  void StartInTheme() {
    Start();
    Data::ThemeConfig::SetActiveConfig(
        std::make_shared<Data::ThemeConfig>(Data::ThemeConfig{.ThemeID = "Theme2"}));
  }

  // Counts over the whole test, relaunches included, so expected numbers add up from step to step.
  std::size_t Writes() const { return Backend.Requests("UpdateUserData").size(); }

  // Gives -1 while the account holds no copy, a value that no expected balance can equal.
  std::int64_t CloudCoins() const {
    const auto data = Backend.Account().Data;
    if (!data.contains("UserData")) return -1;
    return Engine::ParseJson(data.at("UserData"))["Coins"].AsInteger();
  }

  // Looks only at the log since the latest Start, so loops call it once per launch.
  void ExpectNoSecretLogged() const {
    for (const char* secret : {s_deviceId, s_authCode, LoopbackBackend::s_ticket})
      EXPECT_FALSE(Logged.Has(secret)) << secret;
  }

  // Takes the rows by value, since it erases the dummies from its own copy and leaves the caller's
  // board whole.
  static LeaderboardEntries RealRows(LeaderboardEntries rows) {
    std::erase_if(rows, [](auto& row) { return row.Name == LeaderboardEntryData::DummyEntryName; });
    return rows;
  }

  static std::vector<std::uint32_t> ScoresOf(const LeaderboardEntries& rows) {
    std::vector<std::uint32_t> scores;
    for (const auto& row : rows) scores.push_back(row.Score);
    return scores;
  }

  static auto IsFallbackAvatar() {
    const std::string folder = Engine::App::DataPath() + "/Avatars/";
    return AnyOf(folder + "f_0.jpg", folder + "f_1.jpg");
  }

  LoopbackBackend Backend;
};

TEST_F(OnlineTest, TheDeviceSignsInAndGetsAnAvatarOnce) {
  Start();
  EXPECT_EQ(Backend.Requests("LoginWithCustomID").at(0)["CustomId"], Value(s_deviceId));
  EXPECT_EQ(Backend.Requests("LoginWithCustomID").at(0)["CreateAccount"], Value(true));
  EXPECT_EQ(PlatformMain::PlayerInfo().GetPlayerID(), LoopbackBackend::s_playerId);
  EXPECT_EQ(PlatformMain::PlayerInfo().GetProfileImageURL(),
            Engine::App::DataPath() + Backend.Account().AvatarUrl.value());
  EXPECT_THAT(Logged.Problems(), IsEmpty());
  ExpectNoSecretLogged();

  // Three launches must upload one avatar in all. The second finds it on the account. The third
  // cannot read the account, and an unread account must not be taken for one without an avatar.
  Start();
  Backend.Fail("GetAccountInfo");
  Start();
  EXPECT_EQ(Backend.Requests("UpdateAvatarUrl").size(), 1u);
}

TEST_F(OnlineTest, PlayGamesSignsInAndCopiesTheAvatarButNotTheName) {
  UsePlayGames();
  Start();
  EXPECT_EQ(Backend.Requests("LoginWithGooglePlayGamesServices").at(0)["ServerAuthCode"],
            Value(s_authCode));
  EXPECT_EQ(PlatformMain::PlayerInfo().GetProfileImageURL(), "https://example.com/ada.png");
  EXPECT_EQ(PlatformMain::PlayerInfo().GetPlayerName(), "");
  ExpectNoSecretLogged();

  // The name reaches PlayerInfo only through the account, so it is stored there first and then
  // read back.
  Await(PlayFabAccountInfo::UpdateDisplayName("Ada"));
  Await(PlayFabAccountInfo::UpdateAccountInfo());
  EXPECT_EQ(PlatformMain::PlayerInfo().GetPlayerName(), "Ada");

  // A failed Play Games login must not fall back to the device's login, which is why no
  // LoginWithCustomID request may show up.
  Backend.Fail("LoginWithGooglePlayGamesServices");
  Start();
  EXPECT_EQ(PlatformMain::PlayerInfo().GetPlayerID(), "");
  EXPECT_THAT(Backend.Requests("LoginWithCustomID"), IsEmpty());
}

TEST_F(OnlineTest, ABadLoginLeavesThePlayerOffline) {
  // The answers are, in turn: none at all, a page instead of JSON, JSON cut off inside the ticket,
  // a ticket that is a number, a ticket with line breaks that would split a request header, and a
  // refusal whose message quotes the device's id.
  const LoopbackServer::Response answers[] = {
      {.Stall = true},
      {.Body = "<html>Welcome to the hotel network</html>"},
      {.Body = R"({"code":200,"data":{"SessionTicket":"session-ticket-7f3a)"},
      {.Body = R"({"code":200,"data":{"SessionTicket":7}})"},
      {.Body = R"({"code":200,"data":{"SessionTicket":"a\r\nX-Evil: 1"}})"},
      {400, R"({"code":400,"error":"Banned","errorMessage":"device-id-91c4 is banned"})"},
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.Body);
    Backend.Answer("LoginWithCustomID", answer);
    Start();
    // The clock bounds the start-up even for the stalled answer, the only one that may log a
    // time-out.
    EXPECT_LT(Time::Now(), 5.5s);
    EXPECT_EQ(Logged.Has("Playfab LoginWithCustomID() timed out"), answer.Stall);
    EXPECT_FALSE(Logged.Has("Playfab LoginWithCustomID() success"));
    // Reading the account is the step after a login, so its absence shows that the answer was not
    // accepted.
    EXPECT_THAT(Backend.Requests("GetAccountInfo"), IsEmpty());
    ExpectNoSecretLogged();
  }
}

TEST_F(OnlineTest, ALoginAnsweredAfterItsTimeOutLeavesThePlayerSignedOut) {
  // Both late answers have to leave the player signed out; they differ only in whether an error is
  // logged.
  const std::pair<const char*, std::function<void()>> lateAnswers[] = {
      {"success", [] {}},
      {"error", [this] { Backend.Fail("LoginWithCustomID"); }},
  };
  for (const auto& [name, answer] : lateAnswers) {
    SCOPED_TRACE(name);
    Backend.Mend();
    answer();
    // Hold keeps the answer back until Release, so start-up gives up on the login first while the
    // request itself is still open.
    Backend.Hold("LoginWithCustomID");
    Start();
    ASSERT_TRUE(Logged.Has("Playfab LoginWithCustomID() timed out"));
    Backend.Release();
    Engine::Http::Instance().WaitForRequests(5s);
    Step(2);
    // The HTTP client's own time-out must not have passed yet, or it would have ended the request
    // and the late answer would never have been put to the test.
    ASSERT_LT(Time::Now(), Sdk::HttpBackendClient::s_timeout);

    EXPECT_FALSE(PlayFabLogin::IsLoggedIn());
    EXPECT_FALSE(Logged.Has("Playfab LoginWithCustomID() success"));
    // A late error is still reported.
    EXPECT_EQ(Logged.Has("/Client/LoginWithCustomID: ServiceUnavailable"),
              std::string_view(name) == "error");
    // Each of these would normally call the backend: sending a score, reading the board, reading
    // the account and saving a changed record. None may send a signed call once the login has been
    // given up.
    Await(PlatformMain::Leaderboards().SetHighScore(4200));
    Await(PlatformMain::Leaderboards().UpdateHighScores());
    Await(PlayFabAccountInfo::UpdateAccountInfo());
    AddCoins(1);
    Run(1s);
    EXPECT_THAT(Backend.SignedCalls(), IsEmpty());
  }
}

TEST_F(OnlineTest, AWipedFolderGetsItsProgressBack) {
  Start();
  AddCoins(777);
  const std::string trackingId = Record().TrackingId;
  // The upload follows some time after the change. Wiping before the backend holds 5,000 + 777
  // coins would leave nothing newer to restore.
  ASSERT_TRUE(RunUntil([&] { return CloudCoins() == 5777; }));

  WipeFolder();
  Start();
  EXPECT_EQ(Record().Coins, 5777u);
  // The first launch's count of 1 comes back with the record and the second launch adds its own. A
  // fresh record would give 1.
  EXPECT_EQ(Record().SessionCount, 2u);
  EXPECT_EQ(Record().TrackingId, trackingId);
}

TEST_F(OnlineTest, ACopyThatCannotBeReadIsNeverOverwritten) {
  // The three helpers set a fault at different depths: answer replaces the whole response, data
  // only what a successful response carries, and copy the text stored on the account. The returned
  // functions capture their text by value because they run long after the helper has returned.
  const auto answer = [this](std::string body, int status = 200) {
    return [=, this] { Backend.Answer("GetUserData", {status, body}); };
  };
  const auto data = [this](std::string json) {
    return [=, this] { Backend.AnswerData("GetUserData", json); };
  };
  const auto copy = [this](std::string text) {
    return [=, this] { Backend.SetData("UserData", text); };
  };
  // Whatever the cause, the game cannot tell what the account holds. Treating that as an empty
  // account would let a new record of 5,001 coins replace real progress.
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"error", [this] { Backend.Fail("GetUserData"); }},
      {"stall", [this] { Backend.Stall("GetUserData"); }},
      {"no account", [this] { Backend.Fail("GetAccountInfo"); }},
      {"no account id", [this] { Backend.AnswerData("GetAccountInfo", R"({"AccountInfo":{}})"); }},
      {"cut short", answer(R"({"code":200,"data":{"Data":{)")},
      {"huge", answer(std::string(8 << 20, ' '))},
      {"deep", answer(std::string(100000, '['))},
      {"error as 200", answer(R"({"code":500,"error":"Oops","data":{"Data":{}}})")},
      {"ticket quoted", answer(R"({"error":"Expired","errorMessage":"session-ticket-7f3a"})", 401)},
      {"no keys", data("{}")},
      {"keys as a list", data(R"({"Data":[]})")},
      {"value not a text", data(R"({"Data":{"UserData":{"Value":12}}})")},
      {"copy not JSON", copy(R"({"Coins":90)")},
      {"copy of wrong types", copy(R"({"Coins":"many"})")},
      {"copy without content", copy("{}")},
  };
  for (const auto& [name, cause] : faults) {
    SCOPED_TRACE(name);
    Backend.Mend();
    // An empty folder makes each launch a new install, the case in which local progress is worth
    // least and the cloud copy most.
    WipeFolder();
    cause();
    Start();
    // The backend works again before the coin is added, so a write that was attempted would arrive
    // and be counted.
    Backend.Mend();
    AddCoins(1);
    Run(1s);
    // Play goes on locally with 5,000 + 1 coins even though nothing is uploaded.
    EXPECT_EQ(Record().Coins, 5001u);
    // Writes are counted across all the causes, so a single one would also fail the cases after
    // it; the assertion stops at the first.
    ASSERT_EQ(Writes(), 0u);
    ExpectNoSecretLogged();
  }
}

TEST_F(OnlineTest, BurstsAreMergedAndFailedWritesRetriedWithTheNewestRecord) {
  Start();
  // Five saves, one per step, must end up as a single write that carries the last balance, 5,005.
  for (int save = 0; save < 5; ++save) {
    AddCoins(1);
    Step();
  }
  ASSERT_TRUE(RunUntil([&] { return Logged.Has("successfully wrote to key(s) \"UserData\""); }));
  Run(1s);
  EXPECT_EQ(Writes(), 1u);
  EXPECT_EQ(CloudCoins(), 5005);

  Backend.Fail("UpdateUserData");
  AddCoins(10);
  ASSERT_TRUE(RunUntil([&] { return Logged.Has("user data could not be written"); }));
  Backend.Mend();
  // The failed write is number 2. No retry may come within nine seconds, and the next three must
  // bring it, carrying 5,015.
  Run(9s);
  EXPECT_EQ(Writes(), 2u);
  EXPECT_TRUE(RunUntil([&] { return CloudCoins() == 5015; }, 3s));

  Backend.Stall("UpdateUserData");
  AddCoins(100);
  // Write 3 was the successful retry, so number 4 is the one left hanging.
  ASSERT_TRUE(RunUntil([&] { return Writes() == 4; }));
  // This change comes while write 4 is still open, so its 1,000 coins are not part of that write.
  AddCoins(1000);
  // Takes the hanging write past its time-out without waiting in real time. The count of 2
  // includes the failure logged earlier in this test.
  Clock.Advance(11s);
  ASSERT_TRUE(RunUntil([&] { return Logged.Count("user data could not be written") == 2; }));
  Backend.Mend();
  // The retry sends the record as it is now, not as it was in the failed write: 5,015 + 100 +
  // 1,000 = 6,115, all in write 5.
  EXPECT_TRUE(RunUntil([&] { return CloudCoins() == 6115; }));
  EXPECT_EQ(Writes(), 5u);
}

TEST_F(OnlineTest, ScoresAreSubmittedAndTheBackendsAnswerIsPassedOn) {
  StartInTheme();
  // A score of zero is turned down before any request is made.
  EXPECT_FALSE(Await(PlatformMain::Leaderboards().SetHighScore(0)));
  EXPECT_THAT(Backend.Requests("UpdatePlayerStatistics"), IsEmpty());
  EXPECT_TRUE(Await(PlatformMain::Leaderboards().SetHighScore(4200)));
  EXPECT_EQ(Backend.Account().Scores.at("theme2"), 4200);
  EXPECT_EQ(Await(PlayFabLeaderboards::GetEntriesAroundPlayer("theme2", 5)).at(0).StatValue, 4200);

  Backend.Fail("UpdatePlayerStatistics");
  EXPECT_FALSE(Await(PlatformMain::Leaderboards().SetHighScore(9000)));
}

TEST_F(OnlineTest, RivalsJoinTheDummiesWithoutThePlayerOrTheUnreachableBest) {
  // Of these twelve, the nine best are pruned, being above 100,000.
  for (int i = 0; i < 12; ++i) {
    Backend.AddRival({.Id = fmt::format("R{}", i),
                      .DisplayName = fmt::format("Rival {}", i),
                      .AvatarUrl = fmt::format("https://example.com/{}.png", i),
                      .Scores = {{"theme2", 90000 + 10000 * i}}});
  }
  StartInTheme();
  Await(PlatformMain::Leaderboards().SetHighScore(4200));

  // Three of the twelve rivals are left, with 90,000, 100,000 and 110,000, listed from the lowest
  // up. Dummies fill the board to its 35 rows.
  const auto rows = Await(PlatformMain::Leaderboards().UpdateHighScores());
  EXPECT_EQ(ToJson(Backend.Requests("GetLeaderboard").at(0)),
            R"({"StatisticName":"theme2","StartPosition":0,"MaxResultsCount":35,)"
            R"("ProfileConstraints":{"ShowAvatarUrl":true,"ShowDisplayName":true}})");
  EXPECT_EQ(rows.size(), 35u);
  std::vector<std::string> rivals;
  for (const auto& row : RealRows(rows)) rivals.push_back(row.Name + " " + row.AvatarURL);
  EXPECT_THAT(rivals,
              ElementsAre("Rival 0 https://example.com/0.png", "Rival 1 https://example.com/1.png",
                          "Rival 2 https://example.com/2.png"));
  // The fourth real row is the player's own, which GetHighScores adds at the score it is given.
  EXPECT_EQ(RealRows(PlatformMain::Leaderboards().GetHighScores(4200)).size(), 4u);
}

TEST_F(OnlineTest, ThePlayersOwnRowIsNoRivalWhicheverAnswerNamedThePlayer) {
  // Above the lowest dummy, so that the player's row never takes the rival's place.
  Backend.AddRival({.Id = "R1", .DisplayName = "Rival", .Scores = {{"theme2", 90000}}});
  // The player's id can come from the login or from the account. Each case takes one of them away,
  // and the other must be enough to recognise the player's row.
  const std::pair<const char*, std::function<void()>> unknowns[] = {
      {"account unread", [this] { Backend.Fail("GetAccountInfo"); }},
      {"login without the id",
       [this] {
         Backend.AnswerData("LoginWithCustomID",
                            fmt::format(R"({{"SessionTicket":"{}"}})", LoopbackBackend::s_ticket));
       }},
  };
  for (const auto& [name, unknown] : unknowns) {
    SCOPED_TRACE(name);
    Backend.Mend();
    unknown();
    StartInTheme();
    ASSERT_TRUE(Await(PlatformMain::Leaderboards().SetHighScore(4200)));

    // The backend now lists the player at 4,200 as well, and that row has to be left out.
    EXPECT_THAT(ScoresOf(RealRows(Await(PlatformMain::Leaderboards().UpdateHighScores()))),
                ElementsAre(90000u));
    // The player appears once, with the 5,000 passed in and not the 4,200 that the backend holds.
    EXPECT_THAT(ScoresOf(RealRows(PlatformMain::Leaderboards().GetHighScores(5000))),
                ElementsAre(5000u, 90000u));
  }
}

TEST_F(OnlineTest, HostileRowsAreDroppedOrMadeHarmless) {
  StartInTheme();
  // Of the ten rows the first five are dropped: two are no objects, one score is a text, one
  // exceeds 32 bits and one is negative. The five with scores from 50 down to 10 stay, even the
  // one with a negative position.
  Backend.AnswerData("GetLeaderboard", R"({"Leaderboard":[
      null, 7, {"StatValue":"9"}, {"StatValue":99999999999}, {"StatValue":-5},
      {"StatValue":50,"Position":-1},
      {"StatValue":40,"Profile":{"DisplayName":3,"AvatarUrl":"file:///etc/passwd"}},
      {"StatValue":30,"Profile":{"DisplayName":"a\nb","AvatarUrl":"/dev/zero"}},
      {"StatValue":20,"Profile":{"AvatarUrl":"http://a/\r\nHost: b"}},
      {"StatValue":10,"Profile":{"AvatarUrl":"/home/other/../Avatars/f_1.jpg"}}]})");
  const auto rows = RealRows(Await(PlatformMain::Leaderboards().UpdateHighScores()));
  ASSERT_EQ(rows.size(), 5u);
  // None of the avatars given may be used as it stands, neither local paths nor an address with
  // line breaks, so each row falls back to a bundled picture.
  for (const auto& row : rows) EXPECT_THAT(row.AvatarURL, IsFallbackAvatar());
  // The line break in the name has become a space. This is the row with score 30, the middle one
  // of the five.
  EXPECT_EQ(rows[2].Name, "a b");
  // Or the views would take this rival for the player, who has no name either.
  EXPECT_NE(rows[4].Name, PlatformMain::PlayerInfo().GetPlayerName());

  // Neither 5,001 rows nor an object in place of the list may change the size of the board.
  std::string flood = R"({"Leaderboard":[{"StatValue":1})";
  for (int i = 0; i < 5000; ++i) flood += R"(,{"StatValue":1})";
  for (const std::string& data : {flood + "]}", std::string(R"({"Leaderboard":{}})")}) {
    Backend.AnswerData("GetLeaderboard", data);
    EXPECT_EQ(Await(PlatformMain::Leaderboards().UpdateHighScores()).size(), 35u);
  }
}

}  // namespace
}  // namespace Testing
