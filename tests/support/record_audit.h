#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "data/user_data.h"
#include "engine/prelude.h"

namespace Testing {

// Watches the loaded player record of one launch. Fails the test when coins or stars go that no
// price or cheat explains, or when the save file or the counters disagree with the record.
class RecordAudit : public Engine::Object {
 public:
  explicit RecordAudit(std::string savePath);

  // After every frame.
  void Check();
  // A reward may be waiting to be shown, as in a shop that another popup covers.
  void PostponeCounters();
  // The balance has risen by just that much, and no earlier call has claimed the rise.
  void ExpectGranted(std::uint32_t coins);

  static void ExpectSameBelongings(const Data::UserData& actual, const Data::UserData& expected);

 private:
  void OnResourceChanged();
  void CheckSaveFile() const;
  static void CheckCounters();

  std::string _savePath;
  std::int64_t _coins, _stars;
  std::int64_t _unexplainedFall = 0;
  std::multiset<std::int64_t> _rises;
  // A full balance takes no more.
  bool _hasBeenFull;
  bool _hasChanged = false;
  Engine::LongSeconds _countersDue;
};

}  // namespace Testing
