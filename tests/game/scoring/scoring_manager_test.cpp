/*
 * Reports matches straight to the scoring manager, without tiles, and checks points and multiplier
 * as time passes.
 */
#include "game/scoring/scoring_manager.h"

#include "support/play_test.h"

namespace Game {
namespace {

class Scoring : public Testing::PlayTest {
 protected:
  void SetUp() override { StartRun(); }
  void Match() { Parts->ScoringManager->OnMatchMade({0, 0}); }
  BonusCounter& Bonus() { return *Parts->ScoringManager->BonusCounter; }
};

TEST_F(Scoring, PointsArriveWithTheirSpritesAndTheMultiplierDrains) {
  Match();
  Match();
  EXPECT_EQ(Play().Score, 0u);
  Run(2.9s);
  // The first match pays 100 and the second 200, and the multiplier then stands at 3.
  EXPECT_EQ(Play().Score, 300u);
  EXPECT_TRUE(HasLabel("300") && HasLabel("X3"));
  Run(0.2s);
  EXPECT_EQ(Play().Multiplier, 1);

  Parts->ScoringManager->ScoreCounter->CheatScoreOverride(500);
  Match();
  Run(2s);
  // The override replaces the match's usual 100: 300 + 500 = 800.
  EXPECT_EQ(Play().Score, 800u);
}

TEST_F(Scoring, OnlyTheBoosterLiftsTheMultiplierAboveItsLimit) {
  // Twelve matches would reach 13, but stop at 10; the booster then adds 3, and a further match
  // nothing.
  for (int i = 0; i < 12; ++i) Bonus().OnMatchMade();
  EXPECT_EQ(Play().Multiplier, 10);
  Bonus().ApplyBonusXBooster();
  Bonus().OnMatchMade();
  EXPECT_EQ(Play().Multiplier, 13);
}

TEST_F(Scoring, FreezesAddUpAndNothingRunsDownUnderAPopup) {
  Bonus().OnMatchMade();
  Bonus().ApplyBonusTimeBooster();
  Bonus().ApplyBonusTimeBooster();
  Press("Settings");
  WaitForPopup("SettingsPopup");
  Step(100, 0.2s);
  Press("Continue");
  WaitForNoPopup();
  // Twelve seconds hold and 13.6 do not; the 20 under the popup do not count.
  Step(60, 0.2s);
  EXPECT_EQ(Play().Multiplier, 2);
  Step(8, 0.2s);
  EXPECT_EQ(Play().Multiplier, 1);
}

}  // namespace
}  // namespace Game
