#include "soak/flaky_services.h"

#include "sdk/ads/placeholder_ads_client.h"
#include "sdk/clients.h"
#include "sdk/store/test_store_client.h"

namespace Testing {
namespace {

using Engine::Value;

constexpr const char* s_backendCalls[] = {"LoginWithCustomID",
                                          "LoginWithGooglePlayGamesServices",
                                          "GetAccountInfo",
                                          "GetUserData",
                                          "UpdateUserData",
                                          "GetLeaderboard",
                                          "UpdateAvatarUrl",
                                          "UpdatePlayerStatistics",
                                          "GetLeaderboardAroundPlayer"};

// Both parameters are taken by value because the coroutine still needs them after the caller has
// returned.
Task<> Later(Seconds delay, std::function<void()> action) {
  co_await Delay(delay);
  action();
}

class FlakyAd final : public Sdk::IAd {
 public:
  FlakyAd(FlakyServices& services, std::shared_ptr<Sdk::IAd> ad)
      : _services(services), _ad(std::move(ad)) {}

  bool CanShow() const override { return _ad->CanShow(); }
  Sdk::AdResponseInfo GetResponseInfo() const override { return _ad->GetResponseInfo(); }
  void Show(Sdk::AdCallbacks callbacks) override {
    // An ad that is shown may not hang, so each call leads to the ad itself or to OnFailedToOpen.
    // The ad is captured as a shared pointer because a late answer may come after this wrapper is
    // gone.
    _services.Answer(
        "ad show", false, [ad = _ad, callbacks] { ad->Show(callbacks); },
        [callbacks] { callbacks.OnFailedToOpen("no activity"); });
  }

 private:
  FlakyServices& _services;
  std::shared_ptr<Sdk::IAd> _ad;
};

class FlakyAds final : public Sdk::IAdsClient {
 public:
  explicit FlakyAds(FlakyServices& services) : _services(services) {}

  void Initialize(std::function<void()> onDone) override {
    // Success and failure both report onDone, so only a hang keeps the game from learning that the
    // ads have started.
    _services.Answer("ads start", true, onDone, onDone);
  }
  void Load(Sdk::AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) override {
    // Each loaded ad is wrapped in turn, so that showing it can go wrong as well.
    const auto wrap = [=, this](std::unique_ptr<Sdk::IAd> ad, const std::string&) {
      onLoaded(std::make_unique<FlakyAd>(_services, std::move(ad)), "");
    };
    _services.Answer(
        "ad load", true, [=, this] { _ads.Load(format, adUnitId, wrap); },
        [=] { onLoaded(nullptr, "no fill"); });
  }

 private:
  FlakyServices& _services;
  Sdk::PlaceholderAdsClient _ads;
};

// Stands between the test store and the game, in both directions.
class FlakyStore final : public Sdk::IStoreClient, public Sdk::IStoreListener {
 public:
  explicit FlakyStore(FlakyServices& services) : _services(services) {}

  void Initialize(Ref<Sdk::IStoreListener> listener) override {
    _game = listener;
    // The test store gets this object as its listener and not the game, so that deliveries can be
    // disturbed too.
    _services.Answer(
        "store start", true, [this] { _store.Initialize(this); },
        [this] { OnInitializeFailed("billing is unavailable"); });
  }
  void InitiatePurchase(const Sdk::StoreProduct& product) override {
    _services.Answer(
        "store purchase", true, [=, this] { _store.InitiatePurchase(product); },
        [=, this] {
          // Goes straight to the game; the test store never hears of this purchase.
          OnPurchaseFailed(product.Id, Sdk::PurchaseFailureReason::PaymentDeclined, "");
        });
  }
  void ConfirmPurchase(const std::string& transactionId) override {
    // The store confirms by transaction only, so the product is looked up from the delivery. An id
    // that was never delivered makes at() throw.
    _services.OnPurchaseConfirmed(_productsByTransaction.at(transactionId));
    _store.ConfirmPurchase(transactionId);
  }

  void OnInitialized(std::vector<Sdk::StoreProduct> products) override {
    _game->OnInitialized(std::move(products));
  }
  void OnInitializeFailed(const std::string& message) override {
    _game->OnInitializeFailed(message);
  }
  // A delivery that fails leaves the purchase paid for, to come again at the next launch.
  void ProcessPurchase(const Sdk::StorePurchase& purchase) override {
    // Recorded before the outcome is drawn, so that a purchase delivered late can still be
    // confirmed.
    _productsByTransaction[purchase.TransactionId] = purchase.ProductId;
    _services.Answer(
        "store delivery", true, [=, this] { _game->ProcessPurchase(purchase); },
        [=, this] {
          OnPurchaseFailed(purchase.ProductId, Sdk::PurchaseFailureReason::Unknown, "");
        });
  }
  void OnPurchaseFailed(const std::string& productId, Sdk::PurchaseFailureReason reason,
                        const std::string& message) override {
    _game->OnPurchaseFailed(productId, reason, message);
  }

