#pragma once

#include <optional>
#include <string>

#include "data/user_data.h"
#include "engine/core/task.h"

// What UserDataManager needs of the platform.
namespace Data {

class IStorageKeySource : public Engine::Object {
 public:
  // Names the local save file.
  [[nodiscard]] virtual std::string GetPlayerStorageKey() const = 0;
};

class ICloudSave : public Engine::Object {
 public:
  // Nothing when there is no copy, or it cannot be had.
  virtual Engine::Task<std::optional<UserData>> Load() = 0;
  // Returns at once.
  virtual void Save(const UserData& data, bool writeAllKeys) = 0;
};

}  // namespace Data
