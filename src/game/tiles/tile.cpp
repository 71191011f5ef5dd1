/*
 * Holds the state of one pooled tile and passes its changes on to the parts that show it: the
 * icon, sorting group, darkness, animator and shadow. Blocking and dark intensity both end in
 * UpdateDarkenEffect, which picks the goal for the darkness controller. Initialize prepares a tile
 * for use, and Reset undoes what play did to its transform, tweens and shadow before it is used
 * again.
 */
#include "game/tiles/tile.h"

#include "engine/graphics/sprite_renderer.h"
#include "game/tiles/darkness_controller.h"
#include "game/tiles/tile_animators.h"
#include "game/tiles/tile_timeline_animator.h"
#include "utils/generic_object_pool.h"

namespace Game {
namespace {

using Quillbay::Utils::GenericObjectPool;

constexpr int s_selectedSortIndex = 10000;
constexpr Vec2 s_selectedBoundsPadding{2, 2};

}  // namespace

Vec2 Tile::GetTileLocalPos(GridPosition gridXY) {
  // Rows count downwards while y points up, hence the minus signs, and the half steps lead to the
  // cell's centre: cell (2, 1) gives (2.5 * 1.26, -1.5 * 1.28) = (3.15, -1.92).
  return (Vec2(gridXY.x, -gridXY.y) + Vec2(0.5f, -0.5f)) * s_size;
}

void Tile::SetTileGridPosition(GridPosition gridXY) {
  GridXY = gridXY;
  GetNode().Position = GetTileLocalPos(gridXY);
}

void Tile::Initialize(TileOptions options) {
  Options = options;
  Blocked = false;
}

void Tile::SetIcon(Game::IconData iconData) {
  IconData = std::move(iconData);
  Icon->Sprite = IconData.Sprite;
}

void Tile::UpdateSelectState(bool selectState) {
  if (Selected == selectState) return;
  Selected = selectState;
  TileSelectAnimator::StartAnimation(*this, selectState);
  // The default index is left alone here, so that deselecting can bring the tile back to its
  // former order.
  SetSortingIndex(Selected ? s_selectedSortIndex : _defaultSortIndex, false, Selected);
}

void Tile::SetSortingIndex(int index, bool setDefault, bool sortAtRoot) {
  if (setDefault) _defaultSortIndex = index;
  _sortingGroup->Order = index;
  _sortingGroup->SortAtRoot = sortAtRoot;
}

void Tile::UpdateBlockedState(bool isBlocked, bool force) {
  // With `force`, the darkness goal is applied even if the flag already has the wanted value.
  if (Blocked == isBlocked && !force) return;
  Blocked = isBlocked;
  UpdateDarkenEffect(false);
}

void Tile::SetDarkIntensity(float darkIntensity) {
  _darkIntensity = darkIntensity;
  UpdateDarkenEffect(false);
}

void Tile::UpdateDarkenEffect(bool instant) {
  DarkController->SetIntensity(Blocked ? _darkIntensity : 0, instant);
}

void Tile::SetCoveredState(bool isCovered) {
  // The darkness is set without a transition, so a tile that is uncovered appears in its final
  // shade.
  UpdateDarkenEffect(true);
  GetNode().SetActive(!isCovered);
  if (Shadow) Shadow->GetNode().SetActive(!isCovered);
}

bool Tile::IsFullyVisible() const { return DarkController->GetAlpha() == 1; }

bool Tile::ContainsPoint(Vec2 worldPos, bool margin) const {
  Vec2 size = s_size * GetNode().WorldScale();
  // The padding is added to the whole size and is not scaled: at a scale of 1 the width grows from
  // 1.26 to 3.26, which is 1 more on each side.
  if (Selected && margin) size += s_selectedBoundsPadding;
  return Rect::Around(GetNode().WorldPosition(), size).Contains(worldPos);
}

void Tile::AddShadow(bool fadeIn, Seconds fadeInDelay, Seconds duration) {
  if (!Options.Shadows) return;
  // A shadow the tile already has is used again, so repeated calls take only one from the pool.
  if (!Shadow) Shadow = GenericObjectPool<TileShadow>::GetPool().GetObject();
  Shadow->GetNode().SetActive(GetNode().IsActive());
  Shadow->MatchTransform(GetNode());
  if (fadeIn) Shadow->FadeIn(fadeInDelay, duration, GetNode());
}

void Tile::RemoveShadow(bool fadeOut, Seconds fadeOutDelay, Seconds duration) {
  // The tile gives up its shadow at once, even if it still fades out. An AddShadow in the meantime
  // takes another one.
  const Ref<TileShadow> shadow = std::exchange(Shadow, nullptr);
  if (!shadow) return;
  if (fadeOut) {
    shadow->FadeOut(fadeOutDelay, duration);
  } else {
    GenericObjectPool<TileShadow>::GetPool().ReturnObject(shadow);
  }
}

void Tile::Reset() {
  Node& node = GetNode();
  // Tweens are cancelled before the transform is restored, or they could overwrite the values set
  // below.
  Tween::CancelAll(node);
  Tween::CancelAll(Icon->GetNode());
  node.Position = Vec2(0);
  node.Rotation = 0;
  // This undoes the scaling done in the bar, using the scale that OnCreate recorded.
  node.Scale = IntialScale;
  Body->Scale = Vec2(1);
  Selected = false;
  DarkController->Reset();
  TimelineAnimator->Reset();
  ShredsEmitter->SetActive(false);
  // Without a fade the shadow goes straight back to its pool.
  RemoveShadow(false);
}

void Tile::Describe(Fields& fields) {
  VX_FIELDS(fields, Body, Icon, Background, BackgroundSprite, ShredsEmitter, DarkController,
            TimelineAnimator, _sortingGroup);
}

void Tile::OnCreate() {
  IntialScale = GetNode().Scale;
  if (Background) Background->Sprite = BackgroundSprite;
  TimelineAnimator->Disable();
}

}  // namespace Game
