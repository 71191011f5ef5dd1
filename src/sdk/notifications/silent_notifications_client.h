#pragma once

#include <vector>

#include "sdk/notifications/notifications_client.h"
#include "sdk/state_file.h"

namespace Sdk {

// Grants permission, logs and remembers what is scheduled, and shows nothing.
class SilentNotificationsClient : public INotificationsClient {
 public:
  struct Entry {
    int Id = 0;
    std::string Title;
    std::string Text;
    // Since 1970.
    std::chrono::seconds FireTime{0};

    void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Id, Title, Text, FireTime); }
  };

  [[nodiscard]] std::vector<Entry> Scheduled() const { return _scheduled.Load(); }

  void RequestPermission(std::function<void(bool)> onAnswer) override { onAnswer(true); }

  // Channels only decide how a notification is shown.
  void DeleteChannelGroup(const std::string&) override {}
  void RegisterChannelGroup(const std::string&, const std::string&) override {}
  void RegisterChannel(const NotificationChannel&) override {}

  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAll() override { _scheduled.Save({}); }

 private:
  StateFile<std::vector<Entry>> _scheduled{"scheduled-notifications.json"};
};

}  // namespace Sdk
