/*
 * Drives the analytics manager from tracked event to delivered batch, and judges it by the queue
 * file, the requests that the collector got and the log. A test first prepares the collector, the
 * session or the stored file, then calls Initialize, tracks events and lets frames pass until the
 * outcome shows. Most tests use a loopback server; the backlog test replaces HTTP with a simulated
 * slow link. Relaunch starts the app anew while the queue file stays, which shows what survives
 * between runs.
 */
#include "analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include "analytics/analytics_system_info.h"
#include "analytics/events/analytics_ad_finished_event.h"
#include "analytics/events/analytics_frame_quality_event.h"
#include "analytics/events/analytics_game_initialized_event.h"
#include "analytics/events/analytics_player_attribution_event.h"
#include "analytics/events/analytics_purchase_finished_event.h"
#include "analytics/vx_analytics_funnel.h"
#include "engine/core/files.h"
#include "engine/net/http.h"
#include "support/collector.h"
#include "support/runtime_test.h"

namespace Services::Analytics {
namespace {

using Engine::Value;
using Testing::Always;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// InTurn also sends this as the reply's body, so a log line that quotes a reply would fail the
// check in TearDown too.
constexpr const char* s_apiKey = "very-secret-key";

// The text of a queued funnel step, padded to about that many bytes.
std::string StepText(std::size_t step, std::size_t bytes = 0) {
  std::string text =
      fmt::format(R"({{"eventName":"Funnel Step","payload":{{"Step ID":"s{}"}}}})", step);
  // The padding goes in before the two closing braces, inside the payload. The 9 is the length of
  // the empty Pad property: a text of 54 bytes padded to 700 gets 637 letters. The min keeps the
  // unsigned subtraction from wrapping when the text is already long enough.
  text.insert(
      text.size() - 2,
      fmt::format(R"(,"Pad":"{}")", std::string(bytes - std::min(bytes, text.size() + 9), 'x')));
  return text;
}

// The end is exclusive: 3 and 6 give s3, s4 and s5.
std::vector<std::string> StepIds(std::size_t first, std::size_t end) {
  std::vector<std::string> ids;
  for (std::size_t step = first; step < end; ++step) ids.push_back(fmt::format("s{}", step));
  return ids;
}

// Answers the requests with these statuses in turn, and with 200 after them.
Testing::LoopbackServer::Handler InTurn(std::vector<int> statuses) {
  // The position lives in the handler itself, which is why the lambda is mutable.
  return [statuses, next = std::size_t{0}](const Testing::LoopbackServer::Request&) mutable {
    return Testing::LoopbackServer::Response{
        .Status = next < statuses.size() ? statuses[next++] : 200, .Body = s_apiKey};
  };
}

// A collector behind a link that carries so many bytes a second, one upload after another. As on a
// real link, an upload that the game gave up on is still carried through and taken by the
// collector.
class SlowLink {
 public:
  SlowLink(const Engine::VirtualClock& clock, double bytesPerSecond)
      : _clock(clock), _bytesPerSecond(bytesPerSecond) {
    Engine::Http::Instance().StandIn = [this](const Engine::HttpRequest& request) {
      return Serve(request);
    };
  }
  ~SlowLink() { Engine::Http::Instance().StandIn = nullptr; }
  SlowLink(const SlowLink&) = delete;
  SlowLink& operator=(const SlowLink&) = delete;

  // The steps of the uploads that have come through, in order.
  [[nodiscard]] std::vector<std::string> Received() const {
    // A batch that was given up and sent again shows its steps twice here, which is how a needless
    // repeat comes to light.
    std::vector<std::string> steps;
    for (const Upload& upload : _uploads) {
      if (upload.Through > _clock.Elapsed()) continue;
      const auto more = Testing::StepsOf(Engine::ParseJson(upload.Body).AsList());
      steps.insert(steps.end(), more.begin(), more.end());
    }
    return steps;
  }
  [[nodiscard]] std::size_t ReceivedCount() const {
    std::size_t count = 0;
    for (const Upload& upload : _uploads)
      count += upload.Through <= _clock.Elapsed() ? upload.Events : 0;
    return count;
  }
  [[nodiscard]] std::size_t Uploads() const { return _uploads.size(); }
  // True once the last upload is through, whether or not the game still waits for it.
  [[nodiscard]] bool IsIdle() const { return _clock.Elapsed() >= _free; }

