#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/analytics_info.h"
#include "engine/core/fields.h"

namespace Services::Analytics {

class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string eventName);
  virtual ~AnalyticsEvent() = default;

  // Hands the event to the manager, which sees it through even if its sender is gone by then. No
  // failure reaches the sender:
  //
  //   AnalyticsEvent::LogEvent(AnalyticsAdFinishedEvent(adData));
  template <std::derived_from<AnalyticsEvent> T>
  static void LogEvent(T event) {
    HandOver(std::make_unique<T>(std::move(event)));
  }

  // Fills EventProperties. An override first awaits this one, which sets those of every event.
  virtual Engine::Task<> Prepare();
  [[nodiscard]] std::string GetEventJSON() const;

  // As in the tracking plan.
  std::string EventName;
  // Events with the same id count as the same for TriggerOncePerSession.
  std::string EventID;
  // A map, sent in the order in which it was filled.
  Engine::Value EventProperties = Engine::Value::Map{};
  bool TriggerOncePerSession = false;

 protected:
  // "Game Initialized" gives "game_initialized".
  [[nodiscard]] static std::string ToEventID(std::string text);
  [[nodiscard]] static const IAnalyticsSessionInfo& Session();

  template <class T>
  void Set(std::string_view key, const T& value) {
    EventProperties.Set(key, Engine::ToValue(value));
  }

 private:
  static void HandOver(std::unique_ptr<AnalyticsEvent> event);
};

}  // namespace Services::Analytics
