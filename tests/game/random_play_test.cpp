/*
 * Plays at random from a fixed seed and lets two audits judge every step, one on the running game
 * and one on the saved record. A run is set up with its own random board, then moves follow one
 * another until the run ends or its share of moves is used. Nothing is expected of a single move;
 * the audits hold the rules, and the count of charges shows that the boosters were really reached.
 */
#include <map>

#include "drive/auto_player.h"
#include "support/booster_test.h"
#include "support/dice.h"
#include "support/play_audit.h"
#include "support/record_audit.h"

namespace Game {
namespace {

// Taps tiles and presses whatever can be pressed, at any moment, and audits every frame.
class RandomPlay : public Testing::BoosterTest, public testing::WithParamInterface<unsigned> {
 protected:
  static constexpr Engine::LongSeconds s_frame{1. / 30};

  // Nothing is started here, because BeginRun launches each run with its own save and seed.
  void SetUp() override {}

  void BeginRun() {
    // The audits belong to the run before, so they go before StartRun replaces it and are made
    // anew from the new save path and parts.
    _playAudit.reset();
    _recordAudit.reset();
    StartRun({.Save = R"({"FTUEState":1,"Coins":90000})", .Seed = _dice.Seed()});
    _recordAudit.emplace(SavePath());
    _playAudit.emplace(*Parts);
    _playAudit->OnCharged.Add(this, [this](BoosterType type) { ++Charged[type]; });
    // Some of these have no recall row, so that recalled tiles compete for the board's cells.
    DealBoard({.Rows = 5 + _dice.Roll(8),
               .Cols = 5,
               .Layers = 1 + _dice.Roll(4),
               .InitalLayerTileCount = 12,
               .LayerTileCount = 14,
               .UniqueIconCount = 4 + _dice.Roll(8),
               .MaxTileBarSlots = 4 + _dice.Roll(4)});
  }

  void Move() {
    const Drive::Snapshot state = State();
    std::vector<Vec2> choices;
    const int kind = _dice.Roll(10);
    // With a popup open only buttons are tried. Otherwise the draw picks between buttons, any free
    // tile, and the tile the auto player would take, which keeps matches coming.
    if (kind < 3 || !state.Popups.empty()) {
      for (const auto& button : state.Buttons) {
        if (button.Enabled && WantsToPress(button.Name)) choices.push_back(button.Position);
      }
    } else if (kind < 6) {
      for (const auto& tile : state.Play->Tiles) {
        if (tile.Free) choices.push_back(tile.Position);
      }
    } else if (const auto tile = Drive::AutoPlayer::ChooseTile(*state.Play)) {
      choices.push_back(tile->Position);
    }

    if (!choices.empty()) {
      const Vec2 point = _dice.Pick(choices);
      // The press and the release are audited apart, since either may set something off.
      Driver->Down(point);
      Audit();
      Driver->Up(point);
      Audit();
    }
    // A random pause, often too short for animations to finish, so that the next tap can fall in
    // the middle of one.
    for (int frames = _dice.Roll(14); frames > 0 && !Parts->IsRunEnding(); --frames) {
      Step(1, s_frame);
      Audit();
    }
  }

  // Adds up over all runs of a test, as BeginRun does not empty it.
  std::map<BoosterType, int> Charged;

 private:
  bool WantsToPress(const std::string& button) {
    // The developer panel rewrites the player record at will.
    if (button == "Cogs") return false;
    // Buttons that lead away from the board are taken only now and then, or runs would be over too
    // soon.
    const bool leavesThePuzzle = button == "EndGame" || button == "Close" || button == "Coins";
    return !leavesThePuzzle || _dice.Roll(4) == 0;
  }

  void Audit() {
    _playAudit->Check();
    _recordAudit->Check();
  }

  // Seeded once per test and never again: runs differ from each other, but the same parameter
  // repeats the same sequence.
  Testing::Dice _dice{GetParam()};
  std::optional<Testing::PlayAudit> _playAudit;
  std::optional<Testing::RecordAudit> _recordAudit;
};

TEST_P(RandomPlay, NeverLosesATileOrChargesForNothing) {
  constexpr int s_moves = 900;
  constexpr int s_movesToARun = 150;
  for (int move = 0; move < s_moves && !HasFailure(); ++move) {
    SCOPED_TRACE(move);
    // Move 0 always starts a run, and the check on Parts comes second because there is no run
    // before that. With 150 moves to a run, 900 moves make at least six.
    if (move % s_movesToARun == 0 || Parts->IsRunEnding()) BeginRun();
    Move();
  }
  for (const BoosterType type : {RECALL, SHUFFLE, UNDO, EXPAND_BAR}) {
    EXPECT_GT(Charged[type], 0) << EnumName(type) << " was never tried";
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace Game
