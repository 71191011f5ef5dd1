#pragma once

#include "analytics/analytics_event.h"

namespace Services::Analytics {

// Sent once a session, at the end of start-up.
class AnalyticsGameInitializedEvent : public AnalyticsEvent {
 public:
  using BackEndName = Analytics::BackEndName;

  AnalyticsGameInitializedEvent();

  Engine::Task<> Prepare() override;

 private:
  void SetSystemProperties();
  void SetDeviceProperties(const IAnalyticsAdditionalDeviceInfo& device);
};

}  // namespace Services::Analytics
