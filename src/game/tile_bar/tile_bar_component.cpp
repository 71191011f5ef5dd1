/*
 * Keeps the row of tiles in the bar: it places them, slides them to their slots, finds runs to
 * match and takes those out. AddElement inserts an element, and Update moves it frame by frame
 * until it rests and its OnCheckMatch event calls CheckMatches. Runs found there are held in
 * _activeMatches while their tiles animate, and their callbacks lead to RemoveFinishedRuns, which
 * erases a run as a whole. Goals follow from an element's index, the active slot count and the
 * bar's transform, so they are computed again when one of these changes here.
 */
#include "game/tile_bar/tile_bar_component.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/tile_bar/tile_bar_background.h"
#include "game/tiles/tile_animators.h"
#include "game/tiles/tile_timeline_animator.h"
#include "utils/generic_object_pool.h"
#include "utils/time/time_scale.h"

namespace Game {
namespace {

namespace Utils = Quillbay::Utils;

constexpr Seconds s_resizeDuration = 0.1s;
constexpr Seconds s_fadeInDuration = 0.15s;

}  // namespace

void TileBarComponent::OnCreate() {
  _background = GetNode().FindBelow<TileBarBackground>();
  // The counter starts with a maximum of 0, which would clamp any active count to 0, so the limit
  // must be set before slots are activated.
  _slotCounter.SetMaxSlots(_config->MaxSlots);
  _background->Initialize(_config->MatchLength);
  OnElementsChanged.Add(_background.Get(), &TileBarBackground::UpdateSlotWarnings);
  // The bar starts out invisible, and AnimateIn fades it to 1.
  if (const auto group = GetNode().Get<Engine::CanvasGroup>()) group->Alpha = 0;
}

void TileBarComponent::Update() {
  if (!UpdateEnabled) return;
  _actionTimer.Update();
  Vec2 previousVelocity{0};
  // By index and by copy: an arrival raises events, whose listeners may change the bar.
  for (std::size_t i = 0; i < _elements.size(); ++i) {
    const auto element = _elements[i];
    // Each element gets the velocity of its left neighbour, which limits how fast it may slide
    // left. The first gets zero, which sets no limit.
    element->AccerlateTowardsGoal(Utils::TimeScale::GetTimeScale(), previousVelocity);
    previousVelocity = element->Velocity();
  }
}

void TileBarComponent::AddElement(Tile& tile) {
  // The index is looked up while the new tile is not yet in the row. It then serves as both the
  // sorting index and the place in _elements.
  const std::size_t index = FindTileInsertIndex(tile);
  tile.GetNode().SetActive(true);
  tile.GetNode().SetParent(*_tileContainer, Keep::World);
  tile.TimelineAnimator->Enable();
  tile.SetSortingIndex(static_cast<int>(index), true, false);

  const auto element = std::make_shared<TileBarElement>(tile, _actionTimer);
  element->OnCheckMatch.Add(this, &TileBarComponent::CheckMatches);
  _elements.insert(_elements.begin() + static_cast<std::ptrdiff_t>(index), element);
  // Goals come before the scale animation, which takes its duration from the distance to the goal.
  // Elements to the right of the new one move on by one slot.
  UpdateElementGoals();
  element->StartScaleAnimation(_config->TileScale);
}

void TileBarComponent::ToggleMatchesEnabled(bool enabled) {
  // Only a real change leads to a check, and CheckMatches itself returns at once when matching was
  // switched off.
  if (std::exchange(_matchingEnabled, enabled) != enabled) CheckMatches();
}

void TileBarComponent::CheckMatches() {
  if (!_matchingEnabled) return;
  // Runs are started first, because this changes the state of their elements, and the test for a
  // full bar reads those states through GetRow.
  StartMatchRemoval();
  if (IsTileBarFull(true)) OnTilebarFull.Raise();
  RaiseElementsChanged();
}

void TileBarComponent::StartMatchRemoval() {
  const auto runs = MatchRules::FindRuns(GetRow(), MatchLength());
  if (runs.empty()) return;

  const auto match = _activeMatches.emplace_back(std::make_shared<TileBarMatchData>());
  // The callback holds the match weakly: once _activeMatches has been cleared, a late tile finds
  // nothing to do. While it runs, the locked pointer keeps the match alive, even after
  // CheckMatchComplete has dropped it from the list.
  const auto onTileOut = Guard(this, [this, weakMatch = std::weak_ptr(match)] {
    if (const auto active = weakMatch.lock()) RemoveFinishedRuns(active);
  });
  for (const MatchRules::Run& run : runs) {
    for (const std::size_t index : run) {
      match->Elements.push_back(_elements[index]);
      match->Center += _elements[index]->GoalPos();
      // The tiles of a run leave one after another: for a run at indices 4, 5 and 6 the positions
      // passed are 0, 1 and 2.
      _elements[index]->StartRemoveSequence(index - run.front(), onTileOut);
    }
  }
  // The centre is the mean of the goals over all runs of this check, not of where the tiles are at
  // the moment.
  match->Center /= static_cast<float>(match->Elements.size());
  OnMatchMade.Raise(*match);
}

// A run keeps its slots until its last tile has gone out.
void TileBarComponent::RemoveFinishedRuns(const std::shared_ptr<TileBarMatchData>& match) {
  // Elements holds the runs back to back, so with a match length of 3 and six elements the runs
  // start at 0 and 3.
  for (std::size_t first = 0; first < match->Elements.size(); first += MatchLength()) {
    const auto run = std::span(match->Elements).subspan(first, MatchLength());
    if (!std::ranges::all_of(run, &TileBarElement::IsReadyForRemoval)) continue;
    for (const auto& element : run) {
      // Removed elements keep their READY_FOR_REMOVAL state, so a run that left earlier passes the
      // test above again. Without this check its elements would be removed and reported twice.
      if (!Contains(element)) continue;
      RemoveElement(element, false);
      CheckMatchComplete(match);
    }
  }
}

void TileBarComponent::CheckMatchComplete(const std::shared_ptr<TileBarMatchData>& match) {
  // The match still owns elements that have left, so progress is counted by their absence from the
  // row. In a single run of three, the event reports 1, 2 and then 3.
  const auto removed = std::ranges::count_if(
      match->Elements, [this](const auto& element) { return !Contains(element); });
  if (removed == std::ssize(match->Elements)) std::erase(_activeMatches, match);
  OnMatchedElementRemoved.Raise(*match, static_cast<int>(removed));
}

bool TileBarComponent::Contains(const std::shared_ptr<TileBarElement>& element) const {
  return std::ranges::find(_elements, element) != _elements.end();
}

void TileBarComponent::RemoveElement(Tile& tile, bool returnTileToPool) {
  // An element that has already let go of its tile holds null and so cannot be found this way.
  const auto found = std::ranges::find(_elements, Ref<Tile>(tile), &TileBarElement::GetTile);
  if (found != _elements.end()) RemoveElement(*found, returnTileToPool);
}

// The element is taken by value because callers pass a reference into _elements. The copy keeps it
// alive after the erase below.
void TileBarComponent::RemoveElement(std::shared_ptr<TileBarElement> element,
                                     bool returnTileToPool) {
  std::erase(_elements, element);
  // The tile must go back before Destroy, which sets the element's reference to null.
  if (returnTileToPool) Utils::GenericObjectPool<Tile>::GetPool().ReturnObject(element->GetTile());
  element->Destroy();
  UpdateElementGoals();
  RaiseElementsChanged();
}

void TileBarComponent::RemoveAllElements() {
  // Matches are dropped first, so that callbacks still waiting find no match to work on.
  _activeMatches.clear();
  while (!_elements.empty()) RemoveElement(_elements.front(), true);
}

void TileBarComponent::Reset() {
  RemoveAllElements();
  _background->Reset();
}

void TileBarComponent::RaiseElementsChanged() {
  OnElementsChanged.Raise(GetEmptySlotCount(), ActiveSlots());
}

// Entries have the same order as _elements, so the indices that MatchRules returns can be used on
// both.
std::vector<MatchRules::Entry> TileBarComponent::GetRow() const {
  std::vector<MatchRules::Entry> row;
  for (const auto& element : _elements) {
    row.push_back({element->Icon().Name, element->IsMatchable(), element->IsAtGoal()});
  }
  return row;
}

std::size_t TileBarComponent::MatchLength() const {
  return static_cast<std::size_t>(_config->MatchLength);
}

unsigned TileBarComponent::GetEmptySlotCount() const {
  // The counts are unsigned, so the filled part is capped before the subtraction: 8 elements on 7
  // slots give 0 instead of wrapping round.
  return ActiveSlots() - std::min(static_cast<unsigned>(_elements.size()), ActiveSlots());
}

std::size_t TileBarComponent::FindTileInsertIndex(const Tile& tile) const {
  return MatchRules::FindInsertIndex(GetRow(), tile.IconData.Name);
}

bool TileBarComponent::IsTileBarFull(bool atGoalOnly) const {
  // The first test lets this be asked every frame without building the row.
  return GetEmptySlotCount() == 0 &&
         MatchRules::IsFull(GetRow(), MatchLength(), ActiveSlots(), atGoalOnly);
}

// An empty bar counts as settled.
bool TileBarComponent::IsSettled() const {
  return std::ranges::all_of(
      _elements, [](const auto& element) { return element->IsMatchable() && element->IsAtGoal(); });
}

bool TileBarComponent::AreTilesBeingRemoved() const {
  return std::ranges::any_of(_elements, &TileBarElement::IsBeingRemoved);
}

std::vector<Ref<Tile>> TileBarComponent::GetTilesForRecall(int maxTiles, bool sortOutput) const {
  std::vector<Ref<Tile>> tiles;
  // Walking from the right picks the newest places in the row first, not the tiles added last. A
  // limit of zero or less gives an empty list.
  for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
    if ((*element)->IsMatchable() && std::ssize(tiles) < maxTiles) {
      tiles.push_back((*element)->GetTile());
    }
  }
  if (sortOutput) {
    std::ranges::stable_sort(tiles, {},
                             [](const auto& tile) { return tile->GetNode().WorldPosition().x; });
  }
  return tiles;
}

