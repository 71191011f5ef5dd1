/*
 * Keeps the last account record fetched from the backend in one shared service slot and answers
 * the getters from it. UpdateAccountInfo fills the slot; the other two updates send a value to the
 * backend and log the outcome without touching it.
 */
#include "platform/mobile/backend/play_fab_account_info.h"

#include "engine/prelude.h"
#include "platform/mobile/backend/backend_call.h"

namespace Services::PlayFabGameServices::PlayFabAccountInfo {
namespace {

// Given by reference so that UpdateAccountInfo can assign through it. Empty until the first
// successful fetch.
std::optional<Sdk::UserAccountInfo>& AccountInfo() {
  return Engine::Service<std::optional<Sdk::UserAccountInfo>>();
}

Sdk::PlayerProfile Profile() {
  // With no record a default profile stands in, so the getters needn't test the slot.
  return AccountInfo() ? AccountInfo()->TitleInfo : Sdk::PlayerProfile();
}

void LogProfileUpdate(const Sdk::BackendResult<>& result, std::string_view field,
                      std::string_view value) {
  if (result) {
    Log::Info("PlayFab profile {} is now: {}", field, value);
  } else {
    LogError(result.Error);
  }
}

}  // namespace

std::optional<std::string> PlayFabId() {
  if (!AccountInfo()) return std::nullopt;
  return AccountInfo()->PlayFabId;
}

std::optional<std::string> DisplayName() { return Profile().DisplayName; }
std::optional<std::string> AvatarURL() { return Profile().AvatarUrl; }

Task<std::optional<Sdk::UserAccountInfo>> UpdateAccountInfo() {
  if (!Backend().IsLoggedIn()) co_return AccountInfo();
  if (const auto result = co_await Backend().GetAccountInfo()) {
    // Replaced on success only, so a failed fetch leaves the getters' answers as they were.
    AccountInfo() = result.Data;
    Log::Info("PlayFab UserAccountInfo fetched for PlayFabId: {}", result.Data->PlayFabId);
  } else {
    LogError(result.Error);
  }
  co_return AccountInfo();
}

Task<> UpdateDisplayName(std::string displayName) {
  if (!Backend().IsLoggedIn()) co_return;
  // The name logged is the one sent, not one read back.
  LogProfileUpdate(co_await Backend().UpdateUserTitleDisplayName(displayName), "display name",
                   displayName);
}

Task<> UpdateAvatarUrl(std::string imageUrl) {
  if (!Backend().IsLoggedIn()) co_return;
  LogProfileUpdate(co_await Backend().UpdateAvatarUrl(imageUrl), "AvatarURL", imageUrl);
}

}  // namespace Services::PlayFabGameServices::PlayFabAccountInfo
