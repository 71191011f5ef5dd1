/*
 * Declares a popup that tells its listeners when it is dismissed.
 */
#pragma once

#include "components/popups/popup.h"

namespace Components {
class GenericButton;
}

namespace Popups {

class ErrorPopup : public IGamePopup {
 public:
  Event<> OnContinueClicked;

  void OnContinue();
  // The button bindings made in OnCreate stay, so a cached popup still reacts when it is shown
  // again.
  void RemoveAllEvents() override { OnContinueClicked.Clear(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Components::GenericButton> _continueButton, _closeButton;
};

}  // namespace Popups
