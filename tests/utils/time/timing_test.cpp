/*
 * Exercises the time helpers, the callback registry and a step counter on a simulated clock. The
 * fixture gathers what happened in one string: each callback from Note adds its letter, so a
 * single comparison checks both which callbacks ran and in what order. Tick moves the clock by one
 * frame and then updates the fixture's timer, while a bare Step or Run leaves that timer alone.
 */
#include "support/runtime_test.h"
#include "utils/callback_registry.h"
#include "utils/math_util.h"
#include "utils/time/action_timer.h"
#include "utils/time/fps_stability.h"
#include "utils/time/time_scale.h"
#include "utils/time/time_tracking.h"

namespace Quillbay::Utils {
namespace {

class TimingTest : public Testing::RuntimeTest {
 protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { Notes += letter; };
  }
  void Tick(Seconds length) {
    Step(1, length);
    Timer.Update();
  }

  ActionTimer Timer;
  std::string Notes;
};

TEST_F(TimingTest, DueActionsRunInTheOrderAddedOnTheTimersOwnClock) {
  Timer.AddAction(Note('a'), 0.2s);
  Timer.AddAction(Note('d'), 0.4s);
  // The nested action is added during an update with no delay and is expected in that same update,
  // after "b".
  Timer.AddAction([this] { Timer.AddAction(Note('c'), 0s); }, 0s);
  Timer.AddAction(Note('b'), 0.1s);
  // Time passes here without a timer update and must not count: otherwise "d", due at 0.4s, would
  // already run in the first Tick.
  Run(1s);
  Tick(0.3s);
  EXPECT_EQ(Notes, "abc");
  Tick(0.3s);
  EXPECT_EQ(Notes, "abcd");
}

TEST_F(TimingTest, AnActionMayCancelActionsOfItsOwnTimer) {
  const auto earlier = Timer.AddAction(Note('x'), 0.15s);
  // The cancelled action was added before the one that cancels it, so an entry in front of the
  // running one goes away.
  Timer.AddAction([&] { Timer.CancelActionById(earlier); }, 0s);
  Timer.AddAction(Note('a'), 0s);
  Timer.AddAction(
      [this] {
        // "y" is due in this same update but must not run any more, while "b", added after the
        // cancelling, must survive it.
        Timer.CancelAllActions();
        Timer.AddAction(Note('b'), 0.05s);
      },
      0s);
  Timer.AddAction(Note('y'), 0s);
  Tick(0.1s);
  Tick(0.1s);
  EXPECT_EQ(Notes, "ab");
}

TEST_F(TimingTest, TimeScaleCountsSixtiethsUpToFour) {
  // 50 ms are 3 sixtieths of a second; the 100 ms below would be 6 and are capped at 4.
  Step(1, 50ms);
  TimeScale::Update();
  EXPECT_NEAR(TimeScale::GetTimeScale(), 3, 1e-4);
  Step(1, 100ms);
  TimeScale::Update();
  EXPECT_EQ(TimeScale::GetTimeScale(), 4);
}

TEST_F(TimingTest, TheFirstInteractionIsRecordedOnce) {
  Step(10, 250ms);
  EXPECT_EQ(TimeTracking::LogFirstInteractionTime(), 2500ms);
  // The clock now stands at 2750 ms, yet the first answer must come back and no second line be
  // logged.
  Step(1, 250ms);
  EXPECT_EQ(TimeTracking::LogFirstInteractionTime(), 2500ms);
  EXPECT_EQ(Logged.Count("TimeTracking: First Interaction Time = 2500 ms"), 1);
}

TEST_F(TimingTest, StabilityNeedsAnUnbrokenRunOfQuickFramesInTime) {
  EXPECT_TRUE(FPSStability::WaitUntilStable(1s, 0).IsDone());

  const auto stumbling = FPSStability::WaitUntilStable(1s, 20);
  Step(10);
  // One 30 ms frame restarts the count. Had the 10 frames before it been kept, the next 19 would
  // have passed 20; so only the last Step completes the run.
  Step(1, 30ms);
  Step(19);
  EXPECT_TRUE(stumbling.IsRunning());
  Step();
  ASSERT_TRUE(stumbling.IsDone());
  EXPECT_TRUE(stumbling.Result());

  const auto slow = FPSStability::WaitUntilStable(1s, 20);
  // 31 frames of 33 ms make 1023 ms, just past the limit, and none may count as quick, or the wait
  // would succeed at the 20th.
  Step(31, 33ms);
  ASSERT_TRUE(slow.IsDone());
  EXPECT_FALSE(slow.Result());
}

TEST_F(TimingTest, AOneShotCallbackMayStoreItsSuccessor) {
  CallbackRegistry registry;
  registry.SetCallback("1-Entry", [&] { registry.SetCallback("1-Entry", Note('a')); });
  registry.SetCallback("1-Exit", Note('x'));
  registry.SetCallback("12-Exit", Note('b'));
  // The first call stores the successor, the second runs it and the third finds nothing. Removing
  // the entry after running it would delete the successor as well.
  for (int call = 0; call < 3; ++call) registry.ExecuteCallback("1-Entry", true);
  registry.RemoveCallbacksWithPrefix("1-");
  registry.ExecuteCallback("1-Exit", false);
  registry.ExecuteCallback("12-Exit", false);
  EXPECT_EQ(Notes, "ab");
}

TEST(MathUtil, CountsTheStepsOfAGlideAndNeverHangs) {
  // The speeds are 1, 1.5 and 1.75.
  EXPECT_EQ(MathUtil::CalculateStepsToReachTarget(4, 1, 0.5f, 1), 3);
  EXPECT_EQ(MathUtil::CalculateStepsToReachTarget(4, 0, 0.5f, 1), -1);
  EXPECT_EQ(MathUtil::CalculateStepsToReachTarget(4, 1, 0.5f, 0), -1);
  // Tiny but not zero, so a check for zero alone would not cover it.
  EXPECT_EQ(MathUtil::CalculateStepsToReachTarget(4, 1, 0.5f, 1e-12f), -1);
}

}  // namespace
}  // namespace Quillbay::Utils
