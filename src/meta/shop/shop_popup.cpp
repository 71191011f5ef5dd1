/*
 * Runs the shop from opening to exit, as a chain of tasks. LoadShop prepares a closed popup,
 * EnablePopup opens it, and OnEntry picks the message for missing payments, the handover of
 * delayed purchases or the offer list. Begin keeps one visible step in _step, while a running
 * purchase lives apart in _purchase and survives closing. The store's answer is written to the
 * player record first and shown only if the shop is open. _stage decides which calls are heeded.
 */
#include "meta/shop/shop_popup.h"

#include <utility>

#include "components/localization/localization_manager.h"
#include "components/scenes/loading_indicator.h"
#include "components/text/text_view.h"
#include "components/ui/generic_button.h"
#include "data/game_asset_bundle_ids.h"
#include "data/user_data_manager.h"
#include "engine/app.h"
#include "meta/shop/purchase_view.h"
#include "meta/shop/shop_grant.h"
#include "meta/shop/shop_offer_view.h"
#include "meta/shop/shop_timeline_animator.h"
#include "platform/platform_main.h"
#include "utils/loading/asset_bundle_loader.h"

namespace Popups {
namespace {

using Data::ShopOfferData;
using Data::ShopPurchaseStatus;
using Data::UserDataManager;
using Platform::PlatformMain;

// These are localization keys, not text for the player. ShowError looks them up, so a changed
// letter asks for another entry.
constexpr char s_connectionError[] = "Error Connection";
constexpr char s_consumeError[] = "Error Purchase Consume";
constexpr char s_unsupportedError[] = "Error Payments Not Suppported";

auto LoadShopBundle() {
  return Quillbay::Utils::Loading::AssetBundleLoader::Instance().LoadBundle(
      Data::BundleName(Data::GameAssetBundleIDs::Shop));
}

bool WasCancelled(ShopPurchaseStatus status) {
  return !status.Purchased &&
         status.RejectReason == ShopPurchaseStatus::PurchaseRejectReason::USER_CANCELLED;
}

void LogOutcome(ShopPurchaseStatus status, const ShopOfferData& offer) {
  if (status.Purchased && status.Consumed) {
    Log::Info("Successful purchase of offer {}", offer.OfferId);
  } else if (status.Purchased) {
    Log::Warning("Failed to consume offer {}", offer.OfferId);
  } else if (WasCancelled(status)) {
    Log::Info("User rejected offer {}", offer.OfferId);
  } else {
    Log::Warning("Failed purchase offer {}", offer.OfferId);
  }
}

// A purchase that was paid for but not consumed raises PurchasesMade by one and grants nothing; a
// rejected one changes nothing.
void StorePurchase(ShopPurchaseStatus status, const ShopOfferData& offer,
                   Data::ViewUpdate viewUpdate) {
  if (!status.Purchased) return;
  UserDataManager::Instance().ChangeData(viewUpdate, [&](Data::UserData& record) {
    ++record.PurchasesMade;
    if (status.Consumed) Meta::AddOffer(record, offer);
  });
}

// Counted in the save of its grant, like a purchase made in the shop: the journal knows of that
// save, so a purchase counts once however the game was killed.
void StoreDelayedPurchase(const ShopOfferData& offer) {
  UserDataManager::Instance().ChangeData(Data::ViewUpdate::Deferred, [&](Data::UserData& record) {
    ++record.PurchasesMade;
    Meta::AddOffer(record, offer);
  });
}

}  // namespace

void ShopPopup::Describe(Fields& fields) {
  IGamePopup::Describe(fields);
  VX_FIELDS(fields, _shopView, _offers, _noAdsBanner, _inputShield, _loadingIndicator,
            _issueCaption, _closeButton, _animator, _purchaseView, _offerList);
}

void ShopPopup::OnCreate() {
  _closeButton->OnReleased.Add(this, &ShopPopup::OnCloseButton);
  _issueCaption->GetNode().FindBelow<Components::GenericButton>()->OnReleased.Add(
      this, &ShopPopup::HideError);
}

void ShopPopup::Initialize(
    const Components::ResourceAnimationControllers& resourceAnimationControllers) {
  _resourceAnimationControllers = resourceAnimationControllers;
}

void ShopPopup::Initialize(IGameComponents& components) {
  Initialize(components.GetResourceAnimationControllers());
}

void ShopPopup::LoadShop(std::vector<ShopOfferData> delayedPurchases) {
  // A shop that is loaded, open or sliding out keeps its state, and the purchases passed in are
  // ignored.
  if (_stage != Stage::Closed) return;
  _stage = Stage::Loaded;
  _delayedPurchases = std::move(delayedPurchases);
  // With delayed purchases the list view stays off, as that opening only plays the purchase view.
  _shopView->SetActive(_delayedPurchases.empty());
  _noAdsBanner->SetActive(false);
  _offers->SetActive(false);
  _loadingIndicator->Show();
}

void ShopPopup::EnablePopup() {
  // When a popup above it closes, the shop carries on where it was.
  if (_stage != Stage::Loaded) return;
  _stage = Stage::Open;
  for (const auto& view : _offers->FindAllBelow<Meta::ShopOfferView>())
    view->OnPurchaseAttempt.Add(this, &ShopPopup::OnPurchaseAttempt);
  Begin(OnEntry());
}

// Also called as the last statement of a step, which then cancels itself, so no code should follow
// such a call. _purchase is left running on purpose, so its answer is still stored.
void ShopPopup::ClosePopup() {
  _stage = Stage::Closed;
  _step.Cancel();
  HideError();
  // SlideOut and the delayed handover can leave the shield on, so it is taken off here for the
  // next opening.
  _inputShield->SetActive(false);
  IGamePopup::ClosePopup();
}

void ShopPopup::RemoveAllEvents() {
  for (const auto& view : _offers->FindAllBelow<Meta::ShopOfferView>()) view->RemoveAllEvents();
}

// Heeded only while open, so a second press during the exit does not restart it.
void ShopPopup::OnCloseButton() {
  if (_stage == Stage::Open) Begin(Leave());
}

// The new step is already in _step when the old one is cancelled.
void ShopPopup::Begin(Task<> step) { std::exchange(_step, std::move(step)).Cancel(); }

Task<> ShopPopup::OnEntry() {
  // Elsewhere, a store that is not ready merely has nothing to sell.
  const bool isWeb = Engine::App::Device().Platform == Engine::RuntimePlatform::Web;
  if (isWeb && !PlatformMain::IAP().IsPaymentReady()) co_return co_await ShowNonIAPMessage();
  if (!_delayedPurchases.empty()) co_return co_await OnDelayedPurchaseAsync();

  _noAdsBanner->SetActive(true);
  co_await _animator->PlayPopupAnimation("ShopPopupEntry");
  co_await PopulateShop();
}

Task<> ShopPopup::ShowNonIAPMessage() {
  // LoadShop turns the view off when there are delayed purchases, and this path is chosen before
  // those are looked at.
  _shopView->SetActive(true);
  co_await _animator->PlayPopupAnimation("ShopPopupEntry");
  co_await ShowError(s_unsupportedError);
  OnCloseButton();
}

Task<> ShopPopup::PopulateShop() {
  co_await LoadShopBundle();
  const auto offers = co_await PlatformMain::IAP().GetValidatedOffers(_offerList->ShopOffers);
  const auto views = _offers->FindAllBelow<Meta::ShopOfferView>();
  // Rows without an offer are hidden: with 5 rows and 3 offers, rows 0 to 2 are filled and 3 and 4
  // go dark. Offers beyond the last row are not shown.
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i]->GetNode().SetActive(i < offers.size());
    if (i < offers.size()) views[i]->Initialize(offers[i]);
  }
  // A purchase from an earlier opening may still be running. The list then stays hidden until the
  // answer reaches OnPurchaseResolved.
  if (!_purchase.IsRunning()) co_await ShowOffers();
}

