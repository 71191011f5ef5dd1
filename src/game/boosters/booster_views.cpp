/*
 * Connects the labels of a booster button to its events. In OnCreate each view looks up the button
 * above it and subscribes. From then on the count in OnInventoryStateUpdated decides between stock
 * and price: 2 shows the stock, 0 the price.
 */
#include "game/boosters/booster_views.h"

#include "data/booster_inventory_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_button.h"

namespace Game {
namespace {

BoosterButton& ButtonOf(const Component& view) {
  return *view.GetNode().FindAbove<BoosterButton>();
}

// Only the alpha changes. The node stays active either way.
void ShowView(const Component& view, bool shown) {
  view.GetNode().Get<Engine::CanvasGroup>()->Alpha = shown ? 1 : 0;
}

void DimWithButton(Engine::Label& label, Color disabledColor) {
  BoosterButton& button = ButtonOf(label);
  // The color the label has at this moment becomes its enabled color, so it must be final before
  // this call.
  button.OnEnabled.Add(&label, [&label, color = label.Color] { label.Color = color; });
  button.OnDisabled.Add(&label, [&label, disabledColor] { label.Color = disabledColor; });
}

}  // namespace

void BoosterInventoryView::OnCreate() {
  ResourceCounterView::OnCreate();
  DimWithButton(*TextLabel, DisabledColor);
  ButtonOf(*this).OnInventoryStateUpdated.Add(this, [this](std::uint32_t count) {
    ShowView(*this, count > 0);
    UpdateCounterText(false);
  });
}

std::int64_t BoosterInventoryView::GetCounterValue() const {
  const auto booster = Data::UserResourceChangeBroadcaster::BoosterOf(ResouceType);
  // A resource that is no booster counts as 0.
  return booster ? Data::BoosterInventoryManager::GetBoosterInventoryCount(*booster) : 0;
}

void BoosterInventoryView::Describe(Fields& fields) {
  ResourceCounterView::Describe(fields);
  VX_FIELDS(fields, DisabledColor);
}

void BoosterPriceView::OnCreate() {
  TextAndIconView::OnCreate();
  BoosterButton& button = ButtonOf(*this);
  // Read once, so a later change of CoinCost would not reach the label.
  UpdateLabel(std::int64_t{button.CoinCost});
  button.OnInventoryStateUpdated.Add(this,
                                     [this](std::uint32_t count) { ShowView(*this, count == 0); });
}

void ExpandPriceView::OnCreate() {
  TextView::OnCreate();
  UpdateLabel(std::int64_t{ButtonOf(*this).CoinCost});
  DimWithButton(*TextLabel, DisabledColor);
}

}  // namespace Game
