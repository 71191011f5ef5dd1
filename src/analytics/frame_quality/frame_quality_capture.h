#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace Services::Analytics {

// Frame times are in milliseconds throughout.
struct FrameQualityCaptureOptions {
  bool StopOnSceneChange = true;
  // One frame in this many is sampled.
  int FrameSampleInterval = 15;
  // Older samples are dropped.
  std::size_t FrameSamplesMax = 500;
  float BadFrameMinTime = 200;
};

// The frame times of one visit to a screen.
class FrameQualityCapture {
 public:
  explicit FrameQualityCapture(FrameQualityCaptureOptions options = {});

  // Captures by context for whoever feeds their own. The manager's are not among them.
  static FrameQualityCapture& CreateInstance(const std::string& context,
                                             FrameQualityCaptureOptions options = {});
  // Null when there is none under that name.
  [[nodiscard]] static FrameQualityCapture* GetInstance(const std::string& context);
  static void RemoveInstance(const std::string& context);
  static void RemoveAllInstances();
  static void UpdateActiveInstances();

  // Counts the current frame.
  void Update();
  void Update(float frameTime);
  void Reset();

  [[nodiscard]] const FrameQualityCaptureOptions& Options() const { return _options; }
  [[nodiscard]] int GetTotalFrameCount() const { return _frameCount; }
  // Of all samples since the start, also the dropped ones.
  [[nodiscard]] int GetBadFrameCount() const { return _badFrameCount; }
  // Game time since the start.
  [[nodiscard]] Engine::Seconds GetDuration() const;

  // All are 0 without samples.
  [[nodiscard]] float GetMedianFrameTime() const;
  [[nodiscard]] float GetLowerQuartile() const;
  [[nodiscard]] float GetUpperQuartile() const;
  [[nodiscard]] float GetStandardDeviation() const;

 private:
  [[nodiscard]] std::vector<float> GetFrameTimesAscending() const;

  FrameQualityCaptureOptions _options;
  Engine::LongSeconds _startTime{0};
  int _frameCount = 0;
  int _badFrameCount = 0;
  // Oldest first.
  std::vector<float> _frameTimes;
};

}  // namespace Services::Analytics
