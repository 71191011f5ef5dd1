#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/prelude.h"
#include "soak/coverage.h"
#include "support/dice.h"
#include "support/loopback_backend.h"

namespace Testing {

// The backend, the analytics collector, the ads and the store of one player, over all launches.
// Their calls work, fail, answer late or never answer.
class FlakyServices {
 public:
  FlakyServices(Dice& dice, Coverage& coverage);

  // A purchase of that product is being confirmed to the store.
  std::function<void(const std::string&)> OnPurchaseConfirmed;

  // For the launches.
  [[nodiscard]] std::string DrawSettings();
  // After each launch, before its first frame.
  void Install();
  // Draws anew how much goes wrong.
  void ChangeWeather();

  // Runs one of the two, at once or later, or neither if the call `mayHang`.
  void Answer(const std::string& call, bool mayHang, std::function<void()> succeed,
              std::function<void()> fail);

 private:
  enum class Network { Offline, Sockets, Simulated };

  [[nodiscard]] bool GoesWrong() { return _dice.Roll(100) < _troublePercent; }
  std::optional<Engine::HttpResponse> Serve(const Engine::HttpRequest& request);

  Dice& _dice;
  Coverage& _coverage;
  Network _network;
  int _troublePercent = 0;
  bool _isNetworkStalled = false;
  LoopbackBackend _backend;
  LoopbackServer _collector;
};

}  // namespace Testing
