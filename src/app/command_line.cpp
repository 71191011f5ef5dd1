/*
 * Turns a command line into LaunchOptions and runs a program with them. RunProgram registers the
 * shared options and the program's own flags with CLI11, whose parse fills the variables behind
 * them, and only then calls Run. What parsing or Run throws as a standard exception becomes an
 * exit code.
 */
#include "app/command_line.h"

#include <algorithm>
#include <csignal>
#include <limits>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/parse_number.h"

namespace Vexmoor {
namespace {

constexpr int s_largestSide = 8192;

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
  parser.add_option("--data-dir", options.PersistentDataPath, "Folder for the saved game")
      ->type_name("DIR");
  parser.add_option("--settings", options.SettingsFile, "JSON file that overrides build settings")
      ->type_name("FILE");

  // Holds a reference to the options, which must therefore live until parsing is over.
  const auto setSize = [&options](const std::string& size) {
    // Splits at the first x: 540x960 gives 540 and 960, while 540x960x2 leaves "960x2", which
    // ParseNumber refuses.
    const std::size_t cross = size.find('x');
    if (cross == std::string::npos) {
      throw std::invalid_argument("--size must look like 540x960, not '" + size + "'");
    }
    options.WindowSize = ParseWindowSize(size.substr(0, cross), size.substr(cross + 1));
  };
  parser.add_option_function<std::string>("--size", setSize, "Window size (default 540x960)")
      ->type_name("WxH");

  const auto setSeed = [&options](const std::string& seed) {
    options.Seed =
        ParseNumber<std::uint64_t>(seed, "--seed", 0, std::numeric_limits<std::uint64_t>::max());
  };
  parser.add_option_function<std::string>("--seed", setSeed, "Seed of all chance (default random)")
      ->type_name("N");
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
  // A closed pipe must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);

  CLI::App parser(program.Description);
  LaunchOptions options;
  AddLaunchOptions(parser, options);
  // Parsing writes through IsGiven, so the bool must outlive it; Run can then read the answer.
  for (const Program::Flag& flag : program.Flags)
    parser.add_flag(flag.Name, *flag.IsGiven, flag.Help);
  try {
    parser.parse(argc, argv);
    program.Run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception as well. It derives from std::exception, so it
    // has to be caught first, or it would be logged as an error.
    return parser.exit(help);
  } catch (const std::exception& failure) {
    std::string line = failure.what();
    std::ranges::replace(line, '\n', ' ');
    Engine::Log::Print(Engine::Log::Level::Error, line);
    return EXIT_FAILURE;
  }
}

Engine::Vec2 ParseWindowSize(std::string_view width, std::string_view height) {
  return {ParseNumber(width, "The window's width", 1, s_largestSide),
          ParseNumber(height, "The window's height", 1, s_largestSide)};
}

}  // namespace Vexmoor
