/*
 * Connects the developer controls of the settings popup to CheatsManager and the frame rate
 * counter, and decides which sections are visible. Initialize attaches the listeners, and clicks
 * on the cogs raise a count that ToggleDevSettings compares with a threshold. Closing the popup
 * resets that count but leaves the listeners attached until RemoveAllEvents.
 */
#include "meta/cheats/cheats_panel.h"

#include <string>

#include "components/performance/afps_logger.h"
#include "components/ui/generic_button.h"
#include "engine/scene/scenes.h"
#include "meta/cheats/cheat_input.h"
#include "meta/cheats/cheats_manager.h"

namespace Meta {
namespace {

// Each resource case fills one member of CheatResourceData and leaves the others at 0, so a row
// changes a single resource. SCORE bypasses the user record and goes out as an event.
void OnCheatInput(CheatInput::CheatResourceType type, int value) {
  using enum CheatInput::CheatResourceType;
  switch (type) {
    case COINS:
      return CheatsManager::ProcessResourceData({.Coins = value});
    case STARS:
      return CheatsManager::ProcessResourceData({.Stars = value});
    case BOOSTERS:
      return CheatsManager::ProcessResourceData({.Boosters = value});
    case SCORE:
      return CheatsManager::Instance().OnScoreCheat.Raise(value);
  }
}

void OnResetData() { CheatsManager::ResetData(); }

void OnFastNotification() { CheatsManager::Instance().ToggleFastNotifications(); }

void OnWinBoard() { CheatsManager::Instance().CheatWinBoard(); }

void OnToggleFPS() {
  const auto logger = Engine::Scenes::Find<Components::AFPSLogger>();
  // The scene may hold no logger, in which case the button does nothing.
  if (!logger) return;
  const bool showing = logger->IsCounterActive();
  Log::Info("fpsLogger.IsCounterActive() = {}", showing ? "True" : "False");
  if (showing) {
    logger->HideCounter();
  } else {
    logger->ShowCounter();
  }
}

}  // namespace

void CheatsPanel::Describe(Fields& fields) {
  VX_FIELDS(fields, _devSettings, _soundSettings, _userInfo, _gameOnlyDevSettings, _cogs,
            _resetButton, _fpsButton, _fastNotif, _winBoardButton, _cogsClicksToActivate);
}

void CheatsPanel::Initialize() {
  // A double click sets the popup up twice.
  RemoveAllEvents();
  _cogs->OnReleased.Add(this, &CheatsPanel::OnCogsClicked);
  _resetButton->OnReleased.Add(this, OnResetData);
  _fpsButton->OnReleased.Add(this, OnToggleFPS);
  _fastNotif->OnReleased.Add(this, OnFastNotification);
  _winBoardButton->OnReleased.Add(this, OnWinBoard);
  // Rows are found by searching the tree below this node, so a new CheatInput there needs no field
  // in this class.
  for (const auto& input : GetNode().FindAllBelow<CheatInput>())
    input->OnCheatInput.Add(this, OnCheatInput);
  _cogsClickedCount = 0;
  ToggleDevSettings();
}

void CheatsPanel::RemoveAllEvents() {
  // Listeners are removed by owner, which also covers the free functions, since they were added
  // with this panel as owner.
  for (const auto& button : {_cogs, _resetButton, _fpsButton, _fastNotif, _winBoardButton})
    button->OnReleased.Remove(this);
  for (const auto& input : GetNode().FindAllBelow<CheatInput>()) input->OnCheatInput.Remove(this);
}

void CheatsPanel::OnClosePopup() {
  _cogsClickedCount = 0;
  ToggleDevSettings();
}

void CheatsPanel::OnCogsClicked() {
  ++_cogsClickedCount;
  ToggleDevSettings();
}

void CheatsPanel::ToggleDevSettings() {
  // With a threshold of 3, clicks one and two change nothing and the third swaps the sections.
  // Further clicks keep the developer section open, because the count only grows until it is
  // reset.
  const bool revealed = _cogsClickedCount >= _cogsClicksToActivate;
  _devSettings->SetActive(revealed);
  _soundSettings->SetActive(!revealed);
  _userInfo->SetActive(!revealed);
  // Depends on the scene alone, not on the count: the name must contain "Game" with that capital.
  _gameOnlyDevSettings->SetActive(Engine::Scenes::ActiveName().find("Game") != std::string::npos);
}

}  // namespace Meta
