#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/protocol.h"

int main(int argc, char** argv) {
  bool draw = false;
  const auto serve = [&draw](const Vexmoor::LaunchOptions& options) {
    Drive::Driver driver(Vexmoor::MakeRuntimeOptions(options), draw);
    // A frame without length brings the first scene in, so that there is something to report.
    driver.Step(1, {});
    for (std::string line; std::cout && std::getline(std::cin, line);) {
      std::cout << Drive::Execute(driver, line) << std::endl;
    }
  };
  return Vexmoor::RunProgram(
      {.Description = "Plays Vexmoor on a virtual clock, one command a line from standard input",
       .Flags = {{"--draw", "Draw every frame off screen", &draw}},
       .Run = serve},
      argc, argv);
}
