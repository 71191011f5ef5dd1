/*
 * Chooses the animations that a theme's scenery plays when it is unlocked, locked or leaving. The
 * two state setters do nothing if the animation they test for is missing. The exit falls back to a
 * plain fade, so that its callback still has something to follow.
 */
#include "meta/theme_selector/theme_selector_background.h"

namespace Meta {
namespace {

constexpr char s_introAnimationName[] = "intro";
constexpr char s_outroAnimationName[] = "outro";
constexpr char s_lockedAnimationName[] = "locked";
constexpr char s_idleAnimationName[] = "idle";

// The outro lies over the others, so that clouds stay where they are and a locked world stays dim.
constexpr int s_sceneryTrack = 0, s_lockedTrack = 1, s_outroTrack = 2;

}  // namespace

void ThemeSelectorBackground::Initialize() { Initialize(s_lockedAnimationName); }

void ThemeSelectorBackground::SetUnlockedState() {
  if (!HasAnimation(s_introAnimationName)) return;
  // The intro plays once, and its callback puts the looping idle on the same track in its place.
  SetAnimation(s_introAnimationName, false, s_sceneryTrack,
               [this] { SetAnimation(s_idleAnimationName, true, s_sceneryTrack); });
}

void ThemeSelectorBackground::SetLockedState() {
  if (!HasAnimation(s_lockedAnimationName)) return;
  SetAnimation(s_introAnimationName, false, s_sceneryTrack);
  // On a track of its own, so that it joins the intro instead of replacing it.
  SetAnimation(s_lockedAnimationName, false, s_lockedTrack);
}

void ThemeSelectorBackground::AnimateOut(std::function<void()> onComplete) {
  if (HasAnimation(s_outroAnimationName)) {
    SetAnimation(s_outroAnimationName, false, s_outroTrack, std::move(onComplete));
  } else {
    Fade(0, 0.25s, 0s, std::move(onComplete));
  }
}

}  // namespace Meta
