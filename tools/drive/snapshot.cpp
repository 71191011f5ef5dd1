/*
 * Reads off what is on the screen: the scene, the popups, the visible labels and buttons, and the
 * puzzle if there is one. Labels and buttons come from the draw order, and a button is enabled
 * only if a hit test at its reported position finds that very button. The lookups and ToValue work
 * on the finished snapshot and do not touch the game.
 */
#include "drive/snapshot.h"

#include <algorithm>
#include <cmath>

#include "components/popups/popup_manager.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Drive {
namespace {

using Engine::DrawOrder;
using Engine::Rect;
using Engine::Screen;
using Engine::Value;
using Engine::Vec2;

// The part of the node's rectangle that is on the screen. A label may have no size, so one pixel
// is added all round.
Rect VisiblePart(const Engine::DrawState& state) {
  return state.ToScreen.Apply(state.Area)
      .Grown(Vec2(1))
      .Intersection(state.Clip)
      .Intersection({Vec2(0), Screen::Instance().Size()});
}

bool IsVisible(const Engine::DrawState& state) {
  // An axis scaled to zero needs its own test, because the extra pixel in VisiblePart would make
  // the flat rectangle look visible.
  const bool isCollapsed = state.ToScreen.X == Vec2(0) || state.ToScreen.Y == Vec2(0);
  return state.Alpha > 0 && !isCollapsed && !VisiblePart(state).IsEmpty();
}

Snapshot::Button Describe(Engine::Button& button, const Engine::DrawState& state) {
  // The middle of the visible part, not of the whole button: on a screen 1000 wide, a button from
  // 900 to 1100 is cut to 899 to 1000 and aimed at 949.5, before rounding.
  const Vec2 position = WindowPixelAt(VisiblePart(state).Center());
  // Tests the rounded pixel, the same one that is reported for the tap, so a button that lies
  // under another target there is not enabled.
  const auto target = Engine::Input::TargetAt(Screen::Instance().FromWindow(position));
  return {button.GetNode().Name, position, button.IsInteractable() && target.Get() == &button};
}

void AddInterface(Snapshot& snapshot) {
  // A copy, since hit-testing collects anew.
  const auto collected = DrawOrder::Collect();
  for (const DrawOrder::Item& item : std::vector(collected.begin(), collected.end())) {
    if (!IsVisible(item.State)) continue;
    if (const auto* label = dynamic_cast<Engine::Label*>(item.Owner)) {
      // Empty or fully transparent text shows nothing, even where its node counts as visible.
      if (!label->Text.empty() && label->Color.A > 0) snapshot.Labels.push_back(label->Text);
    } else if (auto* button = dynamic_cast<Engine::Button*>(item.Owner)) {
      snapshot.Buttons.push_back(Describe(*button, item.State));
    }
  }
}

Value ListOf(const std::vector<std::string>& texts) {
  return Value::List(texts.begin(), texts.end());
}

}  // namespace

const Snapshot::Button* Snapshot::FindButton(std::string_view name) const {
  const Button* found = nullptr;
  for (const Button& button : Buttons) {
    // A later button lies further forward and wins, unless a disabled one would replace an enabled
    // one. The pointer leads into Buttons, so it lasts no longer than the snapshot.
    if (button.Name == name && (!found || button.Enabled || !found->Enabled)) found = &button;
  }
  return found;
}

bool Snapshot::CanPress(std::string_view name) const {
  const Button* button = FindButton(name);
  return button && button->Enabled;
}

bool Snapshot::HasLabel(std::string_view text) const {
  return std::ranges::find(Labels, text) != Labels.end();
}

bool Snapshot::HasPopup(std::string_view name) const {
  return std::ranges::find(Popups, name) != Popups.end();
}

Value Snapshot::ToValue() const {
  Value::List buttons;
  for (const Button& button : Buttons) {
    buttons.push_back(Value::Map{{"name", button.Name},
                                 {"x", static_cast<int>(button.Position.x)},
                                 {"y", static_cast<int>(button.Position.y)},
                                 {"enabled", button.Enabled}});
  }
  Value state = Value::Map{{"scene", Scene},
                           {"popups", ListOf(Popups)},
                           {"labels", ListOf(Labels)},
                           {"buttons", std::move(buttons)}};
  if (Play) Play->AddTo(state);
  return state;
}

Vec2 WindowPixelAt(Vec2 screenPoint) {
  const Vec2 point = Screen::Instance().ToWindow(screenPoint);
  return {std::round(point.x), std::round(point.y)};
}

Snapshot TakeSnapshot() {
  Snapshot snapshot{.Scene = Engine::Scenes::ActiveName(), .Play = ReadPlayState()};
  // Without a popup manager in the scene, the list stays empty.
  if (const auto popups = Engine::Scenes::Find<Popups::PopupManager>()) {
    snapshot.Popups = popups->ActivePopupNames();
  }
  AddInterface(snapshot);
  return snapshot;
}

}  // namespace Drive
