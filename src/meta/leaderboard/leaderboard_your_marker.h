#pragma once

#include "engine/graphics/particle_emitter.h"
#include "meta/leaderboard/leaderboard_player_marker.h"

namespace Meta {

// The player's own marker, which celebrates each better rank.
class LeaderboardYourMarker : public LeaderboardPlayerMarker {
 public:
  // Optional.
  Ref<Engine::ParticleEmitter> RankParticles;

  void SetRankText(std::string rank, bool animate) override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { _rankLabelInitialColor = RankLabel->Color; }

 private:
  void Swell();
  void FlashRank();

  Color _rankLabelInitialColor;
  Tween _swell, _flash;
};

}  // namespace Meta
