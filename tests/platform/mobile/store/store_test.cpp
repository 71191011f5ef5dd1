/*
 * Checks that a purchase is granted exactly once, whether it completes at once, comes back as a
 * delayed purchase or is cut off by a kill. The fixture plays the shop's part: Buy and
 * CollectDelayed add 100 coins for each purchase the platform hands them, and Grant copies the
 * folder around each addition so that a test can resume from either moment. Tests use either the
 * test store with its buttons or ScriptedStore, whose reports the test makes itself through
 * Listener.
 */
#include <filesystem>
#include <list>

#include "platform/mobile/mobile_test.h"
#include "sdk/store/store_client.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Data::ShopOfferData;
using Data::ShopOffersList;
using Data::ShopPurchaseStatus;
using testing::ElementsAre;
using testing::SizeIs;

// Reports only what the test tells its listener.
struct ScriptedStore : Sdk::IStoreClient {
  void Initialize(Ref<Sdk::IStoreListener> listener) override { Listener = listener; }
  // Does nothing, so a purchase stays open until the test reports on its product.
  void InitiatePurchase(const Sdk::StoreProduct&) override {}
  void ConfirmPurchase(const std::string& id) override { Confirmed.push_back(id); }

  Ref<Sdk::IStoreListener> Listener;
  std::vector<std::string> Confirmed;
};

// Stands in for the shop.
class StoreTest : public MobileTest {
 protected:
  static ShopOffersList Catalogue() { return *Engine::LoadAsset<ShopOffersList>("shop_offers"); }
  static ShopOfferData Offer(std::string id) { return {.CoinAmount = 100, .OfferId = id}; }
  Platform::IPlatformIAP::Offers Delayed() {
    return Await(PlatformMain::IAP().GetDelayedPurchases(Catalogue()));
  }

  void Buy(std::string id) {
    // The callback may run much later, after a button or a report, so it relies only on the
    // fixture and not on anything local to Buy.
    PlatformMain::IAP().Purchase(Offer(id), [this](ShopPurchaseStatus status, const auto&) {
      Statuses.push_back(status);
      if (status.Purchased) Grant();
    });
    Step();
  }

  void CollectDelayed() {
    for (const ShopOfferData& offer : Delayed()) {
      // The result is read without waiting and the coins follow in the same step, so that
      // consuming and granting are not separated by a save.
      if (PlatformMain::IAP().ConsumeDelayedPurchase(offer).Result()) Grant();
      Step();
    }
  }

  ScriptedStore& StartScripted() {
    ScriptedStore* store = nullptr;
    // The client is created inside prepare so that start-up registers its listener with this
    // store. Sdk::Clients owns it, and the reference is good only until the client is replaced.
    Start([&] { store = &Use<ScriptedStore>(&Sdk::Clients::Store); });
    return *store;
  }

  // The folder as a kill would leave it, just before and just after each grant.
  std::list<TempFolder> Kills;
  std::vector<ShopPurchaseStatus> Statuses;

 private:
  // The copy takes the files directly in the folder; without further options fs::copy does not
  // descend into subfolders.
  void Grant() {
    fs::copy(Folder.Path(), Kills.emplace_back().Path());
    AddCoins(100);
    fs::copy(Folder.Path(), Kills.emplace_back().Path());
  }
};

TEST_F(StoreTest, TheTestStoreSellsEveryOfferAtItsAuthoredPrice) {
  Start();
  EXPECT_TRUE(PlatformMain::IAP().IsPaymentReady());
  // Equality with the catalogue means that neither a price nor an offer was changed or dropped on
  // the way.
  EXPECT_EQ(Await(PlatformMain::IAP().GetValidatedOffers(Catalogue().ShopOffers)),
            Catalogue().ShopOffers);
}

TEST_F(StoreTest, ConfirmingGrantsAndCancellingIsNoError) {
  Start();
  Buy("coins_small");
  TapButton("StoreCancel");
  EXPECT_FALSE(Logged.Has("Attribution client: event purchase"));
  Buy("coins_small");
  TapButton("StoreConfirm");

  using enum ShopPurchaseStatus::PurchaseRejectReason;
  // Both purchases count as consumed, but only the confirmed one as purchased, so coins are
  // granted once.
  EXPECT_THAT(Statuses, ElementsAre(ShopPurchaseStatus{false, true, USER_CANCELLED},
                                    ShopPurchaseStatus{true, true, NONE}));
  const auto events = Reported("Purchase Finished");
  ASSERT_THAT(events, SizeIs(2));
  EXPECT_NE(Engine::ToJson(events[0]).find("\"Error\""), std::string::npos);
  EXPECT_NE(Engine::ToJson(events[1]).find("\"Success\""), std::string::npos);
  EXPECT_EQ(Logged.Count("Attribution client: event purchase"), 1);

  // A finished purchase must not be delivered again at the next launch, and its 100 coins must
  // have been saved.
  Start();
  EXPECT_FALSE(Logged.Has("ProcessPurchase"));
  EXPECT_EQ(Record().Coins, 5100u);
}

