#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/object.h"

namespace Engine {

struct TweenState {
  Handle Target;
  Seconds Duration{0};
  // Gets the eased progress.
  std::function<void(float)> Apply;

  Seconds Delay{0};
  Seconds Elapsed{0};
  Ease Easing = Ease::Linear;
  Curve Shape;
  // Negative for no end.
  int Passes = 1;
  bool Alternates = false;
  bool Started = false;
  bool Ended = false;
  std::function<void()> OnStart, OnComplete;
  std::function<void(float)> OnUpdate;
};

// Steps the tweens in the order in which they were made.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Reserve(std::size_t count) { _tweens.reserve(count); }
  void CancelAll(Handle target);
  void Advance(Seconds delta);

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Engine
