/*
 * Leave puts a temporary node under the host whose visual redraws the source's tree with a falling
 * alpha, and the tween destroys that node when it completes.
 */
#include "engine/graphics/afterimage.h"

#include "engine/graphics/painter.h"
#include "engine/prelude.h"

namespace Engine {

void Afterimage::Leave(Node& source, Node& host) {
  constexpr Seconds s_duration = 0.18s;
  Node& node = host.AddChild("Afterimage");
  Afterimage& image = node.Add<Afterimage>();
  image._source = source;
  Tween::Value(node, 1, 0, s_duration, [&image](float alpha) { image._alpha = alpha; })
      .Eased(Ease::OutQuad)
      .OnComplete([&node] { node.Destroy(); });
}

void Afterimage::Draw(Painter& painter) const {
  // DrawTree starts from the alpha it is given, so this node's inherited alpha has to be
  // multiplied in here.
  if (_source) painter.DrawTree(*_source, _alpha * painter.State().Alpha);
}

}  // namespace Engine
