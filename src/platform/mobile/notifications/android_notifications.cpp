/*
 * Schedules reminders when the game loses focus and cancels them when it comes back. Each
 * scheduled reminder is recorded with its device id in _notificationInfoStore and saved to disk at
 * once, so that the next process can cancel what this one left behind. Initialize loads that
 * record, asks for permission, sets up the channel and only then listens for focus changes.
 * Without permission the schedule and cancel steps return early.
 */
#include "platform/mobile/notifications/android_notifications.h"

#include "components/localization/localization_manager.h"
#include "data/user_data_manager.h"

namespace Platform::Android {

struct AndroidNotifications::Reminder {
  const char* Name;
  // The end of its title's and its body's text keys.
  const char* TextName;
  // Counted from the moment of scheduling, which is when focus is lost.
  std::chrono::hours After;
};

namespace {

using namespace Services::Notifications;
using Components::ApplicationStateBroadcaster;
using Reminder = AndroidNotifications::Reminder;

// Setup and scheduling must use the same id, since the manager refuses a channel it does not know.
constexpr const char* s_channelId = "game-messages";
constexpr const char* s_notificationChannelName = "Game Messages";
// All three are scheduled together: leaving on Monday at 10:00 sets them for Tuesday, Wednesday
// and Thursday at 10:00.
constexpr Reminder s_loginReminders[] = {
    {"login24h", "Login24h", 24h}, {"login48h", "Login48h", 48h}, {"login72h", "Login72h", 72h}};
constexpr Reminder s_welcome{"welcome", "Welcome", 1h};

// The title of the first reminder has the key "Notification Title: Login24h".
std::string TextOf(const Reminder& reminder, std::string_view piece) {
  return Services::Localizations::LocalizationManager::GetLocalizedString(
      fmt::format("Notification {}: {}", piece, reminder.TextName));
}

}  // namespace

Task<> AndroidNotifications::Initialize() {
  // The manager is set before the wait for permission, so a second call returns here even while
  // the first is waiting, and the handler is added once.
  if (_notificationManager) co_return;
  // Must come before the cancelling at the end, which finds the device ids of an earlier process
  // in this record.
  if (_storage.HasDataFile()) {
    if (const auto stored = _storage.LoadData<AndroidNotificationInfoStore>())
      _notificationInfoStore = *stored;
  }
  _notificationManager = AndroidNotificationManager::Instance();
  co_await _notificationManager->Initialize();
  _notificationManager->SetupNotificationChannel({.Id = s_channelId,
                                                  .Name = s_notificationChannelName,
                                                  .Description = "none",
                                                  .Group = "Main",
                                                  .Importance = Sdk::NotificationImportance::High});
  ApplicationStateBroadcaster::Instance().OnApplicationStateChange.Add(
      this, &AndroidNotifications::OnApplicationStateChange);
  // A fresh start is a return to the game too, and the handler has seen no focus change for it
  // yet.
  CancelLoginNotifications();
}

bool AndroidNotifications::IsInitialized() const {
  return _notificationManager && _notificationManager->Initialized();
}

void AndroidNotifications::OnApplicationStateChange(
    ApplicationStateBroadcaster::ApplicationState appState) {
  using enum ApplicationStateBroadcaster::ApplicationState;
  // The welcome message belongs to the first session alone, while the login reminders run in all
  // of them.
  const bool firstSession = Data::UserDataManager::Instance().GetData().SessionCount == 1;
  if (appState == ON_FOCUSSED) {
    CancelLoginNotifications();
    if (firstSession) CancelWelcomeMessage();
  } else if (appState == ON_BLURRED) {
    ScheduleLoginNotifications();
    if (firstSession) ScheduleWelcomeMessage();
  }
}

void AndroidNotifications::ScheduleLoginNotifications() {
  for (const Reminder& reminder : s_loginReminders) ScheduleNotification(reminder);
}

void AndroidNotifications::ScheduleWelcomeMessage() { ScheduleNotification(s_welcome); }

void AndroidNotifications::CancelLoginNotifications() {
  for (const Reminder& reminder : s_loginReminders) CancelNotification(reminder.Name);
}

void AndroidNotifications::CancelWelcomeMessage() { CancelNotification(s_welcome.Name); }

void AndroidNotifications::ScheduleNotification(const Reminder& reminder) {
  if (!IsInitialized()) return;
  // Keeps one entry a name. Otherwise losing focus twice would leave two alarms, and a later
  // cancel would find just the first.
  if (_notificationInfoStore.HasNotificationInfo(reminder.Name)) CancelNotification(reminder.Name);
  const auto info = _notificationManager->ScheduleNotification(
      reminder.Name, s_channelId,
      {.Title = TextOf(reminder, "Title"),
       .Text = TextOf(reminder, "Body"),
       .FireTime = std::chrono::floor<std::chrono::seconds>(Time::Date()) + reminder.After});
  // The manager turned the request down, so there is no id to record.
  if (!info) return;
  _notificationInfoStore.Add(*info);
  // Saved right away, because Android may end the process while it is in the background.
  _storage.SaveData(_notificationInfoStore);
}

void AndroidNotifications::CancelNotification(const std::string& name) {
  if (!IsInitialized()) return;
  const auto info = _notificationInfoStore.GetNotificationInfo(name);
  if (!info) {
    Log::Info("Could not cancel notification with name: \"{}\", notification was not found.", name);
    return;
  }
  // Uses the stored id, then forgets the entry, so that a second cancel finds nothing to do.
  _notificationManager->CancelNotification(info->Id);
  _notificationInfoStore.Clear(*info);
  _storage.SaveData(_notificationInfoStore);
  Log::Info("Notification with name: \"{}\" was canceled.", name);
}

}  // namespace Platform::Android
