#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays one clip at a time on its node's subtree, while it is enabled and shown.
class Animator final : public Component {
 public:
  Asset<ClipSet> Clips;
  // Played whenever the node is shown with no other clip under way.
  std::string AutoPlay;
  // The clips' events, by name. A listener may play another clip or destroy the node.
  Event<const std::string&> OnEvent;

  // Takes the clip's first pose at once. False, and no change, when there is no such clip.
  bool Play(std::string_view name);
  // Stops, and takes every pose off again.
  void Reset();
  [[nodiscard]] bool IsPlaying() const { return _playing; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void Animate() override;

 private:
  struct Binding {
    const Clip::Track* Track;
    Ref<Node> Target;
    bool WasActive;
  };

  [[nodiscard]] Ref<Node> FindTarget(const Clip::Track& track) const;
  void Sample();
  // False when a listener has stopped or replaced the clip.
  bool RaiseDueEvents();

  const Clip* _clip = nullptr;
  std::vector<Binding> _bindings;
  Seconds _time{0};
  std::size_t _nextEvent = 0;
  unsigned _run = 0;
  bool _playing = false;
};

}  // namespace Engine
