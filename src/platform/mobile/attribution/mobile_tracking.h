#pragma once

namespace Platform::Mobile::MobileTracking {

// Reports the retention days that have passed since the last session. It returns at once.
void CheckRetentionEvents();

}  // namespace Platform::Mobile::MobileTracking
