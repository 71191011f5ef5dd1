#pragma once

#include "engine/prelude.h"

namespace Components {
class GenericButton;
}
namespace Engine {
class TextField;
}

namespace Meta {

// A row of the developer panel: a whole number and the button that applies it.
class CheatInput : public Component {
 public:
  enum class CheatResourceType { COINS, STARS, BOOSTERS, SCORE };

  CheatResourceType ResoureType = CheatResourceType::COINS;
  Event<CheatResourceType, int> OnCheatInput;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Submit();

  Ref<Components::GenericButton> _inputButton;
  Ref<Engine::TextField> _inputField;
};
VX_ENUM(CheatInput::CheatResourceType, COINS, STARS, BOOSTERS, SCORE)

}  // namespace Meta
