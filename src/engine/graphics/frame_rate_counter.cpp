/*
 * Counts frames and elapsed time, and once at least half a second has gathered turns them into one
 * rate sample. Each sample updates the running figures and, if there is a label, its text.
 * Switching the counting off hides the label but keeps the figures and the partial interval.
 */
#include "engine/graphics/frame_rate_counter.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

constexpr Seconds s_interval{0.5f};

}  // namespace

void FrameRateCounter::Describe(Fields& fields) {
  fields("Label", _label);
  fields("Counting", _counting);
}

void FrameRateCounter::OnCreate() { SetCounting(_counting); }

void FrameRateCounter::SetCounting(bool counting) {
  _counting = counting;
  if (_label) _label->SetEnabled(counting);
}

void FrameRateCounter::Update() {
  if (!_counting) return;
  ++_frames;
  _elapsed += Time::Delta();
  if (_elapsed < s_interval) return;

  // The exchanges also start the next interval: 30 frames in 0.5 seconds give 60 and leave both
  // counters at zero.
  const float rate =
      static_cast<float>(std::exchange(_frames, 0)) / std::exchange(_elapsed, {}).count();
  ++_samples;
  _figures.Current = rate;
  // A running mean that needs no history: after 60, a sample of 50 gives 60 + (50 - 60) / 2 = 55.
  _figures.Average += (rate - _figures.Average) / static_cast<float>(_samples);
  // The first sample must replace the initial 0, which would otherwise stay the minimum for good.
  _figures.Minimum = _samples == 1 ? rate : std::min(_figures.Minimum, rate);
  _figures.Maximum = std::max(_figures.Maximum, rate);
  _figures.RenderMilliseconds = App::RenderTime().count() * 1000;
  if (_label) {
    _label->Text = fmt::format("FPS {:.0f}  AVG {:.0f}  MIN {:.0f}  MAX {:.0f}", rate,
                               _figures.Average, _figures.Minimum, _figures.Maximum);
  }
}

}  // namespace Engine
