#pragma once

#include <set>

#include "engine/core/task.h"
#include "platform/mobile/notifications/android_notification_info_store.h"
#include "sdk/notifications/notifications_client.h"

namespace Services::Notifications {

using AndroidNotificationChannelInfo = Sdk::NotificationChannel;

class AndroidNotificationManager : public Engine::Object {
 public:
  [[nodiscard]] static AndroidNotificationManager& Instance();

  // Asks for permission, for as long as the player takes to answer.
  Engine::Task<> Initialize();
  // Permission was granted.
  [[nodiscard]] bool Initialized() const { return _initialized; }

  void SetupNotificationChannel(const AndroidNotificationChannelInfo& channelInfo);
  // None without permission, or on a channel that has not been set up.
  std::optional<AndroidNotificationInfo> ScheduleNotification(
      const std::string& name, const std::string& channelId, const Sdk::Notification& notification);
  void CancelNotification(int id);
  void CancelAllNotifications();

 private:
  Engine::Task<bool> RequestNotificationPermission();
  [[nodiscard]] bool CheckInitialized(std::string_view funcName) const;
  void SetupNotificationChannelGroup(const std::string& id, const std::string& name);

  bool _initialized = false;
  std::set<std::string> _notificationGroups;
  std::set<std::string> _notificationChannels;
};

}  // namespace Services::Notifications
