/*
 * Reports a step of a funnel and its place in the order of steps.
 */
#include "analytics/events/analytics_funnel_step_event.h"

#include <algorithm>

namespace Services::Analytics {

AnalyticsFunnelStepEvent::AnalyticsFunnelStepEvent(const IFunnel& funnel, std::string stepID)
    : AnalyticsEvent("Funnel Step"), _funnel(funnel), _stepID(std::move(stepID)) {
  // The manager remembers the ids reported in a session, so the id has to contain the step;
  // otherwise one step would stand for them all.
  EventID = ToEventID(EventName + "_" + _stepID);
  TriggerOncePerSession = true;
}

Engine::Task<> AnalyticsFunnelStepEvent::Prepare() {
  co_await AnalyticsEvent::Prepare();
  Set("Step ID", _stepID);
  Set("Time Since Startup", Session().GetTimeSinceStartup());
  Set("Funnel Scope", _funnel.FunnelScope());
  Set("Game Area", Session().GetGameArea());
  Set("Funnel Version", _funnel.FunnelVersion());
  Set("Funnel Step Order", GetStepOrderById(_stepID));
}

int AnalyticsFunnelStepEvent::GetStepOrderById(std::string_view stepID) const {
  const auto steps = _funnel.FunnelSteps();
  const auto found = std::ranges::find(steps, stepID);
  // A step found at index 2 gives 3.
  return found == steps.end() ? -1 : static_cast<int>(found - steps.begin()) + 1;
}

}  // namespace Services::Analytics
