#pragma once

#include <string>
#include <vector>

#include "components/fly_ins/resource_animation_controllers.h"
#include "components/popups/popup.h"
#include "data/shop_offer_data.h"
#include "data/shop_purchase_status.h"

namespace Components {
class GenericButton;
class TextView;
namespace Loading {
class LoadingIndicator;
}
}  // namespace Components

namespace Meta {
class PurchaseView;
class ShopTimelineAnimator;
}  // namespace Meta

namespace Popups {

// Sells the catalogue through the platform's store. What is paid for is stored the moment the store
// answers, even if the popup has closed by then; all that follows is only for show.
class ShopPopup : public IGamePopup {
 public:
  // Before each opening. With delayed purchases, that opening hands them over and shows no list.
  void LoadShop(std::vector<Data::ShopOfferData> delayedPurchases = {});
  void Initialize(const Components::ResourceAnimationControllers& resourceAnimationControllers);
  void Initialize(IGameComponents& components) override;

  void EnablePopup() override;
  void ClosePopup() override;
  void RemoveAllEvents() override;
  void OnCloseButton();
  void OnPurchaseAttempt(const Data::ShopOfferData& offer);
  // Shows the outcome of a purchase that has already been stored.
  void OnPurchaseResolved(Data::ShopPurchaseStatus status, const Data::ShopOfferData& offer);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  enum class Stage { Closed, Loaded, Open, Leaving };

  // The popup does one thing at a time: a new step ends the one before.
  void Begin(Task<> step);
  Task<> OnEntry();
  Task<> ShowNonIAPMessage();
  Task<> PopulateShop();
  Task<> Leave();
  Task<> SlideOut();
  Task<> OnDelayedPurchaseAsync();
  Task<> Celebrate(Data::ShopOfferData offer);
  Task<> ShowPurchaseView(Data::ShopOfferData offer);
  Task<> ShowOffers();
  // Completes when the player has dismissed it.
  Task<> ShowError(std::string textKey);
  Task<> ShowErrorThenOffers(std::string textKey);
  void HideError();
  Task<> HideIndicator();

  Ref<Node> _shopView, _offers, _noAdsBanner;
  // Covers the popup and the panels lifted into it.
  Ref<Node> _inputShield;
  Ref<Components::Loading::LoadingIndicator> _loadingIndicator;
  Ref<Components::TextView> _issueCaption;
  Ref<Components::GenericButton> _closeButton;
  Ref<Meta::ShopTimelineAnimator> _animator;
  Ref<Meta::PurchaseView> _purchaseView;
  Asset<Data::ShopOffersList> _offerList;

  Components::ResourceAnimationControllers _resourceAnimationControllers;
  std::vector<Data::ShopOfferData> _delayedPurchases;
  Stage _stage = Stage::Closed;
  Task<> _step;
  // It can outlast the opening in which it began.
  Task<> _purchase;
};

}  // namespace Popups
