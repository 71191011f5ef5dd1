/*
 * Writes attribution calls to the log and reports values from the Adjust settings as if a service
 * had found them. Start makes its callbacks before it returns: the deep link, then the
 * attribution, then the notice that nothing more will come.
 */
#include "sdk/attribution/logging_attribution_client.h"

#include "engine/app.h"
#include "engine/core/log.h"

namespace Sdk {
namespace {

std::optional<std::string> Setting(std::string_view name) {
  std::string text = Engine::App::Settings()["Adjust"][name].TextOr("");
  // A blank setting counts as absent, so it causes no callback.
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

void LoggingAttributionClient::Start(AttributionConfig config) {
  Engine::Log::Info("Attribution client: started in {}",
                    config.Production ? "production" : "the sandbox");
  if (const auto link = Setting("DeferredDeepLink")) config.OnDeferredDeepLink(*link);
  const AttributionData data{.Network = Setting("Network"), .Campaign = Setting("Campaign")};
  // Either one is enough. With only Network set, Campaign goes out empty.
  if (data.Network || data.Campaign) config.OnAttribution(data);
  // Called whatever the settings hold, and last, since it promises that no report follows.
  config.OnNothingMore();
}

void LoggingAttributionClient::TrackEvent(const AttributionEvent& event) {
  std::string details;
  // Absent parts add nothing to the line, so a bare event logs just its token.
  if (event.Revenue)
    details += fmt::format(", revenue {:g} {}", event.Revenue->Amount, event.Revenue->CurrencyCode);
  if (event.TransactionId) details += ", transaction " + *event.TransactionId;
  Engine::Log::Info("Attribution client: event {}{}", event.EventToken, details);
}

void LoggingAttributionClient::TrackAdRevenue(const AdRevenue& adRevenue) {
  Engine::Log::Info("Attribution client: ad revenue {:g} {} from {} through {}",
                    adRevenue.Revenue.Amount, adRevenue.Revenue.CurrencyCode, adRevenue.Network,
                    adRevenue.Source);
}

}  // namespace Sdk
