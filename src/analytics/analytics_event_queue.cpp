/*
 * Holds the waiting event texts in memory and writes the whole list to local storage after a
 * change. _front counts the events dropped from the head, which turns an index into a lasting
 * position. Uploads name their end by that position, so new events and overflow can come in
 * between.
 */
#include "analytics/analytics_event_queue.h"

#include <algorithm>

#include "analytics/analytics_event.h"
#include "engine/core/log.h"

namespace Services::Analytics {
namespace {

constexpr const char* s_storageKey = "analytics-event-queue";

// Valid JSON that is not a map counts as damaged too.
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
  const std::size_t length = queue.Length();
  if (const auto dropped = std::erase_if(queue._stored._queuedEventJSONs, IsDamaged)) {
    Engine::Log::Warning("Dropped {} damaged analytics events.", dropped);
  }
  queue.DropOverflow();
  // Writes back only if something was dropped, so a sound file is left alone.
  if (queue.Length() != length) queue.WriteToStorage();
  return queue;
}

void AnalyticsEventQueue::AddEvent(const AnalyticsEvent& event) {
  const std::string& text = _stored._queuedEventJSONs.emplace_back(event.GetEventJSON());
  // Logged before DropOverflow, whose erase would invalidate the reference.
  Engine::Log::Info("Analytics Event Queued: {}", text);
  DropOverflow();
  WriteToStorage();
}

void AnalyticsEventQueue::AcknowledgeUntil(std::uint64_t end) {
  // A batch from 5 ends at 8. If two events overflowed meanwhile, _front is 7 and one is left to
  // drop. If _front has passed the end, the test keeps the unsigned difference from wrapping.
  DropOldest(end > _front ? end - _front : 0);
  WriteToStorage();
}

void AnalyticsEventQueue::DropOverflow() {
  if (Length() <= s_maxLength) return;
  const std::size_t count = Length() - s_maxLength;
  if (count == 1) {
    Engine::Log::Warning("Dropped the oldest analytics event: the queue keeps at most {}.",
                         s_maxLength);
  } else {
    Engine::Log::Warning("Dropped the {} oldest analytics events: the queue keeps at most {}.",
                         count, s_maxLength);
  }
  DropOldest(count);
}

void AnalyticsEventQueue::DropOldest(std::size_t count) {
  auto& texts = _stored._queuedEventJSONs;
  count = std::min(count, texts.size());
  texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count));
  // Moves by what was really removed, after the clamp.
  _front += count;
}

}  // namespace Services::Analytics
