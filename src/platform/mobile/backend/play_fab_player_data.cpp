/*
 * Reads single keys of player data from PlayFab and sends writes in batches. Entries gather in
 * _writeBuffer, and the first triggered write starts a loop that sends them, while _writeState
 * turns further calls away until the buffer is empty. A batch that fails goes back into the buffer
 * and is sent again with whatever has been added since.
 */
#include "platform/mobile/backend/play_fab_player_data.h"

#include <utility>

#include "engine/prelude.h"
#include "platform/mobile/backend/backend_call.h"

namespace Services::PlayFabGameServices {

PlayFabPlayerData& PlayFabPlayerData::Instance() { return Engine::Service<PlayFabPlayerData>(); }

Sdk::IBackendClient::Call<std::optional<std::string>> PlayFabPlayerData::LoadDataJSON(
    std::string playFabId, std::string key) {
  if (!Backend().IsLoggedIn()) co_return {.Error = {"The player is not signed in."}};
  const auto result = co_await Backend().GetUserData(playFabId, key);
  if (!result) Log::Info("Error PlayFab could not retrieve user data for key {}", key);
  co_return result;
}

Task<> PlayFabPlayerData::WriteBufferedData() {
  if (_writeState != WriteState::IDLE) co_return;
  while (!_writeBuffer.empty()) {
    _writeState = WriteState::THROTTLING;
    co_await Delay(s_throttleTime);
    _writeState = WriteState::WRITING;
    // Emptying the buffer before the send lets entries that arrive during it gather for the next
    // round.
    auto snapshot = std::exchange(_writeBuffer, {});
    if (co_await SendDataToPlayFab(snapshot)) continue;
    ReturnToWriteBuffer(std::move(snapshot));
    _writeState = WriteState::THROTTLING;
    // The throttle at the top of the loop follows, so a failed batch goes out again after 10000 +
    // 250 = 10250 ms.
    co_await Delay(s_retryDelay);
  }
  _writeState = WriteState::IDLE;
}

// A key that was written again meanwhile keeps its newer text.
void PlayFabPlayerData::ReturnToWriteBuffer(Sdk::KeyValues keyValues) {
  _writeBuffer.merge(keyValues);
}

Task<bool> PlayFabPlayerData::SendDataToPlayFab(Sdk::KeyValues writeData) {
  // Being signed out counts as a failed write, which keeps the batch for a later try.
  if (!Backend().IsLoggedIn()) co_return false;
  if (const auto result = co_await Backend().UpdateUserData(writeData); !result) {
    Log::Info("Error PlayFab user data could not be written");
    Log::Info("{}", result.Error.Report);
    co_return false;
  }
  std::string keys;
  for (const auto& [key, text] : writeData) keys += keys.empty() ? key : "," + key;
  Log::Info("PlayFab successfully wrote to key(s) \"{}\"", keys);
  co_return true;
}

}  // namespace Services::PlayFabGameServices
