/*
 * Runs the game over screen as a chain of coroutines. Start works out the rewards, books them,
 * prepares the leaderboard and plays the entry animation, after which the race begins. The
 * leaderboard's two events drive the rest: the start of the race counts the score up, and its end
 * leads to confetti, flying rewards and the report to the platform. Buttons are disabled in Start
 * and enabled at the end of that chain, so an early exit from it would leave the screen locked.
 */
#include "meta/game_over/game_over.h"

#include "analytics/frame_quality/frame_quality_capture_manager.h"
#include "analytics/vx_analytics_funnel.h"
#include "components/application/application_scene_names.h"
#include "components/scenes/themed_scene_loader.h"
#include "data/theme_progress_manager.h"
#include "data/user_data_manager.h"
#include "meta/game_over/game_over_confetti_controller.h"
#include "meta/game_over/game_over_leaderboard.h"
#include "meta/game_over/reportable_score.h"
#include "platform/platform_main.h"

namespace Meta {
namespace {

using Components::GenericButton;
using Components::Scenes::ThemedSceneLoader;
using Platform::PlatformMain;

constexpr Seconds s_raceDelay = 0.25s;
constexpr Seconds s_rewardDelay = 0.5s;
constexpr Components::Scenes::SceneLoaderOptions s_exitOptions{.MinWaitSeconds = 0.5s,
                                                               .ShowLoader = false};

// Rounds down: 1250 points at 100 each give 12, and the other 50 earn nothing. The test keeps out
// a division by zero and a negative value that the cast would turn into a huge one.
std::uint32_t RewardFor(std::uint32_t score, int pointsEach) {
  return pointsEach > 0 ? score / static_cast<std::uint32_t>(pointsEach) : 0;
}

}  // namespace

void GameOver::Describe(Fields& fields) {
  VX_FIELDS(fields, _config, _scoreValueLabel, _homeButton, _playAgainButton, _coinCounterButton,
            _settingsButton, _scrollView, _confetti, _leaderboard, _animator, _popupManager,
            _resourceAnimationControllers);
}

void GameOver::Start() {
  VXAnalyticsFunnel::TrackStep(VXAnalyticsFunnel::Steps::FIRST_GAME_OVER);
  if (const auto theme = Data::ThemeConfig::ActiveConfig()) {
    _currentScore = Data::ThemeProgressManager::GetThemeLastScore(theme->ThemeID);
    // The score shown and the score paid are separate: with nothing unpaid the label still counts
    // up to _currentScore, while both rewards are 0.
    const auto unpaid = Data::ThemeProgressManager::TakeUnpaidScore(theme->ThemeID);
    _coins = RewardFor(unpaid.value_or(0), _config->PointsPerCoin);
    _stars = RewardFor(unpaid.value_or(0), _config->PointsPerStar);
  }
  // Needs the rewards computed above. It is not awaited, so the set-up below goes on while it
  // waits for the end of the frame.
  SaveRewards();
  // AnimateScore later counts up from this 0.
  _scoreValueLabel->UpdateLabel(0);
  // Has to precede Enter, which ends by running the race on these markers.
  _leaderboard->Initialize(_currentScore);
  _scrollView->SetEnabled(false);
  GenericButton::DisableAll();
  AddListeners();
  Enter();
  Services::Analytics::FrameQualityCaptureManager::Instance().StartCapture("GameOver");
}

void GameOver::AddListeners() {
  _homeButton->OnReleased.Add(this, &GameOver::OnHomeButton);
  _playAgainButton->OnReleased.Add(this, &GameOver::OnPlayAgainButton);
  _coinCounterButton->OnReleased.Add(this, [this] {
    _popupManager->ShowShopFromCounter(*_coinCounterButton, _resourceAnimationControllers);
  });
  _settingsButton->OnReleased.Add(this, &GameOver::OnSettingsButton);
}

// At once, so that leaving the app on this screen loses nothing; but after the first frame's start
// hooks, since the counters read the record there and must show the old totals until the coins and
// stars land.
Task<> GameOver::SaveRewards() {
  if (_coins == 0 && _stars == 0) co_return;
  co_await EndOfFrame();
  Data::UserDataManager::Instance().ChangeData(Data::ViewUpdate::Deferred,
                                               [this](Data::UserData& record) {
                                                 record.ModifyCoins(_coins);
                                                 record.ModifyStars(_stars);
                                               });
}

Task<> GameOver::Enter() {
  co_await _animator->PlayThrough("GameOverEntry");
  co_await Delay(s_raceDelay);
  StartLeaderboardAnimation();
}

// Listeners come before the race is started, because a skipped race raises both events without
// suspending and they would be missed.
void GameOver::StartLeaderboardAnimation() {
  _leaderboard->AnimationStarted.Add(this, &GameOver::AnimateScore);
  _leaderboard->AnimationComplete.Add(this, &GameOver::OnLeaderboardAnimationComplete);
  _leaderboard->AnimatePlayerMarkerToPosition();
}

void GameOver::AnimateScore(Seconds duration) {
  // Uses the race's own duration and the same OutCubic ease as the player marker, so the number
  // and the marker slow down together.
  _scoreValueLabel->AnimateLabel(_currentScore, true, duration, Ease::OutCubic);
}

Task<> GameOver::OnLeaderboardAnimationComplete(bool isSkipped, std::uint32_t playerRank) {
  // A skipped race overtakes nobody, so it goes straight to the rewards without confetti or pause.
  if (!isSkipped) {
    if (_confetti) _confetti->PlayConfetti(playerRank);
    co_await Delay(s_rewardDelay);
  }
  co_await TranslateScoreToResources();
  co_await OnResourceAnimationComplete();
}

// Ends when the coins have landed; nothing waits for the stars.
Task<> GameOver::TranslateScoreToResources() {
  AnimateCoins();
  AnimateStars();
  // With no coins to pay, AnimateCoins launches none and adds nothing to this wait.
  co_await Until([this] { return _resourceAnimationControllers.Coins->SpritesInFlight() == 0; });
}

void GameOver::AnimateCoins() {
  using enum Components::CoinsAnimationController::AnimationDirection;
  if (_coins == 0) return;
  // Only the visuals: the record is changed in SaveRewards, so adding coins here as well would pay
  // them twice.
  _resourceAnimationControllers.Coins->AnimateCoins(
      _coins, _scoreValueLabel->GetNode().WorldPosition(), COIN_INCOME);
}

void GameOver::AnimateStars() {
  _resourceAnimationControllers.Stars->FlyStars(_stars,
                                                _scoreValueLabel->GetNode().WorldPosition());
}

Task<> GameOver::OnResourceAnimationComplete() {
  // Awaited before the buttons come back, so the player cannot leave for another scene while the
  // score is still being sent.
  co_await PlatformMain::Leaderboards().SetHighScore(ReportableScore(_currentScore));
  // The same limit as for the leaderboard's bar: with one opponent or none the row stays fixed.
  _scrollView->SetEnabled(_leaderboard->OpponentMarkerCount() > 1);
  GenericButton::EnableAll();
  _animator->PlayUIAnimation("GameOverReady");
}

Task<> GameOver::OnExit() {
  // Stops further taps during the exit animation, since the scene is loaded only after it.
  GenericButton::DisableAll();
  co_await _animator->PlayThrough("GameOverExit");
}

Task<> GameOver::OnHomeButton() {
  co_await OnExit();
  ThemedSceneLoader::Instance()->LoadScene(Components::ApplicationSceneNames::MainMenu,
                                           s_exitOptions);
}

Task<> GameOver::OnPlayAgainButton() {
  const auto theme = Data::ThemeConfig::ActiveConfig();
  // Without an active theme there is nothing to replay, so the button acts as the home button.
  if (!theme) co_return co_await OnHomeButton();

  // Before the platform is asked, or a second tap could start a second load meanwhile.
  GenericButton::DisableAll();
  co_await PlatformMain::Leaderboards().OnThemeReplayed();
  co_await OnExit();
  ThemedSceneLoader::Instance()->LoadThemedScene(theme, s_exitOptions);
}

}  // namespace Meta
