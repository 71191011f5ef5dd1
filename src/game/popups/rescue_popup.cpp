/*
 * Holds the shared flow of the rescue popups: leaving, paying for a cleared bar and watching a
 * rewarded ad. Each path first disables the popup, so its buttons cannot start a second one. The
 * popup only raises events for leaving and clearing; its listeners do the work.
 */
#include "game/popups/rescue_popup.h"

#include "engine/ui/canvas.h"
#include "game/boosters/booster_action_recall.h"
#include "game/boosters/booster_button.h"
#include "game/game_components.h"
#include "game/popups/game_popup_manager.h"
#include "platform/platform_main.h"

namespace Game {
namespace {

constexpr float s_unavailableAlpha = 0.4f;

}  // namespace

void RescuePopup::OnCreate() {
  _cleanButton->OnBoosterClick.Add(this, &RescuePopup::OnCleanClicked);
  _closeButton->OnReleased.Add(this, &RescuePopup::OnCloseClicked);
}

void RescuePopup::Initialize(Popups::IGameComponents& components) {
  // The cast is unchecked, so callers must pass the game's own GameComponents.
  _components = static_cast<GameComponents&>(components);
  _components->ResourceAnimationControllers.Coins->SetClearButton(_cleanButton->GetNode());
}

void RescuePopup::EnablePopup() {
  Components::GenericButton::EnableAll(_popup);
  // The clearing is paid for in advance, so it is only offered when it would move a tile.
  const bool canClear = BoosterActionRecall::WouldMoveTiles(*_components);
  _cleanButton->ToggleEnabled(canClear);
  _cleanButton->GetNode().Get<Engine::CanvasGroup>()->Alpha = canClear ? 1 : s_unavailableAlpha;
}

void RescuePopup::DisablePopup() { Components::GenericButton::DisableAll(_popup); }

void RescuePopup::RemoveAllEvents() {
  OnRetryClicked.Clear();
  OnClearClicked.Clear();
  OnExecuteClear.Clear();
}

void RescuePopup::OnCloseClicked() {
  DisablePopup();
  OnRetryClicked.Raise();
}

Task<> RescuePopup::OnCleanClicked() {
  // The shop opens on top and this popup stays enabled, so the player can try again afterwards.
  if (!_cleanButton->CanPurchase()) {
    _components->PopupManager->ShowShopPopup();
    co_return;
  }
  DisablePopup();
  // The listeners start the payment here, and the wait below lets the coin sprites land before the
  // clearing is carried out.
  OnClearClicked.Raise(_cleanButton->CoinCost);
  const auto coins = _components->ResourceAnimationControllers.Coins;
  co_await Until([&] { return coins->SpritesInFlight() == 0; });
  OnExecuteClear.Raise();
  ClosePopup();
}

// After a reward the popup is left disabled, and the caller decides what follows. Otherwise it is
// enabled again before the error popup is requested.
Task<bool> RescuePopup::WatchRewardedAd() {
  DisablePopup();
  Engine::Signal<bool> rewarded;
  Platform::PlatformMain::Ads().ShowRewardedAd(rewarded);
  if (co_await rewarded.Wait()) co_return true;
  EnablePopup();
  _components->PopupManager->ShowErrorPopup();
  co_return false;
}

void RescuePopup::Describe(Fields& fields) {
  IGamePopup::Describe(fields);
  VX_FIELDS(fields, _popup, _cleanButton, _closeButton);
}

}  // namespace Game
