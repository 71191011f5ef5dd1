#include "analytics/analytics_event_queue.h"

#include <algorithm>

#include "analytics/analytics_event.h"
#include "engine/core/log.h"

namespace Services::Analytics {
namespace {

constexpr const char* s_storageKey = "analytics-event-queue";

bool IsDamaged(const std::string& eventJSON) {
  try {
    return !Engine::ParseJson(eventJSON).IsMap();
  } catch (const Engine::DataError&) {
    return true;
  }
}

}  // namespace

AnalyticsEventQueue::AnalyticsEventQueue() : _storage(s_storageKey) {}

AnalyticsEventQueue AnalyticsEventQueue::FromStorage() {
  AnalyticsEventQueue queue;
  queue._stored = queue._storage.LoadData<Stored>().value_or(Stored{});
  // One broken text would spoil every batch, and the collector would never accept another event.
  if (const auto dropped = std::erase_if(queue._stored._queuedEventJSONs, IsDamaged)) {
    Engine::Log::Warning("Dropped {} damaged analytics events.", dropped);
    queue.WriteToStorage();
  }
  return queue;
}

void AnalyticsEventQueue::AddEvent(const AnalyticsEvent& event) {
  const std::string& text = _stored._queuedEventJSONs.emplace_back(event.GetEventJSON());
  Engine::Log::Info("Analytics Event Queued: {}", text);
  WriteToStorage();
}

void AnalyticsEventQueue::Acknowledge(std::size_t count) {
  auto& texts = _stored._queuedEventJSONs;
  texts.erase(texts.begin(), texts.begin() + std::min(count, texts.size()));
  WriteToStorage();
}

}  // namespace Services::Analytics
