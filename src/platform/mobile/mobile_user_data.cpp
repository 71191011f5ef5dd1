/*
 * Loads the player record from one PlayFab key and queues saves to the same key.
 * LoadPlayFabUserData separates a missing copy, which is an empty result, from an unreadable one,
 * which is a DataError. Load turns that difference into _allowPlayFabSave, which Save checks, so
 * Load has to succeed before saves go out.
 */
#include "platform/mobile/mobile_user_data.h"

#include "engine/prelude.h"
#include "platform/mobile/backend/play_fab_account_info.h"
#include "platform/mobile/backend/play_fab_login.h"
#include "platform/mobile/backend/play_fab_player_data.h"

namespace Platform::Mobile {

using namespace Services::PlayFabGameServices;
using Data::UserData;
using Engine::DataError;

Task<std::optional<UserData>> MobileUserData::Load() {
  // The caller gets the same empty result as for a missing copy, but saving stays off.
  if (!PlayFabLogin::IsLoggedIn()) co_return std::nullopt;
  try {
    const auto record = co_await LoadPlayFabUserData();
    // Reached for a missing copy too, since there is then nothing to overwrite.
    _allowPlayFabSave = true;
    co_return record;
  } catch (const DataError& error) {
    Log::Warning("The cloud copy cannot be read, so it is left alone until the next start: {}",
                 error.what());
    co_return std::nullopt;
  }
}

Task<std::optional<UserData>> MobileUserData::LoadPlayFabUserData() {
  const auto playFabId = PlayFabAccountInfo::PlayFabId();
  if (!playFabId) throw DataError("the account's id is unknown");
  const auto answer =
      co_await PlayFabPlayerData::Instance().LoadDataJSON(*playFabId, s_userDataKey);
  if (!answer) throw DataError(answer.Error.Report);

  const std::optional<std::string>& text = *answer.Data;
  if (!text) co_return std::nullopt;
  const auto record = UserData::FromStored(Engine::ParseJson(*text));
  // An empty result here would pass for a missing copy and let Save replace the text.
  if (!record) throw DataError("it holds no record");
  co_return record;
}

void MobileUserData::Save(const UserData& data, bool) {
  if (_allowPlayFabSave && PlayFabLogin::IsLoggedIn())
    PlayFabPlayerData::Instance().AddToWriteBuffer(s_userDataKey, data, true);
}

}  // namespace Platform::Mobile
