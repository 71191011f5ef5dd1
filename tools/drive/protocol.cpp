/*
 * Turns one line of text into a call on the driver, and the outcome into JSON. The line is
 * trimmed, its first word picks the command, and the rest is parsed for that command. Errors
 * travel as exceptions up to Execute, which reports them as an answer, so the caller can go on
 * with the next line.
 */
#include "drive/protocol.h"

#include <algorithm>
#include <limits>

#include "app/command_line.h"
#include "app/parse_number.h"
#include "drive/driver.h"

namespace Drive {
namespace {

using Vexmoor::ParseNumber;

constexpr std::string_view s_blanks = " \t\r";
// Up to this size a float still tells sixteenths of a pixel apart.
constexpr float s_farthestPixel = 1e6;
constexpr double s_longestFrameMilliseconds = 1e12;

std::string_view Trim(std::string_view text) {
  // For blank text the search gives npos, which min turns into the full size, so nothing is left;
  // below, npos + 1 wraps round to 0.
  text.remove_prefix(std::min(text.find_first_not_of(s_blanks), text.size()));
  return text.substr(0, text.find_last_not_of(s_blanks) + 1);
}

// Expects trimmed text, since a leading blank would give an empty word. From "10  20" it takes
// "10" and leaves "20".
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(s_blanks));
  text = Trim(text.substr(word.size()));
  return word;
}

// In each of these the last argument is all the rest of the line, so a surplus word is an error.

Engine::Vec2 ParsePoint(std::string_view arguments) {
  const float x = ParseNumber(TakeWord(arguments), "X", -s_farthestPixel, s_farthestPixel);
  return {x, ParseNumber(arguments, "Y", -s_farthestPixel, s_farthestPixel)};
}

void Step(Driver& driver, std::string_view arguments) {
  const int frames = ParseNumber(TakeWord(arguments), "N", 0, std::numeric_limits<int>::max());
  // "step 10" keeps the driver's own frame length, while "step 10 50" runs ten frames of 0.05
  // seconds.
  if (arguments.empty()) return driver.Step(frames);
  const double each = ParseNumber(arguments, "MS", 0., s_longestFrameMilliseconds);
  driver.Step(frames, Engine::LongSeconds(each / 1000));
}

void Resize(Driver& driver, std::string_view arguments) {
  // Taken in a statement of its own, because TakeWord shortens the rest and the order in which a
  // call's arguments are evaluated is not fixed.
  const std::string_view width = TakeWord(arguments);
  driver.Resize(Vexmoor::ParseWindowSize(width, arguments));
}

std::string_view Require(std::string_view argument, const std::string& what) {
  if (argument.empty()) throw std::invalid_argument(what + " is missing");
  return argument;
}

void Dispatch(Driver& driver, std::string_view command, std::string_view arguments) {
  if (command == "step") return Step(driver, arguments);
  if (command == "down") return driver.Down(ParsePoint(arguments));
  if (command == "move") return driver.Move(ParsePoint(arguments));
  if (command == "up") return driver.Up(ParsePoint(arguments));
  if (command == "tap") return driver.Tap(ParsePoint(arguments));
  if (command == "text") return driver.Type(Require(arguments, "The text"));
  if (command == "focus") return driver.SetFocus(ParseNumber(arguments, "The focus", 0, 1) == 1);
  if (command == "resize") return Resize(driver, arguments);
  if (command == "shot") return driver.SaveScreenshot(std::string(Require(arguments, "The file")));
  throw std::invalid_argument(fmt::format("Unknown command '{}'", command));
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
  try {
    line = Trim(line);
    const std::string_view command = TakeWord(line);
    Dispatch(driver, command, line);
    return Engine::ToJson(driver.State().ToValue());
  } catch (const std::exception& failure) {
    // What a failing command has already done to the game is not undone.
    return Engine::ToJson(Engine::Value::Map{{"error", failure.what()}});
  }
}

}  // namespace Drive
