/*
 * Plays whole purchases through the shop and checks what reaches the player's record: coins,
 * boosters and the number of purchases. Two stores stand behind the tests. The default test store
 * keeps unconfirmed purchases in the save folder and is answered by pressing its confirm or cancel
 * button, while the scripted one replaces the purchase service and answers when a test raises its
 * signal. Most totals are the ten starting coins plus what was bought, and relaunching from the
 * same folder shows that nothing is lost or granted twice.
 */
#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "game/board/board_component.h"
#include "platform/platform_main.h"
#include "platform/stubs/platform_iap_stub.h"
#include "sdk/clients.h"
#include "sdk/store/test_store_client.h"
#include "support/play_test.h"
#include "support/player_record.h"

namespace {

namespace fs = std::filesystem;
using Data::ShopOfferData;
using Data::ShopPurchaseStatus;
using enum Data::BoosterType;

// Ten coins and no boosters, so a total such as 3010 shows both that the old coins were kept and
// that 3000 were added once.
constexpr char s_poorPlayer[] = R"({"FTUEState":1,"Coins":10,"_boosters":[]})";
// The rows of the shop, from the top.
constexpr std::size_t s_starterBundle = 0, s_smallCoins = 3;

// Answers as the test tells it to, and when.
struct ScriptedStore : Platform::Stubs::PlatformIAPStub {
  bool Ready = true;
  // While empty, the offers pass through validation unchanged; once set, these take their place.
  std::optional<Offers> Catalogue;
  Offers Delayed;
  // How many delayed purchases may still be consumed. With 1, the first call succeeds and later
  // ones fail.
  int Consumable = 0;
  Engine::Signal<ShopPurchaseStatus> Answer;

  bool IsPaymentReady() const override { return Ready; }
  Task<Offers> GetValidatedOffers(Offers offers) override { co_return Catalogue.value_or(offers); }
  Task<Offers> GetDelayedPurchases(Data::ShopOffersList) override { co_return Delayed; }
  Task<bool> ConsumeDelayedPurchase(ShopOfferData) override { co_return Consumable-- > 0; }
  // Stays suspended until the test raises Answer, which lets a test close the shop or change scene
  // in between. The signal is then replaced, so that the next purchase starts with an unused one.
  Task<> Purchase(ShopOfferData offer, PurchaseCallback resolve) override {
    resolve(co_await Answer.Wait(), offer);
    Answer = {};
  }
};

// The test store, which keeps the save folder as two kills would leave it once a grant has been
// saved, but before its purchase is confirmed: first with the journal's note still open, so that
// only the record on disk tells, then with the note closed.
struct StoreThatKeepsKills : Sdk::TestStoreClient {
  StoreThatKeepsKills(std::string folder, std::list<Testing::TempFolder>& kills)
      : Folder(std::move(folder)), Kills(kills) {}

  // Each confirmation leaves two copies in Kills, in this order, before the real store hears of
  // it. The note is changed only in the first copy, never in the folder the game is using.
  // Searching from the end picks the newest note, since earlier purchases may have left closed
  // ones before it. If no closed note is found, the assertion returns early and the purchase stays
  // unconfirmed.
  void ConfirmPurchase(const std::string& transactionId) override {
    const std::string journal = Keep() + "/game-purchase-grants.json";
    std::string notes = Engine::Files::Read(journal);
    const std::string closed = R"("Granted":true})";
    const auto last = notes.rfind(closed);
    ASSERT_NE(last, std::string::npos) << notes;
    notes.replace(last, closed.size(), R"("Granted":false})");
    Engine::Files::Replace(journal, notes);
    Keep();
    TestStoreClient::ConfirmPurchase(transactionId);
  }

  // Copies the whole save folder into a new temporary one and returns its path, which
  // ConfirmPurchase uses to edit that copy.
  const std::string& Keep() {
    const std::string& path = Kills.emplace_back().Path();
    fs::copy(Folder, path, fs::copy_options::recursive);
    return path;
  }

