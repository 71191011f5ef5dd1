/*
 * Wraps the device's notification client behind a permission check and a record of the channels
 * set up in this process. Initialize has to be granted permission first, then a channel must be
 * set up, and only then can a notification be scheduled on it. Scheduling returns the details
 * needed to cancel later, and the caller must keep them, since nothing here does.
 */
#include "platform/mobile/notifications/android_notification_manager.h"

#include <fmt/chrono.h>

#include "engine/app.h"
#include "engine/prelude.h"
#include "sdk/clients.h"

namespace Services::Notifications {
namespace {

constexpr std::string_view s_notInitializeWarning =
    "AndroidNotificationManager could not execute {funcName}because it has not been successfully "
    "initialized.";

Sdk::INotificationsClient& Client() { return *Sdk::Clients::Instance().Notifications; }

// Shifts the time by the device's offset and then formats it as if it were UTC, so 12:00:00 UTC at
// an offset of two hours reads 14:00:00. Using local time functions on top would apply the offset
// twice.
std::string LocalTimeText(std::chrono::sys_seconds time) {
  const auto local = time + Engine::App::Device().UtcOffset;
  return fmt::format("{:%F %T}", fmt::gmtime(std::chrono::system_clock::to_time_t(local)));
}

}  // namespace

AndroidNotificationManager& AndroidNotificationManager::Instance() {
  return Engine::Service<AndroidNotificationManager>();
}

// The client reports the answer through the signal, and the task sleeps until then.
Task<bool> AndroidNotificationManager::RequestNotificationPermission() {
  Engine::Signal<bool> allowed;
  Client().RequestPermission(allowed);
  co_return co_await allowed.Wait();
}

// A refusal leaves _initialized false, so channel setup and scheduling then do nothing but log a
// warning.
Task<> AndroidNotificationManager::Initialize() {
  if (co_await RequestNotificationPermission()) {
    _initialized = true;
  } else {
    Log::Warning("AndroidNotifications could not get permission for notifications.");
  }
}

void AndroidNotificationManager::SetupNotificationChannel(
    const AndroidNotificationChannelInfo& channelInfo) {
  if (!CheckInitialized("SetupNotificationChannel()")) return;
  // The insert both tests for the id and records it, so a repeated setup stops here and the first
  // settings stand.
  if (!_notificationChannels.insert(channelInfo.Id).second) {
    Log::Warning(
        "AndroidNotificationManager did not create channel \"{}\" because it already exists.",
        channelInfo.Id);
    return;
  }
  // The group goes first because Android expects it to exist when a channel names it. A group
  // "Main" is shown as "Main notifications".
  SetupNotificationChannelGroup(channelInfo.Group, channelInfo.Group + " notifications");
  Client().RegisterChannel(channelInfo);
}

void AndroidNotificationManager::SetupNotificationChannelGroup(const std::string& id,
                                                               const std::string& name) {
  // Android deletes a group's channels along with the group, so running the delete below for a
  // second channel would remove the first.
  if (!_notificationGroups.insert(id).second) return;
  // An earlier process may have registered it differently.
  Client().DeleteChannelGroup(id);
  Client().RegisterChannelGroup(id, name);
}

std::optional<AndroidNotificationInfo> AndroidNotificationManager::ScheduleNotification(
    const std::string& name, const std::string& channelId, const Sdk::Notification& notification) {
  if (!CheckInitialized("ScheduleNotification()")) return std::nullopt;
  if (!_notificationChannels.contains(channelId)) {
    Log::Warning(
        "AndroidNotificationManager notifcation was not scheduled because channel \"{}\" has not "
        "been setup.",
        channelId);
    return std::nullopt;
  }
  // The id is the device's handle for this notification, and cancelling needs it.
  const int id = Client().Send(notification, channelId);
  Log::Info("AndroidNotification notification scheduled for {}",
            LocalTimeText(notification.FireTime));
  return AndroidNotificationInfo{name, id, channelId, notification.FireTime.time_since_epoch()};
}

// Needs no permission and no channel, so an id stored by an earlier process works as well.
void AndroidNotificationManager::CancelNotification(int id) { Client().Cancel(id); }

void AndroidNotificationManager::CancelAllNotifications() { Client().CancelAll(); }

bool AndroidNotificationManager::CheckInitialized(std::string_view funcName) const {
  if (!_initialized)
    Log::Warning("{}",
                 fmt::format(fmt::runtime(s_notInitializeWarning), fmt::arg("funcName", funcName)));
  return _initialized;
}

}  // namespace Services::Notifications
