/*
 * Checks the text that counters, timers and the localization table produce, mostly by stepping
 * simulated time and reading the label. The counter takes its amount from the player's record, the
 * timer from the time that has passed.
 */
#include "components/kit_test.h"
#include "components/localization/localization_table.h"
#include "components/text/resource_counter_view.h"
#include "components/text/text_timer_view.h"
#include "data/user_data_manager.h"
#include "engine/ui/label.h"
#include "support/player_record.h"

namespace Testing {
namespace {

using Components::TextTimerView;
using TextViewsTest = KitTest;

TEST_F(TextViewsTest, ACounterWaitsForTheImmediateFlagAndEndsOnTheExactAmount) {
  const auto counter = Make<Components::HeaderResourceCounter>("HeaderCounter");
  Step();
  const std::string before = counter->TextLabel->Text;
  auto record = Record();
  // A float cannot hold this amount and would round it to 2,000,000,000, so the last digit shows
  // whether the count ends exactly.
  record.Coins = 2'000'000'001;
  Data::UserDataManager::Instance().SetData(record, false, false);
  Run(0.5s);
  // Storing the record alone does not touch the label; the broadcast below does.
  EXPECT_EQ(counter->TextLabel->Text, before);

  // Still counting towards 7 when the broadcast arrives, which has to win.
  counter->AnimateLabel(7, true, 2s);
  Data::UserResourceChangeBroadcaster::BroadcastResourceChange(Data::ResourceChangeType::COINS,
                                                               true);
  Run(3s);
  EXPECT_EQ(counter->TextLabel->Text, "2,000,000,001");

  counter->UpdateLabel("abc");
  // Animating starts from the number on the label, and "abc" is none: that is logged, not thrown.
  counter->AnimateLabel(1);
  EXPECT_TRUE(Logged.Has("Failed to parse the number: abc"));
}

TEST_F(TextViewsTest, ATimerTicksEachSecondOnceAndStandsStillWhileStopped) {
  const auto timer = Make<TextTimerView>("CountdownRing");
  const std::string& shown = timer->GetNode().FindBelow<Engine::Label>()->Text;
  int completions = 0;
  timer->TimerCompleted.Add(this, [&] { ++completions; });
  timer->SetTimerTickSoundFX("tick");
  timer->SetTemplate("(#)", "#");
  timer->RunTimer(4s);
  EXPECT_EQ(shown, "(4)");
  // Five steps of 0.3 s leave 2.5 of the 4 s, shown as 2.
  Step(5, 0.3s);
  timer->StopTimer();
  // A length of 0 is refused with a message and leaves the stopped timer as it was.
  timer->RunTimer(0s);
  Run(5s);
  EXPECT_EQ(shown, "(2)");
  EXPECT_TRUE(Logged.Has("Time should be greater than 0."));

  timer->ResumeTimer();
  // These 6 s go well past the remaining 2.5 s, yet the timer completes once and stops at 0. The 4
  // ticks cover both parts of the run.
  Step(20, 0.3s);
  EXPECT_EQ(shown, "(0)");
  EXPECT_EQ(completions, 1);
  // 90061 s are 1 day, 1 hour, 1 minute and 1 second; this format leaves the minute out.
  EXPECT_EQ(TimesPlayed("tick"), 4);
  EXPECT_EQ(TextTimerView::FormatTime(90061s, TextTimerView::TimeFormatType::DayHourSeconds),
            "1d 01h 01s");
}

TEST(LocalizationTable, IgnoresCaseFallsBackAndRefusesAKeyTwice) {
  using enum Engine::SystemLanguage;
  Services::Localizations::LocalizationSO table;
  table.Add("Play", Engine::ParseJson(R"({"English": "Go", "French": "Jouer"})"));
  table.Add("Stop", Engine::ParseJson(R"({"French": "Halte"})"));

  EXPECT_EQ(table.Find("PLAY")->GetLocalizedString(French), "Jouer");
  EXPECT_EQ(table.Find("play")->GetLocalizedString(German), "Go");
  // With neither German nor English to offer, the key is returned as it was added, not as it was
  // asked for.
  EXPECT_EQ(table.Find("stop")->GetLocalizedString(German), "Stop");
  EXPECT_EQ(table.Find("Other"), nullptr);
  // Differs from "Play" only in case, so it is the same key.
  EXPECT_THROW(table.Add("pLaY", Engine::Value::Map{}), Engine::DataError);
}

}  // namespace
}  // namespace Testing
