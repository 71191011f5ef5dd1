/*
 * Maps progress from 0 to 1 onto easing curves. Each family is written once, as an ease-in, and
 * Evaluate mirrors it to get the out and in-out forms.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float s_pi = std::numbers::pi_v<float>;

// Each family is given by its ease-in form.
float Sine(float t) { return 1 - std::cos(t * s_pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * t - 10); }

// Dips below 0 before it rises: at t = 0.5 it gives about -0.088.
float Back(float t) {
  constexpr float s_overshoot = 1.70158f;
  return t * t * ((s_overshoot + 1) * t - s_overshoot);
}

float Elastic(float t) {
  constexpr float s_period = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * s_pi / s_period);
}

float Bounce(float t) {
  // x runs backwards from 2.75 to 0, through four arcs that peak at 1/64, 1/16, 1/4 and 1.
  const float x = (1 - t) * 2.75f;
  const auto hop = [x](float middle, float halfWidth) {
    return halfWidth * halfWidth - (x - middle) * (x - middle);
  };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are pinned here because a family need not meet them: Expo(0) is 2^-10.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  // From InSine on, the members come in threes: in, out, in and out.
  static constexpr float (*s_families[])(float) = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
  // s_families must keep the order of the enum. OutQuad has index 4, so family 1 (Quad) and
  // remainder 1 (out); at t = 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = s_families[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
