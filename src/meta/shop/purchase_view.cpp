/*
 * Plays the show for a bought offer, from the picture with its counters to the coins and boosters
 * flying off. Initialize drives it all: it fills the view, waits for the two popup animations,
 * then has OnPurchaseHideComplete launch the sprites and wait for them to land. Only then is the
 * view hidden and OnPurchaseConsumedSuccess raised. The player record is not touched here.
 */
#include "meta/shop/purchase_view.h"

#include <algorithm>

#include "components/animation/character_animation_controller.h"
#include "components/animation/spine_animation_placeholder.h"
#include "components/text/text_and_icon_view.h"
#include "components/ui/reparenting_controller.h"
#include "data/play_sound.h"
#include "data/theme_config.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "meta/shop/shop_grant.h"
#include "meta/shop/shop_offer_image_view.h"
#include "meta/shop/shop_timeline_animator.h"

namespace Meta {
namespace {

using Components::TextAndIconView;

constexpr float s_pictureScale = 1.5f;
// Limits the flying sprites only; the counter label still shows the full amount.
constexpr std::uint32_t s_maxBoosterSprites = 10;

// Gives the place where its icon stood.
Vec2 TakeAway(const Ref<TextAndIconView>& counter) {
  if (!counter) return Vec2{0};
  counter->GetNode().SetActive(false);
  return counter->Icon->GetNode().WorldPosition();
}

// A missing controller counts as landed, so the wait does not hang on it.
bool HasLanded(const Ref<Components::TargetedSprites>& sprites) {
  return !sprites || sprites->SpritesInFlight() == 0;
}

}  // namespace

void PurchaseView::Describe(Fields& fields) {
  VX_FIELDS(fields, _coinCounter, _undoCounter, _recallCounter, _shuffleCounter, _offerImageView,
            _animator, _characterPlaceholder, _boosterSprites);
}

Task<> PurchaseView::Initialize(Data::ShopOfferData offer, Ref<Node> safeArea,
                                Components::ResourceAnimationControllers controllers) {
  GetNode().SetActive(true);
  _offerImageView->Initialize(offer, s_pictureScale);
  ShowCounters(offer);
  // Only the game scene has booster buttons, and the theme's bundle with its character.
  const auto boosterPanel = Engine::Scenes::Find<Components::BoosterGroupPanel>();
  if (boosterPanel) {
    // Lifted only when the offer has boosters to fly to the buttons.
    if (IncludesBoosters(offer)) boosterPanel->SendToTopOf(*safeArea, true);
    ShowCharacter();
  }

  PlaySound(Data::AudioClipIDs::FX_BOARD_START);
  co_await _animator->PlayPopupAnimation("PurchaseShow");
  co_await _animator->PlayPopupAnimation("PurchaseHide");
  co_await OnPurchaseHideComplete(offer, controllers);

  if (boosterPanel) boosterPanel->ReturnToOriginalParent();
  GetNode().SetActive(false);
  // Raised last, because ShopPopup::ShowPurchaseView waits for it before going on, and by then the
  // view is hidden and can be shown for the next offer.
  OnPurchaseConsumedSuccess.Raise();
}

// For example, 3 gives 3 sprites and 25 gives 10.
std::uint32_t PurchaseView::ConvertAmountToSpriteCount(std::uint32_t amount) {
  return std::min(amount, s_maxBoosterSprites);
}

// Any type other than UNDO and RECALL falls through to the shuffle counter. The result may be
// null, as the counters are optional.
Ref<TextAndIconView> PurchaseView::CounterOf(Data::BoosterType type) const {
  if (type == Data::BoosterType::UNDO) return _undoCounter;
  return type == Data::BoosterType::RECALL ? _recallCounter : _shuffleCounter;
}

void PurchaseView::ShowCounters(const Data::ShopOfferData& offer) {
  if (_coinCounter) {
    _coinCounter->GetNode().SetActive(offer.CoinAmount > 0);
    _coinCounter->UpdateLabel(offer.CoinAmount);
  }
  for (const auto [type, amount] : BoostersOf(offer)) {
    const auto counter = CounterOf(type);
    if (!counter) continue;
    counter->GetNode().SetActive(amount > 0);
    // The vector needs an entry for each of the three types, since at() throws when the index is
    // out of range.
    counter->Icon->Sprite = _boosterSprites.at(static_cast<std::size_t>(type));
    counter->UpdateLabel(fmt::format("X{}", amount));
  }
}

// The character is created once and kept; later shows only start its happy animation again. If
// none could be created, the view goes on without one.
void PurchaseView::ShowCharacter() {
  if (!_character)
    _character = _characterPlaceholder->CreateThemeCharacter(*Data::ThemeConfig::ActiveConfig());
  if (_character) _character->Initialize(_character->HappyAnimation);
}

Task<> PurchaseView::OnPurchaseHideComplete(Data::ShopOfferData offer,
                                            Components::ResourceAnimationControllers controllers) {
  using enum Components::CoinsAnimationController::AnimationDirection;
  if (offer.CoinAmount > 0)
    controllers.Coins->AnimateCoins(offer.CoinAmount, TakeAway(_coinCounter), COIN_INCOME);
  for (const auto [type, amount] : BoostersOf(offer)) {
    // Skipped before TakeAway, so a booster the offer lacks starts no flight.
    if (amount == 0) continue;
    const Vec2 origin = TakeAway(CounterOf(type));
    if (controllers.Boosters)
      controllers.Boosters->OnBoosterReward(type, ConvertAmountToSpriteCount(amount), origin);
  }
  // Polls both controllers, since coins and boosters fly at the same time and either may land
  // last.
  co_await Until([&] { return HasLanded(controllers.Coins) && HasLanded(controllers.Boosters); });
}

}  // namespace Meta