Ref<Tile> TileBarComponent::GetLastUnmatchedTileWithIcon(const IconData& icon) const {
  Ref<Tile> last;
  for (const auto& element : _elements) {
    // There is no early exit: later hits overwrite earlier ones, which leaves the right-most.
    // Tiles still flying to the bar count too.
    if (element->Icon() == icon && !element->IsBeingRemoved()) last = element->GetTile();
  }
  return last;
}

void TileBarComponent::Expand() {
  if (!IsExpandAllowed()) return;
  _slotCounter.ExpandSlots();
  UpdateSize(s_resizeDuration);
}

void TileBarComponent::SetActiveSlotCount(unsigned activeSlotCount, bool animate) {
  _slotCounter.SetActiveSlots(activeSlotCount);
  UpdateSize(animate ? s_resizeDuration : 0s);
}

void TileBarComponent::UpdateSize(Seconds duration) {
  // Resting tiles do not jump here but slide to their new places, since a new slot count shifts
  // the whole row.
  UpdateElementGoals();
  _background->AdjustSize(
      {CalculateFilledWidth(), *this, duration, _config->TilePadding, ActiveSlots()});
  RaiseElementsChanged();
}

float TileBarComponent::SlotPitch() const {
  // With the default config this is 0.76 * (0.14 + 1.26) = 1.064.
  return _config->TileScale * (_config->TilePadding + Tile::TileWidth);
}

