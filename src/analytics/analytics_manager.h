#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "analytics/analytics_config.h"
#include "analytics/analytics_event_queue.h"
#include "analytics/schema/analytics_schema.h"

namespace Services::Analytics {

class AnalyticsEvent;

// Completes events, checks them against the tracking plan, and uploads those that pass in batches.
class AnalyticsManager : public Engine::Object {
 public:
  enum class ServiceState { UNINITIALIZED, INITIALIZING, INITIALIZED };
  // Refused means for good: sending that batch again would only be refused again.
  enum class Upload { Delivered, Refused, Failed };

  AnalyticsManager();

  [[nodiscard]] static AnalyticsManager& Instance();

  // Only the first call counts. An unreadable plan is logged, and then every event is rejected.
  void Initialize(AnalyticsConfig config);
  Engine::Task<> WaitUntilInitialized();

  // The work behind AnalyticsEvent::LogEvent.
  Engine::Task<> Report(std::unique_ptr<AnalyticsEvent> event);
  // Takes a prepared event without validating it.
  void QueueEvent(const AnalyticsEvent& event);
  // One upload of a batch that holds `eventCount` events.
  Engine::Task<Upload> SendEventsJSON(std::string eventsJSON, std::size_t eventCount);

  // Null for an event that the plan lacks.
  [[nodiscard]] const AnalyticsSchemaEvent* GetEventSchema(std::string_view eventName) const;
  [[nodiscard]] OptionalText GetSchemaVersion(std::string_view eventName) const;

  [[nodiscard]] const std::string& SessionId() const { return _sessionId; }
  // Both are null before Initialize.
  [[nodiscard]] const IAnalyticsSessionInfo* SessionInfo() const {
    return _config.SessionInfo.get();
  }
  [[nodiscard]] const IAnalyticsAdditionalDeviceInfo* DeviceInfo() const {
    return _config.DeviceInfo.get();
  }

 private:
  void FetchSchema();
  void AddFrameQualityEventListener();
  Engine::Task<> WaitForQueuedEvents();

  ServiceState _serviceState = ServiceState::UNINITIALIZED;
  AnalyticsConfig _config;
  AnalyticsSchema _schema;
  std::string _sessionId;
  // The ids of the events that were reported in this session, valid or not.
  std::set<std::string> _eventsSent;
  // Only where there is a collector to empty it.
  std::optional<AnalyticsEventQueue> _eventQueue;
};

}  // namespace Services::Analytics
