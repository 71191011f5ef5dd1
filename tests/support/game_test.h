#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/prelude.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace Testing {

struct GameSetup {
  // The text of the player's save file. Without one, the folder is left as it is.
  std::optional<std::string> Save;
  // JSON that overrides the build's settings.
  std::string Settings = "{}";
  Vec2 Size{540, 960};
  std::uint64_t Seed = 1;
  Engine::SystemLanguage Language = Engine::SystemLanguage::English;
  Engine::RuntimePlatform Platform = Engine::RuntimePlatform::Linux;
};

// The whole game, played as a player would. An exception in the log fails the test. The fixture is
// an Object, so `this` can listen to events.
//
// The WaitFor and Press functions throw when the game does not get there, which ends the test with
// the state of the screen and the last of the log.
class GameTest : public testing::Test, public Engine::Object {
 protected:
  static constexpr Seconds s_patience = 30s;

  ~GameTest() override;

  // No frame has run when these return. Relaunch keeps the folder and the setup.
  void Launch(GameSetup setup = {});
  void Relaunch(Engine::LongSeconds timeAway = {});
  void Quit();

  void Step(int frames = 1, Engine::LongSeconds each = Drive::Driver::s_frame);
  void Run(Seconds duration);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = s_patience);

  void WaitFor(const std::string& what, const std::function<bool()>& condition,
               Seconds limit = s_patience);
  void WaitForScene(const std::string& name);
  void WaitForPopup(const std::string& name);
  void WaitForNoPopup();
  void WaitForLabel(const std::string& text);
  // Until it is enabled and has come to rest. Gives its position.
  Vec2 WaitForButton(const std::string& name);
  void Press(const std::string& button);
  // Until the game scene that follows it has loaded.
  void PlayTutorial();

  [[nodiscard]] Drive::Snapshot State() const { return Driver->State(); }
  [[nodiscard]] bool HasLabel(std::string_view text) const { return State().HasLabel(text); }
  [[nodiscard]] std::string SavePath() const;

  TempFolder Folder;
  LogCapture Logged;
  std::vector<std::string> OpenedUrls;
  std::optional<Drive::Driver> Driver;

 private:
  void Start();

  GameSetup _setup;
  Engine::Clock::DateTime _date = Engine::SystemClock().Date();
};

}  // namespace Testing
