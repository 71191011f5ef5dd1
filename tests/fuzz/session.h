#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "engine/net/http.h"
#include "support/paths.h"

namespace Fuzz {

// One launch of the whole game, cut off from the network. Its functions throw std::runtime_error
// when the game logs an exception or does not get on.
class Session {
 public:
  // Gives the body of the answer to a call, which is named as on the wire.
  using Backend = std::function<std::string(std::string_view call)>;

  Session();

  // Change these before the launch.
  Engine::RuntimeOptions Options;
  void UseBackend(Backend backend);
  [[nodiscard]] std::string SavePath() const;

  // Until the player record is loaded and the entry point is handled.
  void Launch();
  // On to the first scene, and from the main menu on to a board.
  void ReachFirstBoard();
  void RunUntil(std::string_view what, const std::function<bool()>& condition);

  [[nodiscard]] bool HasLogged(std::string_view text) const;

 private:
  [[nodiscard]] Engine::HttpResponse Answer(const Engine::HttpRequest& request) const;

  Testing::TempFolder _folder;
  std::string _log;
  std::optional<std::string> _exception;
  Backend _backend;
  std::optional<Drive::Driver> _driver;
};

}  // namespace Fuzz
