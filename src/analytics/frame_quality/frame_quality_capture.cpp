/*
 * Samples frame times and computes statistics from them on demand. Update counts each frame and
 * stores one time per sample interval in a window of limited length, where new samples push out
 * the oldest. The median and the quartiles sort a copy, so the window keeps its order of arrival.
 * A shared registry holds captures by context, and UpdateActiveInstances feeds them.
 */
#include "analytics/frame_quality/frame_quality_capture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <span>

#include "engine/core/service.h"

namespace Services::Analytics {
namespace {

struct Registry {
  std::map<std::string, FrameQualityCapture> ByContext;
};

auto& Instances() { return Engine::Service<Registry>().ByContext; }

// Needs sorted input. Of 10, 12, 20 and 30 it averages the middle two to 16.
float GetMedianValue(std::span<const float> ascending) {
  if (ascending.empty()) return 0;
  const std::size_t middle = ascending.size() / 2;
  if (ascending.size() % 2 == 1) return ascending[middle];
  return (ascending[middle - 1] + ascending[middle]) / 2;
}

float GetSum(std::span<const float> samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.f);
}

float GetMean(std::span<const float> samples) {
  // Divides by the count, so it needs at least one sample; GetSampleVariance sees to that.
  return GetSum(samples) / static_cast<float>(samples.size());
}

float GetSampleVariance(std::span<const float> samples) {
  if (samples.size() < 2) return 0;
  const float mean = GetMean(samples);
  float squares = 0;
  for (const float sample : samples) squares += (sample - mean) * (sample - mean);
  // Samples 10, 14 and 18 have the mean 14 and squares of 16 + 0 + 16 = 32, so the variance is 32
  // / 2 = 16.
  return squares / static_cast<float>(samples.size() - 1);
}

}  // namespace

FrameQualityCapture::FrameQualityCapture(FrameQualityCaptureOptions options) : _options(options) {
  // Update takes a remainder by the interval, which is undefined for 0.
  _options.FrameSampleInterval = std::max(_options.FrameSampleInterval, 1);
  // Measuring must not cost the frames it measures an allocation.
  _frameTimes.reserve(_options.FrameSamplesMax + 1);
  Reset();
}

FrameQualityCapture& FrameQualityCapture::CreateInstance(const std::string& context,
                                                         FrameQualityCaptureOptions options) {
  // The reference stays good until the context is removed, since map entries do not move.
  return Instances().insert_or_assign(context, FrameQualityCapture(options)).first->second;
}

FrameQualityCapture* FrameQualityCapture::GetInstance(const std::string& context) {
  return Instances().contains(context) ? &Instances().at(context) : nullptr;
}

void FrameQualityCapture::RemoveInstance(const std::string& context) { Instances().erase(context); }

void FrameQualityCapture::RemoveAllInstances() { Instances().clear(); }

void FrameQualityCapture::UpdateActiveInstances() {
  for (auto& [context, capture] : Instances()) capture.Update();
}

void FrameQualityCapture::Update() {
  Update(std::chrono::duration<float, std::milli>(Engine::Time::Delta()).count());
}

void FrameQualityCapture::Update(float frameTime) {
  // At an interval of 15, frames 15, 30 and 45 are sampled, but each frame is counted.
  if (++_frameCount % _options.FrameSampleInterval != 0) return;
  if (frameTime >= _options.BadFrameMinTime) ++_badFrameCount;
  _frameTimes.push_back(frameTime);
  // The window is one over its limit for a moment, hence the extra place that the constructor
  // reserves.
  if (_frameTimes.size() > _options.FrameSamplesMax) _frameTimes.erase(_frameTimes.begin());
}

void FrameQualityCapture::Reset() {
  _frameCount = 0;
  _badFrameCount = 0;
  // Keeps the capacity, so a reused capture needs no new memory.
  _frameTimes.clear();
  _startTime = Engine::Time::Now();
}

Engine::Seconds FrameQualityCapture::GetDuration() const {
  return Engine::Time::Now() - _startTime;
}

float FrameQualityCapture::GetMedianFrameTime() const {
  return GetMedianValue(GetFrameTimesAscending());
}

// Of an odd number of samples, the middle one belongs to both halves.
float FrameQualityCapture::GetLowerQuartile() const {
  // Has a name because the span below only points into it.
  const auto times = GetFrameTimesAscending();
  return GetMedianValue(std::span(times).first((times.size() + 1) / 2));
}

float FrameQualityCapture::GetUpperQuartile() const {
  const auto times = GetFrameTimesAscending();
  // Five samples skip 5 / 2 = 2 and keep the last three, so the fourth is the result.
  return GetMedianValue(std::span(times).subspan(times.size() / 2));
}

float FrameQualityCapture::GetStandardDeviation() const {
  return std::sqrt(GetSampleVariance(_frameTimes));
}

std::vector<float> FrameQualityCapture::GetFrameTimesAscending() const {
  std::vector<float> times = _frameTimes;
  std::ranges::sort(times);
  return times;
}

}  // namespace Services::Analytics
