#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace Engine {

// Resumes suspended tasks in the order in which they were suspended.
class Scheduler {
 public:
  void Add(std::shared_ptr<Detail::TaskState> task, Detail::Wait& wait);
  void Run(Detail::TaskPhase phase);
  void EndAll();

 private:
  struct Entry {
    std::shared_ptr<Detail::TaskState> Task;
    // An entry is stale once its task has been resumed another way.
    std::uint64_t Ticket;

    [[nodiscard]] bool IsStale() const { return !Task->Waiting || Task->Ticket != Ticket; }
  };

  std::vector<Entry> _entries;
};

}  // namespace Engine
