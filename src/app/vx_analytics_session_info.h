/*
 * Declares the session's facts for analytics. Those that are fixed, such as the slug, the
 * environment and the platform's name, are answered in place; the rest are looked up at each call.
 */
#pragma once

#include "analytics/analytics_info.h"

namespace Vexmoor {

class VXAnalyticsSessionInfo : public Services::Analytics::IAnalyticsSessionInfo {
 public:
  std::string GetGameSlug() const override { return "vexmoor"; }
  Services::Analytics::Environment GetEnvironment() const override {
    return Services::Analytics::Environment::prod;
  }
  std::string GetPlatformName() const override { return "google play store"; }
  int GetTimeSinceStartup() const override;
  std::string GetGameArea() const override;
  std::string GetProfileId() const override;
  Services::Analytics::BackEndName GetBackEndName() const override {
    return Services::Analytics::BackEndName::playfab;
  }
  std::optional<std::string> GetBackendUserId() const override;
  std::optional<std::string> GetPlatformUserId() const override;
  // True only for a count of exactly 1: both 0 and 2 give false. The answer thus hangs on when the
  // user data's SessionCount is raised.
  bool IsNewPlayer() const override { return GetSessionCount() == 1; }
  int GetSessionCount() const override;
  Engine::Task<std::string> GetEntryPointName() const override;
  std::string GetEntryPointData() const override;
  Engine::Value::List GetMetaProperties() const override;
};

}  // namespace Vexmoor