 private:
  struct Upload {
    // Serves only to be compared by address and is never followed, since the request may be gone
    // by then. The body is copied for the same reason.
    const Engine::HttpRequest* Request;
    std::string Body;
    std::size_t Events;
    // When the upload's last byte arrives, fixed as soon as the upload starts.
    Engine::LongSeconds Through;
    Engine::LongSeconds LastAsked;
  };

  std::optional<Engine::HttpResponse> Serve(const Engine::HttpRequest& request) {
    const Engine::LongSeconds now = _clock.Elapsed();
    // The game asks about an upload under way in every frame.
    Upload* upload = _uploads.empty() ? nullptr : &_uploads.back();
    // A retry may have the same address as the request before it, so a pause in the asking also
    // marks a new upload.
    if (!upload || upload->Request != &request || now - upload->LastAsked > 0.1s) {
      // An upload waits for the link to be free. One of 8000 bytes at 8000 bytes a second, begun
      // at 2 s while the link is busy until 5 s, is through at 6 s.
      _free = std::max(now, _free) + Engine::LongSeconds(request.Body.size() / _bytesPerSecond);
      upload = &_uploads.emplace_back(Upload{
          &request, request.Body, Engine::ParseJson(request.Body).AsList().size(), _free, now});
    }
    upload->LastAsked = now;
    if (now < upload->Through) return std::nullopt;
    return Engine::HttpResponse{.Status = 200};
  }

  const Engine::VirtualClock& _clock;
  double _bytesPerSecond;
  Engine::LongSeconds _free{0};
  std::vector<Upload> _uploads;
};

struct FakeSession : IAnalyticsSessionInfo {
  bool EntryPointFails = false;

  std::string GetGameSlug() const override { return "vexmoor"; }
  Environment GetEnvironment() const override { return Environment::dev; }
  std::string GetPlatformName() const override { return "test"; }
  int GetTimeSinceStartup() const override { return 12; }
  std::string GetGameArea() const override { return "Area"; }
  std::string GetProfileId() const override { return "profile"; }
  BackEndName GetBackEndName() const override { return BackEndName::playfab; }
  OptionalText GetBackendUserId() const override { return {}; }
  OptionalText GetPlatformUserId() const override { return {}; }
  bool IsNewPlayer() const override { return true; }
  int GetSessionCount() const override { return 1; }
  // The quote and the backslash show whether the text is escaped in the upload.
  std::string GetEntryPointData() const override { return "a\"b\\"; }
  Value::List GetMetaProperties() const override { return {}; }
  // Answers or fails one frame late, so a test can act while an event is still being prepared.
  Task<std::string> GetEntryPointName() const override {
    co_await NextFrame();
    if (EntryPointFails) throw std::runtime_error("no entry point");
    co_return "link";
  }
};

class AnalyticsManagerTest : public Testing::RuntimeTest {
 protected:
  void TearDown() override { EXPECT_FALSE(Logged.Has(s_apiKey)); }

  FakeSession& Initialize() {
    auto session = std::make_unique<FakeSession>();
    // The manager takes ownership below; the reference lets a test change the session afterwards.
    FakeSession& result = *session;
    AnalyticsManager::Instance().Initialize(
        {Plan, Endpoint, s_apiKey, std::move(session), nullptr, 500ms});
    return result;
  }

  // The count is a total, so a test that waits repeatedly has to ask for a growing number.
  void AwaitRequests(std::size_t count) {
    ASSERT_TRUE(RunUntil([&] { return Collector.Requests().size() >= count; }));
  }

  std::string QueuePath() const {
    return Options.PersistentDataPath + "/analytics-event-queue.json";
  }

