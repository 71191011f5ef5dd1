#pragma once

#include "sdk/backend/backend_client.h"
#include "utils/reflection_util.h"

namespace Services::PlayFabGameServices {

// The player's keys on the backend. Writes are collected, sent together a moment after the first,
// and tried again until they succeed.
class PlayFabPlayerData : public Engine::Object {
 public:
  static constexpr std::chrono::milliseconds s_throttleTime{250};
  static constexpr std::chrono::milliseconds s_retryDelay{10000};

  [[nodiscard]] static PlayFabPlayerData& Instance();

  // A failure says nothing about whether the key exists; a success without a text says it does not.
  Sdk::IBackendClient::Call<std::optional<std::string>> LoadDataJSON(std::string playFabId,
                                                                     std::string key);

  template <class Record>
  void AddToWriteBuffer(const std::string& key, const Record& data, bool triggerWrite) {
    _writeBuffer[key] = Quillbay::Utils::ReflectionUtil::GetValuesJSON(data);
    if (triggerWrite) WriteBufferedData();
  }

  template <class Record>
  void AddToWriteBuffer(const std::map<std::string, Record>& dict, bool triggerWrite) {
    for (const auto& [key, data] : dict) AddToWriteBuffer(key, data, false);
    if (triggerWrite) WriteBufferedData();
  }

 private:
  enum class WriteState { IDLE, THROTTLING, WRITING };

  // Does nothing while a cycle runs, since that one will see the new entries.
  Engine::Task<> WriteBufferedData();
  Engine::Task<bool> SendDataToPlayFab(Sdk::KeyValues writeData);
  void ReturnToWriteBuffer(Sdk::KeyValues keyValues);

  WriteState _writeState = WriteState::IDLE;
  Sdk::KeyValues _writeBuffer;
};

}  // namespace Services::PlayFabGameServices
