#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// Looks at the world origin. The camera created last is the main one; without one, or until its
// size is set, the screen is as wide as a canvas.
class Camera : public Component {
 public:
  [[nodiscard]] static Ref<Camera> Main();
  [[nodiscard]] static Transform WorldToScreen();
  [[nodiscard]] static Vec2 ScreenToWorld(Vec2 point);

  // Half the visible height in world units.
  float OrthographicSize = 0;
  Color Background{0, 0, 0, 1};

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace Engine
