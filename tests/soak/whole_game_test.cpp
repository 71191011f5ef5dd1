/*
 * Plays the whole game at random, over many launches, and checks it after each frame that goes
 * through RunFrame. The test's parameter seeds one Dice, which the services, the monkey and the
 * test itself share, so the order of draws is part of what a seed means. PlayAtRandom alternates
 * stretches of the monkey's moves with draws, walks back to the main menu and relaunches.
 * BeginSession renews the handlers after each launch, and BeginScene looks up the board and popups
 * after each change of scene. What was reached is counted in _coverage and printed at the end.
 */
#include <algorithm>
#include <iostream>

#include "components/popups/popup_manager.h"
#include "data/shop_offer_data.h"
#include "data/user_data_manager.h"
#include "drive/auto_player.h"
#include "engine/scene/scenes.h"
#include "game/board/board_component.h"
#include "soak/flaky_services.h"
#include "soak/monkey.h"
#include "soak/soak_size.h"
#include "support/game_test.h"
#include "support/play_audit.h"
#include "support/record_audit.h"

namespace Testing {
namespace {

using Data::UserDataManager;

// A fresh install, a rich player, a poor one, and one who has come often enough to be shown ads.
const std::optional<std::string> s_saves[] = {
    std::nullopt, R"({"FTUEState":1,"SessionCount":2,"Coins":90000,"Stars":5000,"MusicVolume":1})",
    R"({"FTUEState":1,"Coins":120,"_boosters":[{"Id":"UNDO","Amount":1}]})",
    R"({"FTUEState":1,"SessionCount":40,"Coins":20000,"InitalThemeID":"theme3",
        "_themesProgress":[{"Id":"Theme1","HighScore":52000,"LastScore":900}]})"};

// What is only known from the log, by the start of its entry.
constexpr std::string_view s_milestones[] = {"Showing interstitial ad", "Showing rewarded ad",
                                             "Successful purchase", "USER DATA WAS RESET"};

class WholeGame : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // Before the services that its clients use.
  ~WholeGame() override { Quit(); }

  void SetUp() override {
    using enum Engine::SystemLanguage;
    using enum Engine::RuntimePlatform;
    // Set before the launch, so that no purchase can be confirmed unheard.
    _services.OnPurchaseConfirmed = std::bind_front(&WholeGame::OnPurchaseConfirmed, this);
    // The seed also chooses the save: seed 6 gives 6 % 4 = 2, the poor player.
    Launch({.Save = s_saves[GetParam() % std::size(s_saves)],
            .Settings = _services.DrawSettings(),
            .Seed = _dice.Seed(),
            .Language = _dice.Pick({English, French, German, Spanish}),
            .Platform = _dice.Pick({Linux, Linux, Android})});
    BeginSession();
  }

  void TearDown() override {
    // Without a Driver there is no state to print.
    if (HasFailure() && Driver)
      std::cout << "At frame " << _frames << ": " << Engine::ToJson(State().ToValue()) << '\n';
    _coverage["frames"] = _frames;
    for (const auto& [what, count] : _coverage)
      std::cout << "reached: " << count << ' ' << what << '\n';
  }

  // The budget spans all launches. A stretch is 100 to 900 frames long, but its last move may run
  // past the end, since a move is never cut short. After 40 seconds without a sign of life the way
  // back to the menu is tried, which fails the test if there is none.
  void PlayAtRandom(int frames) {
    while (_frames < frames && !HasFailure()) {
      _monkey.ChangeMood();
      _services.ChangeWeather();
      const int end = std::min(frames, _frames + _dice.Between(100, 900));
      while (_frames < end && !HasFailure()) _monkey.Move(*Driver);
      if (_frames >= frames || HasFailure()) return;

      // Each drawing after a resize opens a new window, which takes as long as a thousand frames.
      if (_dice.OneIn(25)) Draw();
      // A relaunch must not hide a dead end.
      if (_dice.OneIn(20) || Time::Now() - _lastSignOfLife > 40s) ReachMainMenu();
      if (_dice.OneIn(15)) QuitAndComeBack();
    }
  }

