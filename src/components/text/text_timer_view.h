#pragma once

#include "engine/prelude.h"
#include "utils/audio_manager.h"

namespace Engine {
class Label;
}

namespace Components {

// A countdown label that ticks as each second passes. It counts only while it is shown.
class TextTimerView : public Component {
 public:
  using AudioID = Quillbay::Utils::Sound::AudioManager::AudioID;
  enum class TimeFormatType { DayHourSeconds, HourSeconds, Seconds };

  Event<> TimerCompleted;

  void RunTimer(Seconds time, TimeFormatType format = TimeFormatType::Seconds);
  void StopTimer() { _isRunning = false; }
  void ResumeTimer() { _isRunning = true; }
  // The time then stands in `text` wherever the marker does.
  void SetTemplate(std::string text, std::string replaceMarker);

  void SetTimerTickSoundFX(AudioID soundID) { _tickSoundFX = soundID.Name; }
  void SetTimerCompleteSoundFX(AudioID soundID) { _completeSoundFX = soundID.Name; }

  [[nodiscard]] static std::string FormatTime(Seconds time, TimeFormatType format);

  void Describe(Fields& fields) override;

 protected:
  void Update() override;

 private:
  void UpdateTimerDisplay();
  void PlayTickSoundFX();
  void OnTimerComplete();

  Ref<Engine::Label> _label;
  TimeFormatType _formatType = TimeFormatType::Seconds;
  std::string _tickSoundFX, _completeSoundFX;
  Seconds _timeRemaining{0};
  bool _isRunning = false;
  int _lastSeconds = std::numeric_limits<int>::max();
  std::string _template, _replaceMarker;
};

}  // namespace Components