TEST_F(StoreTest, APurchaseIsGrantedOnceWhereverTheGameIsKilled) {
  Start();
  Buy("coins_small");
  TapButton("StoreConfirm");

  // Two kills of the purchase itself, then two of the delayed grant that the first one leads to.
  auto kill = Kills.begin();
  // CollectDelayed adds further copies to Kills while this loop walks through it, which a list
  // allows without invalidating the iterator.
  for (int i = 0; i < 4; ++i, ++kill) {
    SCOPED_TRACE(i);
    // The first two copies come from the purchase above. The third exists only if resuming from
    // the first led to a delayed grant.
    ASSERT_NE(kill, Kills.end());
    WipeFolder();
    fs::copy(kill->Path(), Folder.Path());
    // A session that saves but never gets as far as the menu must not blur the picture.
    Start();
    Start();
    CollectDelayed();
    // Resuming before the grant must add the 100 coins and resuming after it must not, so each
    // case ends at 5,100.
    EXPECT_EQ(Record().Coins, 5100u);
    Start();
    EXPECT_FALSE(Logged.Has("ProcessPurchase"));
  }
}

TEST_F(StoreTest, APurchaseThatTheShopDoesNotGrantComesBack) {
  Start();
  // The callback ignores the purchase, as a shop would that was closed in the meantime.
  PlatformMain::IAP().Purchase(Offer("coins_large"), [](auto, auto) {});
  TapButton("StoreConfirm");
  ASSERT_THAT(Delayed(), SizeIs(1));
  // Consumed, but again without a grant, so the purchase has to remain available.
  EXPECT_TRUE(Await(PlatformMain::IAP().ConsumeDelayedPurchase(Delayed()[0])));
  Step();

  // An unrelated change of the balance must not pass for the missing grant. The purchase is still
  // there afterwards, giving 5,000 + 1 + 100 coins.
  AddCoins(1);
  CollectDelayed();
  EXPECT_EQ(Record().Coins, 5101u);
  EXPECT_THAT(Reported("Purchase Finished"), SizeIs(1));
}

TEST_F(StoreTest, AReportCompletesOnlyItsOwnProductsPurchase) {
  ScriptedStore& store = StartScripted();
  store.Listener->OnInitialized({{.Id = "coins_small"}, {.Id = "coins_large"}});
  Buy("coins_small");
  store.Listener->OnPurchaseFailed("coins_large", Sdk::PurchaseFailureReason::Unknown, "");
  // The same transaction is delivered twice and may become only one delayed purchase. Neither
  // delivery, nor the failure before them, may answer the open purchase of coins_small.
  store.Listener->ProcessPurchase({"coins_large", "stray"});
  store.Listener->ProcessPurchase({"coins_large", "stray"});
  Step();
  EXPECT_THAT(Statuses, IsEmpty());

  store.Listener->ProcessPurchase({"coins_small", "own"});
  Step();
  // Only the granted purchase is confirmed to the store. "stray" waits until its own coins have
  // been granted.
  EXPECT_THAT(store.Confirmed, ElementsAre("own"));

  ASSERT_THAT(Delayed(), SizeIs(1));
  EXPECT_EQ(Delayed()[0].OfferId, "coins_large");
  CollectDelayed();
  EXPECT_THAT(store.Confirmed, ElementsAre("own", "stray"));
  // Nothing is left to consume for this product, so a second attempt is refused.
  EXPECT_FALSE(Await(PlatformMain::IAP().ConsumeDelayedPurchase(Offer("coins_large"))));
  EXPECT_EQ(Record().Coins, 5200u);
}

TEST_F(StoreTest, OnlyWhatAReadyStoreKnowsIsOnSale) {
  ScriptedStore& store = StartScripted();
  const std::vector offers{Offer("a"), Offer("b"), Offer("c")};
  EXPECT_FALSE(PlatformMain::IAP().IsPaymentReady());
  EXPECT_THAT(Await(PlatformMain::IAP().GetValidatedOffers(offers)), IsEmpty());
  // Rejected, since the store has not reported any products yet.
  Buy("b");

  store.Listener->OnInitialized({{"b", 4.99, "4,99 €", "EUR", false}});
  EXPECT_THAT(Await(PlatformMain::IAP().GetValidatedOffers(offers)),
              ElementsAre(ShopOfferData{4.99f, "4,99 €", "EUR", 100, 0, 0, 0, "b"}));
  Buy("a");
  Buy("b");
  // ScriptedStore never answers a purchase by itself, so three statuses mean that the platform
  // turned all three down without leaving one open.
  EXPECT_THAT(Statuses, testing::AllOf(SizeIs(3), testing::Each(ShopPurchaseStatus{false, true})));
}

}  // namespace
}  // namespace Testing
