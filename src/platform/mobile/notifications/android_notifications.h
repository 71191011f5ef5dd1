/*
 * Ties focus changes to device notifications, with a record on disk that outlives the process.
 * Initialize must run first; the private methods do nothing until it has been granted permission.
 */
#pragma once

#include "components/application/application_state_broadcaster.h"
#include "platform/mobile/notifications/android_notification_manager.h"
#include "platform/platform_services.h"
#include "utils/storage/local_storage.h"

namespace Platform::Android {

// Schedules reminders to come back when the game loses focus, and cancels them on the return.
class AndroidNotifications final : public IPlatformNotifications {
 public:
  // Defined in the source file; a reference is all that is needed here.
  struct Reminder;

  Engine::Task<> Initialize() override;
  // Permission was granted.
  [[nodiscard]] bool IsInitialized() const;

 private:
  void OnApplicationStateChange(Components::ApplicationStateBroadcaster::ApplicationState appState);
  void ScheduleLoginNotifications();
  void ScheduleWelcomeMessage();
  void CancelLoginNotifications();
  void CancelWelcomeMessage();
  void ScheduleNotification(const Reminder& reminder);
  void CancelNotification(const std::string& name);

  // Empty until Initialize runs, which uses that to tell a repeated call.
  Engine::Ref<Services::Notifications::AndroidNotificationManager> _notificationManager;
  Quillbay::Utils::Storage::LocalStorage _storage{"game-notification-ids"};
  // The working copy of what _storage holds, written back after each change.
  Services::Notifications::AndroidNotificationInfoStore _notificationInfoStore;
};

}  // namespace Platform::Android
