#pragma once

#include "platform/platform_services.h"

namespace Platform::Mobile {

// The cloud copy of the player record. Nothing is saved unless Load has read the copy or been told
// that there is none, so that a fresh install never overwrites progress it could not see.
class MobileUserData final : public IPlatformUserData {
 public:
  static constexpr const char* s_userDataKey = "UserData";

  Engine::Task<std::optional<Data::UserData>> Load() override;
  void Save(const Data::UserData& data, bool writeAllKeys) override;

 private:
  // Throws Engine::DataError when the copy cannot be read.
  Engine::Task<std::optional<Data::UserData>> LoadPlayFabUserData();

  bool _allowPlayFabSave = false;
};

}  // namespace Platform::Mobile
