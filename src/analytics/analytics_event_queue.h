#pragma once

#include <string>
#include <vector>

#include "utils/storage/local_storage.h"

namespace Services::Analytics {

class AnalyticsEvent;

// The texts of the events that the collector has not acknowledged, oldest first. A batch stays here
// while it is uploaded and every change is written at once, so quitting never loses an event.
class AnalyticsEventQueue {
 public:
  // Empty when there is no usable file.
  [[nodiscard]] static AnalyticsEventQueue FromStorage();

  void AddEvent(const AnalyticsEvent& event);
  // Drops the oldest `count` events.
  void Acknowledge(std::size_t count);
  void Clear() { Acknowledge(Length()); }

  [[nodiscard]] const std::vector<std::string>& GetQueueJSONs() const {
    return _stored._queuedEventJSONs;
  }
  [[nodiscard]] std::size_t Length() const { return GetQueueJSONs().size(); }

 private:
  struct Stored {
    std::vector<std::string> _queuedEventJSONs;

    void Describe(Engine::Fields& fields) { VX_FIELDS(fields, _queuedEventJSONs); }
  };

  AnalyticsEventQueue();
  void WriteToStorage() { _storage.SaveData(_stored); }

  Quillbay::Utils::Storage::LocalStorage _storage;
  Stored _stored;
};

}  // namespace Services::Analytics
