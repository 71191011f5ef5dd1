/*
 * Fills a fixed row of tiles with a theme's pictures and switches off the tiles left over.
 */
#include "meta/theme_selector/theme_tiles_preview_component.h"

namespace Meta {

void ThemeTilesPreviewComponent::UpdateTiles(const Data::ThemeConfig& theme, bool isLocked) {
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    ThemePreviewTile& tile = *_tiles[i];
    const bool hasPicture = i < theme.TileIconSprites.size();
    tile.GetNode().SetActive(hasPicture);
    // With 5 pictures and 6 tiles, a locked theme shows pictures on tiles 0 to 2 and the locked
    // icon on 3 and 4, while tile 5 is off.
    if (isLocked && i >= s_lockedIconPreviewCount) {
      tile.ShowLockedIcon();
    } else if (hasPicture) {
      tile.ShowIcon(theme.TileIconSprites[i]);
    }
  }
}

}  // namespace Meta
