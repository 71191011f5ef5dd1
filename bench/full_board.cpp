/*
 * Plays the game by script through a driver, from a new data folder to a full board and on through
 * taps and a shuffle. The steps and taps go through TimeFrame, which keeps the longest time and
 * then calls AfterFrame. Waiting is counted in frames, and a game that does not get there in time
 * ends in an exception.
 */
#include "bench/full_board.h"

#include <algorithm>
#include <iostream>

#include "bench/table.h"
#include "data/user_data_manager.h"
#include "drive/auto_player.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/sdl/mixer.h"
#include "game/board/board_component.h"
#include "game/difficulty/difficulty_manager.h"
#include "game/game_components.h"
#include "game/game_main.h"

namespace Bench {
namespace {

// Matches s_board when the first layer holds 12 tiles and the other six 22 each: 12 + 6 * 22 =
// 144. DealBoard waits for exactly this number, so change the two together.
constexpr std::size_t s_tileCount = 144;
constexpr Data::DifficultyAdjustment s_board{.Rows = 8,
                                             .Cols = 7,
                                             .Layers = 7,
                                             .InitalLayerTileCount = 12,
                                             .LayerTileCount = 22,
                                             .UniqueIconCount = 16};
constexpr int s_patienceFrames = 3000, s_restFrames = 120, s_framesPerTap = 15, s_taps = 6;

Engine::RuntimeOptions ReturningPlayer(const std::string& folder, Engine::AudioDevice* audio) {
  // Must be on disk before the driver starts the game. The coins have to cover the shuffle that
  // Play pays for.
  Engine::Files::Replace(folder + "/VX-game-data.json",
                         R"({"FTUEState":1,"Coins":900000,"MusicVolume":1,"SoundFXVolume":1})");
  auto options = Vexmoor::MakeRuntimeOptions({.PersistentDataPath = folder, .Seed = 1});
  options.Audio = audio;
  options.LogSink = [](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) Log::Print(level, text);
  };
  return options;
}

bool TakesInput() {
  const auto play = Drive::ReadPlayState();
  return play && play->Input;
}

}  // namespace

// _folder is declared ahead of _driver, so it exists when the options are made and is removed only
// after the driver is gone.
FullBoard::FullBoard(bool draw, Engine::AudioDevice* audio)
    : _driver(ReturningPlayer(_folder.Path(), audio), draw) {
  RunUntil([this] { return _driver.State().CanPress("Play"); });
  Run(s_restFrames);
  Tap(_driver.State().FindButton("Play")->Position);
  RunUntil(TakesInput);
  DealBoard();
}

double FullBoard::Play() {
  _longestFrame = 0;
  DealBoard();
  // Six taps for two matches: three tiles each.
  for (int i = 0; i < s_taps; ++i) {
    TapMatchingTile();
    Run(s_framesPerTap);
  }

  RunUntil([this] { return _driver.State().CanPress("Shuffle"); });
  const auto writes = [] { return Data::UserDataManager::Instance().GetData().SessionWriteCount; };
  const auto writesBefore = writes();
  Tap(_driver.State().FindButton("Shuffle")->Position);
  Run(s_restFrames);
  // A shuffle that did nothing would give a flattering time, so the count of saves must have moved
  // within the rest.
  if (writes() == writesBefore) throw std::runtime_error("The shuffle was not paid for and saved");
  return _longestFrame;
}

void FullBoard::DealBoard() {
  const auto game = Engine::Scenes::Find<Game::GameMain>();
  game->Components->DifficultyManager->SetDifficultyAdjustments({s_board});
  // Dealing and the step after it are timed as one frame, so the cost of the deal counts towards
  // the longest.
  TimeFrame([&] {
    game->ShowNextBoard();
    _driver.Step();
  });
  // TakesInput comes first because it also makes sure that there is a play state to dereference.
  RunUntil([] { return TakesInput() && Drive::ReadPlayState()->Tiles.size() == s_tileCount; });
  Run(s_restFrames);
}

// Whatever was dealt, the taps must bring matches with their bursts and flying points.
void FullBoard::TapMatchingTile() {
  const auto tile = Drive::AutoPlayer::ChooseTile(Drive::ReadPlayState().value()).value();
  const auto layer = Engine::Scenes::Find<Game::GameComponents>()->Board->GetTileLayer(tile.Layer);
  // Renamed before the tap, so that the tapped tiles all bear one icon.
  layer->GetTileAt({tile.Col, tile.Row})->IconData.Name = "same";
  Tap(tile.Position);
}

void FullBoard::Tap(Engine::Vec2 point) {
  TimeFrame([&] { _driver.Down(point); });
  TimeFrame([&] { _driver.Up(point); });
}

void FullBoard::Run(int frames) {
  for (int i = 0; i < frames; ++i) TimeFrame([this] { _driver.Step(); });
}

void FullBoard::RunUntil(const std::function<bool()>& condition) {
  // The condition is tested before each frame, so one that already holds costs none. After 3000
  // frames in vain the driver's state goes into the error.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == s_patienceFrames)
      throw std::runtime_error("The game is stuck: " + Engine::ToJson(_driver.State().ToValue()));
    Run(1);
  }
}

void FullBoard::TimeFrame(const std::function<void()>& frame) {
  _longestFrame = std::max(_longestFrame, Milliseconds(frame));
  if (AfterFrame) AfterFrame();
}

void PlayAndWait() {
  // Made before the board and so destroyed after it, since the board is given only a bare pointer.
  const auto mixer = Engine::MakeMixer();
  FullBoard board(true, mixer.get());
  board.Play();
  std::cout << "played" << std::endl;
  // Keeps the process alive, as its peak memory can be read only until it exits.
  std::cin.get();
}

}  // namespace Bench
