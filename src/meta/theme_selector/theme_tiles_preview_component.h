#pragma once

#include "data/theme_config.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace Meta {

class ThemePreviewTile : public Component {
 public:
  void ShowIcon(Sprite icon) { _iconImage->Sprite = std::move(icon); }
  void ShowLockedIcon() { ShowIcon(_lockedIcon); }

  void Describe(Fields& fields) override { VX_FIELDS(fields, _iconImage, _lockedIcon); }

 private:
  Ref<Engine::Image> _iconImage;
  Sprite _lockedIcon;
};

// A row of a theme's first tile pictures. A locked theme gives only a few of them away.
class ThemeTilesPreviewComponent : public Component {
 public:
  void UpdateTiles(const Data::ThemeConfig& theme, bool isLocked);

  void Describe(Fields& fields) override { VX_FIELDS(fields, _tiles); }

 private:
  static constexpr std::size_t s_lockedIconPreviewCount = 3;

  std::vector<Ref<ThemePreviewTile>> _tiles;
};

}  // namespace Meta
