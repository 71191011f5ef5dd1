#pragma once

#include "engine/core/value.h"
#include "sdk/backend/backend_client.h"

// Readers of the `data` member of the backend's answers. They throw Engine::DataError for one that
// cannot be used.
namespace Sdk::BackendAnswers {

[[nodiscard]] std::string ReadSessionTicket(const Engine::Value& data);
// The player whom a login signed in. None when the answer leaves the id out or spoils it, which
// costs the login nothing.
[[nodiscard]] std::optional<std::string> ReadLoginPlayFabId(const Engine::Value& data);
[[nodiscard]] UserAccountInfo ReadAccountInfo(const Engine::Value& data);
// A row without a usable score is left out, so that one bad row does not cost the others.
[[nodiscard]] Leaderboard ReadLeaderboard(const Engine::Value& data, int maxRows);
[[nodiscard]] std::optional<std::string> ReadUserData(const Engine::Value& data,
                                                      std::string_view key);

// The start of a text from outside, on one line.
[[nodiscard]] std::string OneLine(std::string_view text, std::size_t maxBytes);

}  // namespace Sdk::BackendAnswers