  std::string Folder;
  // Belongs to the test, which restores the copies later. A list keeps the earlier folders in
  // place while new ones are added.
  std::list<Testing::TempFolder>& Kills;
};

class ShopTest : public Testing::PlayTest {
 protected:
  void StartMenu(Vec2 size = {540, 960}) {
    Launch({.Save = s_poorPlayer, .Size = size});
    WaitForButton("Play");
  }

  // Installing hands ownership to PlatformMain, so the reference is fetched back from there. The
  // cast holds because the service was installed just before. Call it with the game launched, and
  // before the step whose store calls are to be scripted.
  ScriptedStore& UseScriptedStore() {
    Platform::PlatformMain::Install({.IAP = std::make_unique<ScriptedStore>()});
    return static_cast<ScriptedStore&>(Platform::PlatformMain::IAP());
  }

  // Lists enabled buttons only, in the order State() reports them; Buy relies on that order
  // matching the rows from the top. The extra half second gives the rows time to settle, as the
  // positions are tapped later.
  std::vector<Vec2> BuyButtons() {
    WaitForButton("Buy");
    Run(0.5s);
    std::vector<Vec2> positions;
    for (const auto& button : State().Buttons) {
      if (button.Name == "Buy" && button.Enabled) positions.push_back(button.Position);
    }
    return positions;
  }

  void Buy(std::size_t row) {
    // A row that is not on offer throws here instead of tapping somewhere else.
    Driver->Tap(BuyButtons().at(row));
    Run(0.3s);
  }

  void CloseShop() {
    Press("Close");
    WaitForNoPopup();
  }

  void WaitForLabelStarting(std::string_view start) {
    WaitFor(std::string(start), [&] {
      return std::ranges::any_of(State().Labels,
                                 [&](const auto& label) { return label.starts_with(start); });
    });
  }

  static void ExpectRecord(unsigned coins, unsigned eachBooster, unsigned purchases) {
    const Data::UserData& record = Testing::Record();
    EXPECT_EQ(record.Coins, coins);
    for (const auto type : {UNDO, RECALL, SHUFFLE})
      EXPECT_EQ(record.GetBoosterAmountByType(type), eachBooster);
    EXPECT_EQ(record.PurchasesMade, purchases);
  }

  // Must run before Launch, so that the store finds the purchases when the game starts.
  void LeaveUnconfirmed(std::string_view purchases) {
    Engine::Files::Replace(Folder.Path() + "/test-store-purchases.json", std::string(purchases));
  }

  // The game quits first, so that it cannot write into the folder while it is replaced. Only the
  // contents are removed, since the folder itself stays in use for the next launch.
  void RestoreFolder(const Testing::TempFolder& copy) {
    Quit();
    for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove_all(entry.path());
    fs::copy(copy.Path(), Folder.Path(), fs::copy_options::recursive);
  }

