#pragma once

#include <algorithm>

#include "engine/prelude.h"

namespace Game {

// Fills its parent. On a screen that is too low for the layout it scales down instead of leaving
// the board alone to give up the room.
class PlayArea : public Component {
 public:
  void Describe(Fields& fields) override { VX_FIELDS(fields, _minHeight); }

 protected:
  void Start() override { LateUpdate(); }
  void LateUpdate() override {
    Node& node = GetNode();
    const Vec2 room = node.Parent()->Size();
    node.Scale = Vec2(std::min(room.y / _minHeight, 1.f));
    node.SetSize(room / node.Scale);
  }

 private:
  float _minHeight = 1;
};

}  // namespace Game
