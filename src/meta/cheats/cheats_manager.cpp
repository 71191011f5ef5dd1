/*
 * Applies cheats to the stored user record through UserDataManager and holds the switch for fast
 * notifications. Resetting and adding resources touch no state of this class, which is why they
 * can be static.
 */
#include "meta/cheats/cheats_manager.h"

#include <utility>

#include "components/application/application_scene_names.h"
#include "components/scenes/themed_scene_loader.h"
#include "data/user_data_manager.h"
#include "engine/core/service.h"

namespace Meta {

using Data::UserDataManager;

CheatsManager& CheatsManager::Instance() { return Engine::Service<CheatsManager>(); }

void CheatsManager::ResetData() {
  UserDataManager::Instance().ResetData();
  Log::Info("USER DATA WAS RESET");
  Log::Info("USER DATA = {}", UserDataManager::Instance().GetData().ToString());
  // Loaded after the reset, so the tutorial scene starts on the fresh record.
  Components::Scenes::ThemedSceneLoader::Instance()->LoadThemedScene(
      Components::ApplicationSceneNames::GetTutorialSceneAlias(
          Components::Scenes::GetPlayableInitialThemeID()));
}

void CheatsManager::ProcessResourceData(const CheatResourceData& data) {
  // All three amounts go into one change of the record. An amount left at 0 adds nothing, so
  // callers fill in just what they need.
  UserDataManager::Instance().ChangeData(Data::ViewUpdate::Immediate, [&](Data::UserData& record) {
    record.ModifyCoins(data.Coins);
    record.ModifyStars(data.Stars);
    record.ModifyAllBoosters(data.Boosters);
  });
}

void CheatsManager::ToggleFastNotifications() {
  _isFastNotificationOn = !_isFastNotificationOn;
  Log::Info(" Fast notification =  {}", _isFastNotificationOn ? "True" : "False");
}

}  // namespace Meta
