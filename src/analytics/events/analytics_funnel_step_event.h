#pragma once

#include <span>

#include "analytics/analytics_event.h"

namespace Services::Analytics {

// Sent once a session for each step.
class AnalyticsFunnelStepEvent : public AnalyticsEvent {
 public:
  class IFunnel {
   public:
    virtual ~IFunnel() = default;

    [[nodiscard]] virtual std::string FunnelScope() const = 0;
    [[nodiscard]] virtual std::string FunnelVersion() const = 0;
    [[nodiscard]] virtual std::span<const std::string_view> FunnelSteps() const = 0;
  };

  // The funnel must live until the event has been prepared.
  AnalyticsFunnelStepEvent(const IFunnel& funnel, std::string stepID);

  Engine::Task<> Prepare() override;
  // Counted from 1; -1 for a step that the funnel lacks.
  [[nodiscard]] int GetStepOrderById(std::string_view stepID) const;

 private:
  const IFunnel& _funnel;
  std::string _stepID;
};

}  // namespace Services::Analytics
