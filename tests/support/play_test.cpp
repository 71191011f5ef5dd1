/*
 * Drives the game scene through taps while reading and arranging its components directly. StartRun
 * launches with a chosen first scene and goes on to EnterRun, which finds the scene and sets Main
 * and Parts. DealBoard, the waits and the taps use those two, so they have to come after it.
 */
#include "support/play_test.h"

#include "components/application/application_scene_names.h"
#include "components/application/startup_state.h"
#include "engine/scene/scenes.h"
#include "game/board/board_component.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/tile_bar/tile_bar_component.h"

namespace Testing {

void PlayTest::StartRun(GameSetup setup, const std::string& theme) {
  // Without a save of its own, a run starts past the tutorial with 5000 coins.
  if (!setup.Save) setup.Save = R"({"FTUEState":1,"Coins":5000,"MusicVolume":1,"SoundFXVolume":1})";
  Launch(std::move(setup));
  Components::StartupState::Instance().FirstSceneOverride =
      Components::ApplicationSceneNames::GetGameSceneAlias(theme);
  EnterRun();
}

void PlayTest::EnterRun() {
  WaitForScene("GameScene");
  Main = Engine::Scenes::Find<Game::GameMain>();
  Parts = Main->Components;
  WaitForInput();
}

void PlayTest::DealBoard(Data::DifficultyAdjustment step) {
  Parts->DifficultyManager->SetDifficultyAdjustments({step});
  Main->ShowNextBoard();
  WaitForInput();
}

void PlayTest::WaitForInput() {
  WaitFor("the board to take input", [&] { return Parts->Board->InputEnabled(); });
}

void PlayTest::WaitForSettledBar() {
  WaitFor("the bar to settle", [&] { return Parts->TileBar->IsSettled(); });
}

Drive::PlayState::Tile PlayTest::FreeTile() const {
  for (const auto& tile : Play().Tiles) {
    if (tile.Free) return tile;
  }
  throw std::runtime_error("No tile is free");
}

void PlayTest::TapAs(const std::string& icon) {
  const auto tile = FreeTile();
  // FreeTile hands back a snapshot, so the picture goes onto the board's own tile, before the tap
  // sends it off.
  Parts->Board->GetTileLayer(tile.Layer)->GetTileAt({tile.Col, tile.Row})->IconData.Name = icon;
  Driver->Tap(tile.Position);
}

void PlayTest::TapAll(std::string_view icons) {
  for (const char icon : icons) TapAs({icon});
}

std::string PlayTest::BarLetters() const {
  std::string letters;
  // Needs non-empty names; "a", "a", "b" gives "aab".
  for (const std::string& icon : Play().BarIcons) letters += icon.front();
  return letters;
}

}  // namespace Testing
