/*
 * Fills one marker from a whole stack of rows: the first and highest goes to the base class for
 * rank and score, and the others add to the counter. Markers are reused through a shared pool, so
 * ConfigurePool must run before one is taken, and Initialize sets the stack and gift parts both
 * ways, on or off.
 */
#include "meta/leaderboard/leaderboard_opponent_marker.h"

#include "data/leaderboard_avatars.h"
#include "data/leaderboard_utils.h"
#include "platform/platform_main.h"
#include "utils/generic_object_pool.h"

namespace Meta {

void LeaderboardOpponentMarker::Describe(Fields& fields) {
  LeaderboardPlayerMarker::Describe(fields);
  VX_FIELDS(fields, _stackObjects, _stackCounterLabel, _giftIndicator);
}

void LeaderboardOpponentMarker::ConfigurePool(Prefab prefab, Node& poolNode) {
  auto& pool = Quillbay::Utils::GenericObjectPool<LeaderboardOpponentMarker>::GetPool();
  pool.CreateFunc = [prefab = std::move(prefab), parent = Ref<Node>(poolNode)] {
    return prefab.InstantiateAs<LeaderboardOpponentMarker>(*parent);
  };
  pool.OnReturnFunc = [](LeaderboardOpponentMarker& marker) { marker.GetNode().SetActive(false); };
}

void LeaderboardOpponentMarker::Initialize(Data::LeaderboardEntries stack,
                                           std::optional<Data::LeaderboardGiftData> gift) {
  _entryStack = std::move(stack);
  GiftData = std::move(gift);
  // Needs a row: at(0) throws on an empty stack.
  Initialize(_entryStack.at(0));

  for (const auto& object : _stackObjects) object->SetActive(GetStackCount() > 1);
  // Counts the rows behind the one shown, so a stack of 3 reads "+2".
  _stackCounterLabel->Text = GetStackCount() > 1 ? fmt::format("+{}", GetStackCount() - 1) : "";
  _giftIndicator->SetActive(GiftData.has_value());
}

std::uint32_t LeaderboardOpponentMarker::GetStackCount() const {
  return static_cast<std::uint32_t>(_entryStack.size());
}

std::uint32_t LeaderboardOpponentMarker::GetAverageScore() const {
  return Data::LeaderBoardUtils::GetAverageScrore(_entryStack);
}

std::string LeaderboardOpponentMarker::GetProfileImageURL() const {
  // Kept in a local string because the loop below only views it.
  const std::string playerName = Platform::PlatformMain::PlayerInfo().GetPlayerName();
  for (const std::string_view avoided :
       {std::string_view(playerName), Data::LeaderboardEntryData::DummyEntryName}) {
    // The highest suitable row wins: if the player's row comes before another's, the other's
    // avatar is taken.
    for (const auto& row : _entryStack) {
      if (row.Name != avoided) return row.AvatarURL;
    }
  }
  return LeaderboardPlayerMarker::GetProfileImageURL();
}

std::string LeaderboardOpponentMarker::GetFallbackImageURL() const {
  return Data::LeaderboardAvatars::GetFallbackAvatarURL();
}

}  // namespace Meta
