/*
 * Holds attribution data and the event that sends it; each field may be absent, and the event
 * keeps the data until Prepare.
 */
#pragma once

#include "analytics/analytics_event.h"

namespace Services::Analytics {

struct AnalayticsAttributionData {
  OptionalText Payload;
  OptionalText Network;
  OptionalText Campaign;
};

class AnalyticsPlayerAttributionEvent : public AnalyticsEvent {
 public:
  explicit AnalyticsPlayerAttributionEvent(AnalayticsAttributionData attributionData);

  Engine::Task<> Prepare() override;

 private:
  AnalayticsAttributionData _data;
};

}  // namespace Services::Analytics
