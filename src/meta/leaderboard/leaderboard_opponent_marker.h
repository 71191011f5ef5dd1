#pragma once

#include <optional>

#include "data/leaderboard_gifts.h"
#include "meta/leaderboard/leaderboard_player_marker.h"

namespace Meta {

// Stands for a stack of rows that are close in score, and shows the best of them.
class LeaderboardOpponentMarker : public LeaderboardPlayerMarker {
 public:
  std::optional<Data::LeaderboardGiftData> GiftData;

  // Makes the default pool of these markers create them from `prefab` below `poolNode`, and hide
  // those that come back.
  static void ConfigurePool(Prefab prefab, Node& poolNode);

  using LeaderboardPlayerMarker::Initialize;
  // `stack` has at least one row, the highest score first.
  void Initialize(Data::LeaderboardEntries stack, std::optional<Data::LeaderboardGiftData> gift);

  [[nodiscard]] std::uint32_t GetStackCount() const;
  [[nodiscard]] std::uint32_t GetAverageScore() const;
  // The player's own old row lends its avatar only when the stack has no other.
  [[nodiscard]] std::string GetProfileImageURL() const override;
  [[nodiscard]] std::string GetFallbackImageURL() const override;

  // A marker that only ever shows single rows needs none of its own fields.
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Node>> _stackObjects;
  Ref<Engine::Label> _stackCounterLabel;
  Ref<Node> _giftIndicator;
  Data::LeaderboardEntries _entryStack;
};

}  // namespace Meta