 private:
  FlakyServices& _services;
  Ref<Sdk::IStoreListener> _game;
  Sdk::TestStoreClient _store;
  std::map<std::string, std::string> _productsByTransaction;
};

}  // namespace

FlakyServices::FlakyServices(Dice& dice, Coverage& coverage)
    : _dice(dice),
      _coverage(coverage),
      _network(
          dice.Pick({Network::Offline, Network::Sockets, Network::Simulated, Network::Simulated})) {
  for (int rival = dice.Roll(30); rival > 0; --rival) {
    LoopbackBackend::Player player{.Id = fmt::format("R{}", rival), .DisplayName = "Rival"};
    // The range is drawn before the score, so rivals fall into low, middling and huge scores and
    // do not crowd near the top.
    for (const char* theme : {"theme1", "theme2", "theme3", "theme4"})
      player.Scores[theme] = dice.Roll(dice.Pick({5'000, 200'000, 2'000'000'000}));
    _backend.AddRival(std::move(player));
  }
}

std::string FlakyServices::DrawSettings() {
  Value settings = Value::Map{};
  // Without these entries the game has neither a backend nor an analytics collector to talk to,
  // which is what being offline means here. Play Games and the deep link are drawn either way.
  if (_network != Network::Offline) {
    _backend.AddTo(settings);
    settings.Set("Analytics", Value::Map{{"Endpoint", _collector.Url()}, {"ApiKey", "key"}});
  }
  if (_dice.OneIn(3))
    settings.Set("PlayGames", Value::Map{{"ServerAuthCode", "code"}, {"DisplayName", "Monkey"}});
  if (_dice.OneIn(3)) {
    settings.Set("Adjust", Value::Map{{"AppToken", "token"},
                                      {"DeferredDeepLink", "vexmoor://Theme2?from=ad"}});
  }
  return Engine::ToJson(settings);
}

void FlakyServices::Install() {
  Sdk::Clients::Instance().Ads = std::make_unique<FlakyAds>(*this);
  Sdk::Clients::Instance().Store = std::make_unique<FlakyStore>(*this);
  // With Sockets the requests really travel to the loopback servers; only the simulated network is
  // answered in-process by Serve.
  if (_network == Network::Simulated)
    Engine::Http::Instance().StandIn = std::bind_front(&FlakyServices::Serve, this);
  ChangeWeather();
}

void FlakyServices::ChangeWeather() {
  // Half of the draws give no trouble at all, a third give 20 and a sixth gives 70.
  _troublePercent = _dice.Pick({0, 0, 0, 20, 20, 70});
  // A stall on a socket would have to be waited out in real time.
  _isNetworkStalled = _network == Network::Simulated && GoesWrong();
  // Adds 1 or 0, so the entry exists even when the network has never stalled.
  _coverage["network stalls"] += _isNetworkStalled;

  // Clears the faults of the previous weather, which would otherwise pile up with each change.
  _backend.Mend();
  for (const char* call : s_backendCalls) {
    if (!GoesWrong()) continue;
    // One troubled call in three gets odd data in place of a failure: empty, of the wrong type or
    // cut short.
    if (_dice.OneIn(3)) {
      _backend.AnswerData(call, _dice.Pick({"{}", "[]", "{\"Data\":7,\"Leaderboard\":[{}]}", "{"}));
    } else {
      _backend.Fail(call);
    }
  }
}

// Exactly one of succeed and fail runs, or neither on a hang. Once something goes wrong, a third
// of the calls fail at once. With mayHang a sixth hang (2/3 of 1/4) and half are late; without it
// two thirds are late. Unless the answer is late, the callback runs before Answer returns, so
// callers must be ready for that.
void FlakyServices::Answer(const std::string& call, bool mayHang, std::function<void()> succeed,
                           std::function<void()> fail) {
  // Builds keys such as "ad load hangs".
  const auto count = [&](const char* outcome) { ++_coverage[call + outcome]; };
  if (!GoesWrong()) {
    count(" works");
    succeed();
  } else if (_dice.OneIn(3)) {
    count(" fails");
    fail();
  } else if (mayHang && _dice.OneIn(4)) {
    count(" hangs");
  } else {
    count(" is late");
    const Seconds delay = std::chrono::milliseconds(_dice.Roll(15'000));
    // Lateness says nothing about the result: one late answer in three is still a failure.
    Later(delay, _dice.OneIn(3) ? fail : succeed);
  }
}

std::optional<Engine::HttpResponse> FlakyServices::Serve(const Engine::HttpRequest& request) {
  // No response at all leaves the request open, as on a network that has stalled.
  if (_isNetworkStalled) return std::nullopt;

  // The drawn status stands only for requests that are not backend calls, such as analytics. A
  // backend call replaces it below with the backend's own answer, whose faults come from
  // ChangeWeather.
  LoopbackServer::Response response{.Status = GoesWrong() ? 500 : 200};
  if (const auto path = request.Url.find("/Client/"); path != std::string::npos) {
    LoopbackServer::Request call{"POST", request.Url.substr(path), {}, request.Body};
    for (const auto& [name, value] : request.Headers) {
      // The only header handed on, under the lower-case name in which the backend expects it.
      if (name == "X-Authorization") call.Headers["x-authorization"] = value;
    }
    response = _backend.Serve(call);
  }
  const bool succeeded = response.Status == 200;
  ++_coverage[succeeded ? "request works" : "request fails"];
  return Engine::HttpResponse{response.Status, response.Body, succeeded ? "" : "refused"};
}

}  // namespace Testing
