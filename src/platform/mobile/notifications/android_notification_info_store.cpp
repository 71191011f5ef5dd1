/*
 * Searches and trims the list of scheduled notifications in memory; saving it is left to the
 * owner. Lookups scan from the front and return copies, so a caller's result stays valid when the
 * list changes.
 */
#include "platform/mobile/notifications/android_notification_info_store.h"

#include <algorithm>

#include "utils/string_util.h"

namespace Services::Notifications {

using Quillbay::Utils::StringUtil::ToLower;

// Compares all the fields, so an entry with the same name but another id stays. An entry that is
// not in the list changes nothing.
void AndroidNotificationInfoStore::Clear(const AndroidNotificationInfo& info) {
  const auto found = std::ranges::find(Notifications, info);
  if (found != Notifications.end()) Notifications.erase(found);
}

// Removes the first match alone; a second entry of that name would stay.
void AndroidNotificationInfoStore::ClearByName(std::string_view name) {
  if (const auto info = GetNotificationInfo(name)) Clear(*info);
}

std::optional<AndroidNotificationInfo> AndroidNotificationInfoStore::GetNotificationInfo(
    std::string_view name) const {
  for (const auto& info : Notifications) {
    if (ToLower(info.Name) == ToLower(name)) return info;
  }
  return std::nullopt;
}

bool AndroidNotificationInfoStore::HasNotificationInfo(std::string_view name) const {
  return GetNotificationInfo(name).has_value();
}

// An entry due right now no longer counts as ahead: at second 1000, one for 1000 is dropped and
// one for 1001 is kept. ClearExpired keeps exactly this list.
std::vector<AndroidNotificationInfo> AndroidNotificationInfoStore::GetFutureNotifications() const {
  auto future = Notifications;
  std::erase_if(future,
                [](auto& info) { return info.FireTime.count() <= Engine::Time::UnixSeconds(); });
  return future;
}

std::vector<AndroidNotificationInfo> AndroidNotificationInfoStore::GetExpiredNotifications() const {
  auto expired = Notifications;
  std::erase_if(expired,
                [](auto& info) { return info.FireTime.count() >= Engine::Time::UnixSeconds(); });
  return expired;
}

}  // namespace Services::Notifications
