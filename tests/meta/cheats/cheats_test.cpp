/*
 * Opens the cheat panel behind the settings and checks what its rows and buttons do to the record,
 * the board and the score. OpenPanel must come before Enter or a cheat button, and again after
 * Continue, which closes the popup. Enter finds a row through its Apply button, types a text and
 * applies it. The tests that skip boards also check that input stays off until the new board is
 * ready and no popup covers it.
 */
#include <string>
#include <vector>

#include "components/performance/afps_logger.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "game/board/board_component.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/scoring/scoring_manager.h"
#include "support/play_test.h"
#include "support/player_record.h"

namespace {

using Testing::Record;

constexpr char s_parseError[] = "Failed to parse input field text to an integer.";

class CheatsTest : public Testing::PlayTest {
 protected:
  void Click(const std::string& button) {
    Press(button);
    Run(0.2s);
  }

  void OpenPanel() {
    Click("Settings");
    // Only the third click on the cogs swaps the settings for the cheats; after the first two the
    // settings still show.
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(State().CanPress("ResetData"));
      EXPECT_TRUE(HasLabel("Music"));
      Click("Cogs");
    }
    WaitForButton("ResetData");
    EXPECT_FALSE(HasLabel("Music"));
  }

  // The rows hold coins, stars, boosters and points, from the top.
  void Enter(std::size_t row, const std::string& text) {
    std::vector<Vec2> buttons;
    for (const auto& button : State().Buttons) {
      if (button.Name == "Apply") buttons.push_back(button.Position);
    }
    // The fields are emptied so that only the new text is applied, not what an earlier entry left.
    for (const auto& field : Engine::Scenes::SceneRoot().FindAllBelow<Engine::TextField>())
      field->Text.clear();
    Driver->Tap({270, buttons.at(row).y});
    Driver->Type(text);
    Driver->Tap(buttons.at(row));
    Run(0.2s);
  }
};

TEST_F(CheatsTest, RowsChangeTheRecordAndRefuseBadInput) {
  Launch({.Save = R"({"FTUEState":1,"Coins":300})"});
  OpenPanel();
  EXPECT_EQ(State().FindButton("WinBoard"), nullptr);

  const Data::UserData before = Record();
  // 2147483648 is one more than a 32-bit int holds, so it has to fail like text that is no number.
  for (const char* text : {"abc", "", "12x", "1.5", "1 2", "2147483648", "-99999999999"}) {
    Logged.Clear();
    Enter(0, text);
    EXPECT_EQ(Logged.Count(s_parseError), 1) << text;
    EXPECT_EQ(Record(), before) << text;
  }

  Click("Continue");
  OpenPanel();
  // 300 - 500 stops at 0 and does not wrap round to a huge unsigned amount.
  Enter(0, "-500");
  Enter(1, " +77 ");
  Enter(2, "2");
  Enter(3, "500");
  WaitForLabel("77");
  EXPECT_EQ(Record().Coins, 0u);
  EXPECT_EQ(Record().GetBoosterAmountByType(Data::BoosterType::UNDO), 5u);

  Press("ResetData");
  WaitForScene("GameScene_FTUE");
  EXPECT_EQ(Record().Coins, 5000u);
  EXPECT_EQ(Record().Stars, 0u);
}

TEST_F(CheatsTest, SkippingBoardsUnderThePopupNeitherStartsPlayNorHangs) {
  StartRun();
  TapAll("ab");
  OpenPanel();
  const auto boardIndex = [&] { return Parts->DifficultyManager->BoardIndex(); };
  Click("WinBoard");
  // Has no effect, as the first skip is still starting board 1.
  Click("WinBoard");
  EXPECT_EQ(boardIndex(), 1) << "not while a board is being started";
  // The next skip comes while the tiles are still appearing.
  WaitFor("the deal", [&] { return Logged.Has("BoardIndex: 1"); });
  Click("WinBoard");
  EXPECT_EQ(boardIndex(), 2);
  EXPECT_FALSE(RunUntil([&] { return Parts->Board->InputEnabled(); }, 5s));

  Enter(3, "500");
  Click("ToggleFPS");
  EXPECT_TRUE(Parts->FPSLogger->IsCounterActive());
  Click("Continue");
  WaitForInput();
  EXPECT_EQ(BarLetters(), "");
  TapAll("ccc");
  // Exactly 500: the points entered replace those of the match, and the skipped boards gave none.
  WaitFor("the points", [&] { return Parts->ScoringManager->GetScore() == 500; });
}

TEST_F(CheatsTest, ABoardThatFinishesAppearingAsItIsSkippedDoesNotStartPlay) {
  StartRun();
  // No frame runs between the two calls, so the late signal meets a board that is already being
  // replaced.
  Main->ShowNextBoard();
  Parts->Board->OnBoardReady.Raise();
  EXPECT_FALSE(Parts->Board->InputEnabled());
  WaitForInput();
  EXPECT_FALSE(Play().Tiles.empty());
}

}  // namespace
