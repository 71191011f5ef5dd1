#pragma once

#include "components/animation/spine_animation_placeholder.h"
#include "engine/ui/label.h"
#include "meta/theme_selector/theme_tiles_preview_component.h"

namespace Meta {

// What a theme's view shows in one of its states. It fades the canvas group of its own node.
class ISelectViewStateGroup : public Component {
 public:
  virtual void Initialize(const Data::ThemeConfig&) {}
  // The callbacks may be empty.
  virtual void AnimateIn(std::function<void()> onComplete);
  virtual void AnimateOut(std::function<void()> onComplete);

 protected:
  static constexpr Seconds s_fadeDuration = 0.25s;

  void OnCreate() override;
  Tween FadeTo(float alpha, Seconds duration);
};

class ComingSoonStateGroup : public ISelectViewStateGroup {};

class LockedStateGroup : public ISelectViewStateGroup {
 public:
  void Initialize(const Data::ThemeConfig& theme) override;

  void Describe(Fields& fields) override { VX_FIELDS(fields, _starsToUnlockLabel, _tilesPreview); }

 private:
  // Its text holds "#stars" where the number goes.
  Ref<Engine::Label> _starsToUnlockLabel;
  // Optional.
  Ref<ThemeTilesPreviewComponent> _tilesPreview;
};

class UnlockedStateGroup : public ISelectViewStateGroup {
 public:
  void Initialize(const Data::ThemeConfig& theme) override;
  void AnimateIn(std::function<void()> onComplete) override;
  void AnimateOut(std::function<void()> onComplete) override;

  void Describe(Fields& fields) override;

 private:
  Ref<Engine::Label> _scoreLabel;
  Ref<Components::SpineAnimationPlaceholder> _characterPlaceholder;
  Ref<Components::CharacterAnimationController> _character;
  Ref<ThemeTilesPreviewComponent> _tilesPreview;
  Seconds _canvasInDelay = 0.4s;
  Seconds _canvasFadeInDuration = s_fadeDuration, _canvasFadeOutDuration = s_fadeDuration;
  Seconds _characterInDelay = 1.5s;
  Seconds _characterFadeInDuration = s_fadeDuration, _characterFadeOutDuration = s_fadeDuration;
};

}  // namespace Meta
