#pragma once

#include "components/ui/generic_button.h"

namespace Meta {

// The menu's social buttons: a link to the maker's page on a phone, follow and invite on the web.
class MainMenuFooterUI : public Component {
 public:
  enum class UIOverride { WEBGL, MOBILE, NONE };

  [[nodiscard]] bool ShowWebGLGroup() const;
  void OnExit();

  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  void ConfigureMobileGroup();
  void ConfigureWebGroup();
  Task<> RefreshFollowButton();
  Task<> FollowPage();

  UIOverride _uiOverride = UIOverride::NONE;
  Ref<Node> _webglGroup, _mobileGroup;
  Ref<Components::GenericButton> _facebookButton, _groupButton, _friendsButton;
  bool _isLeaving = false;
};
VX_ENUM(MainMenuFooterUI::UIOverride, WEBGL, MOBILE, NONE)

}  // namespace Meta
