/*
 * Picks a reward at random in proportion to its own weight plus an adjustment kept by reward id.
 * Drawing only reads the adjustments, so they hold until they are changed or reset.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace Quillbay::Utils {

template <class T>
concept IRandomizableReward = requires(const T& reward) {
  { reward.RewardID() } -> std::convertible_to<int>;
  { reward.Weight } -> std::convertible_to<float>;
};

// Weighted draws, with extra weight for each reward id that lasts from one draw to the next.
class RewardRandomizer {
 public:
  template <IRandomizableReward T>
  [[nodiscard]] std::optional<T> GetNextReward(const std::vector<T>& rewards) const {
    // The weights lie end to end on a line and the roll picks a stretch of it. Weights 1 and 3
    // make 4, so a roll of 2.5 falls between 1 and 4 and gives the second reward.
    float total = 0;
    for (const T& reward : rewards) total += GetTotalRewardWeight(reward);
    const float roll = total * Engine::Random::Float();

    float start = 0;
    for (const T& reward : rewards) {
      const float end = start + GetTotalRewardWeight(reward);
      if (start <= roll && roll <= end) return reward;
      start = end;
    }
    // An empty list ends here.
    return std::nullopt;
  }

  // Adjustments add up, and never fall below zero.
  template <IRandomizableReward T>
  void ApplyWeightAdjustments(const std::vector<T>& adjustments) {
    for (const T& adjustment : adjustments) {
      // A new id starts at zero. The floor applies at each step, so -5 and then 2 leave 2.
      float& extra = _weightAdjustments[adjustment.RewardID()];
      extra = std::max(extra + adjustment.Weight, 0.f);
    }
  }

  void ResetWeights() { _weightAdjustments.clear(); }

  [[nodiscard]] float GetTotalRewardWeight(const IRandomizableReward auto& reward) const {
    return reward.Weight + GetWeightAdjustValue(reward.RewardID());
  }

  [[nodiscard]] float GetWeightAdjustValue(int id) const {
    const auto found = _weightAdjustments.find(id);
    return found == _weightAdjustments.end() ? 0 : found->second;
  }

 private:
  std::map<int, float> _weightAdjustments;
};

}  // namespace Quillbay::Utils
