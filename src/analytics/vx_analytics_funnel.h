#pragma once

#include <string_view>

#include "analytics/events/analytics_funnel_step_event.h"

// The way of a new player from the first launch to the main menu.
class VXAnalyticsFunnel : public Services::Analytics::AnalyticsFunnelStepEvent::IFunnel {
 public:
  struct Steps {
    static constexpr std::string_view FTUE_START = "ftu_start";
    static constexpr std::string_view USER_DATA_LOADED = "user_data_loaded";
    static constexpr std::string_view FIRST_SCENE_LOADED = "first_scene_loaded";
    static constexpr std::string_view FIRST_CLICK = "first_click";
    static constexpr std::string_view FIRST_MATCH = "first_match";
    static constexpr std::string_view TUTORIAL_BOARD1_COMPLETE = "tutorial_board1_complete";
    static constexpr std::string_view TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr std::string_view FIRST_GAME_OVER = "first_game_over";
    static constexpr std::string_view MAIN_MENU_ENTRY = "main_menu_entry";
  };

  // Only the first call of a session for each step is reported.
  static void TrackStep(std::string_view stepId);

  [[nodiscard]] std::string FunnelScope() const override { return "ftue"; }
  [[nodiscard]] std::string FunnelVersion() const override { return "1.0"; }
  [[nodiscard]] std::span<const std::string_view> FunnelSteps() const override;
};
