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
  // Both hide the section and start the count again.
  void Initialize() { SetCogsClickedCount(0); }
  void OnClosePopup() { SetCogsClickedCount(0); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void SetCogsClickedCount(std::uint32_t count);

  Ref<Node> _devSettings, _soundSettings, _userInfo, _gameOnlyDevSettings;
  Ref<Components::GenericButton> _cogs, _resetButton, _fpsButton, _fastNotif, _winBoardButton;
  std::uint32_t _cogsClickedCount = 0;
  std::uint32_t _cogsClicksToActivate = 3;
};

}  // namespace Meta
