#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Testing {

// Another program, with its standard input and output on pipes. It is ended with this object, and
// with this process. All waits are in real time.
class ChildProcess {
 public:
  using Duration = std::chrono::milliseconds;
  static constexpr Duration s_patience = std::chrono::seconds(60);

  struct Options {
    // "NAME=value", on top of this process's environment.
    std::vector<std::string> Environment;
    // Otherwise standard error is dropped.
    bool ReadsLog = false;
  };

  ChildProcess(std::vector<std::string> command, const Options& options);
  explicit ChildProcess(std::vector<std::string> command) : ChildProcess(std::move(command), {}) {}
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t Id() const { return _id; }
  // All that has been read so far.
  [[nodiscard]] const std::string& Output() const { return _output; }

  void WriteLine(const std::string& line);
  // Throws std::runtime_error when none comes.
  std::string ReadLine();
  // Reads on until the output holds that text.
  [[nodiscard]] bool WaitForOutput(std::string_view text, Duration limit = s_patience);
  // The exit code, or 128 plus the signal that ended it. Nothing if it goes on running.
  std::optional<int> WaitForExit(Duration limit = s_patience);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  // False at the deadline and at the end of the output.
  bool ReadMore(Deadline deadline);

  std::string _name;
  pid_t _id = 0;
  int _inputPipe = -1, _outputPipe = -1;
  std::string _output;
  std::size_t _lineStart = 0;
  std::optional<int> _exitCode;
};

// Of a program of this build.
[[nodiscard]] std::string ProgramPath(const std::string& name);

}  // namespace Testing
