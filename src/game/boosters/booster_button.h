#pragma once

#include "components/ui/generic_button.h"
#include "data/user_resource_change_broadcaster.h"

namespace Game {

enum class BoosterButtonState { ENABLED, DISABLED, LOCKED };

// Offers one booster. It shows the stock while there is any, and the price otherwise.
class BoosterButton : public Components::GenericButton {
 public:
  Data::BoosterType BoosterType = Data::BoosterType::NONE;
  // At once, without waiting for the button to spring back.
  Event<> OnBoosterClick;
  // With the stock.
  Event<std::uint32_t> OnInventoryStateUpdated;
  std::uint32_t CoinCost = 100;

  // A button that neither of these was ever called on can be pressed like any other.
  void ToggleEnabled(bool isEnabled);
  void UpdateState();
  [[nodiscard]] bool CanPurchase() const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnResourceChanged(Data::ResourceChangeType type, bool immediateViewUpdate);

  BoosterButtonState _buttonState = BoosterButtonState::DISABLED;
};

}  // namespace Game
