/*
 * Records purchases around the moment they are granted, so that a restart in between can be
 * settled. Begin notes the player record's save number before the grant, and Finish compares it
 * with the number in memory and the one on disk. Entries still open at the next start are decided
 * by the constructor from the stored record.
 */
#include "platform/mobile/store/grant_journal.h"

#include <algorithm>

#include "data/user_data_manager.h"

namespace Services::IAP {
namespace {

constexpr std::size_t s_maxEntries = 100;

// Pairs compare the session first, so (4, 0) is later than (3, 9).
template <class T>
auto SaveNumber(const T& counted) {
  return std::pair(counted.SessionCount, counted.SessionWriteCount);
}

}  // namespace

struct GrantJournal::File {
  std::vector<Entry> Grants;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Grants); }
};

void GrantJournal::Entry::Describe(Engine::Fields& fields) {
  VX_FIELDS(fields, TransactionId, SessionCount, SessionWriteCount, Granted);
}

GrantJournal::GrantJournal(std::string_view recordKey) : _record(recordKey) {
  if (_storage.HasDataFile()) _entries = _storage.LoadData<File>().value_or(File()).Grants;
  // With no open entry there is nothing to settle or save.
  if (std::ranges::all_of(_entries, &Entry::Granted)) return;
  for (Entry& entry : _entries) entry.Granted = entry.Granted || IsStored(entry);
  // The stored record has no later save than these, so they are forgotten as not granted.
  std::erase_if(_entries, [](const Entry& entry) { return !entry.Granted; });
  Save();
}

void GrantJournal::Begin(const std::string& transactionId) {
  const Data::UserData& record = Data::UserDataManager::Instance().GetData();
  // At 100 entries the oldest makes room, so its transaction is no longer known to WasGranted.
  if (_entries.size() >= s_maxEntries) _entries.erase(_entries.begin());
  _entries.push_back({transactionId, record.SessionCount, record.SessionWriteCount});
  Save();
}

GrantJournal::Outcome GrantJournal::Finish(const std::string& transactionId) {
  const auto entry = std::ranges::find(_entries, transactionId, &Entry::TransactionId);
  if (entry == _entries.end()) return Outcome::Undecided;
  // No save was counted since Begin, so the grant did not reach the record.
  if (SaveNumber(Data::UserDataManager::Instance().GetData()) == SaveNumber(*entry)) {
    _entries.erase(entry);
    Save();
    return Outcome::NotGranted;
  }
  // The number moved on in memory but not on disk. The entry stays open for a later Finish or the
  // next start.
  if (!IsStored(*entry)) return Outcome::Undecided;
  entry->Granted = true;
  Save();
  return Outcome::Granted;
}

bool GrantJournal::WasGranted(const std::string& transactionId) const {
  const auto entry = std::ranges::find(_entries, transactionId, &Entry::TransactionId);
  return entry != _entries.end() && entry->Granted;
}

// Reads the disk, not memory. After a Begin at (5, 12), a stored (5, 13) counts and (5, 12) does
// not.
bool GrantJournal::IsStored(const Entry& entry) const {
  const auto stored = _record.LoadData<Data::UserData>();
  return stored && SaveNumber(*stored) > SaveNumber(entry);
}

void GrantJournal::Save() { _storage.SaveData(File{_entries}); }

}  // namespace Services::IAP
