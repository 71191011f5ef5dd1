#pragma once

#include "engine/prelude.h"

namespace Components {
class TextView;
class TimelineAnimator;
}  // namespace Components

namespace Game {

struct TutorialData;

// The theme's character with a speech bubble.
class TutorialPanel : public Component {
 public:
  void Initialize(const TutorialData& data);
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void InitializeCharacterAnimator();
  void SwitchToSpeaking() { SwitchToAnimation("TutorialCharacterSpeaking_#themeID"); }
  void SwitchToIdle() { SwitchToAnimation("TutorialCharacterIdle_#themeID"); }
  void SwitchToAnimation(std::string_view clipName);

  Ref<Components::TimelineAnimator> _tutorialCharacterAnimator;
  Ref<Components::TimelineAnimator> _tutorialPanelAnimator;
  Ref<Components::TextView> _tutorialLabel;
  // From the bottom and from the top edge of the parent, whose height depends on the screen.
  Vec2 _bottomPos{0}, _topPos{0};
  Vec2 _characterPos{0};
  Tween _speech;
  bool _isOpen = false;
};

}  // namespace Game
