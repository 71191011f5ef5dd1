/*
 * Connects the menu's buttons to its popups, and opens the shop unasked when the purchase checker
 * reports unconsumed offers.
 */
#include "meta/main_menu/main_menu.h"

#include "analytics/frame_quality/frame_quality_capture_manager.h"
#include "analytics/vx_analytics_funnel.h"
#include "meta/shop/delayed_purchase_checker.h"

namespace Meta {

void MainMenu::Describe(Fields& fields) {
  VX_FIELDS(fields, _resourceAnimationControllers, _coinCounterButton, _settingsButton,
            _popupManager, _delayedPurchaseChecker);
}

void MainMenu::OnCreate() {
  _delayedPurchaseChecker->OnUnconsumedOffersFound.Add(this, &MainMenu::ShowDelayedPurchases);
}

void MainMenu::Start() {
  VXAnalyticsFunnel::TrackStep(VXAnalyticsFunnel::Steps::MAIN_MENU_ENTRY);
  _coinCounterButton->OnReleased.Add(this, &MainMenu::OnShopButton);
  _settingsButton->OnReleased.Add(this, &MainMenu::OnSettingsButton);
  Services::Analytics::FrameQualityCaptureManager::Instance().StartCapture("MainMenu");
}

void MainMenu::OnShopButton() {
  // The button goes along so that the popup manager can disable it once the shop is open.
  _popupManager->ShowShopFromCounter(*_coinCounterButton, _resourceAnimationControllers);
}

void MainMenu::ShowDelayedPurchases(const std::vector<Data::ShopOfferData>& unconsumedOffers) {
  // An empty report must not open the shop. This way in skips the check for an open shop that the
  // counter's way makes.
  if (!unconsumedOffers.empty())
    _popupManager->ShowShopPopup(_resourceAnimationControllers, unconsumedOffers);
}

}  // namespace Meta
