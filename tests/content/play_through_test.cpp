/*
 * Plays the game from the tutorial to the world list in each language while a Proofreader
 * component reads the labels on screen. The reader runs in LateUpdate on a node that outlives
 * scene changes, so it looks on during every wait and press of the script. The three steps of the
 * script depend on each other and must run in order, each starting on the screen where the last
 * one ended. At the end the test asks both that no label was at fault and that certain labels were
 * seen at all.
 */
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "components/localization/localization_table.h"
#include "drive/auto_player.h"
#include "engine/content/bundle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/popups/rescue_test.h"

namespace Testing {
namespace {

using Engine::SystemLanguage;
using Services::Localizations::LocalizationSO;

// Reads every label that is shown, whatever the test is waiting for.
class Proofreader final : public Component {
 public:
  SystemLanguage Language = SystemLanguage::English;
  std::set<std::string> Seen, Faults;

 protected:
  void LateUpdate() override {
    constexpr int s_framesBetweenLooks = 6;
    // The first look is at the sixth frame. A label shown for fewer than six frames in a row can
    // be missed.
    if (++_frame % s_framesBetweenLooks != 0) return;
    Engine::Scenes::WorldRoot().ForEachBelow<Engine::Label>(
        Engine::Search::ActiveOnly, [this](const Engine::Label& label) { Read(label); });
  }

 private:
  void Read(const Engine::Label& label) {
    const auto note = [&](std::string_view fault) {
      Faults.insert(fmt::format("{}: \"{}\" {}", label.GetNode().Name, label.Text, fault));
    };
    // The name is kept even when nothing is wrong, so that the test can tell a faultless label
    // from one that never appeared.
    Seen.insert(label.GetNode().Name);
    if (label.Overflows()) note("does not fit");
    if (label.Text.find('#') != std::string::npos) note("has a blank that was not filled");
    // The shown text is looked up as if it were a key. A key whose translation is the same word,
    // such as "Play" for "Play", is no fault, so only a differing translation counts.
    const auto* entry = _texts.Find(label.Text);
    if (entry && entry->GetLocalizedString(Language) != label.Text) note("is a raw key");
  }

  LocalizationSO _texts = LocalizationSO::FromBundle(Engine::MainBundle());
  int _frame = 0;
};

class PlayThroughTest : public RescueTest,
                        public testing::WithParamInterface<std::tuple<SystemLanguage, int>> {
 protected:
  void PlayTheTutorialAndABoard() {
    WaitForScene("GameScene_FTUE");
    PlayTutorial();
    EnterRun();
    EXPECT_TRUE(Drive::AutoPlayer(*Driver).PlayBoard());
  }

  void TryTheRescuesAndGiveUp() {
    DealBoard({.Rows = 7, .Cols = 7, .InitalLayerTileCount = 22, .LayerTileCount = 32});
    RunOutOfSpace();
    // The first offer is closed and the second taken, so the reader sees the screens of both ways.
    Press("Slot");
    Press("AdClose");
    Press("Continue");
    WatchAd("Slot");
    // Whether the spin makes room is up to chance.
    WaitFor("the spin to end", [&] { return State().Popups.empty() || State().CanPress("Clear"); });
    if (!State().Popups.empty()) Press("Clear");
    WaitForNoPopup();
    WaitForInput();
    Press("Settings");
    Press("EndGame");
    Press("Home");
  }

  void BuyCoinsAndBrowseTheWorlds() {
    WaitForButton("Play");
    Press("Coins");
    Press("Buy");
    Press("StoreConfirm");
    WaitForNoPopup();
    for (int world = 0; world < 4; ++world) {
      Press("Next");
      // The pause gives the reader frames in which to look at each world.
      Run(0.5s);
    }
    WaitForButton("Play");
  }
};

TEST_P(PlayThroughTest, NothingIsMissingRawOrTooLong) {
  const auto [language, theme] = GetParam();
  // A rich player's figures are the longest.
  Launch({.Save = fmt::format(R"({{"Coins":9876543,"InitalThemeID":"Theme{}"}})", theme),
          .Language = language});
  Step();
  Node& desk = Engine::Scenes::WorldRoot().AddChild("Proofreader");
  // Without this the node would go with the first scene change, and the reference to the reader
  // below would dangle.
  desk.KeepAcrossScenes();
  auto& reader = desk.Add<Proofreader>();
  reader.Language = language;

  PlayTheTutorialAndABoard();
  TryTheRescuesAndGiveUp();
  BuyCoinsAndBrowseTheWorlds();

  // These labels belong to different stages of the play. If one is absent the script missed a
  // screen, and an empty list of faults would prove little.
  EXPECT_THAT(reader.Seen, testing::IsSupersetOf({"Speech", "SkipHint", "FinalScore",
                                                  "StarsToUnlock", "Notice", "Promise"}));
  EXPECT_THAT(reader.Faults, testing::IsEmpty());
  EXPECT_THAT(Logged.Problems(), testing::IsEmpty());
}

// Each language is paired with one theme, which makes four runs instead of twelve and still covers
// themes 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, PlayThroughTest,
    testing::Values(std::tuple(SystemLanguage::English, 1), std::tuple(SystemLanguage::French, 2),
                    std::tuple(SystemLanguage::German, 3), std::tuple(SystemLanguage::Spanish, 1)),
    [](const auto& info) { return std::string(EnumName(std::get<0>(info.param))); });

}  // namespace
}  // namespace Testing
