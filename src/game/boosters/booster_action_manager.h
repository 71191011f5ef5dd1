#pragma once

#include <cstdint>

#include "data/booster_type.h"
#include "engine/core/event.h"

namespace Game {

class GameComponents;

using Data::BoosterType;

enum class BoosterRequestFailReason { NO_RESOURCES, ILLEGAL_ACTION };

// The one way in which a booster is used.
namespace BoosterActionManager {

[[nodiscard]] Engine::Event<BoosterRequestFailReason, BoosterType>& OnBoosterRequestFail();
// With the coins that were paid.
[[nodiscard]] Engine::Event<BoosterType, std::uint32_t>& BoosterPurchaseWithCoins();

// Pays from the stock or else in coins, but only once the action has run. Without `execute` it only
// pays, and the action is left to the caller. True when the booster was paid for.
bool RequestBoosterAction(BoosterType boosterType, std::uint32_t coinCost, bool execute,
                          GameComponents& components);
// Free of charge. True when the action ran.
bool ExecuteBoosterAction(BoosterType boosterType, GameComponents& components);

[[nodiscard]] bool CanAffordBooster(BoosterType boosterType, std::uint32_t coinCost);
// Whether or not the player can pay for it.
[[nodiscard]] bool CanExecuteBooster(BoosterType boosterType, const GameComponents& components);
// Stricter: the action would change something now. Rewards that act at once are given only then.
[[nodiscard]] bool WouldTakeEffect(BoosterType boosterType, const GameComponents& components);
void UpdateBoosterButtons(const GameComponents& components);

}  // namespace BoosterActionManager
}  // namespace Game
