#pragma once

#include "engine/prelude.h"

namespace Meta {

enum class CheatEventID { SkipBoard };

// Signed amounts to add.
struct CheatResourceData {
  int Coins = 0;
  int Stars = 0;
  // To every booster in stock.
  int Boosters = 0;
};

// Carries out the developer panel's commands. Those for the game scene travel as events.
class CheatsManager {
 public:
  Event<CheatEventID> OnCheatEvent;
  // With the points that a match is to be worth; 0 or less restores the usual ones.
  Event<int> OnScoreCheat;

  [[nodiscard]] static CheatsManager& Instance();

  // Makes the player a new one, and starts the tutorial.
  static void ResetData();
  static void ProcessResourceData(const CheatResourceData& data);
  void CheatWinBoard() const { OnCheatEvent.Raise(CheatEventID::SkipBoard); }
  void ToggleFastNotifications();
  [[nodiscard]] bool IsFastNotificationOn() const { return _isFastNotificationOn; }

 private:
  bool _isFastNotificationOn = false;
};

}  // namespace Meta
