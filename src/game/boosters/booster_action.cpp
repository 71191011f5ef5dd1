/*
 * Runs the boosters that need a single call to the bar or the bonus counter, followed by a sound.
 * Only the expansion can be refused.
 */
#include "game/boosters/booster_action.h"

#include "data/play_sound.h"
#include "game/game_components.h"
#include "game/scoring/scoring_manager.h"
#include "game/tile_bar/tile_bar_component.h"

namespace Game {

bool BoosterActionExpandTileBar::CanExecute(const GameComponents& components) {
  return components.TileBar->IsExpandAllowed();
}

bool BoosterActionExpandTileBar::Execute(GameComponents& components) {
  // Checked again here, so a caller that skipped `CanExecute` gets false, with no sound and no
  // change.
  if (!CanExecute(components)) return false;
  components.TileBar->Expand();
  PlaySound(Data::AudioClipIDs::FX_EXPAND);
  return true;
}

bool BoosterActionBonusX::Execute(GameComponents& components) {
  components.ScoringManager->BonusCounter->ApplyBonusXBooster();
  PlaySound(Data::AudioClipIDs::FX_STAR);
  return true;
}

bool BoosterActionBonusTime::Execute(GameComponents& components) {
  components.ScoringManager->BonusCounter->ApplyBonusTimeBooster();
  PlaySound(Data::AudioClipIDs::FX_STAR);
  return true;
}

}  // namespace Game
