/*
 * Holds the outcome of one ad as plain data, together with the event that reports it. A caller
 * fills the data, by hand or with FromJSON, and moves it into the event.
 */
#pragma once

#include "analytics/analytics_event.h"

namespace Services::Analytics {

// FromJSON matches these names against the record, so renaming a member changes which records can
// be read.
enum class AdType { Interstitial, Rewarded };
VX_ENUM(AdType, Interstitial, Rewarded)

enum class AdNetwork { facebook, unity, appLovin, quillbay, adMob };
VX_ENUM(AdNetwork, facebook, unity, appLovin, quillbay, adMob)

enum class AdResponse { Success, Closed, Error, Skipped };
VX_ENUM(AdResponse, Success, Closed, Error, Skipped)

struct AnalayticsAdData {
  // Qualified because the field hides the enum of the same name.
  Analytics::AdType AdType{};
  Analytics::AdNetwork AdNetwork{};
  OptionalText AdId;
  OptionalText AdPlacementId;
  OptionalText AdSlotName;
  Analytics::AdResponse AdResponse{};
  OptionalText ErrorMessage;
  int CountRetries = 0;
  // In seconds.
  float AdShowDelay = 0;

  // Reads an ad-result record. One that cannot be understood is logged and reads as an Error.
  [[nodiscard]] static AnalayticsAdData FromJSON(std::string_view objectJSON);
  [[nodiscard]] static Analytics::AdResponse ConvertStateToResponse(std::string_view state);
};

class AnalyticsAdFinishedEvent : public AnalyticsEvent {
 public:
  using AdType = Analytics::AdType;
  using AdNetwork = Analytics::AdNetwork;
  using AdResponse = Analytics::AdResponse;

  explicit AnalyticsAdFinishedEvent(AnalayticsAdData adData);

  Engine::Task<> Prepare() override;

 private:
  // Kept here because Prepare runs later than the constructor.
  AnalayticsAdData _data;
};

}  // namespace Services::Analytics
