#pragma once

#include <string>
#include <vector>

#include "drive/play_state.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

namespace Drive {

// What a player can see. Positions are whole window pixels from the top left.
struct Snapshot {
  struct Button {
    std::string Name;
    Engine::Vec2 Position{0};
    // A tap at Position would press it.
    bool Enabled = false;
  };

  std::string Scene;
  // From bottom to top.
  std::vector<std::string> Popups;
  // These two from back to front.
  std::vector<std::string> Labels;
  std::vector<Button> Buttons;
  std::optional<PlayState> Play;

  // An enabled one if there is any, and the topmost of equals. Null when none is shown.
  [[nodiscard]] const Button* FindButton(std::string_view name) const;
  [[nodiscard]] bool CanPress(std::string_view name) const;
  [[nodiscard]] bool HasLabel(std::string_view text) const;
  [[nodiscard]] bool HasPopup(std::string_view name) const;

  // As the line protocol reports it.
  [[nodiscard]] Engine::Value ToValue() const;
};

[[nodiscard]] Engine::Vec2 WindowPixelAt(Engine::Vec2 screenPoint);

// Of the current runtime.
[[nodiscard]] Snapshot TakeSnapshot();

}  // namespace Drive
