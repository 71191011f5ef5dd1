/*
 * Runs the settings popup, with its volume sliders, its buttons and the version and player id
 * labels. OnCreate wires the controls, and Initialize refreshes what they show. Slider moves go
 * straight to AudioManager, which holds the current volumes until ClosePopup copies them into the
 * user record. Both ways out, continue and end match, raise their event and then go through
 * ClosePopup.
 */
#include "meta/settings/settings_popup.h"

#include "components/ui/generic_button.h"
#include "data/user_data_manager.h"
#include "engine/app.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/cheats/cheats_panel.h"
#include "platform/platform_main.h"
#include "utils/audio_manager.h"

namespace Popups {
namespace {

using Quillbay::Utils::Sound::AudioManager;

void OnMusicValueChange(float volume) { AudioManager::Instance().ChangeMusicVolume(volume); }

void OnSoundFXValueChange(float volume) { AudioManager::Instance().ChangeSoundFXVolume(volume); }

// Reads the volumes back from AudioManager, not from the sliders, and writes both in a single
// change of the record.
void SaveVolumeChanges() {
  Data::UserDataManager::Instance().ChangeData(
      Data::ViewUpdate::Immediate, [&](Data::UserData& record) {
        record.MusicVolume = AudioManager::Instance().MusicVolume();
        record.SoundFXVolume = AudioManager::Instance().SoundFXVolume();
      });
}

}  // namespace

void SettingsPopup::Describe(Fields& fields) {
  IGamePopup::Describe(fields);
  VX_FIELDS(fields, _continueButton, _endMatchButton, _closeButton, _musicSlider, _soundFXSlider,
            _versionField, _userIdField);
}

void SettingsPopup::OnCreate() {
  _continueButton->OnReleased.Add(this, &SettingsPopup::OnContinue);
  // The close button counts as continue, so listeners of OnContinueClicked hear it too.
  _closeButton->OnReleased.Add(this, &SettingsPopup::OnContinue);
  _endMatchButton->OnReleased.Add(this, &SettingsPopup::OnEndGame);
  _musicSlider->OnValueChanged.Add(this, OnMusicValueChange);
  _soundFXSlider->OnValueChanged.Add(this, OnSoundFXValueChange);
}

void SettingsPopup::Initialize(bool isInGame) {
  _musicSlider->SetValue(AudioManager::Instance().MusicVolume());
  _soundFXSlider->SetValue(AudioManager::Instance().SoundFXVolume());
  _versionField->Text = "V" + Engine::App::Version();
  _userIdField->Text = Platform::PlatformMain::PlayerInfo().GetPlayerID();
  _endMatchButton->GetNode().SetActive(isInGame);
  // The result may be null, so each use of the panel is guarded.
  _cheatsPanel = GetNode().Get<Meta::CheatsPanel>();
  if (_cheatsPanel) _cheatsPanel->Initialize();
}

void SettingsPopup::OnContinue() {
  OnContinueClicked.Raise();
  ClosePopup();
}

void SettingsPopup::OnEndGame() {
  // Listeners run while the popup is still open and before the volumes are saved.
  OnEndGameClicked.Raise();
  ClosePopup();
}

void SettingsPopup::ClosePopup() {
  SaveVolumeChanges();
  IGamePopup::ClosePopup();
  if (_cheatsPanel) _cheatsPanel->OnClosePopup();
}

// The button and slider handlers stay, because OnCreate adds them and Initialize would not put
// them back.
void SettingsPopup::RemoveAllEvents() {
  OnContinueClicked.Clear();
  OnEndGameClicked.Clear();
  if (_cheatsPanel) _cheatsPanel->RemoveAllEvents();
}

}  // namespace Popups
