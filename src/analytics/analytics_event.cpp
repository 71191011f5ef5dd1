/*
 * Gives an event its id, its common properties and its JSON text. A logged event passes through
 * HandOver to the manager, which awaits Prepare, validates the result and only then asks for the
 * text.
 */
#include "analytics/analytics_event.h"

#include <cctype>

#include "analytics/analytics_manager.h"
#include "engine/app.h"
#include "utils/json_encoder.h"

namespace Services::Analytics {

// The id is made from the member, as the parameter has already been moved from.
AnalyticsEvent::AnalyticsEvent(std::string eventName)
    : EventName(std::move(eventName)), EventID(ToEventID(EventName)) {}

Engine::Task<> AnalyticsEvent::Prepare() {
  const AnalyticsManager& manager = AnalyticsManager::Instance();
  Set("Game Slug", Session().GetGameSlug());
  Set("Game Version", Engine::App::Version());
  Set("Schema Version", manager.GetSchemaVersion(EventName));
  Set("Session Id", manager.SessionId());
  Set("Platform Name", Session().GetPlatformName());
  Set("Environment", Session().GetEnvironment());
  Set("Client Timestamp", Engine::Time::UnixSeconds());
  Set("Meta Properties", Session().GetMetaProperties());
  co_return;
}

std::string AnalyticsEvent::GetEventJSON() const {
  return Quillbay::Utils::JSON::JSONEncoder::DictionaryToJSON(
      Engine::Value::Map{{"eventName", EventName}, {"payload", EventProperties}});
}

std::string AnalyticsEvent::ToEventID(std::string text) {
  for (char& letter : text) {
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    letter =
        letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return text;
}

// There must be session info by now; the manager's Report waits for its initialization before it
// calls Prepare.
const IAnalyticsSessionInfo& AnalyticsEvent::Session() {
  return *AnalyticsManager::Instance().SessionInfo();
}

void AnalyticsEvent::HandOver(std::unique_ptr<AnalyticsEvent> event) {
  AnalyticsManager::Instance().Report(std::move(event));
}

}  // namespace Services::Analytics
