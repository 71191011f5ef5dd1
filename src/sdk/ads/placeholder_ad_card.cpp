/*
 * Plays a placeholder ad as a timed overlay. Play advances once a frame, with ShowProgress drawing
 * the countdown, and a press of the close button ends it at any point. The reward comes only after
 * a full countdown, and the node is destroyed before OnClosed is called.
 */
#include "sdk/ads/placeholder_ad_card.h"

#include <cmath>

namespace Sdk {

Task<> PlaceholderAdCard::Play(AdFormat format, AdCallbacks callbacks) {
  const bool rewarded = format == AdFormat::Rewarded;
  GetNode().KeepAcrossScenes();
  _rewardHint->SetActive(rewarded);
  _interstitialHint->SetActive(!rewarded);
  Engine::Signal closed;
  _closeButton->OnClick.Add(this, closed);

  for (Seconds elapsed{0}; elapsed < _duration && !closed.IsSet(); elapsed += Time::Delta()) {
    ShowProgress(elapsed);
    co_await NextFrame();
  }
  // A press during the countdown skips this block, so a rewarded ad closed early reports OnClosed
  // without OnRewardEarned.
  if (!closed.IsSet()) {
    ShowProgress(_duration);
    _rewardHint->SetActive(false);
    _rewardEarned->SetActive(rewarded);
    if (rewarded) callbacks.OnRewardEarned({.Type = "Reward", .Amount = 1});
    co_await closed.Wait();
  }

  GetNode().Destroy();
  callbacks.OnClosed();
}

void PlaceholderAdCard::ShowProgress(Seconds elapsed) {
  // Rounds up, so with 0.9s left the label still reads 1. It goes blank, and the done mark shows,
  // only when no time is left.
  const int secondsLeft = static_cast<int>(std::ceil((_duration - elapsed).count()));
  _secondsLeft->Text = secondsLeft > 0 ? std::to_string(secondsLeft) : "";
  _doneMark->SetActive(secondsLeft == 0);
  _progress->Fill = elapsed / _duration;
}

void PlaceholderAdCard::Describe(Fields& fields) {
  VX_FIELDS(fields, _duration, _closeButton, _secondsLeft, _progress, _doneMark, _rewardHint,
            _rewardEarned, _interstitialHint);
}

}  // namespace Sdk
