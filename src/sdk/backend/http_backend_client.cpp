/*
 * Posts each call as JSON to the title's address and turns the answer, or the failure, into a
 * BackendResult. The public calls build a body and reach Send directly or through Update, Login or
 * GetRows, each passing a reader that extracts the result from the answer's data. A DataError from
 * any step of reading becomes a report with the known secrets struck out. A login's reader stores
 * the ticket that later requests carry in a header.
 */
#include "sdk/backend/http_backend_client.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/net/http.h"
#include "sdk/backend/backend_answers.h"

namespace Sdk {
namespace {

using Engine::DataError;
using Engine::Value;
template <class T = std::monostate>
using Call = IBackendClient::Call<T>;

// Far above any real answer, and low enough to be parsed within a frame or two.
constexpr std::size_t s_maxAnswerBytes = 1 << 20;
constexpr std::size_t s_maxReportBytes = 300;

std::string Setting(std::string_view name) {
  return Engine::App::Settings()["PlayFab"][name].TextOr("");
}

// Null when the text is not JSON. The parser's own message would quote the text.
Value ParseOrNull(std::string_view text) {
  try {
    return Engine::ParseJson(text);
  } catch (const DataError&) {
    return {};
  }
}

// Throws DataError with the reason unless the backend reported success.
Value DataOf(const Engine::HttpResponse& response) {
  const Value answer = ParseOrNull(response.Body);
  // Both the HTTP exchange and the code inside the body must report success. An HTTP success whose
  // body has another code is still a failure.
  if (response.Succeeded() && answer["code"] == Value(200)) return answer["data"];
  // Checked before the transport's error, so a failed response that explains itself is reported in
  // the backend's own words.
  if (answer["error"].IsText())
    throw DataError(answer["error"].AsText() + ": " + answer["errorMessage"].TextOr(""));
  throw DataError(response.Succeeded() ? "the answer makes no sense" : response.Error);
}

void Strike(std::string& text, const std::string& secret) {
  // Empty text would be found at every position, with nothing to mask.
  if (secret.empty()) return;
  // The mask is as long as the secret, so the rest of the text keeps its place. Searching on from
  // at + 1 ends the loop even for a secret made of asterisks.
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 1))
    text.replace(at, secret.size(), secret.size(), '*');
}

}  // namespace

HttpBackendClient::HttpBackendClient() : _titleId(Setting("TitleId")), _address(Setting("Url")) {
  // An address in the settings wins over the one built from the title. Without a title the result
  // is useless, but Send returns before using it.
  if (_address.empty()) _address = fmt::format("https://{}.playfabapi.com", _titleId);
  // Send appends "/Client/", which would otherwise follow a double slash.
  if (_address.ends_with('/')) _address.pop_back();
}

// Takes its arguments by value because the coroutine goes on after its caller has returned, when
// references could dangle. A DataError thrown by read fails the call just as a bad answer does.
template <class T>
Call<T> HttpBackendClient::Send(std::string call, Value body, std::function<T(const Value&)> read) {
  BackendResult<T> result;
  if (_titleId.empty()) {
    result.Error = {.Report = "No backend title is set, so the game is offline.", .Offline = true};
    co_return result;
  }

  Engine::HttpRequest request{.Verb = Engine::HttpRequest::Method::Post,
                              .Url = _address + "/Client/" + call,
                              .Headers = {{"Content-Type", "application/json"}},
                              .Body = Engine::ToJson(body),
                              .Timeout = s_timeout,
                              .MaxResponseBytes = s_maxAnswerBytes};
  // Logins pass through here too, so one made while signed in carries the earlier ticket.
  if (IsLoggedIn()) request.Headers.emplace_back("X-Authorization", _sessionTicket);
  // Other calls may run during this wait, so members can differ afterwards. Login's reader
  // compares _loginsGivenUp for that reason.
  const auto response = co_await Engine::Http::Instance().Send(std::move(request));
  try {
    // If DataOf or read throws, Data stays empty, and that is what makes the result test false.
    result.Data.emplace(read(DataOf(response)));
  } catch (const DataError& error) {
    result.Error = MakeError(call, error.what());
  }
  co_return result;
}

BackendError HttpBackendClient::MakeError(std::string_view call, std::string reason) const {
  // Secrets go before OneLine shortens the text. Cutting first could leave the front part of a
  // secret at the end, which Strike would no longer match.
  for (const std::string& secret : _secrets) Strike(reason, secret);
  return {fmt::format("/Client/{}: {}", call, BackendAnswers::OneLine(reason, s_maxReportBytes))};
}

Call<> HttpBackendClient::Update(std::string call, Value body) {
  // Takes nothing from the data, so DataOf alone decides whether the call succeeded.
  return Send<std::monostate>(std::move(call), std::move(body),
                              [](const Value&) { return std::monostate(); });
}

