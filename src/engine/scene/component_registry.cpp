/*
 * Maps the component names used in content to functions that make them. The constructor registers
 * the built-in set, and the tree builder calls Make for each component it reads.
 */
#include "engine/scene/component_registry.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/frame_rate_counter.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace Engine {

ComponentRegistry::ComponentRegistry() {
  Add<Animator>("Animator");
  Add<Button>("Button");
  Add<Camera>("Camera");
  Add<Canvas>("Canvas");
  Add<CanvasGroup>("CanvasGroup");
  Add<FrameRateCounter>("FrameRateCounter");
  Add<Image>("Image");
  Add<Label>("Label");
  Add<Mask>("Mask");
  Add<ParticleEmitter>("ParticleEmitter");
  // The one entry whose name in content differs from its class.
  Add<PointerTarget>("PointerBlocker");
  Add<ScrollView>("ScrollView");
  Add<ShrinkToFit>("ShrinkToFit");
  Add<Skeleton>("Skeleton");
  Add<Slider>("Slider");
  Add<SortingGroup>("SortingGroup");
  Add<SpriteRenderer>("SpriteRenderer");
  Add<Stack>("Stack");
  Add<TextField>("TextField");
}

// The name must match exactly, including case. The result belongs to the caller and has no node
// yet; Node::Attach gives it one.
std::unique_ptr<Component> ComponentRegistry::Make(const std::string& name) const {
  const auto found = _factories.find(name);
  if (found == _factories.end()) throw DataError("unknown component");
  return found->second();
}

}  // namespace Engine
