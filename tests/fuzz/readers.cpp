/*
 * Feeds an input straight to one reader at a time and checks promises about the outcome. A
 * DataError while parsing counts as a proper refusal and gives false, whereas a broken promise or
 * another exception leaves the function and fails the run. Readers that need engine services get
 * them from an EmptyWorld, which lives as long as the call.
 */
#include "fuzz/readers.h"

#include <algorithm>

#include "analytics/analytics_event.h"
#include "analytics/schema/analytics_event_validator.h"
#include "analytics/schema/analytics_schema.h"
#include "data/user_data.h"
#include "engine/host/clock.h"
#include "engine/net/http.h"
#include "engine/runtime.h"
#include "platform/mobile/attribution/deep_link.h"
#include "sdk/backend/http_backend_client.h"

namespace Fuzz {
namespace {

using Engine::Value;

// The clock comes first because the runtime is given its address: it must exist before the runtime
// and outlive it.
struct EmptyWorld {
  Engine::VirtualClock Clock;
  Engine::Runtime Runtime{{.Settings = Value::Map{{"PlayFab", Value::Map{{"TitleId", "FUZZ"}}}},
                           .Clock = &Clock,
                           .LogSink = nullptr}};
};

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("Broken promise: ") + promise);
}

// The character is taken as unsigned so that UTF-8 bytes from 0x80 up do not count as negative and
// thus as control characters.
bool IsOneLine(std::string_view text) {
  return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

// Wraps the result in an optional that is empty after a DataError. Exceptions of other types pass
// through, including the one Require throws.
template <class Read>
auto UnlessRefused(const Read& read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const Engine::DataError&) {
    return std::nullopt;
  }
}

}  // namespace

bool ReadRecord(std::string_view input) {
  const EmptyWorld world;
  const auto read = [](std::string_view text) {
    return Data::UserData::FromStored(Engine::ParseJson(text));
  };
  // FromStored can itself return nothing, so there are two layers of optional here. A parse error
  // and a rejected record both end up as an empty record.
  const auto record = UnlessRefused([&] { return read(input); }).value_or(std::nullopt);
  if (!record) return false;
  // This second reading is not wrapped in UnlessRefused, so a DataError on the game's own output
  // escapes as a failure.
  Require(read(Engine::ToJson(Engine::ToValue(*record))) == record, "a record can be saved again");
  return true;
}

bool ReadBackendAnswer(std::string_view input) {
  EmptyWorld world;
  // The body keeps its leading line break, which JSON allows as white space. Without a line break
  // find gives npos, min turns that into the size, and the body is empty.
  const std::string body(input.substr(std::min(input.find('\n'), input.size())));
  Engine::Http::Instance().StandIn = [&](auto&) { return Engine::HttpResponse{200, body}; };

  Sdk::HttpBackendClient client;
  const auto succeeds = [&](const auto& call) {
    // Calls finish only as frames run, so each gets up to ten of them before it counts as stuck.
    for (int frame = 0; frame < 10 && !call.IsDone(); ++frame) world.Runtime.RunFrame();
    Require(call.IsDone(), "a call ends");
    Require(IsOneLine(call.Result().Error.Report), "an error's report is one line");
    return call.Result().Data.has_value();
  };
  // The list is evaluated in order, so the login goes first, and the later calls are made even if
  // it fails.
  const bool results[] = {succeeds(client.LoginWithCustomID("id")),
                          succeeds(client.GetAccountInfo()),
                          succeeds(client.GetLeaderboard("theme1", 0, 35)),
                          succeeds(client.GetUserData("A1", "UserData"))};
  return std::ranges::count(results, true) > 0;
}

bool ReadTrackingPlan(std::string_view input) {
  using namespace Services::Analytics;
  const auto plan = UnlessRefused([&] { return AnalyticsSchema::FromJSON(input); });
  if (!plan) return false;

  const EmptyWorld world;
  for (const AnalyticsSchemaEvent& planned : plan->Events) {
    // One value of each kind goes into all properties at once, so most rules meet a wrong type.
    // Validation may object, but it must not throw.
    for (const Value& value : Value::List{nullptr, true, 1, 0.5, "1.0.0", Value::List{}}) {
      AnalyticsEvent event(planned.Name);
      for (const auto& rule : planned.Payload().Properties)
        event.EventProperties.Set(rule.Id, value);
      // Required names are set separately because a plan may require a name that it lists no
      // property for.
      for (const auto& name : planned.Payload().Required) event.EventProperties.Set(name, value);
      (void)AnalyticsEventValidator::Validate(event, *plan);
    }
  }
  return true;
}

bool ReadDeepLink(std::string_view input) {
  const std::string link = Services::AdjustTracking::NormalizeDeepLink(input);
  Require(IsOneLine(link), "a link is fit for the log");
  return Services::AdjustTracking::ThemeOfDeepLink(link).has_value();
}

}  // namespace Fuzz
