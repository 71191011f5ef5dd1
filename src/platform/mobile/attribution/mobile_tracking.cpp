#include "platform/mobile/attribution/mobile_tracking.h"

#include <algorithm>

#include "data/user_data_manager.h"
#include "platform/mobile/attribution/adjust_wrapper.h"

namespace Platform::Mobile::MobileTracking {
namespace {

// A stored time may be any number, and days are going to be added to it.
std::chrono::sys_seconds ToTime(std::int64_t unixSeconds) {
  constexpr std::int64_t farFuture = std::int64_t{1} << 40;
  return std::chrono::sys_seconds(
      std::chrono::seconds(std::clamp<std::int64_t>(unixSeconds, 0, farFuture)));
}

}  // namespace

void CheckRetentionEvents() {
  const auto wrapper = Services::AdjustTracking::AdjustWrapper::Instance();
  if (!wrapper) return;
  const Data::UserData& current = Data::UserDataManager::Instance().GetData();
  const Data::UserData& previous = Data::UserDataManager::Instance().GetPreviousSessionData();
  // The last session's own check has covered the second in which it began.
  const auto covered = previous.SessionCount > 0 ? 1s : 0s;
  wrapper->CheckRetentionEvents({.First = ToTime(current.FirstLogin),
                                 .Previous = ToTime(previous.LastLogin) + covered,
                                 .Current = ToTime(current.LastLogin)});
}

}  // namespace Platform::Mobile::MobileTracking
