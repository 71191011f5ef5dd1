#pragma once

#include <deque>

#include "data/gift_data.h"

namespace Game {

class GameComponents;

// The gifts that the player has reached and not yet been given.
class GiftQueue {
 public:
  void Add(Data::GiftData gift) { _gifts.push_back(std::move(gift)); }
  // Opens the next one if play is running, and holds play until it is over. Once the run is ending,
  // the rewards come without their boxes.
  void Update(GameComponents& components);

 private:
  Data::GiftData TakeNext();
  void OpenNext(GameComponents& components);

  std::deque<Data::GiftData> _gifts;
};

}  // namespace Game
