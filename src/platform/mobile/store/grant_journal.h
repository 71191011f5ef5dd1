#pragma once

#include <string>
#include <vector>

#include "utils/storage/local_storage.h"

namespace Services::IAP {

// Saving a grant and confirming its purchase to the store are two steps, and the game can be killed
// between them. So before each grant this notes on disk how often the player record has been saved.
// The grant is the very next save: if the record on disk has moved on, the player has the goods.
class GrantJournal {
 public:
  enum class Outcome {
    Granted,
    NotGranted,
    // Granted in memory, but the record could not be written. The next launch will tell.
    Undecided,
  };

  // Decides what the last run left open, so it must come before this run's first save.
  explicit GrantJournal(std::string_view recordKey);

  void Begin(const std::string& transactionId);
  [[nodiscard]] Outcome Finish(const std::string& transactionId);
  [[nodiscard]] bool WasGranted(const std::string& transactionId) const;

 private:
  struct Entry {
    std::string TransactionId;
    std::uint32_t SessionCount = 0;
    std::uint32_t SessionWriteCount = 0;
    bool Granted = false;

    void Describe(Engine::Fields& fields);
  };

  [[nodiscard]] bool IsStored(const Entry& entry) const;
  void Save();

  Quillbay::Utils::Storage::LocalStorage _record;
  Quillbay::Utils::Storage::LocalStorage _storage{"game-purchase-grants"};
  // Oldest first. Granted ones stay for a while, in case the store misses a confirmation.
  std::vector<Entry> _entries;

  struct File;
};

}  // namespace Services::IAP
