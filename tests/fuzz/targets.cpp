/*
 * Pairs each quick reader with a function that launches the whole game on the same input. Each
 * launch function plants the input where the game will look for it, in the save file, a backend
 * answer, the data folder or the settings, and only then launches. If the input took effect, the
 * game goes on to a board, and most launch functions then compare the saved record with the one in
 * memory.
 */
#include "fuzz/targets.h"

#include <filesystem>
#include <map>

#include "data/theme_progress_manager.h"
#include "engine/core/files.h"
#include "fuzz/readers.h"
#include "fuzz/session.h"
#include "support/player_record.h"

namespace Fuzz {
namespace {

using Testing::Record;

namespace Files = Engine::Files;
using Engine::Value;

constexpr std::string_view s_returningPlayer = R"({"FTUEState":1,"SessionCount":2,"Coins":50})";

// Whatever record the game has settled on, it must be able to read back what it saves of it.
void PlayWithRecord(Session& session) {
  session.ReachFirstBoard();
  // A score set in play makes the comparison below cover a change made after loading, and not just
  // the record as it came in.
  Data::ThemeProgressManager::UpdateActiveThemeHighscore(1000);
  const auto saved = Data::UserData::FromStored(Engine::ParseJson(Files::Read(session.SavePath())));
  if (saved != Record()) throw std::runtime_error("The record has changed on its way to the file");
}

// One answer that every call accepts.
std::string SoundAnswer(Value::Map playerData = {}) {
  // One object holds the fields for the login, account, leaderboard and user data calls together,
  // so the backend need not tell them apart.
  const Value data = Value::Map{{"SessionTicket", "ticket"},
                                {"AccountInfo", Value::Map{{"PlayFabId", "A1"}}},
                                {"Leaderboard", Value::List{}},
                                {"Data", std::move(playerData)}};
  return Engine::ToJson(Value::Map{{"code", 200}, {"data", data}});
}

// Here and below, an input that was turned away leaves nothing to play on with.
void SaveFile(std::string_view input) {
  Session session;
  Files::Replace(session.SavePath(), input);
  session.Launch();
  if (!session.HasLogged("data was reset to defaults")) PlayWithRecord(session);
}

void CloudRecord(std::string_view input) {
  Session session;
  Files::Replace(session.SavePath(), s_returningPlayer);
  // The answer is built once and captured, and the name of the call is ignored.
  session.UseBackend([answer = SoundAnswer({{"UserData", Value::Map{{"Value", input}}}})](auto) {
    return answer;
  });
  session.Launch();
  if (session.HasLogged("localPreferred: False")) PlayWithRecord(session);
}

// The first line names the calls that get the rest as their answer.
void BackendAnswer(std::string_view input) {
  // This is a view into the input, which the backend keeps using. That holds because the input
  // outlives the session.
  const std::string_view calls = input.substr(0, input.find('\n'));
  // The rest starts with the line break itself, or is empty if there is none.
  const std::string answer(input.substr(calls.size()));
  Session session;
  Files::Replace(session.SavePath(), s_returningPlayer);
  session.UseBackend([calls, answer](std::string_view call) {
    // A call gets the input if its name occurs anywhere in the first line. The others get a sound
    // answer, so start-up can get as far as the named ones.
    return calls.find(call) == calls.npos ? SoundAnswer() : answer;
  });
  session.Launch();
  if (calls.find("GetLeaderboard") != calls.npos) PlayWithRecord(session);
}

void TrackingPlan(std::string_view input) {
  // Declared before the session so that the folder is still there while the session shuts down.
  const Testing::TempFolder data;
  Session session;
  for (const auto& entry : std::filesystem::directory_iterator(session.Options.DataPath)) {
    const auto name = entry.path().filename();
    // The real data is linked, not copied, for speed of launch. Avo is left out because writing
    // through a link to it would change the real folder.
    if (name != "Avo") std::filesystem::create_symlink(entry, data.Path() / name);
  }
  Files::Replace(data.Path() + "/Avo/AvoSchema.json", input);
  session.Options.DataPath = data.Path();
  session.Launch();
  if (!session.HasLogged("during schema fetching")) session.ReachFirstBoard();
}

void DeepLink(std::string_view input) {
  Session session;
  session.Options.Settings.Set("Adjust", Value::Map{{"DeferredDeepLink", input}});
  session.Launch();
  // An initial theme still at its default means that the link chose none, so there is nothing new
  // to play with.
  if (Record().InitalThemeID != Data::UserData::s_defaultThemeID) PlayWithRecord(session);
}

}  // namespace

const Target& FindTarget(std::string_view name) {
  // The table is built on the first call and lives until the program ends, so the returned
  // reference stays valid. An unknown name throws std::out_of_range.
  static const std::map<std::string_view, Target> s_targets{
      {"save_file", {ReadRecord, SaveFile}},
      {"cloud_record", {ReadRecord, CloudRecord}},
      {"backend_answer", {ReadBackendAnswer, BackendAnswer}},
      {"tracking_plan", {ReadTrackingPlan, TrackingPlan}},
      {"deep_link", {ReadDeepLink, DeepLink}},
  };
  return s_targets.at(name);
}

}  // namespace Fuzz
