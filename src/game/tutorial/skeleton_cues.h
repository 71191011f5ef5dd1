#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/prelude.h"

namespace Game {

// Lets the clips of its node direct a skeleton: an event loops the animation of the same name.
class SkeletonCues : public Component {
 public:
  void Describe(Fields& fields) override { VX_FIELDS(fields, _skeleton); }

 protected:
  void OnCreate() override {
    GetNode().Get<Engine::Animator>()->OnEvent.Add(
        this, [this](const std::string& name) { _skeleton->SetAnimation(0, name, true); });
  }

 private:
  Ref<Engine::Skeleton> _skeleton;
};

}  // namespace Game