Call<> HttpBackendClient::Login(std::string call, std::string_view field,
                                std::optional<std::string> credential) {
  Value body = Value::Map{};
  if (credential) {
    body.Set(field, *credential);
    // Remembered before the request is sent, so that an error quoting the credential is already
    // masked.
    _secrets.push_back(*credential);
  }
  body.Set("CreateAccount", true);
  body.Set("TitleId", _titleId);
  // The capture copies the count of give-ups at this moment. If it is 0 here and GiveUpLogins
  // makes it 1 before the answer, the ticket is not used. The call still succeeds then, so success
  // alone does not mean signed in; IsLoggedIn tells.
  return Send<std::monostate>(std::move(call), std::move(body),
                              [this, sent = _loginsGivenUp](const Value& data) {
                                // Throws for a malformed ticket before any member changes, so an
                                // earlier session stays as it was.
                                std::string ticket = BackendAnswers::ReadSessionTicket(data);
                                // Comes before the check below, so the ticket of an abandoned
                                // login is masked as well.
                                _secrets.push_back(ticket);
                                if (sent != _loginsGivenUp) return std::monostate();
                                _sessionTicket = std::move(ticket);
                                // Assigned even when none was read, so an earlier player's id
                                // cannot remain beside the new ticket.
                                _playFabId = BackendAnswers::ReadLoginPlayFabId(data);
                                return std::monostate();
                              });
}

Call<Leaderboard> HttpBackendClient::GetRows(std::string call, Value body, int maxResultsCount) {
  body.Set("MaxResultsCount", maxResultsCount);
  body.Set("ProfileConstraints", Value::Map{{"ShowAvatarUrl", true}, {"ShowDisplayName", true}});
  // The limit is applied to the answer again, so a longer list is cut to maxResultsCount rows. The
  // lambda copies it because it runs after this function returns.
  return Send<Leaderboard>(std::move(call), std::move(body), [=](const Value& data) {
    return BackendAnswers::ReadLeaderboard(data, maxResultsCount);
  });
}

Call<> HttpBackendClient::LoginWithCustomID(std::string customId) {
  return Login("LoginWithCustomID", "CustomId", std::move(customId));
}

Call<> HttpBackendClient::LoginWithGooglePlayGamesServices(
    std::optional<std::string> serverAuthCode) {
  return Login("LoginWithGooglePlayGamesServices", "ServerAuthCode", std::move(serverAuthCode));
}

Call<UserAccountInfo> HttpBackendClient::GetAccountInfo() {
  return Send<UserAccountInfo>("GetAccountInfo", Value::Map{}, BackendAnswers::ReadAccountInfo);
}

Call<> HttpBackendClient::UpdateUserTitleDisplayName(std::string displayName) {
  return Update("UpdateUserTitleDisplayName", Value::Map{{"DisplayName", displayName}});
}

Call<> HttpBackendClient::UpdateAvatarUrl(std::string imageUrl) {
  return Update("UpdateAvatarUrl", Value::Map{{"ImageUrl", imageUrl}});
}

Call<> HttpBackendClient::UpdatePlayerStatistics(std::string statisticName, int value) {
  const Value update = Value::Map{{"StatisticName", statisticName}, {"Value", value}};
  // The request holds a list of statistics, so the single update is wrapped in one.
  return Update("UpdatePlayerStatistics", Value::Map{{"Statistics", Value::List{update}}});
}

Call<Leaderboard> HttpBackendClient::GetLeaderboard(std::string statisticName, int startPosition,
                                                    int maxResultsCount) {
  return GetRows("GetLeaderboard",
                 Value::Map{{"StatisticName", statisticName}, {"StartPosition", startPosition}},
                 maxResultsCount);
}

Call<Leaderboard> HttpBackendClient::GetLeaderboardAroundPlayer(std::string statisticName,
                                                                int maxResultsCount) {
  return GetRows("GetLeaderboardAroundPlayer", Value::Map{{"StatisticName", statisticName}},
                 maxResultsCount);
}

Call<std::optional<std::string>> HttpBackendClient::GetUserData(std::string playFabId,
                                                                std::string key) {
  // The request names no key; the reader picks it out of the answer. It holds its own copy of the
  // key because it runs after this function has returned.
  return Send<std::optional<std::string>>(
      "GetUserData", Value::Map{{"PlayFabId", playFabId}},
      [key](const Value& data) { return BackendAnswers::ReadUserData(data, key); });
}

Call<> HttpBackendClient::UpdateUserData(KeyValues data) {
  return Update("UpdateUserData", Value::Map{{"Data", Value::Map(data.begin(), data.end())}});
}

}  // namespace Sdk
