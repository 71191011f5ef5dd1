#pragma once

#include <functional>
#include <optional>

#include "data/user_data.h"
#include "data/user_data_services.h"
#include "engine/core/event.h"
#include "utils/storage/local_storage.h"

namespace Data {

// When the counters show a change. They wait for a reward that is still to fly in.
enum class ViewUpdate { Immediate, Deferred };

// The one owner of the player record.
class UserDataManager : public Engine::Object {
 public:
  Engine::Event<const UserData&> OnUserDataLoaded;

  [[nodiscard]] static UserDataManager& Instance();

  // LoadData needs both. Until then the record is a new player's and lives in memory only.
  void UseServices(const IStorageKeySource& playerInfo, ICloudSave& cloud);

  // Takes the better of the local and the cloud copy, and counts the session.
  Engine::Task<> LoadData();

  // The reference follows every SetData; copy it to keep or change it.
  [[nodiscard]] const UserData& GetData() const { return _cache; }
  // As loaded, before this session was counted.
  [[nodiscard]] const UserData& GetPreviousSessionData() const { return _prevSessionData; }
  // Without `immediateViewUpdate` the counters wait.
  void SetData(UserData data, bool save, bool immediateViewUpdate);
  // Lets `change` work on a copy of the record, and stores that in one save.
  void ChangeData(ViewUpdate viewUpdate, const std::function<void(UserData&)>& change);
  // Back to a new player's record, but for the session counters and the tracking id.
  void ResetData();

  static void IncrementSessionWriteCount(UserData& data) { ++data.SessionWriteCount; }

 private:
  [[nodiscard]] std::optional<UserData> LoadLocalData() const;
  void ChooseRecord(const std::optional<UserData>& local, const std::optional<UserData>& platform);
  void RecordSessionStart();
  void Save(bool writeAllKeys);

  Engine::Ref<const IStorageKeySource> _playerInfo;
  Engine::Ref<ICloudSave> _cloud;
  std::optional<Quillbay::Utils::Storage::LocalStorage> _localStorage;
  UserData _cache = UserData::GetDefault();
  UserData _prevSessionData;
};

}  // namespace Data
