#pragma once

#include "engine/prelude.h"

namespace Meta {

// Picks the colours and the amount of the confetti by the final rank.
class GameOverConfettiController : public Component {
 public:
  struct RankParticlesConfig {
    // Each piece takes one of these colours.
    std::vector<Color> Gradient{Color{}};
    // Both inclusive.
    std::uint32_t MinRank = 0, MaxRank = 1;
    float ParticleCountMultiplier = 1;

    void Describe(Fields& fields) {
      VX_FIELDS(fields, Gradient, MinRank, MaxRank, ParticleCountMultiplier);
    }
  };

  // A rank that no entry covers gets the confetti as it is authored.
  void PlayConfetti(std::uint32_t playerRank);
  void ToggleConffettiActive(bool active);

  void Describe(Fields& fields) override {
    VX_FIELDS(fields, _rankParticlesConfigs, _confettiInstances);
  }

 protected:
  void OnCreate() override { ToggleConffettiActive(false); }

 private:
  void Configure(const RankParticlesConfig& config);

  std::vector<RankParticlesConfig> _rankParticlesConfigs;
  std::vector<Ref<Node>> _confettiInstances;
};

}  // namespace Meta
