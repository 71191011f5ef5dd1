/*
 * Numbers the boosters and registers their names, which the booster stock uses as its stored ids.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Data {

enum class BoosterType {
  NONE = -1,
  RECALL = 0,
  SHUFFLE = 1,
  UNDO = 2,
  CLEAR_BAR = 3,
  EXPAND_BAR = 4,
  BONUS_X = 100,
  BONUS_TIME = 101,
};
VX_ENUM(BoosterType, NONE, RECALL, SHUFFLE, UNDO, CLEAR_BAR, EXPAND_BAR, BONUS_X, BONUS_TIME)

}  // namespace Data
