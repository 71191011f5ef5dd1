/*
 * Keeps an ad loaded and shows it, with _adState deciding what each call may do. ShowAd goes
 * through PreloadAd, so it works with or without an earlier preload, and it starts the next load
 * when the ad is done with. Answers, exceptions and timeouts of a load all end in OnLoaded, which
 * releases whoever is waiting in PreloadAd.
 */
#include "platform/mobile/ads/ad_player.h"

#include "engine/prelude.h"
#include "sdk/clients.h"

namespace Services::AdMob {

using enum Sdk::AdFormat;

Task<> IAdPlayer::PreloadAd() {
  // In the other states no second load is started; a call made during a load just joins the wait
  // below.
  if (_adState == AdState::NOT_LOADED || _adState == AdState::COMPLETE) {
    DestroyAd();
    _adState = AdState::LOADING;
    Log::Info("Loading an {} ad.", Noun());
    const auto onLoaded = Guard(this, std::bind_front(&IAdPlayer::OnLoaded, this));
    try {
      Sdk::Clients::Instance().Ads->Load(_format, _adUnitId, onLoaded);
    } catch (const std::exception& exception) {
      // Takes the state out of LOADING, so that the wait below ends at once instead of running to
      // the deadline.
      OnLoaded(nullptr, exception.what());
    }
  }
  // Counted from this call, not from the start of the load. A caller that joins 5 s into a load
  // has its deadline at 13 s, but the first caller gives up at 8 s and so ends the wait for both.
  const auto deadline = Time::Now() + s_loadTimeout;
  co_await Until([&] { return _adState != AdState::LOADING || Time::Now() >= deadline; });
  if (_adState == AdState::LOADING) OnLoaded(nullptr, "no answer in time");
}

void IAdPlayer::OnLoaded(std::unique_ptr<Sdk::IAd> ad, const std::string& error) {
  // The late answer to a load that was given up is welcome, unless another ad has come since.
  if (_adState != AdState::LOADING && _adState != AdState::NOT_LOADED) return;
  if (!ad) {
    Log::Error("{} ad failed to load an ad with error : {}", _format == Rewarded ? Noun() : Title(),
               error);
    // Lets the next PreloadAd try again.
    _adState = AdState::NOT_LOADED;
    return;
  }
  const Sdk::AdResponseInfo response = ad->GetResponseInfo();
  Log::Info("{} ad loaded with response : {} from {}", Title(), response.ResponseId,
            response.AdSourceName);
  _ad = std::move(ad);
  _adState = AdState::LOADED;
}

Task<AdPlaybackResult> IAdPlayer::ShowAd() {
  co_await PreloadAd();
  AdPlaybackResult result{.AdUnitId = _adUnitId};
  // Remembered now, because Present() moves the state on. It is false after a failed load or while
  // another ad is showing, and then the state must be left alone.
  const bool loaded = _adState == AdState::LOADED;
  if (loaded && _ad->CanShow()) {
    result = co_await Present();
  } else {
    Log::Error("{} ad could not be shown.", Title());
  }
  // An ad that has expired is replaced like one that was shown, or it would block every later show.
  if (loaded) {
    // COMPLETE lets PreloadAd drop this ad and load another. That load isn't awaited, so the
    // caller gets the result without waiting for it.
    _adState = AdState::COMPLETE;
    PreloadAd();
  }
  co_return result;
}

Task<AdPlaybackResult> IAdPlayer::Present() {
  const Sdk::AdResponseInfo response = _ad->GetResponseInfo();
  _adState = AdState::SHOWING;
  Log::Info("Showing {} ad.", Noun());

  Engine::Signal<Sdk::AdReward> reward;
  // Carries an error text if the ad failed to open and none if it closed, so that one wait covers
  // both endings.
  Engine::Signal<std::optional<std::string>> ended;
  const auto onPaid = [this, response](const Sdk::AdValue& value) {
    OnAdPaid.Raise({_adUnitId, value, response});
  };
  try {
    _ad->Show({.OnPaid = Guard(this, onPaid),
               .OnRewardEarned = reward,
               .OnClosed = ended,
               .OnFailedToOpen = ended});
  } catch (const std::exception& exception) {
    // Without this, a Show that throws would leave the wait below with nothing to end it.
    ended(exception.what());
  }

  AdPlaybackResult result{.AdUnitId = _adUnitId, .AdResponseId = response.ResponseId};
  if (const auto error = co_await ended.Wait()) {
    Log::Error("{} ad failed to open full screen content: {}", Title(), *error);
    co_return result;
  }
  Log::Info("{} ad full screen content closed.", Title());
  result.Success = true;
  // Waiting without this test could hang, since an ad may close with no reward earned.
  if (reward.IsSet()) result.Reward = co_await reward.Wait();
  co_return result;
}

void IAdPlayer::DestroyAd() {
  _ad.reset();
  // The other states stay as they are, so a load under way goes on and can still deliver its ad.
  if (_adState == AdState::LOADED) _adState = AdState::NOT_LOADED;
}

std::string_view IAdPlayer::Title() const {
  return _format == Rewarded ? "Rewarded" : "Interstitial";
}

std::string_view IAdPlayer::Noun() const {
  return _format == Rewarded ? "rewarded" : "interstitial";
}

}  // namespace Services::AdMob
