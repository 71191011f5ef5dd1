/*
 * Reports the steps of a new player's funnel as analytics events and lists them in their order.
 */
#include "analytics/vx_analytics_funnel.h"

#include "engine/core/service.h"

using namespace Services::Analytics;

void VXAnalyticsFunnel::TrackStep(std::string_view stepId) {
  AnalyticsEvent::LogEvent(
      AnalyticsFunnelStepEvent(Engine::Service<VXAnalyticsFunnel>(), std::string(stepId)));
}

std::span<const std::string_view> VXAnalyticsFunnel::FunnelSteps() const {
  // Static because the returned span only refers to the array, which must outlive the call.
  static constexpr std::string_view s_order[] = {
      Steps::FTUE_START,        Steps::USER_DATA_LOADED, Steps::FIRST_SCENE_LOADED,
      Steps::FIRST_CLICK,       Steps::FIRST_MATCH,      Steps::TUTORIAL_BOARD1_COMPLETE,
      Steps::TUTORIAL_COMPLETE, Steps::FIRST_GAME_OVER,  Steps::MAIN_MENU_ENTRY,
  };
  return s_order;
}
