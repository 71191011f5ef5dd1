#include "analytics/analytics_manager.h"

#include <fmt/format.h>

#include "analytics/events/analytics_frame_quality_event.h"
#include "analytics/frame_quality/frame_quality_capture_manager.h"
#include "analytics/schema/analytics_event_validator.h"
#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/net/http.h"
#include "engine/prelude.h"

namespace Services::Analytics {
namespace {

// A slow link carries a batch well within its time limit, and a large backlog goes in several.
constexpr std::size_t s_maxBatchBytes = 64 << 10;
// A collector may read a body long after the kernel has taken it, so no progress can be watched:
// the time limit grows with the body instead, enough for a link this slow.
constexpr double s_slowestLinkBytesPerSecond = 2 << 10;

// How many of the oldest texts go in the next batch: at least one, and no more than fit the cap.
std::size_t BatchLength(const std::vector<std::string>& texts) {
  std::size_t count = 0;
  for (std::size_t bytes = 1; count < texts.size(); ++count) {
    bytes += texts[count].size() + 1;
    if (count > 0 && bytes > s_maxBatchBytes) break;
  }
  return count;
}

std::string Events(std::size_t count) {
  return fmt::format("{} analytics event{}", count, count == 1 ? "" : "s");
}

bool IsRefusedForGood(int status) { return status / 100 == 4 && status != 408 && status != 429; }

}  // namespace

AnalyticsManager::AnalyticsManager() : _sessionId(Random::NewGuid()) {}

AnalyticsManager& AnalyticsManager::Instance() { return Engine::Service<AnalyticsManager>(); }

void AnalyticsManager::Initialize(AnalyticsConfig config) {
  if (_serviceState != ServiceState::UNINITIALIZED) return;
  _serviceState = ServiceState::INITIALIZING;
  _config = std::move(config);
  FetchSchema();
  AddFrameQualityEventListener();
  if (!_config.TrackingEndpoint.empty()) {
    _eventQueue = AnalyticsEventQueue::FromStorage();
    WaitForQueuedEvents();
  }
  _serviceState = ServiceState::INITIALIZED;
}

Task<> AnalyticsManager::WaitUntilInitialized() {
  co_await Until([this] { return _serviceState == ServiceState::INITIALIZED; });
}

Task<> AnalyticsManager::Report(std::unique_ptr<AnalyticsEvent> event) {
  co_await WaitUntilInitialized();
  // Marked before it is prepared, so that a repeat cannot slip through while this one waits.
  const bool isFirst = _eventsSent.insert(event->EventID).second;
  if (!isFirst && event->TriggerOncePerSession) co_return;
  try {
    co_await event->Prepare();
  } catch (const std::exception& exception) {
    if (isFirst) _eventsSent.erase(event->EventID);
    Log::Exception(exception);
    co_return;
  }
  if (AnalyticsEventValidator::Validate(*event, _schema)) QueueEvent(*event);
}

void AnalyticsManager::QueueEvent(const AnalyticsEvent& event) {
  if (_eventQueue) {
    _eventQueue->AddEvent(event);
  } else {
    Log::Info("Analytics Event (no collector): {}", event.GetEventJSON());
  }
}

const AnalyticsSchemaEvent* AnalyticsManager::GetEventSchema(std::string_view eventName) const {
  return _schema.FindEvent(eventName);
}

OptionalText AnalyticsManager::GetSchemaVersion(std::string_view eventName) const {
  const AnalyticsSchemaEvent* event = GetEventSchema(eventName);
  if (!event) return std::nullopt;
  for (const auto& definition : event->Payload().Properties) {
    if (definition.Id == "Schema Version" && !definition.Enum.empty())
      return definition.Enum.front();
  }
  return std::nullopt;
}

void AnalyticsManager::FetchSchema() {
  try {
    _schema = AnalyticsSchema::FromJSON(
        Engine::Files::Read(Engine::App::DataPath() + "/" + _config.SchemaEndPoint));
  } catch (const std::exception& exception) {
    Log::Error("An error occurred during schema fetching: {}", exception.what());
  }
}

void AnalyticsManager::AddFrameQualityEventListener() {
  FrameQualityCaptureManager::Instance().OnCaptureComplete.Add(
      this, [](const std::string& context, const FrameQualityCapture& capture) {
        AnalyticsEvent::LogEvent(AnalyticsFrameQualityEvent(context, capture));
      });
}

Task<> AnalyticsManager::WaitForQueuedEvents() {
  while (true) {
    co_await Until([this] { return _eventQueue->Length() > 0; });
    co_await Delay(_config.QueueDelay);
    // Older events may be dropped while the batch is out, so its end is held as a position.
    const auto& texts = _eventQueue->GetQueueJSONs();
    const std::size_t batchLength = BatchLength(texts);
    const std::uint64_t batchEnd = _eventQueue->Front() + batchLength;
    std::string batch =
        fmt::format("[{}]", fmt::join(texts.begin(), texts.begin() + batchLength, ","));
    if (co_await SendEventsJSON(std::move(batch), batchLength) != Upload::Failed)
      _eventQueue->AcknowledgeUntil(batchEnd);
  }
}

Task<AnalyticsManager::Upload> AnalyticsManager::SendEventsJSON(std::string eventsJSON,
                                                                std::size_t eventCount) {
  Engine::HttpRequest request{
      .Verb = Engine::HttpRequest::Method::Put,
      .Url = _config.TrackingEndpoint,
      .Headers = {{"Content-Type", "application/json"}, {"x-api-key", _config.TrackingAPIKey}},
      .Body = eventsJSON,
  };
  request.Timeout += Seconds(static_cast<float>(eventsJSON.size() / s_slowestLinkBytesPerSecond));
  const Engine::HttpResponse response = co_await Engine::Http::Instance().Send(std::move(request));
  if (response.Succeeded()) {
    Log::Info("Successfuly sent events json: {}", eventsJSON);
    co_return Upload::Delivered;
  }
  if (IsRefusedForGood(response.Status)) {
    Log::Error("The collector refused {} with HTTP {}, so {} dropped.", Events(eventCount),
               response.Status, eventCount == 1 ? "it is" : "they are");
    co_return Upload::Refused;
  }
  Log::Warning("The analytics upload failed: {}", response.Error);
  Log::Error("Failed to send events json: {}", eventsJSON);
  co_return Upload::Failed;
}

}  // namespace Services::Analytics