  // A purchase handed over again would open a popup, so three seconds without one come before the
  // check of the record.
  void ExpectNothingMoreAfterRelaunch(unsigned coins, unsigned eachBooster, unsigned purchases) {
    Relaunch();
    WaitForScene("MainMenu");
    EXPECT_FALSE(RunUntil([&] { return !State().Popups.empty(); }, 3s));
    ExpectRecord(coins, eachBooster, purchases);
  }
};

TEST_F(ShopTest, OneClickBuysOnceHoweverOftenTheShopHasBeenOnTop) {
  StartMenu({720, 960});
  Press("Coins");
  EXPECT_EQ(BuyButtons().size(), 6u);
  CloseShop();
  Press("Coins");
  WaitForButton("Buy");
  EXPECT_FALSE(State().CanPress("Coins"));
  // Covers the open shop and uncovers it again. Together with the two openings this gives a
  // repeated subscription several chances to show up as a second purchase attempt below.
  Press("Settings");
  Press("Continue");

  Buy(s_starterBundle);
  Press("StoreConfirm");
  WaitForLabel("X3");
  ExpectRecord(3010, 3, 1);
  EXPECT_TRUE(HasLabel("10")) << "the counter waits for the coins to arrive";
  WaitForNoPopup();
  WaitForLabel("3,010");
  EXPECT_EQ(Logged.Count("Purchase attempt of offer"), 1);

  Press("Coins");
  EXPECT_EQ(BuyButtons().size(), 6u);
  EXPECT_EQ(Logged.Problems(), std::vector<std::string>{});
  ExpectNothingMoreAfterRelaunch(3010, 3, 1);
}

TEST_F(ShopTest, QuittingRightAfterPayingLosesNothing) {
  StartMenu();
  Press("Coins");
  Buy(s_starterBundle);
  Press("StoreConfirm");
  // Waits for the log line only, so the game is relaunched without waiting for the reward to be
  // shown.
  WaitFor("the payment", [&] { return Logged.Has("Successful purchase of offer"); });
  ExpectNothingMoreAfterRelaunch(3010, 3, 1);
}

TEST_F(ShopTest, CancellingLeadsBackToTheOffers) {
  StartMenu();
  Press("Coins");
  Buy(s_smallCoins);
  Press("StoreCancel");
  EXPECT_EQ(BuyButtons().size(), 6u);
  // Continue is the button that dismisses an error, so its absence shows that cancelling is not
  // treated as one.
  EXPECT_FALSE(State().CanPress("Continue"));
  ExpectRecord(10, 0, 0);
}

TEST_F(ShopTest, TheMenuHandsOverDelayedPurchasesOnce) {
  LeaveUnconfirmed(R"([{"ProductId":"starter_bundle","TransactionId":"a"},
                       {"ProductId":"coins_small","TransactionId":"b"}])");
  Launch({.Save = s_poorPlayer});
  WaitForLabel("3,000");
  WaitForLabel("2,000");
  WaitForNoPopup();
  // 10 + 3000 + 2000: both purchases are shown one after the other and then counted together.
  WaitForLabel("5,010");
  Press("Coins");
  EXPECT_EQ(BuyButtons().size(), 6u);
  ExpectNothingMoreAfterRelaunch(5010, 3, 2);
}

TEST_F(ShopTest, APaidPurchaseCountsOnceWhereverTheGameIsKilled) {
  // Paid for in the last run, which was killed before the store delivered it.
  LeaveUnconfirmed(R"([{"ProductId":"coins_small","TransactionId":"a"}])");
  Launch({.Save = s_poorPlayer});
  std::list<Testing::TempFolder> kills;
  // Replaced right after the launch, so that the delayed purchase is already confirmed through
  // this store.
  Sdk::Clients::Instance().Store = std::make_unique<StoreThatKeepsKills>(Folder.Path(), kills);
  WaitForLabel("2,000");
  WaitForNoPopup();
  ExpectRecord(2010, 0, 1);
  Press("Coins");
  Buy(s_starterBundle);
  Press("StoreConfirm");
  WaitForNoPopup();
  ExpectRecord(5010, 3, 2);

  // Killed twice before the delayed purchase was confirmed, then twice before the one bought in the
  // shop.
  const struct {
    unsigned Coins, EachBooster, Purchases;
  } cases[] = {{2010, 0, 1}, {2010, 0, 1}, {5010, 3, 2}, {5010, 3, 2}};
  // Two confirmations with two copies each. Were one missing, the cases would be matched with the
  // wrong folders.
  ASSERT_EQ(kills.size(), std::size(cases));
  auto kill = kills.begin();
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    RestoreFolder(*kill++);
    ExpectNothingMoreAfterRelaunch(test.Coins, test.EachBooster, test.Purchases);
    // The second launch starts from what the first one recovered, so a recovery that is repeated
    // would show here.
    ExpectNothingMoreAfterRelaunch(test.Coins, test.EachBooster, test.Purchases);
  }
}

TEST_F(ShopTest, DismissingTheErrorOfADelayedPurchaseClosesTheShop) {
  Launch({.Save = s_poorPlayer});
  // The script has to be in place after the services exist but before the menu asks for delayed
  // purchases.
  WaitFor("the services", [&] { return Logged.Has("\"MainMenu\" started loading"); });
  ScriptedStore& store = UseScriptedStore();
  // With one consumption allowed, the 100 coins are granted and the 200 fail, which gives 10 + 100
  // = 110 coins, one purchase and one error.
  store.Delayed = {{.CoinAmount = 100}, {.CoinAmount = 200}};
  store.Consumable = 1;
  WaitForLabelStarting("Your purchase could not be delivered");
  Press("Continue");
  WaitForNoPopup();
  ExpectRecord(110, 0, 1);
}

