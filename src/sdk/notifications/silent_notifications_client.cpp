/*
 * Keeps scheduled notifications as a list in a state file. Send and Cancel each load the whole
 * list, change it and save it back, so no copy in memory can go stale.
 */
#include "sdk/notifications/silent_notifications_client.h"

#include <algorithm>

namespace Sdk {

int SilentNotificationsClient::Send(const Notification& notification,
                                    const std::string& channelId) {
  auto entries = _scheduled.Load();
  // Takes the lowest free id: with 1 and 3 in use it gives 2. A cancelled id can therefore be
  // given out again.
  int id = 1;
  while (std::ranges::find(entries, id, &Entry::Id) != entries.end()) ++id;
  entries.push_back(
      {id, notification.Title, notification.Text, notification.FireTime.time_since_epoch()});
  _scheduled.Save(entries);
  Engine::Log::Info("Notifications client: scheduled {} on {}: {} {}", id, channelId,
                    notification.Title, notification.Text);
  return id;
}

void SilentNotificationsClient::Cancel(int id) {
  auto entries = _scheduled.Load();
  // An unknown id leaves the file untouched and logs nothing.
  if (std::erase_if(entries, [id](const Entry& entry) { return entry.Id == id; }) == 0) return;
  _scheduled.Save(entries);
  Engine::Log::Info("Notifications client: cancelled {}", id);
}

}  // namespace Sdk
