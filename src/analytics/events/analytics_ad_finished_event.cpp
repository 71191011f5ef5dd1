/*
 * Turns the JSON record of an ad result into typed data, and that data into the properties of an
 * event. FromJSON logs the data errors it meets instead of passing them on to its caller. The
 * event takes the data over, and Prepare writes it out once the base class has prepared.
 */
#include "analytics/events/analytics_ad_finished_event.h"

#include "analytics/schema/analytics_json_extensions.h"
#include "engine/core/log.h"

namespace Services::Analytics {
namespace {

using namespace AnalyticsJSONExtensions;

// Ignores case, so "rewarded" finds Rewarded. No match throws, which FromJSON turns into a logged
// warning.
template <class Enum>
Enum ReadMember(const Engine::Value& record, std::string_view key) {
  const std::string name = ToText(record[key]);
  for (const Enum member : DescribeEnum(Enum{}).Members) {
    if (EqualsIgnoringCase(Engine::EnumName(member), name)) return member;
  }
  throw Engine::DataError(fmt::format("unknown {} '{}'", key, name));
}

}  // namespace

AnalayticsAdData AnalayticsAdData::FromJSON(std::string_view objectJSON) {
  AnalayticsAdData data{.AdResponse = AdResponse::Error};
  // A bare false gives Error without a warning.
  if (objectJSON == "false") return data;
  try {
    const Engine::Value record = Engine::ParseJson(objectJSON);
    data.AdId = ToText(record["id"]);
    data.AdPlacementId = ToText(record["placementId"]);
    data.AdSlotName = ToText(record["slotName"]);
    data.ErrorMessage = ToText(record["errorMessage"]);
    data.CountRetries = ToInteger(record["countRetries"]);
    // The collector expects whole seconds.
    data.AdShowDelay = static_cast<float>(ToInteger(record["adShowDelayMs"]) / 1000);
    data.AdType = ReadMember<Analytics::AdType>(record, "type");
    data.AdNetwork = ReadMember<Analytics::AdNetwork>(record, "network");
    // Reached only when type and network were understood: a FINISHED record with an unknown
    // network stays an Error, yet keeps its id and the other fields read before the throw.
    data.AdResponse = ConvertStateToResponse(ToText(record["state"]));
  } catch (const Engine::DataError& error) {
    Engine::Log::Warning("Could not read an ad result: {}", error.what());
  }
  return data;
}

AdResponse AnalayticsAdData::ConvertStateToResponse(std::string_view state) {
  // The comparison is exact: "finished" in lower case gives Error, like any other unlisted state.
  if (state == "FINISHED" || state == "CLICKED") return AdResponse::Success;
  return state == "CLOSED" ? AdResponse::Skipped : AdResponse::Error;
}

AnalyticsAdFinishedEvent::AnalyticsAdFinishedEvent(AnalayticsAdData adData)
    : AnalyticsEvent("Ad Finished"), _data(std::move(adData)) {}

Engine::Task<> AnalyticsAdFinishedEvent::Prepare() {
  co_await AnalyticsEvent::Prepare();
  Set("Ad Type", _data.AdType);
  Set("Ad Network", _data.AdNetwork);
  Set("Ad Id", _data.AdId);
  Set("Ad Placement Id", _data.AdPlacementId);
  Set("Ad Slot Name", _data.AdSlotName);
  Set("Ad Response", _data.AdResponse);
  Set("Error Message", _data.ErrorMessage);
  Set("Count Retries", _data.CountRetries);
  Set("Ad Show Delay", _data.AdShowDelay);
}

}  // namespace Services::Analytics
