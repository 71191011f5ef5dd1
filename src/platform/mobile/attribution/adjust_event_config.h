#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Services::AdjustTracking {

enum class AdjustPlatform { ANDROID, IOS };
VX_ENUM(AdjustPlatform, ANDROID, IOS)

struct AdjustEventConfig {
  std::vector<AdjustPlatform> ApplicablePlatforms;
  // For the log only.
  std::string EventName;
  std::string EventToken;

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, ApplicablePlatforms, EventName, EventToken);
  }
};

using AdjustPurchaseEventConfig = AdjustEventConfig;

struct AdjustRetentionEventConfig : AdjustEventConfig {
  // From the first login.
  int DaysOffset = 0;
  // Of the events without this, only the latest one that is due fires.
  bool AlwaysCheck = false;

  void Describe(Engine::Fields& fields) {
    AdjustEventConfig::Describe(fields);
    VX_FIELDS(fields, DaysOffset, AlwaysCheck);
  }
};

struct LoginTimes {
  std::chrono::sys_seconds First;
  std::chrono::sys_seconds Previous;
  std::chrono::sys_seconds Current;
};

namespace AdjustUtils {

[[nodiscard]] bool IsApplicablePlatform(const std::vector<AdjustPlatform>& platforms);

// The events to fire, in order, of those whose day lies between the previous login and this one.
[[nodiscard]] std::vector<AdjustRetentionEventConfig> DueRetentionEvents(
    const std::vector<AdjustRetentionEventConfig>& configs, const LoginTimes& logins);

}  // namespace AdjustUtils
}  // namespace Services::AdjustTracking