  Value::List Stored() const {
    const Value file = Engine::ParseJson(Engine::Files::Read(QueuePath()));
    Value::List events;
    // Each event is stored as JSON text inside the JSON file, so it is parsed a second time.
    for (const Value& text : file["_queuedEventJSONs"].AsList()) {
      events.push_back(Engine::ParseJson(text.AsText()));
    }
    return events;
  }
  std::vector<std::string> StoredSteps() const { return Testing::StepsOf(Stored()); }
  // Writes the file as an earlier run would have left it. Call it before Initialize, so that the
  // manager finds it.
  void Store(const std::vector<std::string>& texts) const {
    Engine::Files::Replace(
        QueuePath(),
        Engine::ToJson(Value::Map{{"_queuedEventJSONs", Value::List(texts.begin(), texts.end())}}));
  }
  std::vector<std::string> SentSteps() const { return Testing::StepsOf(EventsSentTo(Collector)); }

  // Must be declared before Endpoint, whose initial value asks it for an address.
  Testing::LoopbackServer Collector;
  std::string Endpoint = Collector.Url("/production/trackEvents");
  std::string Plan = "Avo/AvoSchema.json";
};

TEST_F(AnalyticsManagerTest, EveryEventPassesTheShippedPlanWhichDescribesAllItsProperties) {
  Initialize();
  AnalyticsEvent::LogEvent(AnalyticsAdFinishedEvent({}));
  AnalyticsEvent::LogEvent(AnalyticsFrameQualityEvent("GamePlay", FrameQualityCapture()));
  AnalyticsEvent::LogEvent(AnalyticsPlayerAttributionEvent({}));
  AnalyticsEvent::LogEvent(AnalyticsPurchaseFinishedEvent({.PriceAmount = 1.5f}));
  VXAnalyticsFunnel::TrackStep(VXAnalyticsFunnel::Steps::MAIN_MENU_ENTRY);
  AnalyticsEvent::LogEvent(AnalyticsGameInitializedEvent());
  AwaitRequests(1);

  const Value::List events = EventsSentTo(Collector);
  ASSERT_EQ(events.size(), 6u);
  for (const Value& event : events) {
    const auto* planned = AnalyticsManager::Instance().GetEventSchema(event["eventName"].AsText());
    std::size_t position = 0;
    // Each key must stand where the plan lists it. A key beyond the plan's last one makes at()
    // throw.
    for (const auto& [key, value] : event["payload"].AsMap()) {
      EXPECT_EQ(key, planned->Payload().Properties.at(position++).Id);
    }
  }
  EXPECT_EQ(events[4]["payload"]["Funnel Step Order"], Value(9));
  EXPECT_EQ(events[5]["payload"].AsMap().size(), 8u + 16u);
  // Looks at the raw body because parsing would hide the escaping, the explicit null and the two
  // decimals of 1.50.
  EXPECT_THAT(Collector.Requests()[0].Body,
              testing::AllOf(testing::HasSubstr(R"("Entry Point Data":"a\"b\\")"),
                             testing::HasSubstr(R"("Error Message":null,"Sandbox Purchase":true)"),
                             testing::HasSubstr(R"("Product Price Amount":1.50)")));
}

TEST_F(AnalyticsManagerTest, EarlyEventsWaitAndEachStepIsSentOnce) {
  VXAnalyticsFunnel::TrackStep("a");
  VXAnalyticsFunnel::TrackStep("b");
  VXAnalyticsFunnel::TrackStep("a");
  Step(5);
  Initialize();
  Step();
  // The repeat of a came before Initialize and this one of b comes after it, so both sides of the
  // start are covered.
  VXAnalyticsFunnel::TrackStep("b");
  EXPECT_THAT(StoredSteps(), ElementsAre("a", "b"));
  EXPECT_EQ(Stored()[0]["payload"]["Funnel Step Order"], Value(-1));
}

TEST_F(AnalyticsManagerTest, AOnceOnlyEventMayBeRepeatedAfterAFailureButNotWhileItPrepares) {
  FakeSession& session = Initialize();
  session.EntryPointFails = true;
  AnalyticsEvent::LogEvent(AnalyticsGameInitializedEvent());
  // Enough frames for the session to pass its one-frame wait and throw.
  Step(3);
  EXPECT_TRUE(Logged.Has("no entry point"));

  session.EntryPointFails = false;
  AnalyticsEvent::LogEvent(AnalyticsGameInitializedEvent());
  // No frame has passed since the call above, so the first event is still waiting for its entry
  // point name and this one must be ignored.
  AnalyticsEvent::LogEvent(AnalyticsGameInitializedEvent());
  Step(3);
  EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(AnalyticsManagerTest, ADeliveredBatchLeavesTheFileButALaterEventStays) {
  Initialize();
  VXAnalyticsFunnel::TrackStep("a");
  Step();
  Step(2, 300ms);  // The upload starts in the second of these frames.
  // The next step has to be tracked while the upload is still out, or the test would not show that
  // a delivery removes only its own batch.
  ASSERT_FALSE(Logged.Has("Successfuly sent"));
  VXAnalyticsFunnel::TrackStep("b");
  ASSERT_TRUE(RunUntil([&] { return Logged.Has("Successfuly sent"); }));
  EXPECT_THAT(StoredSteps(), ElementsAre("b"));

  Relaunch();
  Initialize();
  // Time enough for b to go out from the file, and for a to appear again if it had wrongly stayed
  // there.
  Run(2s);
  EXPECT_THAT(SentSteps(), ElementsAre("a", "b"));
  // The file remains, with an empty list.
  EXPECT_EQ(Engine::Files::Read(QueuePath()), R"({"_queuedEventJSONs":[]})");
}

TEST_F(AnalyticsManagerTest, ABatchInFlightStaysInTheFileAndAStalledUploadTimesOut) {
  Collector.SetHandler(Always({.Stall = true}));
  Initialize();
  VXAnalyticsFunnel::TrackStep("a");
  AwaitRequests(1);
  VXAnalyticsFunnel::TrackStep("b");
  EXPECT_THAT(StoredSteps(), ElementsAre("a", "b"));

  Collector.SetHandler(Always({}));
  // Jumps far enough for the stalled upload to be given up; the new handler then answers the next
  // attempt.
  Clock.Advance(20s);
  ASSERT_TRUE(RunUntil([&] { return Stored().empty(); }));
  // The stalled request had reached the collector, so a is counted twice, and its repeat comes
  // ahead of b.
  EXPECT_THAT(SentSteps(), ElementsAre("a", "a", "b"));
}

TEST_F(AnalyticsManagerTest, ABatchThatMaySucceedLaterIsTriedAgainAheadOfNewerEvents) {
  // A time-out, a rate limit and the collector's own trouble.
  Collector.SetHandler(InTurn({408, 429, 500, 503}));
  Initialize();
  VXAnalyticsFunnel::TrackStep("a");
  ASSERT_TRUE(RunUntil([&] { return Logged.Has("Failed to send events json: [{"); }));
  VXAnalyticsFunnel::TrackStep("b");
  Run(400ms);
  // A failure must not bring an immediate retry: 400 ms later there is still only the first
  // request.
  EXPECT_EQ(Collector.Requests().size(), 1u);
  AwaitRequests(5);
  ASSERT_TRUE(RunUntil([&] { return Stored().empty(); }));
  // The first request carries a alone and the other four carry a and b, which makes 1 + 4 * 2 = 9
  // steps.
  EXPECT_THAT(SentSteps(), ElementsAre("a", "a", "b", "a", "b", "a", "b", "a", "b"));
  EXPECT_EQ(Logged.Count("Failed to send events json: "), 4);
}

TEST_F(AnalyticsManagerTest, ABatchRefusedForGoodIsDroppedWithOneErrorLine) {
  Collector.SetHandler(InTurn({400, 413, 404}));
  Initialize();
  // Three batches meet the three refusals. The fourth gets 200, which shows that delivery goes on
  // after them.
  const std::vector<std::vector<std::string>> batches = {{"a", "b"}, {"c"}, {"d"}, {"e"}};
  for (std::size_t batch = 0; batch < batches.size(); ++batch) {
    for (const std::string& step : batches[batch]) VXAnalyticsFunnel::TrackStep(step);
    AwaitRequests(batch + 1);
    ASSERT_TRUE(RunUntil([&] { return Stored().empty(); })) << batch;
  }
  EXPECT_THAT(SentSteps(), ElementsAre("a", "b", "c", "d", "e"));
  // The first line is the storage's warning that there is no queue file yet; each refusal adds
  // just one more.
  EXPECT_THAT(Logged.Problems(),
              ElementsAre("Could not load Local Data",
                          "The collector refused 2 analytics events with HTTP 400, so they are "
                          "dropped.",
                          "The collector refused 1 analytics event with HTTP 413, so it is "
                          "dropped.",
                          "The collector refused 1 analytics event with HTTP 404, so it is "
                          "dropped."));
}

TEST_F(AnalyticsManagerTest, ABacklogCrossesASlowLinkOnceInBatchesThatEachGetThrough) {
  // The first case is 400 * 700 = 280,000 bytes, 35 s of link time, in five uploads. The second is
  // 70,000 bytes, also 35 s at its slower rate, in two. The third takes 25 s in one piece.
  struct Case {
    std::size_t Events;
    std::size_t Bytes;
    double BytesPerSecond;
    std::size_t Uploads;
  };
  // The last case is one event too large for a batch: it goes alone.
  for (const Case& row :
       {Case{400, 700, 8'000, 5}, Case{100, 700, 2'000, 2}, Case{1, 200'000, 8'000, 1}}) {
    const std::string name =
        fmt::format("{} of {} B at {} B/s", row.Events, row.Bytes, row.BytesPerSecond);
    // Every case starts with a fresh app and its own link, and the backlog is stored before
    // Initialize reads it.
    Relaunch();
    SlowLink link(Clock, row.BytesPerSecond);
    std::vector<std::string> texts;
    for (std::size_t step = 0; step < row.Events; ++step)
      texts.push_back(StepText(step, row.Bytes));
    Store(texts);
    Initialize();

    ASSERT_TRUE(RunUntil([&] { return link.ReceivedCount() >= row.Events && link.IsIdle(); }, 300s))
        << name;
    // Leaves time for a needless repeat to start, which the upload count below would show.
    Run(2s);
    EXPECT_THAT(link.Received(), ElementsAreArray(StepIds(0, row.Events))) << name;
    EXPECT_EQ(link.Uploads(), row.Uploads) << name;
    EXPECT_THAT(Stored(), IsEmpty()) << name;
    EXPECT_FALSE(Logged.Has("Failed to send")) << name;
  }
}

TEST_F(AnalyticsManagerTest, TheQueueKeepsTheNewestThousandEventsEvenWhileABatchIsOut) {
  std::vector<std::string> texts;
  for (std::size_t step = 0; step < 1003; ++step) texts.push_back(StepText(step));
  Store(texts);
  Initialize();
  Step();
  Step(2, 300ms);  // The upload starts in the second of these frames.
  ASSERT_FALSE(Logged.Has("Successfuly sent"));
  // Of the 1003 stored events, s0 to s2 go at once, which leaves 1000.
  EXPECT_THAT(Logged.Problems(), ElementsAre(HasSubstr("Dropped the 3 oldest analytics events")));

  // The oldest events are in the batch that is out. They are dropped, and still acknowledged.
  AnalyticsManager::Instance().QueueEvent(AnalyticsAdFinishedEvent({}));
  AnalyticsManager::Instance().QueueEvent(AnalyticsAdFinishedEvent({}));
  EXPECT_EQ(Stored().size(), 1000u);
  // Two new events push out s3 and s4, although both are in the batch under way.
  EXPECT_EQ(StoredSteps().front(), "s5");
  EXPECT_EQ(Logged.Count("Dropped the oldest analytics event:"), 2);

  ASSERT_TRUE(RunUntil([&] { return Logged.Has("Successfuly sent"); }));
  std::vector<std::string> steps = SentSteps();
  ASSERT_THAT(Collector.Requests(), testing::SizeIs(1));
  const std::vector<std::string> stored = StoredSteps();
  steps.insert(steps.end(), stored.begin(), stored.end());
  // Sent and stored steps together run from s3 to s1002 with no gap and no repeat, so the
  // acknowledged batch removed just its own events. The two ad events have no step and do not
  // appear in the list.
  EXPECT_THAT(steps, ElementsAreArray(StepIds(3, 1003)));
  EXPECT_EQ(Stored().back()["eventName"].AsText(), "Ad Finished");
}

TEST_F(AnalyticsManagerTest, WithoutACollectorEventsAreOnlyLogged) {
  Endpoint.clear();
  Initialize();
  VXAnalyticsFunnel::TrackStep("a");
  Run(1s);
  EXPECT_TRUE(Logged.Has(R"("Step ID":"a")"));
  // Not even the warning about a missing queue file may appear, so the storage has to stay
  // untouched.
  EXPECT_THAT(Logged.Problems(), IsEmpty());
  EXPECT_FALSE(Engine::Files::Exists(QueuePath()));
}

TEST_F(AnalyticsManagerTest, WithoutAPlanNewEventsAreRejectedButOldOnesStillGo) {
  // One plan file is missing and the other is no JSON plan; both must end in the same two
  // messages.
  for (const char* plan : {"Avo/Missing.json", "Icon.png"}) {
    Plan = plan;
    // The stored event has no name to look up in a plan, yet it must still be sent.
    Engine::Files::Replace(QueuePath(),
                           R"({"_queuedEventJSONs":["{\"payload\":{\"Step ID\":\"old\"}}"]})");
    Relaunch();
    // Otherwise the second round could pass on the first round's messages.
    Logged.Clear();
    Initialize();
    VXAnalyticsFunnel::TrackStep("new");
    Run(1s);
    EXPECT_TRUE(Logged.Has("An error occurred during schema fetching: "));
    EXPECT_TRUE(Logged.Has("No schema id defined for event name 'Funnel Step'."));
  }
  EXPECT_THAT(SentSteps(), ElementsAre("old", "old"));
}

TEST_F(AnalyticsManagerTest, ADamagedQueueFileDoesNotSpoilNewEvents) {
  // In turn: an empty file, a document cut short, a list of the wrong type, and a sound file that
  // holds a broken event text.
  for (const char* damaged :
       {"", "[1", R"({"_queuedEventJSONs":7})", R"({"_queuedEventJSONs":["{\"cut"]})"}) {
    Engine::Files::Replace(QueuePath(), damaged);
    Relaunch();
    Initialize();
    VXAnalyticsFunnel::TrackStep("a");
    EXPECT_THAT(StoredSteps(), ElementsAre("a")) << damaged;
  }
}

TEST_F(AnalyticsManagerTest, SystemFactsAreCutAsTheCollectorExpects) {
  Options.Device.OperatingSystem = "Android OS 14";
  Options.Device.StandardUtcOffset = -(5h + 30min);
  Relaunch();
  EXPECT_EQ(AnalyticsSystemInfo::GetOSName(), "Android");
  // The version is the second word, even when that word is not a number.
  EXPECT_EQ(AnalyticsSystemInfo::GetOSVersion(), "OS");
  // The offset loses its sign and its half hour: -5:30 gives 5.
  EXPECT_EQ(AnalyticsSystemInfo::GetTimeZoneOffset(), 5);

  Options.Device.OperatingSystem = "Linux";
  Relaunch();
  // A single word gives neither a name nor a version.
  EXPECT_FALSE(AnalyticsSystemInfo::GetOSName() || AnalyticsSystemInfo::GetOSVersion());
}

}  // namespace
}  // namespace Services::Analytics
