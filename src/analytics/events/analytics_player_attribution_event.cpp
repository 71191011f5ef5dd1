/*
 * Reports a player's attribution: the constructor takes the data over, and Prepare writes its
 * three fields as properties once the base class has prepared.
 */
#include "analytics/events/analytics_player_attribution_event.h"

namespace Services::Analytics {

AnalyticsPlayerAttributionEvent::AnalyticsPlayerAttributionEvent(
    AnalayticsAttributionData attributionData)
    : AnalyticsEvent("Player Attribution"), _data(std::move(attributionData)) {}

Engine::Task<> AnalyticsPlayerAttributionEvent::Prepare() {
  co_await AnalyticsEvent::Prepare();
  Set("Attribution Payload", _data.Payload);
  Set("Attribution Network", _data.Network);
  Set("Attribution Campaign", _data.Campaign);
}

}  // namespace Services::Analytics
