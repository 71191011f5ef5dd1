#pragma once

#include "components/animation/game_timeline_animator.h"
#include "components/scenes/loading_indicator.h"
#include "components/ui/generic_button.h"
#include "engine/animation/animator.h"
#include "meta/theme_selector/theme_selector_config.h"

namespace Meta {

class SelectViewComponent;
class ThemeTitleGroup;

// The menu's carousel. Its buttons are off while one view gives way to another.
class ThemeSelectorComponent : public Component {
 public:
  Asset<ThemeSelectorConfig> Config;
  // The menu is being left for a game.
  Event<> OnExit;

  void ShowNextTheme() { ShowTheme(_selectedIndex + 1); }
  void ShowPrevTheme() { ShowTheme(_selectedIndex + _themeConfigs.size() - 1); }
  void OnPlayButtonClicked() { GoToThemeGameScene(); }
  Task<> LoadAndActivateThemeView(Asset<Data::ThemeConfig> themeConfig);

  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  // The index wraps round.
  Task<> ShowTheme(std::size_t index);
  Task<> AnimateViewOut();
  void OnViewShown();
  Task<> GoToThemeGameScene();

  ThemeConfigs _themeConfigs;
  std::size_t _selectedIndex = 0;
  Ref<SelectViewComponent> _themeSelectView;
  Ref<Components::GenericButton> _playButton, _prevButton, _nextButton;
  Ref<ThemeTitleGroup> _titleGroup;
  Ref<Components::Loading::LoadingIndicator> _loadingIndicator;
  Ref<Components::GameTimelineAnimator> _animator;
  // Covers the change from one view to the next. Fading a view would show its layers' edges.
  Ref<Engine::Animator> _curtain;
};

}  // namespace Meta
