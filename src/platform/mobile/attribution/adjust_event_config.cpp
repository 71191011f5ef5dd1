/*
 * Picks the retention events that a login should fire, by adding DaysOffset to the first login and
 * testing that moment against the span between two logins, both ends included.
 */
#include "platform/mobile/attribution/adjust_event_config.h"

#include <algorithm>

namespace Services::AdjustTracking::AdjustUtils {

bool IsApplicablePlatform(const std::vector<AdjustPlatform>& platforms) {
  return std::ranges::find(platforms, AdjustPlatform::ANDROID) != platforms.end();
}

std::vector<AdjustRetentionEventConfig> DueRetentionEvents(
    const std::vector<AdjustRetentionEventConfig>& configs, const LoginTimes& logins) {
  std::vector<AdjustRetentionEventConfig> due;
  const AdjustRetentionEventConfig* latest = nullptr;
  for (const auto& config : configs) {
    if (!IsApplicablePlatform(config.ApplicablePlatforms)) continue;
    const auto day = logins.First + std::chrono::days(config.DaysOffset);
    if (day < logins.Previous || day > logins.Current) continue;
    if (config.AlwaysCheck) {
      due.push_back(config);
    } else if (!latest || config.DaysOffset > latest->DaysOffset) {
      latest = &config;
    }
  }
  // With offsets 1, 3 and 7 due and none marked AlwaysCheck, only 7 is added. It goes after the
  // AlwaysCheck ones, wherever it stood in configs.
  if (latest) due.push_back(*latest);
  return due;
}

}  // namespace Services::AdjustTracking::AdjustUtils