Task<> ShopPopup::Leave() {
  co_await SlideOut();
  ClosePopup();
}

Task<> ShopPopup::SlideOut() {
  // Set before the first wait, so that a store answer arriving during the slide is stored without
  // starting a step over the exit.
  _stage = Stage::Leaving;
  _inputShield->SetActive(true);
  HideError();
  _loadingIndicator->Hide();
  co_await _animator->PlayPopupAnimation("ShopPopupExit");
  _shopView->SetActive(false);
}

void ShopPopup::OnPurchaseAttempt(const ShopOfferData& offer) {
  if (_stage != Stage::Open || _purchase.IsRunning()) return;
  Log::Info("Purchase attempt of offer {}", offer.OfferId);
  _loadingIndicator->Show();
  _offers->SetActive(false);
  // Not guarded, since the grant must not depend on this scene.
  const auto resolve = [shop = Ref<ShopPopup>(this)](ShopPurchaseStatus status,
                                                     const ShopOfferData& bought) {
    // The reference is empty once the popup is gone. A shop closed and opened again in the
    // meantime counts as watching.
    const bool watched = shop && shop->_stage == Stage::Open;
    StorePurchase(status, bought,
                  watched ? Data::ViewUpdate::Deferred : Data::ViewUpdate::Immediate);
    LogOutcome(status, bought);
    // Comes after the save, so the step it begins can be cancelled without losing the grant.
    if (watched) shop->OnPurchaseResolved(status, bought);
  };
  _purchase = PlatformMain::IAP().Purchase(offer, resolve);
}

