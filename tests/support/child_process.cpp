/*
 * Starts a program on two pipes, reads its output against deadlines, and ends it. ReadLine,
 * WaitForOutput and WaitForExit all read through ReadMore, which gathers everything in _output;
 * _lineStart marks where the next unread line begins.
 */
#include "support/child_process.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

using std::chrono::steady_clock;

constexpr ChildProcess::Duration s_graceTime = std::chrono::seconds(5);

int Require(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
  return result;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const Options& options)
    : _name(command.front()) {
  if (!options.Environment.empty()) {
    // With "A=1" the command "game x" becomes "env A=1 game x". As env replaces itself with the
    // program, _id stays right.
    command.insert(command.begin(), options.Environment.begin(), options.Environment.end());
    command.insert(command.begin(), "env");
  }
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int input[2], output[2];
  // The copies made by dup2 lose the close-on-exec flag, so the program keeps only those. Holding
  // the write end of its own input, it would never see that input end.
  Require(pipe2(input, O_CLOEXEC));
  Require(pipe2(output, O_CLOEXEC));
  // Unlike fork, this costs the same however large this process is, which matters when timing.
  _id = vfork();
  // The child borrows this process's memory until it execs or exits, so all that allocates is done
  // beforehand.
  if (_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(options.ReadsLog ? output[1] : open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // A program that cannot be run shows as exit code 127, not as an exception.
    _exit(127);
  }
  Require(_id);
  close(input[0]);
  // While this end stayed open here, the output would never come to an end.
  close(output[1]);
  _inputPipe = input[1];
  _outputPipe = output[0];
}

ChildProcess::~ChildProcess() {
  close(_inputPipe);
  for (const int signal : {SIGTERM, SIGKILL}) {
    // Once the exit code is known the process has been reaped, and its id may belong to another.
    if (!_exitCode) kill(_id, signal);
    WaitForExit(s_graceTime);
  }
  close(_outputPipe);
}

void ChildProcess::WriteLine(const std::string& line) { dprintf(_inputPipe, "%s\n", line.c_str()); }

std::string ChildProcess::ReadLine() {
  const Deadline deadline = steady_clock::now() + s_patience;
  while (_output.find('\n', _lineStart) == _output.npos) {
    if (!ReadMore(deadline)) throw std::runtime_error(_name + " gave no answer");
  }
  const std::size_t end = _output.find('\n', _lineStart);
  const std::string line = _output.substr(_lineStart, end - _lineStart);
  _lineStart = end + 1;
  return line;
}

bool ChildProcess::WaitForOutput(std::string_view text, Duration limit) {
  const Deadline deadline = steady_clock::now() + limit;
  // Searches all output, including lines that ReadLine has already returned, and does not move
  // _lineStart.
  while (_output.find(text) == _output.npos) {
    if (!ReadMore(deadline)) return false;
  }
  return true;
}

std::optional<int> ChildProcess::WaitForExit(Duration limit) {
  const Deadline deadline = steady_clock::now() + limit;
  while (!_exitCode && steady_clock::now() < deadline) {
    // Keeps emptying the pipe, as a program blocked on a full one would never exit.
    if (ReadMore(deadline)) continue;
    // A program ended by SIGKILL, signal 9, gives 137.
    if (int status = 0; waitpid(_id, &status, WNOHANG) == _id)
      _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return _exitCode;
}

bool ChildProcess::ReadMore(Deadline deadline) {
  // Rounded up, so that the last fraction of a millisecond is still waited for. A negative time
  // would make poll wait forever, hence the check below.
  const auto left = std::chrono::ceil<Duration>(deadline - steady_clock::now()).count();
  pollfd pipe{.fd = _outputPipe, .events = POLLIN};
  if (left <= 0 || poll(&pipe, 1, static_cast<int>(left)) <= 0) return false;
  char bytes[4096];
  const ssize_t count = read(_outputPipe, bytes, sizeof bytes);
  if (count > 0) _output.append(bytes, static_cast<std::size_t>(count));
  return count > 0;
}

// Looks beside the running executable, whatever the working directory is.
std::string ProgramPath(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace Testing
