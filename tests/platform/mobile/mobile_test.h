#pragma once

#include <gmock/gmock.h>

#include "platform/platform_main.h"
#include "sdk/clients.h"
#include "support/player_record.h"
#include "support/runtime_test.h"

namespace Testing {

using Platform::PlatformMain;
using testing::IsEmpty;

// The phone's services over the desktop's clients, with none of the game's screens.
class MobileTest : public RuntimeTest {
 protected:
  static constexpr const char* s_deviceId = "device-id-91c4";

  MobileTest() { Options.Device.UniqueId = s_deviceId; }

  // Quits, launches again and runs the platform's start-up. `prepare` may replace clients first.
  void Start(const std::function<void()>& prepare = {});
  void WipeFolder();
  // While this holds, Start hurries the clock instead of waiting for an answer in real time.
  [[nodiscard]] virtual bool IsStalled() const { return false; }

  template <class Fake, class Client>
  static Fake& Use(std::unique_ptr<Client> Sdk::Clients::* slot) {
    auto& client = Sdk::Clients::Instance().*slot = std::make_unique<Fake>();
    return static_cast<Fake&>(*client);
  }

  static void AddCoins(int amount);
  // Through the pointer, once the button has come to rest.
  void TapButton(const std::string& name);
  // The payloads of the valid analytics events of that name.
  [[nodiscard]] std::vector<Engine::Value> Reported(std::string_view eventName);
};

}  // namespace Testing
