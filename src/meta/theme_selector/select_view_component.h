#pragma once

#include "meta/theme_selector/select_view_state_groups.h"
#include "meta/theme_selector/theme_selector_background.h"

namespace Meta {

// One theme as the carousel shows it: its scenery, and the group for the state that it is in.
class SelectViewComponent : public Component {
 public:
  enum class ViewState { INACTIVE, UNLOCKED, LOCKED, COMING_SOON };

  // The theme's bundle must be loaded.
  void Initialize(const Data::ThemeConfig& theme);
  void AnimateIn(std::function<void()> onComplete);
  void AnimateOut(std::function<void()> onComplete);

  [[nodiscard]] ViewState State() const { return _viewState; }
  [[nodiscard]] bool IsPlayable() const { return _viewState == ViewState::UNLOCKED; }

  void Describe(Fields& fields) override;

 private:
  void SelectState(const Data::ThemeConfig& theme);

  Ref<Components::SpineAnimationPlaceholder> _backgroundPlaceholder;
  Ref<ThemeSelectorBackground> _backgroundController;
  Ref<LockedStateGroup> _lockedGroup;
  Ref<UnlockedStateGroup> _unlockedGroup;
  Ref<ComingSoonStateGroup> _comingSoonGroup;
  Ref<ISelectViewStateGroup> _selectedStateGroup;
  ViewState _viewState = ViewState::INACTIVE;
};

}  // namespace Meta
