/*
 * Moves a closed strip of icons past a window by a single number, _stripY. An icon keeps its
 * ReelPosition; its offset from the centre is that position plus _stripY, wrapped to the strip's
 * length, and MoveIcons derives place, scale and visibility from it. SpinToIconType chooses a
 * target and tweens _stripY until the target is centred. Both the end of the tween and SkipSpin go
 * through Land, which sets the exact position and runs the callback.
 */
#include "game/slot_machine/slot_reel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/ui/image.h"
#include "utils/list_util.h"

namespace Game {
namespace {

constexpr Seconds s_pulseOut = 1s;
constexpr Seconds s_pulseHold = 0.25s;
constexpr Seconds s_pulseBack = 0.2s;

}  // namespace

void SlotReelIcon::SetIconData(SlotReelIconData iconData) {
  _iconData = std::move(iconData);
  Image->Sprite = _iconData.Sprite;
}

void SlotReelIcon::Describe(Fields& fields) { VX_FIELDS(fields, Image); }

void SlotReel::Initialize(const SlotReelConfig& config,
                          const std::vector<SlotReelIconData>& iconDataSet) {
  Config = config;
  AddIcons(iconDataSet);
}

void SlotReel::AddIcons(const std::vector<SlotReelIconData>& iconDataSet) {
  for (const SlotReelIconData& iconData : iconDataSet) {
    const auto icon = _iconPrefab.InstantiateAs<SlotReelIcon>(GetNode());
    icon->SetIconData(iconData);
    // Must come before push_back, as the length grows with each icon. At a spacing of 1 the icons
    // get 0, -1, -2 and so on.
    icon->ReelPosition = -StripLength();
    _icons.push_back(icon);
  }
  if (!_icons.empty()) SpinTarget = _icons.front();
  MoveIcons(0);
}

void SlotReel::RandomizeIcons(bool visibleRangeOnly) {
  std::vector<Ref<SlotReelIcon>> icons;
  std::vector<SlotReelIconData> pictures;
  for (const auto& icon : _icons) {
    // An active node is one within the visible range, as UpdateIconTransform left it.
    if (visibleRangeOnly && icon->GetNode().IsActive()) continue;
    icons.push_back(icon);
    pictures.push_back(icon->IconData());
  }
  for (const auto& icon : icons) {
    // Each picture is taken out as it is dealt, so the strip keeps the same number of every kind.
    icon->SetIconData(Quillbay::Utils::ListUtil::RemoveRandomElement(pictures));
  }
}

Ref<SlotReelIcon> SlotReel::FindIconByIconType(SlotReelIconRewardType rewardType) const {
  const auto found = std::ranges::find(
      _icons, rewardType, [](const auto& icon) { return icon->IconData().RewardType; });
  return found == _icons.end() ? nullptr : *found;
}

void SlotReel::SpinToIconType(SlotReelIconRewardType rewardType, Seconds delay,
                              std::function<void()> onComplete) {
  if (!SpinTarget) throw std::logic_error("Cannot spin until Initialize() has been called");
  // Must come before the target is chosen, or the shuffle could give the target another picture.
  // Icons in view stay, so nothing jumps at the start.
  RandomizeIcons(true);
  if (const auto target = FindIconByIconType(rewardType)) SpinTarget = target;

  const float sign = Config.Direction == SlotReelConfig::SpinDirection::UP ? 1 : -1;
  const float turns = sign * StripLength() * static_cast<float>(Config.MinRotations);
  _onSpinComplete = std::move(onComplete);
  // Taking off the offset centres the target, and whole turns do not change where the icons end
  // up. With 10 icons at a spacing of 1, 4 turns up and a target at 3, the strip goes from 0 to
  // 37, where 3 + 37 is a full 40.
  _spin = Tween::Value(GetNode(), _stripY, _stripY - OffsetOf(*SpinTarget) + turns,
                       Config.SpinDuration, [this](float stripY) { MoveIcons(stripY); })
              .Eased(Config.SpinAnimationCurve)
              .After(delay)
              .OnComplete([this] { Land(); });
}

void SlotReel::SkipSpin() {
  if (!_spin.IsRunning()) return;
  _spin.Cancel();
  Land();
}

// Makes the target's offset exactly zero. It also brings _stripY back within one strip length, so
// it does not grow with every spin.
void SlotReel::SkipToEndOfSpin() { MoveIcons(-SpinTarget->ReelPosition); }

void SlotReel::Land() {
  // Also after a whole spin, whose rounding leaves the target a little off the line.
  SkipToEndOfSpin();
  // The member is emptied before the call, so the callback runs once and may start a new spin with
  // a callback of its own.
  if (const auto onComplete = std::exchange(_onSpinComplete, {})) onComplete();
}

void SlotReel::HighlighTargetedIcon(std::function<void()> onComplete) {
  if (!SpinTarget) return;
  Node& icon = SpinTarget->GetNode();
  Tween::Scale(icon, icon.Scale * Config.HightlightScaleChange, s_pulseOut).Eased(Ease::OutElastic);
  // Starts at 1.25 s and ends at 1.45 s. It goes back to the scale read here, and so relies on the
  // first tween not having changed it yet.
  Tween::Scale(icon, icon.Scale, s_pulseBack)
      .Eased(Ease::OutQuad)
      .After(s_pulseOut + s_pulseHold)
      .OnComplete(std::move(onComplete));
}

float SlotReel::StripLength() const {
  return Config.IconVerticalSpacing * static_cast<float>(_icons.size());
}

float SlotReel::OffsetOf(const SlotReelIcon& icon) const {
  // The result lies within half a strip either way: on a strip of 10, a sum of 7 becomes -3 and 12
  // becomes 2.
  return std::remainder(icon.ReelPosition + _stripY, StripLength());
}

void SlotReel::MoveIcons(float stripY) {
  _stripY = stripY;
  for (const auto& icon : _icons) UpdateIconTransform(*icon, OffsetOf(*icon));
}

void SlotReel::UpdateIconTransform(SlotReelIcon& icon, float offset) const {
  const float towardsEdge = std::min(std::abs(offset) / Config.VisibleRange, 1.f);
  // Squared, so that icons near the centre hardly change and the bend gathers towards the edge. At
  // a range of 1.75, an offset of 1 gives about 0.57 and a bend of about 0.33.
  const float bend = towardsEdge * towardsEdge;
  Node& node = icon.GetNode();
  node.SetActive(towardsEdge < 1);
  node.Scale = Engine::Lerp(Config.MaxIconScale, Config.MinIconScale, bend);
  node.Position = {-_xPerspectiveOffset * bend, offset};
}

}  // namespace Game
