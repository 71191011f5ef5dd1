/*
 * Reports the statistics of a frame-time capture under the name of its context.
 */
#include "analytics/events/analytics_frame_quality_event.h"

namespace Services::Analytics {

AnalyticsFrameQualityEvent::AnalyticsFrameQualityEvent(std::string context,
                                                       FrameQualityCapture capture)
    : AnalyticsEvent("Frame Quality"), _context(std::move(context)), _capture(std::move(capture)) {}

Engine::Task<> AnalyticsFrameQualityEvent::Prepare() {
  co_await AnalyticsEvent::Prepare();
  Set("Context Name", _context);
  // Includes the frames that were not sampled, so it can exceed the number of samples behind the
  // quartiles.
  Set("Count Total Frames", _capture.GetTotalFrameCount());
  Set("Frame Time Q1", _capture.GetLowerQuartile());
  Set("Frame Time Q3", _capture.GetUpperQuartile());
  Set("Frame Time Median", _capture.GetMedianFrameTime());
  // Runs up to this moment: a capture begun at 10 s and prepared at 25 s gives 15 s.
  Set("Duration", _capture.GetDuration());
  Set("Count Bad Frames", _capture.GetBadFrameCount());
  Set("Frame Time Standard Deviation", _capture.GetStandardDeviation());
}

}  // namespace Services::Analytics
