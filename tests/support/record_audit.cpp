/*
 * Follows coins and stars by event and compares the result with the record at every Check. A fall
 * in coins adds to a running sum and a booster's price takes from it, so the sum must be back at
 * zero by then. Rises are kept until ExpectGranted claims them. The save file is compared after a
 * change, the counters only after a quiet spell of s_settlingTime.
 */
#include "support/record_audit.h"

#include <limits>

#include <gtest/gtest.h>

#include "components/text/resource_counter_view.h"
#include "data/user_resource_change_broadcaster.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_action_manager.h"
#include "support/play_audit.h"
#include "support/player_record.h"
#include "utils/number_util.h"

namespace Testing {
namespace {

// Longer than any reward takes to be shown.
constexpr Seconds s_settlingTime = 8s;
constexpr std::int64_t s_mostCoins = std::numeric_limits<std::int32_t>::max();

}  // namespace

RecordAudit::RecordAudit(std::string savePath)
    : _savePath(std::move(savePath)),
      _coins(Record().Coins),
      _stars(Record().Stars),
      _hasBeenFull(_coins == s_mostCoins),
      _countersDue(Time::Now() + s_settlingTime) {
  Data::UserResourceChangeBroadcaster::OnResouceChanged().Add(
      this, [this](Data::ResourceChangeType, bool) { OnResourceChanged(); });
  Game::BoosterActionManager::BoosterPurchaseWithCoins().Add(
      this, [this](Data::BoosterType, std::uint32_t price) { _unexplainedFall -= price; });
}

void RecordAudit::OnResourceChanged() {
  _hasChanged = true;
  const std::int64_t gain = Record().Coins - std::exchange(_coins, Record().Coins);
  const bool lostStars = Record().Stars < std::exchange(_stars, Record().Stars);
  if (gain > 0) _rises.insert(gain);
  _hasBeenFull |= _coins == s_mostCoins;

  // While the developer panel is open, losses are taken over without complaint; rises can still be
  // claimed.
  if ((gain >= 0 && !lostStars) || IsDeveloperPanelOpen()) return;
  EXPECT_FALSE(lostStars);
  // A fall from 100 to 70 adds 30 here and the price event subtracts 30, in either order.
  _unexplainedFall -= gain;
}

void RecordAudit::Check() {
  EXPECT_EQ(Record().Coins, _coins) << "the balance changed unannounced";
  // Resetting the sum keeps one bad frame from failing the later ones too.
  EXPECT_EQ(std::exchange(_unexplainedFall, 0), 0) << "coins went that were no price";
  const bool hasChanged = std::exchange(_hasChanged, false);
  if (hasChanged) {
    CheckSaveFile();
  } else if (Time::Now() >= _countersDue) {
    CheckCounters();
  } else {
    // Leaves the due time alone, so that quiet frames count towards it; either check above starts
    // the wait anew.
    return;
  }
  PostponeCounters();
}

void RecordAudit::PostponeCounters() { _countersDue = Time::Now() + s_settlingTime; }

void RecordAudit::ExpectGranted(std::uint32_t coins) {
  // Extracting removes one entry, so two grants of 50 need two rises of 50. Once the balance has
  // been full, a missing rise is accepted.
  EXPECT_TRUE(_rises.extract(coins) || _hasBeenFull) << coins << " coins never came";
}

void RecordAudit::ExpectSameBelongings(const Data::UserData& actual,
                                       const Data::UserData& expected) {
  EXPECT_EQ(actual.Coins, expected.Coins);
  EXPECT_EQ(actual.Stars, expected.Stars);
  EXPECT_EQ(actual.Boosters, expected.Boosters);
}

void RecordAudit::CheckSaveFile() const {
  SCOPED_TRACE("the save file");
  const auto saved = Data::UserData::FromStored(Engine::ParseJson(Engine::Files::Read(_savePath)));
  ExpectSameBelongings(saved.value(), Record());
}

void RecordAudit::CheckCounters() {
  for (const auto& counter :
       Engine::Scenes::SceneRoot().FindAllBelow<Components::ResourceCounterView>()) {
    if (!counter->IsRunning()) continue;
    EXPECT_EQ(counter->TextLabel->Text,
              Quillbay::Utils::NumberFormatUtil::ToFormattedString(counter->GetCounterValue()))
        << "the counter of " << EnumName(counter->ResouceType);
  }
}

}  // namespace Testing
