/*
 * Reads the player's data in place, without copying or changing it.
 */
#pragma once

#include "data/user_data_manager.h"

namespace Testing {

[[nodiscard]] inline const Data::UserData& Record() {
  return Data::UserDataManager::Instance().GetData();
}

}  // namespace Testing
