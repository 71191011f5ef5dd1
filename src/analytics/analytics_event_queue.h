#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utils/storage/local_storage.h"

namespace Services::Analytics {

class AnalyticsEvent;

// The texts of the events that the collector has not acknowledged, oldest first. A batch stays here
// while it is uploaded and every change is written at once, so quitting never loses an event. Only
// the newest s_maxLength are kept, so that an unreachable collector costs a bounded file.
class AnalyticsEventQueue {
 public:
  static constexpr std::size_t s_maxLength = 1000;

  // Empty when there is no usable file.
  [[nodiscard]] static AnalyticsEventQueue FromStorage();

  void AddEvent(const AnalyticsEvent& event);
  // The position of the oldest event, counted over all events that ever left the queue, so that a
  // batch can still be named after older events were dropped during its upload.
  [[nodiscard]] std::uint64_t Front() const { return _front; }
  // Drops the events ahead of that position.
  void AcknowledgeUntil(std::uint64_t end);
  void Clear() { AcknowledgeUntil(_front + Length()); }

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
  // Drops the oldest events beyond s_maxLength, with a warning.
  void DropOverflow();
  void DropOldest(std::size_t count);

  Quillbay::Utils::Storage::LocalStorage _storage;
  Stored _stored;
  std::uint64_t _front = 0;
};

}  // namespace Services::Analytics
