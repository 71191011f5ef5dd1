/*
 * Adjusts the particle emitters to the player's final rank and then switches the confetti nodes
 * on. They stay inactive from creation until PlayConfetti.
 */
#include "meta/game_over/game_over_confetti_controller.h"

#include <algorithm>

#include "engine/graphics/particle_emitter.h"

namespace Meta {

void GameOverConfettiController::PlayConfetti(std::uint32_t playerRank) {
  // The first matching entry wins where ranges overlap.
  const auto config = std::ranges::find_if(_rankParticlesConfigs, [&](const auto& entry) {
    return entry.MinRank <= playerRank && playerRank <= entry.MaxRank;
  });
  if (config != _rankParticlesConfigs.end()) Configure(*config);
  // Comes after Configure, so the emitters already have their colours and counts when activated.
  ToggleConffettiActive(true);
}

void GameOverConfettiController::Configure(const RankParticlesConfig& config) {
  for (const auto& emitter : GetNode().FindAllBelow<Engine::ParticleEmitter>()) {
    emitter->Colors = config.Gradient;
    if (emitter->Bursts.empty()) continue;
    auto& burst = emitter->Bursts.front();
    // Scales the emitter's own counts in place and drops fractions: 25 times 1.5 becomes 37.
    for (int* count : {&burst.MinCount, &burst.MaxCount})
      *count = static_cast<int>(static_cast<float>(*count) * config.ParticleCountMultiplier);
  }
}

void GameOverConfettiController::ToggleConffettiActive(bool active) {
  for (const auto& instance : _confettiInstances) instance->SetActive(active);
}

}  // namespace Meta
