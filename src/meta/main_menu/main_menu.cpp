#include "meta/main_menu/main_menu.h"

#include "analytics/frame_quality/frame_quality_capture_manager.h"
#include "analytics/vx_analytics_funnel.h"

namespace Meta {

void MainMenu::Describe(Fields& fields) {
  VX_FIELDS(fields, _resourceAnimationControllers, _coinCounterButton, _settingsButton,
            _popupManager);
}

void MainMenu::Start() {
  VXAnalyticsFunnel::TrackStep(VXAnalyticsFunnel::Steps::MAIN_MENU_ENTRY);
  _settingsButton->OnReleased.Add(this, &MainMenu::OnSettingsButton);
  Services::Analytics::FrameQualityCaptureManager::Instance().StartCapture("MainMenu");
}

}  // namespace Meta
