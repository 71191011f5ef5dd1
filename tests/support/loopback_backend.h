#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "support/loopback_server.h"

namespace Testing {

// An in-memory backend on the loopback interface, with one account that every login reaches:
//
//   LoopbackBackend backend;
//   backend.AddTo(Options.Settings);
//
// Calls are named as on the wire, without "/Client/".
class LoopbackBackend {
 public:
  static constexpr const char* s_playerId = "A1B2C3";
  static constexpr const char* s_ticket = "session-ticket-7f3a";

  struct Player {
    std::string Id;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    // By statistic.
    std::map<std::string, int> Scores;
    std::map<std::string, std::string> Data;
  };

  // Points a build's settings at this backend.
  void AddTo(Engine::Value& settings) const;

  [[nodiscard]] Player Account() const;
  void SetData(const std::string& key, const std::string& text);
  void AddRival(Player rival);

  // Each holds for that call until Mend, and keeps the call from changing anything.
  void Fail(const std::string& call);
  void Stall(const std::string& call) { Answer(call, {.Stall = true}); }
  void Answer(const std::string& call, LoopbackServer::Response response);
  // A well-formed success with this JSON text as its data.
  void AnswerData(const std::string& call, const std::string& data);
  void Mend();
  // Answers that call as it would, and does what it asks, but sends the answer only at Release.
  // It holds until Mend.
  void Hold(const std::string& call);
  void Release() { _server.Release(); }
  // A request has run into a stall or a hold since the last switch.
  [[nodiscard]] bool HasStalled() const { return _stalled; }

  // The bodies of the requests for that call, in the order of their arrival.
  [[nodiscard]] std::vector<Engine::Value> Requests(const std::string& call) const;
  // The calls that carried the session ticket, in the order of their arrival.
  [[nodiscard]] std::vector<std::string> SignedCalls() const;

  // Answers without going through a socket, and does not record the request.
  LoopbackServer::Response Serve(const LoopbackServer::Request& request);

 private:
  LoopbackServer::Response Respond(const std::string& call, const LoopbackServer::Request& request);
  // Throws Engine::DataError for a request that the backend would refuse.
  Engine::Value Perform(const std::string& call, const Engine::Value& request);
  [[nodiscard]] Engine::Value Leaderboard(const Engine::Value& request) const;

  mutable std::mutex _mutex;
  Player _account{.Id = s_playerId};
  std::vector<Player> _rivals;
  std::map<std::string, LoopbackServer::Response> _forcedAnswers;
  std::set<std::string> _heldCalls;
  std::atomic<bool> _stalled = false;
  // Last, so that it stops serving before the rest goes.
  LoopbackServer _server{[this](const auto& request) { return Serve(request); }};
};

}  // namespace Testing
