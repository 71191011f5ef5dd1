#pragma once

namespace Services::Analytics {

class AnalyticsEvent;
struct AnalyticsSchema;

namespace AnalyticsEventValidator {

// Whether a prepared event keeps to the plan. If not, the first broken rule is logged.
[[nodiscard]] bool Validate(const AnalyticsEvent& event, const AnalyticsSchema& schema);

}  // namespace AnalyticsEventValidator
}  // namespace Services::Analytics
