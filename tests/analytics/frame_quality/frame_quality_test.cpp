/*
 * Checks the frame time statistics of a single capture, then how the shared manager runs named
 * captures across a scene change. The first two tests feed a FrameQualityCapture by hand, so their
 * numbers are exact. The last one steps the runtime and lets the manager gather the frames.
 */
#include <gmock/gmock.h>

#include "analytics/frame_quality/frame_quality_capture_manager.h"
#include "engine/scene/scenes.h"
#include "support/runtime_test.h"

namespace Services::Analytics {
namespace {

using FrameQualityTest = Testing::RuntimeTest;

// Quartiles are the medians of the sorted halves, and an odd count puts the middle value in both:
// 10 20 30 gives 20 and 30 40 50 gives 40. The deviation divides by n - 1, so four samples give
// sqrt(500 / 3) = 12.91.
TEST_F(FrameQualityTest, GivesQuartilesAndDeviation) {
  const struct {
    std::vector<float> Samples;
    float Lower, Median, Upper, Deviation;
  } cases[] = {
      {{}, 0, 0, 0, 0},
      {{16}, 16, 16, 16, 0},
      {{40, 10, 30, 20}, 15, 25, 35, 12.91f},
      {{50, 10, 40, 20, 30}, 20, 30, 40, 15.81f},
  };
  for (const auto& [samples, lower, median, upper, deviation] : cases) {
    SCOPED_TRACE(samples.size());
    FrameQualityCapture capture({.FrameSampleInterval = 1});
    for (const float sample : samples) capture.Update(sample);
    EXPECT_EQ(capture.GetLowerQuartile(), lower);
    EXPECT_EQ(capture.GetMedianFrameTime(), median);
    EXPECT_EQ(capture.GetUpperQuartile(), upper);
    EXPECT_NEAR(capture.GetStandardDeviation(), deviation, 0.01);
  }
}

TEST_F(FrameQualityTest, OnlySampledFramesAreBadAndTheyStayCountedOnceDropped) {
  FrameQualityCapture capture({.FrameSampleInterval = 2, .FrameSamplesMax = 2});
  // With an interval of 2 the 900s fall on skipped frames. Of the sampled ones 200 is bad and
  // 199.9 is not. Only 10 and 20 remain at the end, hence the median of 15.
  for (const float sample : {200.f, 199.9f, 10.f, 20.f}) {
    capture.Update(900);
    capture.Update(sample);
  }
  EXPECT_EQ(capture.GetTotalFrameCount(), 8);
  EXPECT_EQ(capture.GetBadFrameCount(), 1);
  EXPECT_EQ(capture.GetMedianFrameTime(), 15);
}

TEST_F(FrameQualityTest, ASceneChangeCompletesTheCapturesThatEndWithIt) {
  auto& manager = FrameQualityCaptureManager::Instance();
  std::vector<std::pair<std::string, int>> completed;
  manager.OnCaptureComplete.Add(this, [&](const auto& context, const auto& capture) {
    completed.emplace_back(context, capture.GetTotalFrameCount());
    EXPECT_NEAR(capture.GetMedianFrameTime(), 20, 0.01);
  });
  manager.StartCapture("Lasting", {.StopOnSceneChange = false});
  manager.StartCapture("Screen");
  Step(5);
  // Starting a running name again discards its first 5 frames without completing it, so 30 is
  // reported and not 35.
  manager.StartCapture("Screen");
  Step(30, 20ms);

  Engine::Scenes::OnActiveChanged().Raise();
  EXPECT_THAT(completed, testing::ElementsAre(testing::Pair("Screen", 30)));
  EXPECT_FALSE(manager.GetCapture("Screen"));
  EXPECT_TRUE(manager.GetCapture("Lasting"));
}

}  // namespace
}  // namespace Services::Analytics
