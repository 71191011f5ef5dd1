#pragma once

#include <string>
#include <vector>

#include "game/board/board_component.h"
#include "game/tile_bar/tile_bar_component.h"
#include "support/play_test.h"
#include "support/player_record.h"

namespace Testing {

// A run whose bar fills up.
class RescueTest : public PlayTest {
 protected:
  using Names = std::vector<std::string>;

  void FillBar() { TapAll("abcdefg"); }
  void RunOutOfSpace() {
    FillBar();
    WaitForPopup("OutOfSpacePopup");
  }
  // On a board without a recall row, which does not remember where the tiles came from.
  void RunOutOfSpaceWithoutCells() {
    DealBoard({.Rows = 12, .Cols = 3, .InitalLayerTileCount = 22, .LayerTileCount = 32});
    for (char icon = 'a'; Parts->TileBar->CanAddElement(); ++icon) {
      const auto layer = Parts->Board->GetTileLayer(1);
      const auto tile = layer->GetTiles().front();
      tile->IconData.Name = {icon};
      layer->RemoveTile(*tile, false, false);
      Parts->TileBar->AddElement(*tile);
    }
    ASSERT_TRUE(Parts->Board->GetRecallTargets().empty());
    WaitForPopup("OutOfSpacePopup");
  }
  void WatchAd(const std::string& button) {
    Press(button);
    WaitForButton("AdClose");
    Run(3.1s);
    Press("AdClose");
    WaitFor("the ad to close", [&] { return !State().FindButton("AdClose"); });
    Step(2);
  }
};

}  // namespace Testing