float TileBarComponent::CalculateFilledWidth() const {
  return SlotPitch() * static_cast<float>(ActiveSlots());
}

float TileBarComponent::CalculateSlotX(std::size_t index) const {
  // With the default config and 7 active slots the filled width is 7.448, so slot 0 lies at 0 -
  // 3.724 - 0.13 = -3.854 and slot 1 at -2.79.
  return SlotPitch() * static_cast<float>(index) - CalculateFilledWidth() / 2 +
         _config->TileOffsetX;
}

float TileBarComponent::CalculateElementX(std::size_t index) const {
  return CalculateSlotX(index) * GetNode().Scale.x;
}

void TileBarComponent::UpdateElementGoals(bool jumpIfResting) {
  const float y = GetNode().WorldPosition().y;
  for (std::size_t i = 0; i < _elements.size(); ++i) {
    _elements[i]->SetGoal({CalculateElementX(i), y}, jumpIfResting);
  }
}

void TileBarComponent::AlignToRectTransform(const Node& rectangle) {
  Node& node = GetNode();
  const Vec2 fit = rectangle.WorldRect().Size() / node.Size();
  node.SetWorldPosition(rectangle.WorldPosition());
  // The smaller ratio is used for both axes, so the bar keeps its proportions: a fit of 0.5 by 0.8
  // gives a scale of 0.5.
  node.Scale = Vec2(std::min(fit.x, fit.y));
  // The goals read the node's position and scale, so this must come after both are set. Resting
  // tiles move along at once, and moving ones only get a new goal.
  UpdateElementGoals(true);
}

void TileBarComponent::AnimateIn() {
  if (const auto group = GetNode().Get<Engine::CanvasGroup>()) {
    Tween::Fade(*group, 1, s_fadeInDuration);
  }
}

void TileBarComponent::AnimateOut() {
  _background->Reset();
  Seconds delay = 0s;
  for (const auto& element : _elements) {
    // The delay grows before its first use and also for elements without a tile. A step of 0.1 s
    // gives 0.1, 0.2 and 0.3 s, while negative sums are raised to 0 below.
    delay += _config->AnimateOutDelayIncrement;
    if (element->HasTile()) {
      TileDisappearAnimator::StartAnimation(*element->GetTile(), std::max(delay, Seconds(0)), 1);
    }
  }
}

}  // namespace Game
