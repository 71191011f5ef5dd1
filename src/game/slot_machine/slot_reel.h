#pragma once

#include <functional>
#include <vector>

#include "game/slot_machine/slot_machine_config.h"

namespace Engine {
class Image;
}

namespace Game {

class SlotReelIcon final : public Component {
 public:
  Ref<Engine::Image> Image;
  // Its height on the strip.
  float ReelPosition = 0;

  [[nodiscard]] const SlotReelIconData& IconData() const { return _iconData; }
  void SetIconData(SlotReelIconData iconData);

  void Describe(Fields& fields) override;

 private:
  SlotReelIconData _iconData;
};

// A strip of icons whose ends are joined, turning behind a window.
class SlotReel final : public Component {
 public:
  SlotReelConfig Config;
  // The icon that is in the centre, or will be when the spin is over.
  Ref<SlotReelIcon> SpinTarget;

  void Initialize(const SlotReelConfig& config, const std::vector<SlotReelIconData>& iconDataSet);
  // Deals the pictures anew; with `visibleRangeOnly`, those that can be seen stay.
  void RandomizeIcons(bool visibleRangeOnly);
  [[nodiscard]] Ref<SlotReelIcon> FindIconByIconType(SlotReelIconRewardType rewardType) const;

  // A reel without such an icon comes back to the one it shows.
  void SpinToIconType(SlotReelIconRewardType rewardType, Seconds delay,
                      std::function<void()> onComplete);
  // Lands and completes a spin that is under way.
  void SkipSpin();
  void HighlighTargetedIcon(std::function<void()> onComplete);

  void Describe(Fields& fields) override { VX_FIELDS(fields, _xPerspectiveOffset, _iconPrefab); }

 private:
  void AddIcons(const std::vector<SlotReelIconData>& iconDataSet);
  [[nodiscard]] float StripLength() const;
  // Above the centre, the short way round.
  [[nodiscard]] float OffsetOf(const SlotReelIcon& icon) const;
  void MoveIcons(float stripY);
  void UpdateIconTransform(SlotReelIcon& icon, float offset) const;
  void SkipToEndOfSpin();
  void Land();

  // How far an icon at the edge of the window leans to the left.
  float _xPerspectiveOffset = 0;
  Prefab _iconPrefab;
  std::vector<Ref<SlotReelIcon>> _icons;
  float _stripY = 0;
  Tween _spin;
  std::function<void()> _onSpinComplete;
};

}  // namespace Game
