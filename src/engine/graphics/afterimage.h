#pragma once

#include "engine/graphics/visual.h"

namespace Engine {

// A fading picture of a node, which lets the game hide that node at once and still have it leave
// softly. Nothing in the picture runs or takes a press.
class Afterimage final : public Visual {
 public:
  // Shows `source` where it stands, drawn after the present children of `host`, and removes itself.
  static void Leave(Node& source, Node& host);

  void Draw(Painter& painter) const override;

 private:
  Ref<Node> _source;
  float _alpha = 1;
};

}  // namespace Engine
