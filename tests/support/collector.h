/*
 * Turns what an analytics collector received into plain lists and strings that a test can compare
 * in one line.
 */
#pragma once

#include "engine/core/value.h"
#include "support/loopback_server.h"

namespace Testing {

// "A, B" for {"A":1,"B":2}.
inline std::string KeysOf(const Engine::Value& map) {
  std::string keys;
  for (const auto& [key, value] : map.AsMap()) keys += (keys.empty() ? "" : ", ") + key;
  return keys;
}

// The events of all batches, in the order of their arrival.
inline Engine::Value::List EventsSentTo(const LoopbackServer& collector) {
  Engine::Value::List events;
  for (const auto& request : collector.Requests()) {
    // The batch needs a name because both iterators of the insert must come from one list that is
    // still alive.
    const Engine::Value batch = Engine::ParseJson(request.Body);
    events.insert(events.end(), batch.AsList().begin(), batch.AsList().end());
  }
  return events;
}

inline std::vector<std::string> StepsOf(const Engine::Value::List& events) {
  std::vector<std::string> steps;
  for (const Engine::Value& event : events) {
    // An event without a "Step ID" in its payload adds nothing, so the result can be shorter than
    // `events`.
    if (const auto* step = event["payload"].Find("Step ID")) steps.push_back(step->AsText());
  }
  return steps;
}

inline LoopbackServer::Handler Always(LoopbackServer::Response response) {
  return [response](const LoopbackServer::Request&) { return response; };
}

}  // namespace Testing
