#include "meta/cheats/cheats_panel.h"

#include <string>

#include "components/performance/afps_logger.h"
#include "components/ui/generic_button.h"
#include "engine/scene/scenes.h"
#include "meta/cheats/cheat_input.h"
#include "meta/cheats/cheats_manager.h"

namespace Meta {
namespace {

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

void OnToggleFPS() {
  const auto logger = Engine::Scenes::Find<Components::AFPSLogger>();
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

void CheatsPanel::OnCreate() {
  _cogs->OnReleased.Add(this, [this] { SetCogsClickedCount(_cogsClickedCount + 1); });
  _resetButton->OnReleased.Add(this, CheatsManager::ResetData);
  _fpsButton->OnReleased.Add(this, OnToggleFPS);
  _fastNotif->OnReleased.Add(this, [] { CheatsManager::Instance().ToggleFastNotifications(); });
  _winBoardButton->OnReleased.Add(this, [] { CheatsManager::Instance().CheatWinBoard(); });
  for (const auto& input : GetNode().FindAllBelow<CheatInput>())
    input->OnCheatInput.Add(this, OnCheatInput);
}

void CheatsPanel::SetCogsClickedCount(std::uint32_t count) {
  _cogsClickedCount = count;
  const bool revealed = count >= _cogsClicksToActivate;
  _devSettings->SetActive(revealed);
  _soundSettings->SetActive(!revealed);
  _userInfo->SetActive(!revealed);
  _gameOnlyDevSettings->SetActive(Engine::Scenes::ActiveName().find("Game") != std::string::npos);
}

}  // namespace Meta
