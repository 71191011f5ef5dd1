#pragma once

#include "components/popups/popup.h"

namespace Components {
class GenericButton;
}
namespace Engine {
class Label;
class Slider;
}  // namespace Engine
namespace Meta {
class CheatsPanel;
}

namespace Popups {

// The sliders are heard at once and stored when the popup closes.
class SettingsPopup : public IGamePopup {
 public:
  Event<> OnContinueClicked, OnEndGameClicked;

  // Each time it is shown.
  void Initialize(bool isInGame);
  void Initialize(IGameComponents&) override { Initialize(true); }

  void OnContinue();
  void OnEndGame();
  void ClosePopup() override;
  void RemoveAllEvents() override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Components::GenericButton> _continueButton, _endMatchButton, _closeButton;
  Ref<Engine::Slider> _musicSlider, _soundFXSlider;
  Ref<Engine::Label> _versionField, _userIdField;
  // Found on the popup's own node at each show; a build may leave it out.
  Ref<Meta::CheatsPanel> _cheatsPanel;
};

}  // namespace Popups