TEST_F(ShopTest, ErrorsAreShownAndGrantNothing) {
  Launch({.Save = s_poorPlayer, .Platform = Engine::RuntimePlatform::Web});
  WaitForButton("Play");
  ScriptedStore& store = UseScriptedStore();
  Press("Coins");
  for (const auto& [purchased, caption] :
       {std::pair{false, "The purchase did not go through"},
        std::pair{true, "Your purchase could not be delivered"}}) {
    Buy(s_starterBundle);
    // Consumed is left unset in both rounds. Even the paid one therefore grants nothing, yet it
    // counts as a purchase, so the expected number goes from 0 to 1.
    store.Answer({.Purchased = purchased});
    WaitForLabelStarting(caption);
    ExpectRecord(10, 0, purchased ? 1 : 0);
    Press("Continue");
  }
  EXPECT_EQ(BuyButtons().size(), 6u);
  CloseShop();

  store.Ready = false;
  Press("Coins");
  WaitForLabelStarting("Purchases are not available");
  Press("Continue");
  WaitForNoPopup();
}

TEST_F(ShopTest, APurchaseOutlastsTheShopAndItsScene) {
  StartMenu();
  ScriptedStore& store = UseScriptedStore();
  Press("Coins");
  Buy(s_smallCoins);
  CloseShop();
  // The shop is already closed when the answer comes, and the coins still arrive: 10 + 2000 =
  // 2010.
  store.Answer({.Purchased = true, .Consumed = true});
  WaitForLabel("2,010");

  Press("Coins");
  Buy(s_smallCoins);
  CloseShop();
  Press("Coins");
  EXPECT_FALSE(RunUntil([&] { return State().CanPress("Buy"); }, 2s)) << "one is still pending";
  CloseShop();
  Press("Play");
  WaitForScene("GameScene");
  // This answer arrives in another scene than the one the purchase began in, and adds 2000 once
  // more.
  store.Answer({.Purchased = true, .Consumed = true});
  WaitForLabel("4,010");
  ExpectRecord(4010, 0, 2);
}

TEST_F(ShopTest, ShowsWhatTheStoreSellsAndEndsAnOfferWithoutCoins) {
  StartRun({.Save = s_poorPlayer});
  ScriptedStore& store = UseScriptedStore();
  // A single offer without coins: the shop shows one row, and the record must keep its ten coins
  // while each booster rises to 15.
  store.Catalogue = {{.UndoAmount = 15, .RecallAmount = 15, .ShuffleAmount = 15}};
  Press("Coins");
  EXPECT_EQ(BuyButtons().size(), 1u);
  Buy(0);
  store.Answer({.Purchased = true, .Consumed = true});
  WaitForLabel("X15");
  EXPECT_FALSE(State().CanPress("Shuffle")) << "lifted above the popup only to be seen";
  WaitForNoPopup();
  WaitForLabel("15");
  ExpectRecord(10, 15, 1);

  store.Catalogue.reset();
  Press("Coins");
  EXPECT_EQ(BuyButtons().size(), 6u);
}

TEST_F(ShopTest, OpensFromAnUnpaidBoosterAndFromTheCountersOfTheGameAndItsEnd) {
  StartRun({.Save = s_poorPlayer});
  // The player owns no Shuffle, so pressing it leads to the shop. Coins comes twice to show that
  // the counter still works after the shop has been closed.
  for (const char* button : {"Shuffle", "Coins", "Coins"}) {
    Press(button);
    WaitForPopup("ShopPopup");
    // The board must ignore input under the shop and take it again after each closing.
    EXPECT_FALSE(Parts->Board->InputEnabled());
    CloseShop();
    EXPECT_TRUE(Parts->Board->InputEnabled());
  }

  Main->QuitGame();
  WaitForScene("GameOver");
  Press("Coins");
  Buy(s_starterBundle);
  Press("StoreConfirm");
  WaitForNoPopup();
  WaitForLabel("3,010");
  WaitForButton("Coins");
}

}  // namespace
