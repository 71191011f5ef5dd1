/*
 * Shows one theme by picking one of three state groups and putting the scenery in the matching
 * state. Initialize must run first, since it sets the group and the scenery that both animations
 * use. On the way in only the group is animated here; on the way out the scenery leaves too and
 * reports the end.
 */
#include "meta/theme_selector/select_view_component.h"

#include "data/user_data_manager.h"
#include "meta/theme_selector/theme_selector_config.h"

namespace Meta {

void SelectViewComponent::Describe(Fields& fields) {
  VX_FIELDS(fields, _backgroundPlaceholder, _lockedGroup, _unlockedGroup, _comingSoonGroup);
}

void SelectViewComponent::Initialize(const Data::ThemeConfig& theme) {
  // Comes first: it sets the group used next and the state that IsPlayable() reads below.
  SelectState(theme);
  _selectedStateGroup->GetNode().SetActive(true);
  _selectedStateGroup->Initialize(theme);

  _backgroundController =
      _backgroundPlaceholder->CreateThemeSelectorBackground(theme).As<ThemeSelectorBackground>();
  if (!_backgroundController) return;
  if (IsPlayable()) {
    _backgroundController->SetUnlockedState();
  } else {
    _backgroundController->SetLockedState();
  }
}

void SelectViewComponent::SelectState(const Data::ThemeConfig& theme) {
  // This is false for a coming-soon theme whatever the player's stars, so such a theme falls
  // through to the next branch.
  if (Meta::IsPlayable(theme, Data::UserDataManager::Instance().GetData().Stars)) {
    _viewState = ViewState::UNLOCKED;
    _selectedStateGroup = _unlockedGroup;
  } else if (theme.IsComingSoon) {
    _viewState = ViewState::COMING_SOON;
    _selectedStateGroup = _comingSoonGroup;
  } else {
    _viewState = ViewState::LOCKED;
    _selectedStateGroup = _lockedGroup;
  }
}

void SelectViewComponent::AnimateIn(std::function<void()> onComplete) {
  _selectedStateGroup->AnimateIn(std::move(onComplete));
}

void SelectViewComponent::AnimateOut(std::function<void()> onComplete) {
  // The carousel waits for the callback, so it must come even if the scenery could not be made.
  if (!_backgroundController) return _selectedStateGroup->AnimateOut(std::move(onComplete));
  // An empty callback here, so that onComplete runs once, when the scenery is done.
  _selectedStateGroup->AnimateOut({});
  _backgroundController->AnimateOut(std::move(onComplete));
}

}  // namespace Meta
