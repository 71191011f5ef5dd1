/*
 * Checks which reminders are scheduled when the game loses focus, regains it or starts anew, and
 * that a refused permission leaves none. The schedule is read through a fresh
 * SilentNotificationsClient, so reading it does not depend on the client that the game is using.
 */
#include "platform/mobile/mobile_test.h"
#include "sdk/notifications/silent_notifications_client.h"

namespace Testing {
namespace {

using Sdk::SilentNotificationsClient;
using testing::ElementsAre;

struct AskingNotifications : SilentNotificationsClient {
  // The answer function is only kept, so the question stays open until the test calls Answer.
  void RequestPermission(std::function<void(bool)> onAnswer) override { Answer = onAnswer; }

  std::function<void(bool)> Answer;
};

class NotificationsTest : public MobileTest {
 protected:
  static std::vector<int> HoursAhead() {
    std::vector<int> hours;
    // Part hours are dropped: 5,400 seconds ahead counts as 1.
    for (const auto& entry : SilentNotificationsClient().Scheduled())
      hours.push_back((entry.FireTime.count() - Time::UnixSeconds()) / 3600);
    return hours;
  }
};

TEST_F(NotificationsTest, RemindersLastOnlyWhileThePlayerIsAway) {
  Options.Device.Language = Engine::SystemLanguage::German;
  Start();
  Runtime->SetFocus(false);
  EXPECT_THAT(HoursAhead(), ElementsAre(24, 48, 72, 1));
  EXPECT_EQ(SilentNotificationsClient().Scheduled().at(2).Title, "Wir vermissen dich!");
  Runtime->SetFocus(true);
  EXPECT_THAT(HoursAhead(), IsEmpty());

  Runtime->SetFocus(false);
  Start();
  // Only the first session's welcome stays.
  EXPECT_THAT(HoursAhead(), testing::SizeIs(1));
  Runtime->SetFocus(false);
  // The leftover welcome stands first, ahead of the three reminders added by this loss of focus.
  // It may be less than an hour off by now and count as 0, hence Le(1).
  EXPECT_THAT(HoursAhead(), ElementsAre(testing::Le(1), 24, 48, 72));
}

TEST_F(NotificationsTest, StartUpDoesNotWaitForPermissionAndARefusalHolds) {
  AskingNotifications* client = nullptr;
  Start([&] { client = &Use<AskingNotifications>(&Sdk::Clients::Notifications); });
  // Start has already returned by now, which it could not have done had start-up waited for this
  // answer.
  client->Answer(false);
  Step();
  Runtime->SetFocus(false);
  EXPECT_THAT(HoursAhead(), IsEmpty());
  EXPECT_THAT(Logged.Problems(), testing::SizeIs(2));
}

}  // namespace
}  // namespace Testing
