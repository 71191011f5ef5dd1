/*
 * Counts a label towards a target by reading the number it shows and interpolating from there with
 * a tween.
 */
#include "components/text/animated_text_view.h"

#include <charconv>
#include <cmath>

#include "engine/ui/label.h"

namespace Components {
namespace {

// Turns "1,234" into 1234. Empty text, trailing characters such as in "12k", and values beyond 64
// bits give nullopt.
std::optional<std::int64_t> ParseValueString(std::string text) {
  std::erase(text, ',');
  const char* end = text.data() + text.size();
  std::int64_t value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void AnimatedTextView::AnimateLabel(std::int64_t targetValue, bool animate, Seconds duration,
                                    Ease easing) {
  if (!TextLabel) return;
  const auto shown = ParseValueString(TextLabel->Text);
  if (!shown) {
    Log::Warning("Failed to parse the number: {}", TextLabel->Text);
    return;
  }
  // A count still running would keep writing to the same label.
  StopCounting();
  // The tween carries only the progress: a float cannot hold a large balance exactly.
  const auto show = [this, from = static_cast<double>(*shown),
                     to = static_cast<double>(targetValue)](double progress) {
    UpdateLabel(static_cast<std::int64_t>(std::lerp(from, to, progress)));
  };
  // At progress 1 std::lerp returns `to` itself, so no rounding is left at the end.
  _count = Tween::Value(GetNode(), 0, 1, animate ? duration : 0s, show).Eased(easing);
}

}  // namespace Components
