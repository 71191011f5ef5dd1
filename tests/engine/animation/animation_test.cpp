/*
 * Checks easing curves and splines as plain functions, and tweens, clips and skeleton tracks
 * inside a test runtime whose frames are stepped by hand. Time moves only through Run and Step, so
 * the expected values can be worked out exactly from the durations. Callbacks record what was
 * raised, which lets a test check order and number as well as the final pose.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/spline.h"
#include "support/runtime_test.h"
#include "support/trees.h"

namespace {

using testing::ElementsAre;

using EngineAnimationTest = Testing::RuntimeTest;

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : DescribeEnum(Ease{}).Members) {
    // Step jumps by its nature. For the others, samples 0.001 apart may differ by at most 0.02.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.02)
          << EnumName(ease) << " at " << i;
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1);
}

TEST(SplineTest, RunsThroughItsInnerPointsAtConstantSpeed) {
  // The first and last points only shape the curve; it runs from the second to the fourth. The two
  // spans are about 2.2 and 8.2 long, so equal strides at 0.1 and 0.7 show that t measures
  // distance along the curve, not the number of points passed.
  const Engine::Spline spline({{0, 1}, {0, 0}, {1, 2}, {9, 0}, {9, -1}});
  EXPECT_EQ(spline.PointAt(0), Vec2(0, 0));
  EXPECT_EQ(spline.PointAt(1), Vec2(9, 0));
  const auto stride = [&](float t) {
    return Engine::Distance(spline.PointAt(t), spline.PointAt(t + 0.01f));
  };
  EXPECT_NEAR(stride(0.1f), stride(0.7f), 0.002);
}

TEST_F(EngineAnimationTest, ATweenStartsFromWhereItFindsItsNodeAndEndsExactly) {
  Node& node = MakeNode();
  node.SetActive(false);
  std::vector<float> completedAt;
  Tween::MoveLocalX(node, 0.7f, 1s).After(1s).OnComplete([&] {
    completedAt.push_back(node.Position.x);
  });
  Run(500ms);
  // Moved during the delay, after the tween was made. The start is read when the delay ends, so
  // halfway through, at 1.5 s, x is (0.1 + 0.7) / 2 = 0.4.
  node.Position.x = 0.1f;
  Run(1s);
  EXPECT_NEAR(node.Position.x, 0.4f, 1e-3);
  Step(5, 250ms);
  EXPECT_THAT(completedAt, ElementsAre(0.7f));
}

TEST_F(EngineAnimationTest, ACancelledTweenNeverCompletesAndThereAndBackEndsAtTheStart) {
  Node &cancelled = MakeNode(), &swinging = MakeNode();
  int completions = 0;
  // Cancels itself from its own update, in the very frame in which it would end. A completion
  // would show up as 100.
  Tween::Rotate(cancelled, 90, 0s)
      .OnUpdate([&](float) { Tween::CancelAll(cancelled); })
      .OnComplete([&] { completions += 100; });
  // Two round trips are four legs of 500 ms: at 20 after 1500 ms and back at 0 after 2000 ms.
  Tween::Rotate(swinging, 20, 500ms).PingPong(2).OnComplete([&] { ++completions; });
  Run(1500ms);
  EXPECT_NEAR(swinging.Rotation, 20, 0.01);
  Run(500ms);
  EXPECT_EQ(swinging.Rotation, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(EngineAnimationTest, AClipPosesNodesAndRaisesEveryEventEvenInOneLongFrame) {
  Node& node = MakeNode();
  Node& body = node.AddChild("Body");
  auto& animator = node.Add<Engine::Animator>();
  // Done is listed before Gone but comes later in time; events are raised by time, not in the
  // order written.
  animator.Clips = Testing::MakeAsset<Engine::ClipSet>(R"({
    "Out": {"Duration": 0.2, "Events": {"Done": 0.2, "Gone": 0.1}, "Tracks": {"Body.Scale": [[0, 2], [0.2, 0]]}},
    "In": {"Duration": 1, "Tracks": {"Body.X": [[0, 5]], "Body.Active": [[0, 0]]}}})");
  std::vector<std::string> events;
  animator.OnEvent.Add(this, [&](const std::string& name) {
    events.push_back(name);
    if (name == "Done") animator.Play("In");
  });

  EXPECT_FALSE(animator.Play("Sideways"));
  animator.Play("Out");
  EXPECT_EQ(body.Pose.Scale, Vec2(2));
  // One frame of 250 ms passes both events and the end of the 0.2 s clip. The Done listener
  // switches to In, which has no scale track, so the scale goes back to 1 instead of keeping the
  // value Out left.
  Step(1, 250ms);
  EXPECT_THAT(events, ElementsAre("Gone", "Done"));
  EXPECT_EQ(body.Pose.Scale, Vec2(1));
  EXPECT_EQ(body.Pose.Offset.x, 5);
  EXPECT_FALSE(body.IsActive());

  animator.Reset();
  EXPECT_EQ(body.Pose.Offset.x, 0);
  EXPECT_TRUE(body.IsActive());
}

TEST_F(EngineAnimationTest, SkeletonTracksCompleteOnceOrOnEveryTurn) {
  const auto skeleton =
      Testing::BuildTree(
          R"({"components": [{"type": "Skeleton", "fields": {"Animation": "idle", "Data": {
    "Bones": [{"Name": "root"}], "Animations": {"idle": {"Duration": 1}, "wave": {"Duration": 0.5}}}}}]})")
          .Get<Engine::Skeleton>();
  std::vector<std::string> completed;
  skeleton->OnComplete.Add(this,
                           [&](const auto& entry) { completed.push_back(entry.AnimationName); });
  EXPECT_FALSE(skeleton->SetAnimation(0, "dance", true));
  skeleton->SetAnimation(1, "wave", false);
  // At double speed 1.1 s are 2.2 s of animation: wave ends once at 0.5 s, and the looping idle
  // completes turns at 1 s and 2 s.
  skeleton->TimeScale = 2;
  Run(1100ms);
  EXPECT_THAT(completed, ElementsAre("wave", "idle", "idle"));
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
}

}  // namespace
