/*
 * Celebrates a rank set with `animate` by swelling the marker and tinting its rank label, each in
 * two tweens. The callback of the first stores the second in the same member, so one Cancel stops
 * whichever is running.
 */
#include "meta/leaderboard/leaderboard_your_marker.h"

namespace Meta {
namespace {

constexpr Seconds s_riseDuration = 0.33s;
constexpr Seconds s_holdDuration = 0.5s;
constexpr Vec2 s_swollenScale{1.15f};

}  // namespace

void LeaderboardYourMarker::Describe(Fields& fields) {
  LeaderboardPlayerMarker::Describe(fields);
  VX_FIELDS(fields, RankParticles);
}

void LeaderboardYourMarker::SetRankText(std::string rank, bool animate) {
  LeaderboardPlayerMarker::SetRankText(std::move(rank), animate);
  if (!animate) return;
  Swell();
  FlashRank();
}

void LeaderboardYourMarker::Swell() {
  _swell.Cancel();
  _swell = Tween::Scale(GetNode(), s_swollenScale, s_riseDuration).Eased(Ease::OutQuad);
  _swell.OnComplete([this] {
    if (RankParticles && !RankParticles->IsPlaying()) RankParticles->Play();
    _swell = Tween::Scale(GetNode(), Vec2{1}, 1s).Eased(Ease::OutElastic).After(s_holdDuration);
  });
}

void LeaderboardYourMarker::FlashRank() {
  _flash.Cancel();
  _flash = Tween::Tint(*RankLabel, Color{}, s_riseDuration).Eased(Ease::OutQuad);
  _flash.OnComplete([this] {
    // Returns to the colour kept in OnCreate, as the label's present one may be mid-flash when a
    // new flash starts.
    _flash = Tween::Tint(*RankLabel, _rankLabelInitialColor, s_riseDuration).After(s_holdDuration);
  });
}

}  // namespace Meta
