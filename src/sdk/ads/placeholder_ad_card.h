#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/ads/ads_client.h"

namespace Sdk {

// Covers the screen until it is closed. The reward is earned when its countdown runs out.
class PlaceholderAdCard final : public Component {
 public:
  Task<> Play(AdFormat format, AdCallbacks callbacks);

  void Describe(Fields& fields) override;

 private:
  void ShowProgress(Seconds elapsed);

  Seconds _duration = 3s;
  Ref<Engine::Button> _closeButton;
  Ref<Engine::Label> _secondsLeft;
  Ref<Engine::Image> _progress;
  Ref<Node> _doneMark;
  Ref<Node> _rewardHint;
  Ref<Node> _rewardEarned;
  Ref<Node> _interstitialHint;
};

}  // namespace Sdk
