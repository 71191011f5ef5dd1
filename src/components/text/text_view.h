#pragma once

#include "engine/prelude.h"

namespace Engine {
class Label;
}

namespace Components {

// Writes on the first label on its node or below it.
class TextView : public Component {
 public:
  Ref<Engine::Label> TextLabel;

  virtual void UpdateLabel(std::string_view text);
  // With group separators. An override of the other form needs `using TextView::UpdateLabel`.
  void UpdateLabel(std::int64_t number);
  void UpdateLabel(std::floating_point auto) = delete;

 protected:
  void OnCreate() override;
};

}  // namespace Components
