/*
 * Shows a gift that stands alone on the strip, placed and passed by the gift's own score, which it
 * also prints.
 */
#pragma once

#include "data/leaderboard_gifts.h"
#include "data/leaderboard_utils.h"
#include "engine/ui/label.h"
#include "meta/leaderboard/leaderboard_marker.h"

namespace Meta {

class LeaderboardGiftMarker : public ILeaderboardMarker {
 public:
  Data::LeaderboardGiftData GiftData;

  void Initialize(Data::LeaderboardGiftData gift) {
    // The label below reads the member, since `gift` has been moved from.
    GiftData = std::move(gift);
    _scoreLabel->Text = Data::LeaderBoardUtils::GetCompetitorScoreString(GiftData.Score);
  }
  [[nodiscard]] std::uint32_t Score() const override { return GiftData.Score; }

  void Describe(Fields& fields) override { VX_FIELDS(fields, _scoreLabel); }

 private:
  Ref<Engine::Label> _scoreLabel;
};

}  // namespace Meta
