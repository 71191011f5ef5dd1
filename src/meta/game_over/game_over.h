#pragma once

#include "components/animation/game_timeline_animator.h"
#include "components/fly_ins/resource_animation_controllers.h"
#include "components/text/animated_text_view.h"
#include "components/ui/generic_button.h"
#include "data/score_config.h"
#include "engine/ui/scroll_view.h"
#include "meta/main_menu/main_menu_popup_manager.h"

namespace Meta {

class GameOverConfettiController;
class GameOverLeaderboard;

// Pays the run's score out, runs the race, flies the pay-out in and reports the score. Only then
// does it let the player leave.
class GameOver : public Component {
 public:
  Task<> OnHomeButton();
  Task<> OnPlayAgainButton();
  void OnSettingsButton() { _popupManager->ShowSettingsPopup(); }

  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  void AddListeners();
  Task<> SaveRewards();
  Task<> Enter();
  void StartLeaderboardAnimation();
  void AnimateScore(Seconds duration);
  Task<> OnLeaderboardAnimationComplete(bool isSkipped, std::uint32_t playerRank);
  Task<> TranslateScoreToResources();
  void AnimateCoins();
  void AnimateStars();
  Task<> OnResourceAnimationComplete();
  // Completes when the screen has gone.
  Task<> OnExit();

  Asset<Data::ScoreConfig> _config;
  Ref<Components::AnimatedTextView> _scoreValueLabel;
  Ref<Components::GenericButton> _homeButton, _playAgainButton;
  Ref<Components::GenericButton> _coinCounterButton, _settingsButton;
  Ref<Engine::ScrollView> _scrollView;
  // Optional.
  Ref<GameOverConfettiController> _confetti;
  Ref<GameOverLeaderboard> _leaderboard;
  Ref<Components::GameTimelineAnimator> _animator;
  Ref<Popups::MainMenuPopupManager> _popupManager;
  Components::ResourceAnimationControllers _resourceAnimationControllers;
  std::uint32_t _currentScore = 0;
  // The run's pay-out: nothing when the run has been paid out already.
  std::uint32_t _coins = 0, _stars = 0;
};

}  // namespace Meta
