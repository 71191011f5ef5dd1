#pragma once

#include <cstdint>

#include "engine/prelude.h"

namespace Components {
class GenericButton;
}

namespace Meta {

// The developer section of the settings popup, which a few taps on the cogs bring out.
class CheatsPanel : public Component {
 public:
  // Wires the buttons and rows for one showing.
  void Initialize();
  void RemoveAllEvents();
  // Hides the section and starts the count again.
  void OnClosePopup();

  void Describe(Fields& fields) override;

 private:
  void OnCogsClicked();
  void ToggleDevSettings();

  Ref<Node> _devSettings, _soundSettings, _userInfo, _gameOnlyDevSettings;
  Ref<Components::GenericButton> _cogs, _resetButton, _fpsButton, _fastNotif, _winBoardButton;
  std::uint32_t _cogsClickedCount = 0;
  std::uint32_t _cogsClicksToActivate = 3;
};

}  // namespace Meta
