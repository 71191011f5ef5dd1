/*
 * Runs the game inside the test on a virtual clock, so the test decides how much time passes.
 * Launch and Relaunch both end in Start, which builds a new driver from the stored setup and date.
 * Quit takes the date back from the driver, so time runs on from one run to the next. The waiting
 * functions rest on RunUntil, which steps frame by frame. A launch must come before anything that
 * steps the game or reads its state.
 */
#include "support/game_test.h"

#include <cmath>

#include "drive/auto_player.h"
#include "engine/core/files.h"

namespace Testing {

// Ends the game while the members that its callbacks write to, OpenedUrls and Logged, are still
// alive.
GameTest::~GameTest() { Quit(); }

void GameTest::Launch(GameSetup setup) {
  // The old run has to be gone before its save file is replaced.
  Quit();
  _setup = std::move(setup);
  if (_setup.Save) Engine::Files::Replace(SavePath(), *_setup.Save);
  Start();
}

void GameTest::Relaunch(Engine::LongSeconds timeAway) {
  Quit();
  _date += std::chrono::round<std::chrono::milliseconds>(timeAway);
  Start();
}

void GameTest::Quit() {
  // The date must be read before the reset destroys the clock. Without a driver it stays as it is.
  if (Driver) _date = Driver->Clock().Date();
  Driver.reset();
}

void GameTest::Start() {
  // This folder goes when Start returns, so the settings must have been read by then.
  const TempFolder scratch;
  const std::string settingsFile = scratch.Path() + "/settings.json";
  Engine::Files::Replace(settingsFile, _setup.Settings);

  Engine::RuntimeOptions options =
      Vexmoor::MakeRuntimeOptions({Folder.Path(), settingsFile, _setup.Size, _setup.Seed});
  options.Device.Language = _setup.Language;
  options.Device.Platform = _setup.Platform;
  options.OpenUrl = [this](const std::string& url) { OpenedUrls.push_back(url); };
  options.LogSink = [capture = Logged.Sink()](Log::Level level, std::string_view text) {
    capture(level, text);
    // This marks the test as failed but does not stop it, so the game plays on.
    if (text.starts_with("Exception: ")) ADD_FAILURE() << text;
  };
  Driver.emplace(std::move(options), false, Engine::VirtualClock(_date));
}

void GameTest::Step(int frames, Engine::LongSeconds each) { Driver->Step(frames, each); }

void GameTest::Run(Seconds duration) {
  // Rounds to the nearest whole frame, so less than half a frame runs none.
  Step(static_cast<int>(std::lround(duration / Drive::Driver::s_frame)));
}

bool GameTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const Engine::LongSeconds end = Driver->Clock().Elapsed() + limit;
  // The condition is checked before the first step and again after the last, so one that already
  // holds runs no frame, even with a limit of zero.
  while (!condition()) {
    if (Driver->Clock().Elapsed() >= end) return false;
    Step();
  }
  return true;
}

void GameTest::WaitFor(const std::string& what, const std::function<bool()>& condition,
                       Seconds limit) {
  if (RunUntil(condition, limit)) return;
  throw std::runtime_error(
      fmt::format("Waited in vain for {}: {}", what, Engine::ToJson(State().ToValue())));
}

void GameTest::WaitForScene(const std::string& name) {
  WaitFor("the scene " + name, [&] { return State().Scene == name; });
}

void GameTest::WaitForPopup(const std::string& name) {
  WaitFor("the popup " + name, [&] { return State().HasPopup(name); });
}

void GameTest::WaitForNoPopup() {
  WaitFor("the popups to close", [&] { return State().Popups.empty(); });
}

void GameTest::WaitForLabel(const std::string& text) {
  WaitFor("the label " + text, [&] { return HasLabel(text); });
}

Vec2 GameTest::WaitForButton(const std::string& name) {
  constexpr float s_restingPixels = 2;
  std::optional<Vec2> position;
  WaitFor("the button " + name, [&] {
    const Drive::Snapshot state = State();
    // The exchange forgets the position, so a check that cannot press the button starts the search
    // anew. Two checks in a row must find it at most 2 pixels apart: at heights 100, 110 and 111
    // the third ends the wait.
    const std::optional<Vec2> previous = std::exchange(position, std::nullopt);
    if (state.CanPress(name)) position = state.FindButton(name)->Position;
    return position && previous && Engine::Distance(*position, *previous) <= s_restingPixels;
  });
  return *position;
}

void GameTest::Press(const std::string& button) { Driver->Tap(WaitForButton(button)); }

void GameTest::PlayTutorial() {
  Drive::AutoPlayer player(*Driver);
  // This condition also acts: each check asks the player for a move before it looks at the scene.
  const auto playOn = [&] {
    player.PlayMove();
    return State().Scene == "GameScene";
  };
  WaitFor("the tutorial to end", playOn, 120s);
}

std::string GameTest::SavePath() const { return Folder.Path() + "/VX-game-data.json"; }

}  // namespace Testing
