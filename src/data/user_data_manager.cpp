/*
 * Holds the player record in memory and writes it to local storage and the cloud. UseServices must
 * come first, then LoadData, which reads both copies, chooses one, counts the new session and
 * raises OnUserDataLoaded. Later changes go through SetData, directly or by way of ChangeData,
 * which swaps the cached record, saves it if asked and passes the old and new records to the
 * broadcaster.
 */
#include "data/user_data_manager.h"

#include "data/user_resource_change_broadcaster.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "utils/reflection_util.h"

namespace Data {
namespace {

namespace Log = Engine::Log;

bool IsLocalDataPreferred(const UserData& local, const UserData& platform) {
  if (local.PurchasesMade > platform.PurchasesMade) return true;
  // Sessions come before writes because the write count starts again with each session: session 5
  // with 1 write beats session 4 with 9.
  if (local.SessionCount != platform.SessionCount)
    return local.SessionCount > platform.SessionCount;
  // On a full tie the platform's copy wins.
  return local.SessionWriteCount > platform.SessionWriteCount;
}

}  // namespace

UserDataManager& UserDataManager::Instance() { return Engine::Service<UserDataManager>(); }

void UserDataManager::UseServices(const IStorageKeySource& playerInfo, ICloudSave& cloud) {
  _playerInfo = playerInfo;
  _cloud = cloud;
}

Engine::Task<> UserDataManager::LoadData() {
  // Made on the first load only, since the key comes from the player info that UseServices hands
  // over.
  if (!_localStorage) _localStorage.emplace(_playerInfo->GetPlayerStorageKey());
  const std::optional<UserData> local = LoadLocalData();
  const std::optional<UserData> platform = co_await _cloud->Load();

  ChooseRecord(local, platform);
  Log::Info("USER DATA LOADED = \n{}", _cache.ToString());
  // Taken before RecordSessionStart, so it still has the last login and the counts as they were
  // loaded.
  _prevSessionData = _cache;
  RecordSessionStart();
  OnUserDataLoaded.Raise(_cache);
}

std::optional<UserData> UserDataManager::LoadLocalData() const {
  if (!_localStorage->HasDataFile()) return std::nullopt;
  std::optional<UserData> data;
  // `data` stays empty when the stored copy holds nothing, and the load then goes on as if there
  // were no local file.
  _localStorage->Read([&](const Engine::Value& stored) { data = UserData::FromStored(stored); });
  if (!data) Log::Warning("Could not serialize UserData, data was reset to defaults");
  return data;
}

void UserDataManager::ChooseRecord(const std::optional<UserData>& local,
                                   const std::optional<UserData>& platform) {
  if (local && platform) {
    const bool localPreferred = IsLocalDataPreferred(*local, *platform);
    Log::Info("[LOAD DATA] localPreferred: {}", localPreferred ? "True" : "False");
    _cache = localPreferred ? *local : *platform;
    // Brings both stores to the chosen record. It asks for all keys, as the cloud's copy may
    // differ in any field.
    Save(true);
  } else if (local) {
    Log::Info("[LOAD DATA] only local data available");
    _cache = *local;
  } else if (platform) {
    Log::Info("[LOAD DATA] only platform data available");
    _cache = *platform;
  } else {
    Log::Info("[LOAD DATA] New user, no data to load.");
    Save(true);
  }
}

void UserDataManager::RecordSessionStart() {
  UserData data = _cache;
  ++data.SessionCount;
  // Reset before SetData, whose save then counts as the first write of the session.
  data.SessionWriteCount = 0;
  data.LastLogin = Engine::Time::UnixSeconds();
  SetData(std::move(data), true, true);
}

void UserDataManager::SetData(UserData data, bool save, bool immediateViewUpdate) {
  Log::Info("{}", Quillbay::Utils::ReflectionUtil::GetModifiedValuesJSON(_cache, data));
  // `data` is copied into the cache, not moved, because the broadcast below still needs it.
  const UserData previous = std::exchange(_cache, data);
  if (save) Save(false);
  // Comes after the swap, so code that reads the manager in response finds the new record.
  UserResourceChangeBroadcaster::AnalyzeUserData(previous, data, immediateViewUpdate);
}

void UserDataManager::ChangeData(ViewUpdate viewUpdate,
                                 const std::function<void(UserData&)>& change) {
  // The change works on a copy, so the cached record is untouched if it throws.
  UserData data = _cache;
  change(data);
  SetData(std::move(data), true, viewUpdate == ViewUpdate::Immediate);
}

void UserDataManager::ResetData() {
  UserData data = UserData::GetDefault();
  // IsLocalDataPreferred ranks records by these counts; from 0, the reset record could lose to an
  // older cloud copy at the next load.
  data.SessionCount = _cache.SessionCount;
  data.SessionWriteCount = _cache.SessionWriteCount;
  data.TrackingId = _cache.TrackingId;
  SetData(std::move(data), true, true);
}

void UserDataManager::Save(bool writeAllKeys) {
  // Counted before writing, so both stores receive the same count.
  IncrementSessionWriteCount(_cache);
  if (_localStorage) _localStorage->SaveData(_cache);
  if (_cloud) _cloud->Save(_cache, writeAllKeys);
}

}  // namespace Data
