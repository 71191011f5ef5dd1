#pragma once

#include <span>
#include <vector>

#include "engine/graphics/visual.h"
#include "engine/scene/node.h"

namespace Quillbay::Utils::ColorUtil {

// What to paint: a list of graphics, or every graphic on a node and its active descendants.
class Sprites {
 public:
  Sprites(const Engine::Node& node) : _node(&node) {}
  Sprites(const std::vector<Engine::Ref<Engine::Graphic>>& graphics) : _graphics(graphics) {}

  template <class Paint>
  void ForEach(Paint paint) const {
    if (_node) _node->ForEachBelow<Engine::Graphic>(Engine::Search::ActiveOnly, paint);
    for (const auto& graphic : _graphics) {
      if (graphic) paint(*graphic);
    }
  }

 private:
  const Engine::Node* _node = nullptr;
  std::span<const Engine::Ref<Engine::Graphic>> _graphics;
};

// Level 0 is white and 1 is black. Gives the colour painted; all zero when there was nothing to
// paint.
Engine::Color DarkenSprites(Sprites sprites, float darkLevel, float alpha = 1);
void ColorizeSprites(Sprites sprites, Engine::Color color, bool maintainAlpha);
void SetSpritesTransparency(Sprites sprites, float alpha);
inline void SetSpritesTransparent(Sprites sprites) { SetSpritesTransparency(sprites, 0); }
inline void SetSpritesOpaque(Sprites sprites) { SetSpritesTransparency(sprites, 1); }

}  // namespace Quillbay::Utils::ColorUtil