  // As someone who only wants out, and gives up after three minutes.
  void ReachMainMenu() {
    // Measured on the game's clock, so a slow machine does not shorten the time.
    const Engine::LongSeconds end = Driver->Clock().Elapsed() + 3min;
    while (!HasFailure()) {
      const Drive::Snapshot state = State();
      if (state.Scene == "MainMenu" && state.Popups.empty() && state.CanPress("Settings")) break;
      ASSERT_LT(Driver->Clock().Elapsed(), end) << "There is no way back to the main menu";
      const auto point = WayOut(state);
      for (const auto action :
           {Engine::Input::PointerAction::Down, Engine::Input::PointerAction::Up}) {
        // Frames run even when there is nothing to press, so that a control may still turn up.
        if (point) Engine::Input::Instance().PushPointer(action, *point);
        for (int frame = 0; frame < 3; ++frame) RunFrame(100ms);
      }
    }
    ++_coverage["ways back to the main menu"];
  }

  void Draw() {
    ++_coverage["drawn frames"];
    Driver->Draw();
  }

 private:
  // Takes the first name that can be pressed, so the order decides. In a run with none of them,
  // Settings is opened, as EndGame is found behind it; failing that, a tile is played to move the
  // run along.
  static std::optional<Vec2> WayOut(const Drive::Snapshot& state) {
    for (const char* name : {"AdClose", "StoreCancel", "EndGame", "Close", "Continue", "Home"}) {
      if (state.CanPress(name)) return state.FindButton(name)->Position;
    }
    if (!state.Play) return std::nullopt;
    if (state.CanPress("Settings")) return state.FindButton("Settings")->Position;
    const auto tile = Drive::AutoPlayer::ChooseTile(*state.Play);
    return tile ? std::optional(tile->Position) : std::nullopt;
  }

  void QuitAndComeBack() {
    // Copied while the game still runs, for comparison with what the next launch loads. Without an
    // audit no record has been loaded in this session, and the earlier copy stays. The audits then
    // go before the game that they watch.
    if (_recordAudit) _recordAtQuit = UserDataManager::Instance().GetData();
    _recordAudit.reset();
    _playAudit.reset();
    Relaunch(_dice.Pick<Seconds>({5s, 3h, 30h, 200h}));
    BeginSession();
  }

  void BeginSession() {
    ++_coverage["launches"];
    _services.Install();
    // The first launch has no earlier record to compare with. From here on the audit follows the
    // save file of this session.
    UserDataManager::Instance().OnUserDataLoaded.Add(this, [this](const Data::UserData& loaded) {
      SCOPED_TRACE("the record after a launch");
      if (_recordAtQuit) RecordAudit::ExpectSameBelongings(loaded, *_recordAtQuit);
      _recordAudit.emplace(SavePath());
    });
    // Only marks the change: RunFrame calls BeginScene once the frame is over. The play audit goes
    // at once, as it watches the parts of the scene being left.
    Engine::Scenes::OnActiveChanged().Add(this, [this] {
      _playAudit.reset();
      _isSceneNew = true;
    });
    _popups = nullptr;
    _parts = nullptr;
  }

  void BeginScene() {
    _lastSignOfLife = Time::Now();
    ++_coverage["scene " + Engine::Scenes::ActiveName()];
    _popups = Engine::Scenes::Find<Popups::PopupManager>();
    _parts = Engine::Scenes::Find<Game::GameComponents>();
    // A scene without a board gets no play audit.
    if (!_parts) return;
    _parts->Board->OnBoardReady.Add(this, [this] { ++_coverage["boards"]; });
    _playAudit.emplace(*_parts);
    _playAudit->OnCharged.Add(this, [this](Data::BoosterType type) {
      ++_coverage[fmt::format("paid {}", EnumName(type))];
    });
  }

