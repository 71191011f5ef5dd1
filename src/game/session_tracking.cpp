/*
 * Registers one counter of boards as a service that outlives its scene, and decides from that
 * count and the player's record when an interstitial is due.
 */
#include "game/session_tracking.h"

#include "data/user_data_manager.h"

namespace Game {

Ref<SessionTracking> SessionTracking::Instance() { return Engine::Service<Ref<SessionTracking>>(); }

void SessionTracking::OnCreate() {
  // A second instance leaves before it registers, so the first one and its count stay in use.
  if (Instance()) {
    Log::Error("Error an instance of GameSessionTracking has already been created.");
    return;
  }
  GetNode().KeepAcrossScenes();
  Engine::Service<Ref<SessionTracking>>() = this;
}

bool SessionTracking::ShouldShowInterstitial() const {
  const auto& record = Data::UserDataManager::Instance().GetData();
  // Binds by the order of the members, so reordering InterstitialConfig would swap the two.
  const auto [interval, minSessionCount] = Config->Interstitials;
  if (record.PurchasesMade > 0 || record.SessionCount < minSessionCount) return false;
  if (interval == 0) return BoardsPlayed == 0;
  // With an interval of 3 this holds at 3, 6 and 9 boards. The first test keeps 0 boards from
  // passing as a multiple.
  return BoardsPlayed >= interval && BoardsPlayed % interval == 0;
}

}  // namespace Game
