#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Sdk {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string Group;
  NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
  std::string Title;
  std::string Text;
  std::chrono::sys_seconds FireTime;
};

// The device's local notifications. What is scheduled outlives the process.
class INotificationsClient {
 public:
  virtual ~INotificationsClient() = default;

  // Asks the user if need be. It may answer before it returns.
  virtual void RequestPermission(std::function<void(bool allowed)> onAnswer) = 0;

  virtual void DeleteChannelGroup(const std::string& id) = 0;
  virtual void RegisterChannelGroup(const std::string& id, const std::string& name) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  // Gives the id to cancel it by.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Sdk
