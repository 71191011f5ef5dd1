/*
 * Turns the backend's parsed answers into typed results and decides how much damage each can bear.
 * A session ticket or an account's id must be well formed or the read throws, while a login's
 * player id, profile fields and single leaderboard rows may be missing. ReadToken rejects control
 * characters, where OneLine replaces them with spaces.
 */
#include "sdk/backend/backend_answers.h"

#include <algorithm>
#include <utility>

namespace Sdk::BackendAnswers {
namespace {

using Engine::DataError;
using Engine::Value;

constexpr std::size_t s_maxTicketBytes = 4096;
constexpr std::size_t s_maxIdBytes = 128;
constexpr std::size_t s_maxNameBytes = 100;

// Taking an unsigned char matters: as a negative char, each byte of a non-ASCII letter would count
// as less than a space.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }
// UTF-8 continuation bytes have the top bits 10. In "é", the bytes C3 A9, only A9 matches.
bool ContinuesCharacter(unsigned char c) { return (c & 0xc0) == 0x80; }

// For texts that go on into headers, log lines and labels.
const std::string& ReadToken(const Value& value, std::size_t maxBytes) {
  const std::string& token = value.AsText();
  // Throws rather than repairs, since an altered id or ticket would no longer be the one the
  // backend issued.
  if (token.empty() || token.size() > maxBytes || std::ranges::any_of(token, IsControl))
    throw DataError("an id or a ticket is malformed");
  return token;
}

std::optional<int> ReadInt(const Value& value) {
  // A number outside the range of int counts as missing instead of wrapping: 3000000000 gives
  // none.
  if (!value.IsInteger() || !std::in_range<int>(value.AsInteger())) return std::nullopt;
  return static_cast<int>(value.AsInteger());
}

PlayerProfile ReadProfile(const Value& value) {
  PlayerProfile profile;
  if (const Value& name = value["DisplayName"]; name.IsText())
    profile.DisplayName = OneLine(name.AsText(), s_maxNameBytes);
  if (const Value& avatar = value["AvatarUrl"]; avatar.IsText())
    profile.AvatarUrl = avatar.AsText();
  return profile;
}

}  // namespace

std::string ReadSessionTicket(const Value& data) {
  return ReadToken(data["SessionTicket"], s_maxTicketBytes);
}

std::optional<std::string> ReadLoginPlayFabId(const Value& data) {
  try {
    return ReadToken(data["PlayFabId"], s_maxIdBytes);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

UserAccountInfo ReadAccountInfo(const Value& data) {
  const Value& account = data["AccountInfo"];
  return {ReadToken(account["PlayFabId"], s_maxIdBytes), ReadProfile(account["TitleInfo"])};
}

Leaderboard ReadLeaderboard(const Value& data, int maxRows) {
  Leaderboard rows;
  for (const Value& row : data["Leaderboard"].AsList()) {
    // Counts the rows kept, so skipped ones do not use up the limit.
    if (std::ssize(rows) >= maxRows) break;
    const auto score = ReadInt(row["StatValue"]);
    if (!score) continue;
    // Only the score is essential. An unusable position becomes 0 and a missing id becomes empty,
    // so callers must cope with both.
    rows.push_back({.PlayFabId = row["PlayFabId"].TextOr(""),
                    .Position = ReadInt(row["Position"]).value_or(0),
                    .StatValue = *score,
                    .Profile = ReadProfile(row["Profile"])});
  }
  return rows;
}

std::optional<std::string> ReadUserData(const Value& data, std::string_view key) {
  // Only a proper list of the player's keys can prove that one is not among them.
  if (!data["Data"].IsMap()) throw DataError("the player's keys are missing");
  const Value* record = data["Data"].Find(key);
  // No such key gives none, while a key that holds empty text gives an empty string.
  if (!record) return std::nullopt;
  return (*record)["Value"].AsText();
}

std::string OneLine(std::string_view text, std::size_t maxBytes) {
  // The cut moves back to the start of a character. For "aé", three bytes, and a limit of 2, the
  // byte at 2 continues the "é", so the length drops to 1 and "a" is left.
  std::size_t length = std::min(text.size(), maxBytes);
  while (length > 0 && length < text.size() && ContinuesCharacter(text[length])) --length;
  std::string line(text.substr(0, length));
  std::ranges::replace_if(line, IsControl, ' ');
  return line;
}

}  // namespace Sdk::BackendAnswers