  void RunFrame(Engine::LongSeconds length) {
    // So that a seed plays the same on a busy machine.
    Engine::Http::Instance().WaitForRequests(10s);
    Step(1, length);
    ++_frames;
    if (HasFailure()) return;
    // Comes before the checks, so that they already see the new scene's board and popups.
    if (std::exchange(_isSceneNew, false)) BeginScene();
    if (_playAudit) _playAudit->Check();
    if (_popups && _popups->HasMultipleActivePopups()) _recordAudit->PostponeCounters();
    if (_recordAudit) _recordAudit->Check();
    // A confirmation can come in the middle of a frame, so OnPurchaseConfirmed only collects the
    // coins. The exchange empties the list, so each purchase is expected once.
    for (const std::uint32_t coins : std::exchange(_coinsBought, {}))
      _recordAudit->ExpectGranted(coins);
    NoteCoverage();
  }

  void OnPurchaseConfirmed(const std::string& productId) {
    ++_coverage["purchases confirmed"];
    // The store reports only a product's id; the coins to expect come from the offer with that id.
    // A product without an offer adds nothing.
    for (const auto& offer : Engine::LoadAsset<Data::ShopOffersList>("shop_offers")->ShopOffers) {
      if (offer.OfferId == productId) _coinsBought.push_back(offer.CoinAmount);
    }
  }

  void NoteCoverage() {
    std::vector<std::string> open;
    if (_popups) open = _popups->ActivePopupNames();
    if (_parts && _parts->IsHeld(Game::PlayHold::Gift)) open.emplace_back("GiftBox");
    for (const std::string& name : open) {
      // Counts a popup when it opens, not in each frame: one that stays for 200 frames counts
      // once.
      if (std::ranges::count(_open, name) == 0) ++_coverage["popup " + name];
    }
    // A change in what is open, or a board that takes input, shows that the game is not stuck.
    if (open != _open || (_parts && _parts->Board->InputEnabled())) _lastSignOfLife = Time::Now();
    _open = std::move(open);

    // Goes on where the last frame stopped, so no entry is counted twice.
    for (; _entriesRead < Logged.Entries.size(); ++_entriesRead) {
      const auto& entry = Logged.Entries[_entriesRead];
      for (const std::string_view milestone : s_milestones) {
        if (entry.Text.starts_with(milestone)) ++_coverage[fmt::format("log {}", milestone)];
      }
    }
  }

  // Declared ahead of the services and the monkey, which keep references to both. The monkey
  // already rolls the dice while it is constructed.
  Dice _dice{static_cast<std::uint32_t>(GetParam())};
  Coverage _coverage;
  FlakyServices _services{_dice, _coverage};
  Monkey _monkey{_dice, _coverage, std::bind_front(&WholeGame::RunFrame, this)};
  int _frames = 0;

  std::optional<RecordAudit> _recordAudit;
  std::optional<Data::UserData> _recordAtQuit;
  std::vector<std::uint32_t> _coinsBought;

  bool _isSceneNew = false;
  Ref<Game::GameComponents> _parts;
  Ref<Popups::PopupManager> _popups;
  std::optional<PlayAudit> _playAudit;
  // The names seen in the frame before, for NoteCoverage to compare with.
  std::vector<std::string> _open;
  Engine::LongSeconds _lastSignOfLife{0};
  std::size_t _entriesRead = 0;
};

// The last step proves that a player can still get out of whatever state the random play ended in.
TEST_P(WholeGame, SurvivesRandomPlay) {
  PlayAtRandom(SoakSize("FRAMES", 7000));
  Draw();
  ReachMainMenu();
}

// The upper bound is excluded: FIRST_SEED 10 with SEEDS 4 runs 10, 11, 12 and 13. The default
// seeds 0 to 3 use each save once.
INSTANTIATE_TEST_SUITE_P(, WholeGame,
                         testing::Range(SoakSize("FIRST_SEED", 0),
                                        SoakSize("FIRST_SEED", 0) + SoakSize("SEEDS", 4)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
