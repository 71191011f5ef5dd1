/*
 * Connects the game to the attribution client through one component. OnCreate starts the client
 * and then publishes the component for Instance() to hand out. The client's callbacks store the
 * attribution data, the deep link and the end-of-reports flag, and the Wait methods poll those
 * fields until a value, the flag or a deadline turns up. Outgoing events go straight to the
 * client; only the retention check waits for the start first.
 */
#include "platform/mobile/attribution/adjust_wrapper.h"

#include <algorithm>

#include "engine/app.h"
#include "platform/mobile/attribution/deep_link.h"
#include "sdk/clients.h"

namespace Services::AdjustTracking {
namespace {

Sdk::IAttributionClient& Client() { return *Sdk::Clients::Instance().Attribution; }

}  // namespace

Ref<AdjustWrapper> AdjustWrapper::Instance() { return Engine::Service<Ref<AdjustWrapper>>(); }

void AdjustWrapper::OnCreate() {
  // A later scene may bring its own copy. That one destroys its node before starting the client,
  // so the first keeps its reports and stays the shared instance.
  if (Instance()) {
    GetNode().Destroy();
    return;
  }
  StartAdjust();
  GetNode().KeepAcrossScenes();
  Engine::Service<Ref<AdjustWrapper>>() = this;
}

void AdjustWrapper::StartAdjust() {
  if (_started) return;
  const Engine::Value& settings = Engine::App::Settings()["Adjust"];
  const std::string environment = settings["Environment"].TextOr("");
  Log::Failures([&] {
    Client().Start({
        .AppToken = settings["AppToken"].TextOr(""),
        .Production = environment == "production" || environment == "Production",
        .OnAttribution = Guard(this, [this](auto& data) { OnAttributionDataReceived(data); }),
        .OnDeferredDeepLink = Guard(this, [this](auto& link) { OnDefferedDeepLinkReceived(link); }),
        .OnNothingMore = Guard(this, [this] { _nothingMoreToCome = true; }),
    });
    // Set inside the guarded block, so if Start throws, this stays false and StartAdjust can be
    // called again.
    _started = true;
    Log::Info("[Adjust] AdjustWrapper started");
  });
}

void AdjustWrapper::OnAttributionDataReceived(const Sdk::AttributionData& attributionData) {
  Log::Info(
      "[Adjust] attribution data received {{trackerName: {},network: {},campaign: {}adgroup : {}}}",
      attributionData.TrackerName.value_or(""), attributionData.Network.value_or(""),
      attributionData.Campaign.value_or(""), attributionData.AdGroup.value_or(""));
  _attributionData = attributionData;
}

void AdjustWrapper::OnDefferedDeepLinkReceived(const std::string& defferedDeepLink) {
  // Normalized once here, so whoever waits for the link gets the cleaned form.
  _defferedDeepLink = NormalizeDeepLink(defferedDeepLink);
  Log::Info("[Adjust] AdjustWrapper deffered deeplink received \"{}\"", *_defferedDeepLink);
}

Task<bool> AdjustWrapper::WaitUntilStarted() {
  const auto deadline = Time::RealSinceStartup() + s_startTimeout;
  co_await Until([&] { return _started || Time::RealSinceStartup() > deadline; });
  co_return _started;
}

// The pointer to member names the field to watch, so one wait serves both reports. The value is
// copied out and stays in the field, so a later caller gets it again.
template <class T>
Task<std::optional<T>> AdjustWrapper::WaitFor(std::optional<T> AdjustWrapper::* report,
                                              Seconds timeout) {
  if (!co_await WaitUntilStarted()) co_return std::nullopt;
  // Taken only after the start, so a 500ms timeout can last about 1.5s in all. A zero timeout
  // still gives a report that is already held.
  const auto deadline = Time::RealSinceStartup() + timeout;
  co_await Until(
      [&] { return this->*report || _nothingMoreToCome || Time::RealSinceStartup() > deadline; });
  co_return this->*report;
}

Task<std::optional<Sdk::AttributionData>> AdjustWrapper::WaitForAttributionData(Seconds timeout) {
  return WaitFor(&AdjustWrapper::_attributionData, timeout);
}

Task<std::optional<std::string>> AdjustWrapper::WaitForDefferedDeepLink(Seconds timeout) {
  return WaitFor(&AdjustWrapper::_defferedDeepLink, timeout);
}

// The coroutine can suspend before it reads logins, so it needs its own copy.
Task<> AdjustWrapper::CheckRetentionEvents(LoginTimes logins) {
  if (!co_await WaitUntilStarted()) co_return;
  for (const auto& config : AdjustUtils::DueRetentionEvents(_retentionEventConfigs, logins)) {
    Log::Info("[Adjust] TrackEvent {{ eventName: {}, eventToken: {}, daysOffset: {} }}",
              config.EventName, config.EventToken, config.DaysOffset);
    // Guarded one by one, so an event that fails doesn't stop the ones after it.
    Log::Failures([&] { Client().TrackEvent({.EventToken = config.EventToken}); });
  }
}

void AdjustWrapper::TrackAdRevenue(const Sdk::AdRevenue& adRevenue) {
  Log::Info("[Adjust] TrackAdRevenue {{ source: {}, revenue: {}, currency: {}, network: {} }}",
            adRevenue.Source, adRevenue.Revenue.Amount, adRevenue.Revenue.CurrencyCode,
            adRevenue.Network);
  Log::Failures([&] { Client().TrackAdRevenue(adRevenue); });
}

void AdjustWrapper::TrackPurchase(double revenue, const std::string& currencyCode,
                                  const std::string& transactionId) {
  // The first config for this platform wins; later ones that also apply are ignored.
  const auto config = std::ranges::find_if(_purchaseEventConfigs, AdjustUtils::IsApplicablePlatform,
                                           &AdjustEventConfig::ApplicablePlatforms);
  if (config == _purchaseEventConfigs.end()) {
    Log::Warning(
        "[Adjust] TrackPurchase() cannot track event as no AdjustPurchaseEventConfig was set for "
        "the current platform.");
    return;
  }

  Sdk::AttributionEvent event{config->EventToken, Sdk::Revenue{revenue, currencyCode}};
  if (!transactionId.empty()) event.TransactionId = transactionId;
  Log::Failures([&] { Client().TrackEvent(event); });
  Log::Info(
      "[Adjust] TrackPurchase {{ eventName: {}, eventToken: {}, revenue:{}, currencyCode:{}, "
      "transactionId:{} }}",
      config->EventName, config->EventToken, revenue, currencyCode, transactionId);
}

void AdjustWrapper::Describe(Fields& fields) {
  VX_FIELDS(fields, _retentionEventConfigs, _purchaseEventConfigs);
}

}  // namespace Services::AdjustTracking
