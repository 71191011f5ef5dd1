#include "fuzz/session.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace Fuzz {
namespace {

// Long frames, since every one of them is paid for with every input.
constexpr Engine::LongSeconds s_frame{0.3};
// At 0.3 seconds a frame this allows 60 seconds of game time for each wait.
constexpr int s_patienceFrames = 200;
constexpr std::string_view s_backendUrl = "http://backend.invalid";
// A fixed date, together with the fixed seed in the constructor, keeps the outcome from depending
// on when the test runs.
constexpr Engine::Clock::DateTime s_date{std::chrono::sys_days(std::chrono::year(2026) / 1 / 1)};

}  // namespace

Session::Session() {
  Options = Vexmoor::MakeRuntimeOptions({.PersistentDataPath = _folder.Path(), .Seed = 1});
  Options.LogSink = [this](Log::Level, std::string_view text) {
    _log.append(text).push_back('\n');
    if (text.starts_with("Exception: ")) _exception = text;
  };
}

void Session::UseBackend(Backend backend) {
  // The address and the function are set together because Answer consults the function only for
  // requests to this address.
  Options.Settings.Set("PlayFab", Engine::Value::Map{{"TitleId", "FUZZ"}, {"Url", s_backendUrl}});
  _backend = std::move(backend);
}

std::string Session::SavePath() const { return _folder.Path() + "/VX-game-data.json"; }

void Session::Launch() {
  _driver.emplace(Options, false, Engine::VirtualClock(s_date));
  Engine::Http::Instance().StandIn = [this](const auto& request) { return Answer(request); };
  RunUntil("the end of start-up", [this] { return HasLogged("started loading"); });
}

void Session::ReachFirstBoard() {
  // The condition also acts: it is evaluated before every frame, so the menu gets a tap whenever a
  // button can be pressed. Prev is used only while Play cannot be.
  RunUntil("the first board", [this] {
    if (Engine::Scenes::ActiveName() == "MainMenu") {
      const Drive::Snapshot state = _driver->State();
      if (state.CanPress("Play")) {
        _driver->Tap(state.FindButton("Play")->Position);
      } else if (state.CanPress("Prev")) {
        _driver->Tap(state.FindButton("Prev")->Position);
      }
    }
    return HasLogged("Generated new Board");
  });
}

void Session::RunUntil(std::string_view what, const std::function<bool()>& condition) {
  for (int frame = 0; !condition() && !_exception; ++frame) {
    if (frame == s_patienceFrames)
      throw std::runtime_error(fmt::format("{}Waited in vain for {}", _log, what));
    _driver->Step(1, s_frame);
  }
  // An exception fails the wait even if the condition came true in the same frame. The whole log
  // goes into the message.
  if (_exception) throw std::runtime_error(_log + *_exception);
}

// The search covers everything since the session began, so a text logged before the call counts as
// well.
bool Session::HasLogged(std::string_view text) const { return _log.find(text) != _log.npos; }

Engine::HttpResponse Session::Answer(const Engine::HttpRequest& request) const {
  if (!request.Url.starts_with(s_backendUrl)) return {.Status = 404, .Error = "HTTP 404"};
  // Only the part after the last slash names the call, so a path ending in /Client/GetUserData
  // asks for GetUserData.
  return {.Status = 200, .Body = _backend(request.Url.substr(request.Url.rfind('/') + 1))};
}

}  // namespace Fuzz
