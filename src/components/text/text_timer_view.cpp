/*
 * Counts down by the frame time in Update, which refreshes the label, plays the tick and, once
 * nothing remains, completes the timer. RunTimer sets the state these steps share; stopping and
 * resuming only switch _isRunning, so the remaining time is kept.
 */
#include "components/text/text_timer_view.h"

#include <cmath>

#include "engine/ui/label.h"
#include "utils/string_util.h"

namespace Components {
namespace {

void Play(const std::string& soundID) {
  if (!soundID.empty()) Quillbay::Utils::Sound::AudioManager::Instance().PlayAudio(soundID);
}

}  // namespace

void TextTimerView::Describe(Fields& fields) {
  VX_FIELDS(fields, _label, _tickSoundFX, _completeSoundFX);
}

void TextTimerView::RunTimer(Seconds time, TimeFormatType format) {
  if (time <= 0s) {
    Log::Error("Time should be greater than 0.");
    return;
  }
  _formatType = format;
  _timeRemaining = time;
  _isRunning = true;
  // Higher than any second to come, so the first Update can tick.
  _lastSeconds = std::numeric_limits<int>::max();
  UpdateTimerDisplay();
}

void TextTimerView::SetTemplate(std::string text, std::string replaceMarker) {
  _template = std::move(text);
  _replaceMarker = std::move(replaceMarker);
}

void TextTimerView::Update() {
  if (!_isRunning) return;
  _timeRemaining -= Time::Delta();
  UpdateTimerDisplay();
  PlayTickSoundFX();
  if (_timeRemaining <= 0s) OnTimerComplete();
}

void TextTimerView::UpdateTimerDisplay() {
  if (!_label) return;
  const std::string time = FormatTime(_timeRemaining, _formatType);
  // Without a marker, or with one the template lacks, the label shows the bare time.
  const bool templated =
      !_replaceMarker.empty() && _template.find(_replaceMarker) != std::string::npos;
  _label->Text =
      templated ? Quillbay::Utils::StringUtil::ReplaceAll(_template, _replaceMarker, time) : time;
}

void TextTimerView::PlayTickSoundFX() {
  const int second = static_cast<int>(std::floor(_timeRemaining.count()));
  // Ticks when the whole second drops: from 3 s, the first frame gives 2 and ticks, and further
  // frames at 2 stay silent. Second 0 has no tick.
  if (second == 0 || second >= _lastSeconds) return;
  _lastSeconds = second;
  Play(_tickSoundFX);
}

void TextTimerView::OnTimerComplete() {
  // Cleared before the event, so that a handler can call RunTimer and the new countdown keeps
  // running.
  _isRunning = false;
  TimerCompleted.Raise();
  Play(_completeSoundFX);
}

std::string TextTimerView::FormatTime(Seconds time, TimeFormatType format) {
  using namespace std::chrono;
  // Rounding to milliseconds first absorbs float error: 1.9999 s becomes 2000 ms and shows 2, not
  // 1. The cast then truncates towards zero, so a slight overshoot to -0.01 s shows 0.
  const auto total = duration_cast<seconds>(round<milliseconds>(Engine::LongSeconds(time)));
  const auto secondsPart = (total % 1min).count();
  const auto hoursPart = (total % days(1)) / 1h;
  switch (format) {
    case TimeFormatType::DayHourSeconds:
      return fmt::format("{}d {:02}h {:02}s", total / days(1), hoursPart, secondsPart);
    case TimeFormatType::HourSeconds:
      return fmt::format("{:02}h {:02}s", hoursPart, secondsPart);
    case TimeFormatType::Seconds:
      break;
  }
  return std::to_string(secondsPart);
}

}  // namespace Components
