#pragma once

#include "engine/prelude.h"
#include "utils/callback_registry.h"

namespace Engine {
class Animator;
struct Clip;
}  // namespace Engine

namespace Components {

// Plays an element's clips by name, and runs one-shot callbacks on their events.
class TimelineAnimator : public Component {
 public:
  // Enables it first. False, with a warning, when there is no such clip.
  bool PlayAnimation(std::string_view name);
  // These switch the clip player too.
  void Enable();
  void Disable();

  // Runs once, when a clip raises the event of that name. It replaces an earlier one of that name.
  void AddAnimationCallback(const std::string& callbackName, std::function<void()> action);
  void ExecuteAnimationCallback(const std::string& callbackName);
  void RemoveAllCallbacks();

  [[nodiscard]] const Engine::Clip* FindAnimation(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> GetAnimateClipNames() const;

  // _animator is the one on its own node unless it is given.
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  [[nodiscard]] Engine::Animator& GetAnimator() const;

 private:
  Ref<Engine::Animator> _animator;
  Quillbay::Utils::CallbackRegistry _callbacks;
};

}  // namespace Components
