/*
 * Declares the event that carries a frame-time capture and its context.
 */
#pragma once

#include "analytics/analytics_event.h"
#include "analytics/frame_quality/frame_quality_capture.h"

namespace Services::Analytics {

class AnalyticsFrameQualityEvent : public AnalyticsEvent {
 public:
  AnalyticsFrameQualityEvent(std::string context, FrameQualityCapture capture);

  Engine::Task<> Prepare() override;

 private:
  std::string _context;
  // Held by value, so removing the source capture does no harm.
  FrameQualityCapture _capture;
};

}  // namespace Services::Analytics
