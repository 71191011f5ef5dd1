/*
 * Sends sprites from a match to the score counter, and leaves what happens on their arrival to the
 * caller's callback.
 */
#pragma once

#include "components/fly_ins/targeted_sprites.h"

namespace Components {

class ScoreAnimationController : public TargetedSprites {
 public:
  // Flies `multiplier` sprites to the score counter.
  void OnMatchMade(Vec2 matchPosition, std::uint32_t multiplier,
                   std::function<void()> aboutToCompleteCallback) {
    // The target is read once, as the flight starts, so the counter should be in place by then.
    Activate(multiplier, matchPosition, _scoreCounterTransform->WorldPosition(), {},
             std::move(aboutToCompleteCallback));
  }

  void Describe(Fields& fields) override {
    TargetedSprites::Describe(fields);
    VX_FIELDS(fields, _scoreCounterTransform);
  }

 private:
  Ref<Node> _scoreCounterTransform;
};

}  // namespace Components