void ShopPopup::OnPurchaseResolved(ShopPurchaseStatus status, const ShopOfferData& offer) {
  if (status.Purchased && status.Consumed) {
    Begin(Celebrate(offer));
  } else if (WasCancelled(status)) {
    Begin(ShowOffers());
  } else {
    // Money was taken in the first case and not in the second, hence the two messages.
    Begin(ShowErrorThenOffers(status.Purchased ? s_consumeError : s_connectionError));
  }
}

Task<> ShopPopup::Celebrate(ShopOfferData offer) {
  co_await SlideOut();
  co_await ShowPurchaseView(offer);
  ClosePopup();
}

Task<> ShopPopup::OnDelayedPurchaseAsync() {
  _inputShield->SetActive(true);
  co_await LoadShopBundle();
  // The member is emptied at once, so a later opening does not hand the same offers over again.
  for (const ShopOfferData& offer : std::exchange(_delayedPurchases, {})) {
    _loadingIndicator->Show();
    if (!co_await PlatformMain::IAP().ConsumeDelayedPurchase(offer)) {
      LogOutcome({.Purchased = true}, offer);
      // The shield would cover the caption, whose button is what ends ShowError.
      _inputShield->SetActive(false);
      co_await ShowError(s_consumeError);
      // The remaining offers are not tried in this opening.
      break;
    }
    // Stored after the store has consumed the purchase and before the show, so closing during the
    // show loses nothing.
    StoreDelayedPurchase(offer);
    _loadingIndicator->Hide();
    co_await ShowPurchaseView(offer);
  }
  ClosePopup();
}

Task<> ShopPopup::ShowPurchaseView(ShopOfferData offer) {
  Engine::Signal arrived;
  // Subscribed before the view starts, so the event cannot be missed. The view's own task is not
  // awaited; the signal marks its end.
  _purchaseView->OnPurchaseConsumedSuccess.AddOnce(this, arrived);
  _purchaseView->Initialize(std::move(offer), Options.SafeArea, _resourceAnimationControllers);
  co_await arrived.Wait();
}

Task<> ShopPopup::ShowOffers() {
  co_await HideIndicator();
  _offers->SetActive(true);
}

Task<> ShopPopup::ShowError(std::string textKey) {
  co_await HideIndicator();
  Node& caption = _issueCaption->GetNode();
  _issueCaption->UpdateLabel(
      Services::Localizations::LocalizationManager::GetLocalizedString(textKey));
  caption.SetActive(true);
  // Ends whenever the caption goes off, be it by its button or by another call of HideError.
  co_await Until([&] { return !caption.IsActive(); });
}

Task<> ShopPopup::ShowErrorThenOffers(std::string textKey) {
  co_await ShowError(std::move(textKey));
  _offers->SetActive(true);
}

void ShopPopup::HideError() { _issueCaption->GetNode().SetActive(false); }

Task<> ShopPopup::HideIndicator() {
  Engine::Signal hidden;
  _loadingIndicator->Hide(hidden);
  co_await hidden.Wait();
}

}  // namespace Popups
