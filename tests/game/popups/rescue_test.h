#pragma once

#include "data/user_data_manager.h"
#include "support/play_test.h"

namespace Testing {

class RescueTest : public PlayTest {
 protected:
  using Names = std::vector<std::string>;

  void FillBar() { TapAll("abcdefg"); }
  void RunOutOfSpace() {
    FillBar();
    WaitForPopup("OutOfSpacePopup");
  }
  [[nodiscard]] static std::uint32_t Coins() {
    return Data::UserDataManager::Instance().GetData().Coins;
  }
};

}  // namespace Testing
