#pragma once

#include <cstdint>

#include "engine/prelude.h"

namespace Game {

struct SessionTrackingConifg {
  struct InterstitialConfig {
    std::uint32_t BoardsBeforeInterstitial = 3;
    std::uint32_t MinSessionCount = 5;

    void Describe(Fields& fields) { VX_FIELDS(fields, BoardsBeforeInterstitial, MinSessionCount); }
  };

  InterstitialConfig Interstitials;

  void Describe(Fields& fields) { VX_FIELDS(fields, Interstitials); }
};

// Counts the boards started since the launch, and paces the interstitials by them. It stays across
// scenes.
class SessionTracking : public Component {
 public:
  Asset<SessionTrackingConifg> Config = std::make_shared<SessionTrackingConifg>();
  std::uint32_t BoardsPlayed = 0;

  // Null before the start-up scene.
  [[nodiscard]] static Ref<SessionTracking> Instance();

  void IncrementBoardsPlayed() { ++BoardsPlayed; }
  // Never for a player who has bought anything, nor in the first sessions.
  [[nodiscard]] bool ShouldShowInterstitial() const;

  void Describe(Fields& fields) override { VX_FIELDS(fields, Config); }

 protected:
  void OnCreate() override;
};

}  // namespace Game
