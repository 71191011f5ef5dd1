#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer_target.h"

namespace Engine {

class Label;

// One line of typed text. A press on it takes the keyboard; return or a press elsewhere lets go.
class TextField final : public PointerTarget {
 public:
  std::string Text;

  // Label shows the text; Placeholder, a node, is shown while it is empty.
  void Describe(Fields& fields) override;
  void OnPointerDown(Vec2) override;

 protected:
  void OnHide() override { _focused = false; }
  void Update() override;

 private:
  void Type(std::string_view character);

  Ref<Label> _label;
  Ref<Node> _placeholder;
  std::size_t _maxLength = 16;
  bool _focused = false;
  bool _pressedThisFrame = false;
};

}  // namespace Engine
