/*
 * Treats both buttons of the popup alike: releasing either one ends in OnContinue.
 */
#include "components/popups/error_popup.h"

#include "components/ui/generic_button.h"

namespace Popups {

void ErrorPopup::Describe(Fields& fields) {
  IGamePopup::Describe(fields);
  VX_FIELDS(fields, _continueButton, _closeButton);
}

void ErrorPopup::OnCreate() {
  _continueButton->OnReleased.Add(this, &ErrorPopup::OnContinue);
  _closeButton->OnReleased.Add(this, &ErrorPopup::OnContinue);
}

void ErrorPopup::OnContinue() {
  // Raised before closing, because PopupManager clears the listeners or destroys the node once the
  // popup closes.
  OnContinueClicked.Raise();
  ClosePopup();
}

}  // namespace Popups
