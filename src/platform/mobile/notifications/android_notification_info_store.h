#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Services::Notifications {

struct AndroidNotificationInfo {
  // The game's name for it, and the device's id.
  std::string Name;
  int Id = 0;
  std::string ChannelId;
  // Since 1970.
  std::chrono::seconds FireTime{0};

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Name, Id, ChannelId, FireTime); }
  bool operator==(const AndroidNotificationInfo&) const = default;
};

// What has been scheduled, so that a later process can cancel it. Names match in any case.
struct AndroidNotificationInfoStore {
  std::vector<AndroidNotificationInfo> Notifications;

  void Add(const AndroidNotificationInfo& info) { Notifications.push_back(info); }
  void Clear(const AndroidNotificationInfo& info);
  void ClearByName(std::string_view name);
  void ClearExpired() { Notifications = GetFutureNotifications(); }
  void ClearAll() { Notifications.clear(); }

  [[nodiscard]] std::optional<AndroidNotificationInfo> GetNotificationInfo(
      std::string_view name) const;
  [[nodiscard]] bool HasNotificationInfo(std::string_view name) const;
  [[nodiscard]] std::vector<AndroidNotificationInfo> GetFutureNotifications() const;
  [[nodiscard]] std::vector<AndroidNotificationInfo> GetExpiredNotifications() const;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, Notifications); }
};

}  // namespace Services::Notifications
