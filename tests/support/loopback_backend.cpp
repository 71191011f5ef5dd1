/*
 * Plays a game backend over HTTP, with one account and its rivals in memory. A request reaches
 * Serve on a server thread. Serve takes the mutex and asks Respond, which prefers a forced answer,
 * then checks the ticket, then lets Perform read or change the account and wraps the result. The
 * test changes the same state from its own thread, so its switches take the same mutex. Respond,
 * Perform and Leaderboard take no lock and rely on Serve holding it.
 */
#include "support/loopback_backend.h"

#include <algorithm>

namespace Testing {
namespace {

using Engine::DataError;
using Engine::Value;

constexpr std::string_view s_prefix = "/Client/";
// AddTo writes this into the settings and Perform demands it of a login, so the two must agree.
constexpr const char* s_titleId = "TEST";

// The data goes in unquoted and must be JSON itself: {} gives
// {"code":200,"status":"OK","data":{}}.
LoopbackServer::Response Success(const std::string& data) {
  return {.Body = R"({"code":200,"status":"OK","data":)" + data + "}"};
}

// The code is both the HTTP status and the "code" in the body, while "errorCode" is the same for
// every failure.
LoopbackServer::Response Failure(int code, const std::string& error, const std::string& message) {
  return {code, Engine::ToJson(Value::Map{{"code", code},
                                          {"status", "Error"},
                                          {"error", error},
                                          {"errorCode", 1000},
                                          {"errorMessage", message}})};
}

// What was never set leaves its key out, so a player without a name or picture has the profile {}.
Value ProfileOf(const LoopbackBackend::Player& player) {
  Value profile = Value::Map{};
  if (player.DisplayName) profile.Set("DisplayName", *player.DisplayName);
  if (player.AvatarUrl) profile.Set("AvatarUrl", *player.AvatarUrl);
  return profile;
}

}  // namespace

void LoopbackBackend::AddTo(Value& settings) const {
  settings.Set("PlayFab", Value::Map{{"TitleId", s_titleId}, {"Url", _server.Url()}});
}

// The copy is made under the lock, so the caller can read it while requests go on changing the
// account.
LoopbackBackend::Player LoopbackBackend::Account() const {
  const std::lock_guard lock(_mutex);
  return _account;
}

void LoopbackBackend::SetData(const std::string& key, const std::string& text) {
  const std::lock_guard lock(_mutex);
  _account.Data[key] = text;
}

void LoopbackBackend::AddRival(Player rival) {
  const std::lock_guard lock(_mutex);
  _rivals.push_back(std::move(rival));
}

void LoopbackBackend::Fail(const std::string& call) {
  Answer(call, Failure(503, "ServiceUnavailable", "Try again later"));
}

void LoopbackBackend::Answer(const std::string& call, LoopbackServer::Response response) {
  const std::lock_guard lock(_mutex);
  _forcedAnswers[call] = std::move(response);
  // Clearing the flag makes HasStalled speak only of requests that come after this switch.
  _stalled = false;
}

void LoopbackBackend::AnswerData(const std::string& call, const std::string& data) {
  Answer(call, Success(data));
}

// This affects later requests only. Answers that already wait in the server stay there until
// Release.
void LoopbackBackend::Mend() {
  const std::lock_guard lock(_mutex);
  _forcedAnswers.clear();
  _heldCalls.clear();
  _stalled = false;
}

void LoopbackBackend::Hold(const std::string& call) {
  const std::lock_guard lock(_mutex);
  _heldCalls.insert(call);
  _stalled = false;
}

std::vector<Value> LoopbackBackend::Requests(const std::string& call) const {
  std::vector<Value> bodies;
  // _mutex must not be held here. The server calls Serve with its own mutex locked, so taking the
  // two in the opposite order could deadlock.
  for (const auto& request : _server.Requests()) {
    if (request.Path == std::string(s_prefix) + call)
      bodies.push_back(Engine::ParseJson(request.Body));
  }
  return bodies;
}

std::vector<std::string> LoopbackBackend::SignedCalls() const {
  std::vector<std::string> calls;
  for (const auto& request : _server.Requests()) {
    if (request.Header("X-Authorization") == s_ticket)
      calls.push_back(request.Path.substr(s_prefix.size()));
  }
  return calls;
}

LoopbackServer::Response LoopbackBackend::Serve(const LoopbackServer::Request& request) {
  if (request.Method != "POST" || !request.Path.starts_with(s_prefix)) return {404};
  const std::string call = request.Path.substr(s_prefix.size());

  // The lock ends with this function, before the server starts to wait, so an answer held back
  // does not block the other calls.
  const std::lock_guard lock(_mutex);
  LoopbackServer::Response response = Respond(call, request);
  // A held call has been carried out by now and only its answer waits. A forced stall comes with
  // the flag already set and has changed nothing.
  if (_heldCalls.contains(call)) response.Stall = true;
  if (response.Stall) _stalled = true;
  return response;
}

LoopbackServer::Response LoopbackBackend::Respond(const std::string& call,
                                                  const LoopbackServer::Request& request) {
  // Forced answers come before the ticket check and Perform, so they also cover logins and leave
  // the account alone.
  if (_forcedAnswers.contains(call)) return _forcedAnswers[call];
  // Logins are exempt because they are where the client gets its ticket.
  if (!call.starts_with("Login") && request.Header("X-Authorization") != s_ticket)
    return Failure(401, "NotAuthenticated", "The session ticket is missing");
  try {
    return Success(Engine::ToJson(Perform(call, Engine::ParseJson(request.Body))));
  } catch (const DataError& error) {
    return Failure(400, "InvalidParams", error.what());
  }
}

Value LoopbackBackend::Perform(const std::string& call, const Value& request) {
  // Calls that only change something leave this empty, so their answer carries {} as data.
  Value data = Value::Map{};
  if (call == "LoginWithCustomID" || call == "LoginWithGooglePlayGamesServices") {
    // Each kind of login has its own key for the credential, which only has to be present and not
    // empty.
    const Value& credential = request[call == "LoginWithCustomID" ? "CustomId" : "ServerAuthCode"];
    if (request["TitleId"].AsText() != s_titleId || credential.AsText().empty())
      throw DataError("unknown title or player");
    data.Set("SessionTicket", s_ticket);
    data.Set("PlayFabId", _account.Id);
  } else if (call == "GetAccountInfo") {
    data.Set("AccountInfo",
             Value::Map{{"PlayFabId", _account.Id}, {"TitleInfo", ProfileOf(_account)}});
  } else if (call == "UpdateUserTitleDisplayName") {
    _account.DisplayName = request["DisplayName"].AsText();
  } else if (call == "UpdateAvatarUrl") {
    _account.AvatarUrl = request["ImageUrl"].AsText();
  } else if (call == "UpdatePlayerStatistics") {
    // The last value wins, even over a higher one. Statistics that are not listed keep their
    // scores.
    for (const Value& update : request["Statistics"].AsList())
      _account.Scores[update["StatisticName"].AsText()] = update["Value"].AsInteger();
  } else if (call == "GetLeaderboard" || call == "GetLeaderboardAroundPlayer") {
    data.Set("Leaderboard", Leaderboard(request));
  } else if (call == "GetUserData") {
    if (request["PlayFabId"].AsText() != _account.Id) throw DataError("unknown player");
    Value records = Value::Map{};
    for (const auto& [key, text] : _account.Data) records.Set(key, Value::Map{{"Value", text}});
    data.Set("Data", records);
  } else if (call == "UpdateUserData") {
    // Merges by key: what the request does not mention stays.
    for (const auto& [key, text] : request["Data"].AsMap()) _account.Data[key] = text.AsText();
  } else {
    throw DataError("unknown call");
  }
  return data;
}

Value LoopbackBackend::Leaderboard(const Value& request) const {
  const std::string& statistic = request["StatisticName"].AsText();
  // A copy, so that the filtering and sorting below leave the stored rivals alone.
  std::vector<Player> players = _rivals;
  players.push_back(_account);
  // This must come before the sort, since `at` throws for a player without the statistic.
  std::erase_if(players, [&](const Player& player) { return !player.Scores.contains(statistic); });
  std::ranges::sort(players, std::greater(),
                    [&](const Player& player) { return player.Scores.at(statistic); });

  Value::List rows;
  for (const Player& player : players) {
    // Positions count from 0. With scores of 50, 90 and 70 and a maximum of 2, the rows are 90 at
    // position 0 and 70 at position 1. Equal scores come in no set order.
    if (std::ssize(rows) == request["MaxResultsCount"].AsInteger()) break;
    rows.push_back(Value::Map{{"PlayFabId", player.Id},
                              {"Position", rows.size()},
                              {"StatValue", player.Scores.at(statistic)},
                              {"Profile", ProfileOf(player)}});
  }
  return rows;
}

}  // namespace Testing
