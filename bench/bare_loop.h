#pragma once

#include "support/child_process.h"

namespace Bench {

// The program of bare_loop.cpp. The constructor returns when it has drawn its first frame.
class BareLoop {
 public:
  BareLoop() { _process.ReadLine(); }

  // Gives the frame's milliseconds.
  double DrawFrame() {
    _process.WriteLine("");
    return std::stod(_process.ReadLine());
  }
  [[nodiscard]] pid_t Id() const { return _process.Id(); }

 private:
  Testing::ChildProcess _process{{Testing::ProgramPath("vexmoor-bare-loop")}};
};

}  // namespace Bench
