/*
 * Runs a board of stacked tile layers, from generating and dealing it to clearing it away.
 * Initialize creates the layers, measures them and may add a recall row below;
 * AlignToRectTransform later scales the result into a rectangle. Each update turns a press and
 * release on the same tile into OnTileSelected. Shuffles and returning tiles make the board
 * unsettled, which holds back input until the last of them ends. Then the layer states are worked
 * out again and OnSettled is raised.
 */
#include "game/board/board_component.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/play_sound.h"
#include "engine/graphics/visual.h"
#include "engine/input/input.h"
#include "game/board/board_generator.h"
#include "game/board/layer_grid.h"
#include "game/board/tile_layer_utils.h"
#include "game/difficulty/icon_deck.h"
#include "utils/generic_object_pool.h"
#include "utils/list_util.h"
#include "utils/scene/bounds_util.h"
#include "utils/scene/input_util.h"

namespace Game {
namespace {

namespace Utils = Quillbay::Utils;

constexpr int s_topLayerOrder = 100;

// A length of exactly so many cells must not round down to one fewer.
int WholeCells(float length, float cell) { return static_cast<int>(length / cell + 0.001f); }

}  // namespace

void BoardComponent::Initialize(const BoardConfig& boardConfig,
                                const IconDeckConfig& iconDeckConfig) {
  _config = boardConfig;
  const bool seeded = _config.Seed != BoardConfig::s_unseeded;
  IconDeck deck(iconDeckConfig);
  // Seeding has to come before the layers are generated, so that the same seed gives the same
  // layout.
  if (seeded) Random::Seed(static_cast<std::uint64_t>(_config.Seed));

  const LayerStack stack = GenerateLayers(_config, iconDeckConfig.MatchLength);
  // The deck is filled for the exact number of tiles, so the layout must be complete before icons
  // are dealt.
  deck.PrefillDeck(static_cast<std::size_t>(stack.TileCount()));
  ResetTransforms();
  for (int layerNum = 1; layerNum <= stack.LayerCount(); ++layerNum) {
    const auto layer = CreateLayer(_config.Prefabs.TileLayer, stack.Layer(layerNum), layerNum);
    layer->GetNode().Position = TileLayerUtils::GetLayerPosition(layerNum);
    // Layer 1, the top one, gets order 100, layer 2 gets 99 and so on down. The prefab must carry
    // a SortingGroup, as the result is used unchecked.
    layer->GetNode().Get<Engine::SortingGroup>()->Order = s_topLayerOrder + 1 - layerNum;
    layer->AssignIconsToAllTiles(deck);
    // Layers are added in the order of their numbers; GetTileLayer relies on layer n standing at
    // index n - 1.
    _tileLayers.push_back(layer);
  }

  // The first measurement covers the tiles alone, because the choice of a recall row, its width
  // and its position are all based on it. Once the row exists, the bounds are taken again with one
  // tile height added below.
  UpdateContentBounds(0);
  if (ShouldCreateRecallLayer()) {
    CreateTileRecallLayer();
    UpdateContentBounds(Tile::TileHeight);
  }
  // Tile states depend on the whole stack, so this waits until the last layer has been created.
  UpdateLayerStates();
  if (seeded) {
    Random::Seed(static_cast<std::uint64_t>(Random::Int(0, std::numeric_limits<int>::max())));
  }
}

Ref<TileLayer> BoardComponent::CreateLayer(const Prefab& prefab, Grid grid, int layerNum) {
  const auto layer = prefab.InstantiateAs<TileLayer>(*_layersContainer);
  layer->Initialize({std::move(grid), layerNum, _config.DisableFullyCoveredTiles});
  return layer;
}

bool BoardComponent::ShouldCreateRecallLayer() const {
  const Vec2 size = _contentBounds.Size();
  // With the default multiplier of 1.1, a board 10 wide and 10.9 high passes the first test, as 11
  // > 10.9. At 11.5 high it needs to have few enough rows instead.
  return size.x * _config.RecallLayer.BoundsXMultiplier > size.y ||
         WholeCells(size.y, Tile::TileHeight) <= _config.RecallLayer.MaxRowsToActivate;
}

void BoardComponent::CreateTileRecallLayer() {
  // The row gets as many columns as whole tiles fit across the board, and starts half its own
  // width left of the centre.
  const int cols = WholeCells(_contentBounds.Size().x, Tile::TileWidth);
  _recallLayer =
      CreateLayer(_config.Prefabs.RecallLayerPrefab, Grid(1, cols), LayerGrid::s_recallLayerNum);
  _recallLayer->GetNode().Position = {
      _contentBounds.Center().x - static_cast<float>(cols) * Tile::TileWidth / 2,
      _contentBounds.Min.y - _config.RecallLayer.RowPadding};
}

void BoardComponent::UpdateContentBounds(float paddingBelow) {
  _contentBounds = Utils::BoundsUtil::CalculateBoundsFromRenderers(*_layersContainer);
  _contentBounds.Min.y -= paddingBelow;
}

void BoardComponent::Reset() {
  // The selection goes first, while the selected tile still belongs to the board.
  _selectionManager.UnselectTile();
  // A returning tile joins its layer only on landing, so the loop over the layers below would miss
  // it.
  for (const ReturningTile& returning : std::exchange(_returningTiles, {})) {
    Utils::GenericObjectPool<Tile>::GetPool().ReturnObject(returning.Tile);
  }
  for (const auto& layer : GetAllLayers()) {
    // The tiles must leave for the pool before their layer is destroyed.
    layer->ReturnTilesToPool();
    layer->GetNode().SetActive(false);
    layer->GetNode().Destroy();
  }
  _tileLayers.clear();
  _recallLayer = nullptr;
  // An EndShuffle that arrives after this finds a count of 0 and does nothing.
  _shuffles = 0;
  ResetTransforms();
}

// Undoes the three values that AlignToRectTransform sets.
void BoardComponent::ResetTransforms() {
  GetNode().Scale = Vec2(1);
  GetNode().SetWorldPosition(Vec2(0));
  _layersContainer->Position = Vec2(0);
}

void BoardComponent::AlignToRectTransform(const Node& rectangle) {
  if (_tileLayers.empty() || _contentBounds.IsEmpty()) return;
  const Rect area = rectangle.WorldRect();
  // An area of 10 by 12 and content of 8 by 7.9 with a padding of 0.1 give 1.25 and 1.5. The
  // smaller one is used, so that both sides fit, but no more than MaxBoardScale.
  const Vec2 fit = area.Size() / (_contentBounds.Size() + Vec2(0, _config.RecallLayer.RowPadding));
  // Moves the middle of the content onto this node's origin, so that placing and scaling the node
  // work about the board's centre.
  _layersContainer->Position = -_contentBounds.Center();
  GetNode().SetWorldPosition(area.Center());
  GetNode().Scale = Vec2(std::min({fit.x, fit.y, _config.MaxBoardScale}));
}

void BoardComponent::AnimateIn() {
  TileLayerUtils::AnimateTileLayers(_tileLayers, true,
                                    Guard(this, [this] { OnBoardReady.Raise(); }));
}

void BoardComponent::AnimateOut(std::function<void()> onComplete) {
  // A copy, so that adding the recall row leaves the member list as it was. AnimateIn leaves that
  // row out.
  auto layers = _tileLayers;
  if (_recallLayer) layers.push_back(_recallLayer);
  PlaySound(Data::AudioClipIDs::FX_TILE_DISAPPEAR);
  TileLayerUtils::AnimateTileLayers(layers, false, std::move(onComplete));
}

void BoardComponent::UpdateLayerStates() {
  // One snapshot serves the whole loop, so the layers are judged against the same stack. The
  // recall row isn't part of it.
  const LayerStack stack = GetLayerStack();
  for (const auto& layer : _tileLayers) {
    layer->SetDarkIntensity(TileLayerUtils::CalculateLayerDarkIntensity(
                                layer->GetLayerNum(), stack.LayerCount(), _config.MinLayerDarkness,
                                _config.MaxLayerDarkness),
                            false);
    layer->UpdateTileStates(stack);
  }
}

LayerStack BoardComponent::GetLayerStack() const {
  LayerStack stack;
  for (const auto& layer : _tileLayers) stack.Grids.push_back(layer->GetGrid());
  return stack;
}

int BoardComponent::GetTotalTileCount() const {
  int count = 0;
  for (const auto& layer : _tileLayers) count += layer->GetTileCount();
  return count;
}

Ref<TileLayer> BoardComponent::GetTileLayer(int layerNum) const {
  if (layerNum == LayerGrid::s_recallLayerNum) return _recallLayer;
  if (layerNum < 1 || layerNum > std::ssize(_tileLayers)) return nullptr;
  return _tileLayers[static_cast<std::size_t>(layerNum - 1)];
}

std::vector<Ref<TileLayer>> BoardComponent::GetAllLayers() const {
  auto layers = _tileLayers;
  // The recall row comes first, so OnTouch offers it a touch before the layers, and those from the
  // top down.
  if (_recallLayer) layers.insert(layers.begin(), _recallLayer);
  return layers;
}

Vec2 BoardComponent::GetTilePosition(int layerNum, GridPosition xy) const {
  const auto layer = GetTileLayer(layerNum);
  if (!layer) {
    Log::Error("Tile layer {} not found.", layerNum);
  } else if (const auto tile = layer->GetTileAt(xy)) {
    return tile->GetNode().WorldPosition();
  } else {
    Log::Error("Tile not found at position ({}, {}) on layer {}.", xy.x, xy.y, layerNum);
  }
  return Vec2(0);
}

std::vector<TwoWayTileIconMap> BoardComponent::GenerateShuffleMaps() const {
  const auto from = TileLayerUtils::GetTileIconMaps(GetAllLayers());
  // Pairs each entry with the one at the same index in a shuffled copy, so an entry may be paired
  // with itself.
  const auto to = Utils::ListUtil::Shuffle(from);
  std::vector<TwoWayTileIconMap> maps;
  for (std::size_t i = 0; i < from.size(); ++i) maps.push_back({from[i], to[i]});
  return maps;
}

void BoardComponent::BeginShuffle() {
  _selectionManager.UnselectTile();
  // A count rather than a flag: if two shuffles overlap, the board stays unsettled until both have
  // ended.
  ++_shuffles;
}

void BoardComponent::EndShuffle() {
  // Keeps the count from going negative, which would leave the board unsettled, since IsSettled
  // asks for exactly 0.
  if (_shuffles == 0) return;
  --_shuffles;
  CheckSettled();
}

std::vector<TileRecallTarget> BoardComponent::GetRecallTargets() const {
  auto layers = _tileLayers;
  if (_recallLayer) layers.push_back(_recallLayer);
  // The list runs from layer 1 down to the bottom with the recall row last, so reversing it puts
  // the recall row first and the top layer last.
  std::ranges::reverse(layers);

  const LayerStack stack = GetLayerStack();
  std::vector<TileRecallTarget> targets;
  for (const auto& layer : layers) {
    for (const TileRecallTarget target : layer->GetRecallTargets(stack)) {
      // The grids don't show tiles still on their way, so cells reserved for those are dropped
      // here.
      if (IsCellVacant(target)) targets.push_back(target);
    }
  }
  return targets;
}

bool BoardComponent::IsCellVacant(TileRecallTarget cell) const {
  const auto layer = GetTileLayer(cell.LayerNum);
  return layer && layer->GetGrid().IsEmpty(cell.XY) &&
         std::ranges::find(_returningTiles, cell, &ReturningTile::Target) == _returningTiles.end();
}

void BoardComponent::ExpectReturningTile(Tile& tile, TileRecallTarget target) {
  // Input stops while a tile is returning, so CheckInput couldn't clear the selection later.
  _selectionManager.UnselectTile();
  _returningTiles.push_back({tile, target});
}

void BoardComponent::LandReturningTile(Tile& tile) {
  const auto found = std::ranges::find(_returningTiles, Ref<Tile>(tile), &ReturningTile::Tile);
  // A tile that isn't expected, such as one whose flight outlasts a Reset, is ignored.
  if (found == _returningTiles.end()) return;
  GetTileLayer(found->Target.LayerNum)->InsertTile(tile, found->Target.XY);
  tile.AddShadow(true);
  // The entry is erased after its target has been used, and before CheckSettled, which would
  // otherwise still count this tile as returning.
  _returningTiles.erase(found);
  CheckSettled();
}

void BoardComponent::CheckSettled() {
  if (!IsSettled()) return;
  // The states are brought up to date first, so that listeners to OnSettled find them current.
  // With two tiles returning, the first landing stops at the check above and the second gets here.
  UpdateLayerStates();
  OnSettled.Raise();
}

void BoardComponent::ToggleInput(bool inputEnabled) {
  _inputAllowed = inputEnabled;
  if (!inputEnabled) _selectionManager.UnselectTile();
}

void BoardComponent::CheckInput() {
  if (!InputEnabled()) return;
  const auto& input = Engine::Input::Instance();
  const Vec2 point = Utils::InputUtil::GetWorldInputPos2d();
  if (const auto selected = _selectionManager.SelectedTile()) {
    // The frame of the release still counts as held; otherwise the selection would be gone before
    // OnTileTouched could compare it with the tile released on.
    const bool held = input.IsDown() || input.WentUp();
    // Sliding off the pressed tile drops the selection, so coming back and releasing there selects
    // nothing.
    if (!held || !selected->ContainsPoint(point)) _selectionManager.UnselectTile();
  }
  if (input.WentDown() || input.WentUp()) OnTouch(point);
}

void BoardComponent::OnTouch(Vec2 point) {
  // The pressed tile's margin reaches over its neighbours. A tile that is itself under the pointer
  // comes first, so a release there takes nothing; the margin only counts over no other tile.
  const auto onTileTouched = std::bind_front(&BoardComponent::OnTileTouched, this);
  for (const bool margins : {false, true}) {
    for (const auto& layer : GetAllLayers()) {
      if (layer->OnTouch(point, onTileTouched, margins)) return;
    }
  }
}

void BoardComponent::OnTileTouched(TileLayer& layer, Tile& tile) {
  if (Engine::Input::Instance().WentDown()) return _selectionManager.SelectTile(tile);
  // Must be read before UnselectTile clears it. The selection is cleared before the event, so that
  // listeners start without one.
  const bool wasSelected = _selectionManager.SelectedTile().Get() == &tile;
  _selectionManager.UnselectTile();
  if (wasSelected) OnTileSelected.Raise(layer, tile, true);
}

}  // namespace Game
