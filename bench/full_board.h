#pragma once

#include <functional>

#include "drive/driver.h"
#include "support/paths.h"

namespace Bench {

// The whole game, at rest on a board of 144 tiles, the largest of the first theme.
class FullBoard {
 public:
  explicit FullBoard(bool draw, Engine::AudioDevice* audio = nullptr);

  // Not part of any frame's time.
  std::function<void()> AfterFrame;

  // Deals another such board, makes two matches, shuffles and saves. Gives the milliseconds of
  // the longest frame.
  double Play();

  [[nodiscard]] Drive::Driver& Driver() { return _driver; }

 private:
  void DealBoard();
  void TapMatchingTile();
  void Tap(Engine::Vec2 point);
  void Run(int frames);
  void RunUntil(const std::function<bool()>& condition);
  void TimeFrame(const std::function<void()>& frame);

  Testing::TempFolder _folder;
  Drive::Driver _driver;
  double _longestFrame = 0;
};

// The child's part in the measuring of memory: plays, says so, and waits for the end of its input.
inline constexpr std::string_view s_playFlag = "--play";
void PlayAndWait();

}  // namespace Bench
