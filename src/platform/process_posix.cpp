// The game's start on POSIX systems; Windows has its own in process_win32.cpp.
#ifndef _WIN32

#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk {

namespace {

// What the child tells the parent when it cannot become the game: the step and its errno.
enum TChildStep : int { EnterFolder, StartProgram };
struct TChildFailure {
  int Step;
  int Error;
};

// Writes the failure to the pipe and ends the child without running any of the parent's
// clean-up.
[[noreturn]] void FailInChild(int reportFd, TChildStep step) {
  const TChildFailure failure{step, errno};
  const ssize_t ignored = ::write(reportFd, &failure, sizeof failure);
  (void)ignored;
  ::_exit(127);
}

// Beyond this the fallback does not look for open files (close_range needs no limit).
constexpr long kFdScanLimit = 65536;

// Like a Windows start that inherits no handles: every file the launcher holds open, beyond
// standard input, output and error, closes when the game's program starts.
void KeepOpenFilesFromTheGame(int lastFd) {
  if (::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = STDERR_FILENO + 1; fd <= lastFd; ++fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

std::string StartError(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

}  // namespace

TProcessOutcome TSystemProcessRunner::RunAndWait(const TGameCommand& command,
                                                 const std::string& currentDirectory,
                                                 const std::function<void()>& poll) {
  const TStartPlan plan = PlanGameStart(command, FindWine());
  if (!plan.CanStart) return {false, plan.Reason};

  // Everything the child needs is made before the fork: after it only async-signal-safe calls.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(plan.Program.c_str()));
  for (const std::string& a : plan.Arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The child reports a failed chdir or exec through this pipe; a successful exec closes it.
  const long openMax = ::sysconf(_SC_OPEN_MAX);
  const int lastFd =
      static_cast<int>((openMax > 0 && openMax < kFdScanLimit ? openMax : kFdScanLimit) - 1);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return {false, StartError("pipe", errno)};
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return {false, StartError("fork", error)};
  }
  if (pid == 0) {
    ::close(report[0]);
    // The game talks to the player, not to us: output goes where ours goes, input from nothing.
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0 && null != STDIN_FILENO) {
      ::dup2(null, STDIN_FILENO);
      ::close(null);
    }
    KeepOpenFilesFromTheGame(lastFd);
    if (!currentDirectory.empty() && ::chdir(currentDirectory.c_str()) != 0)
      FailInChild(report[1], EnterFolder);
    ::execv(plan.Program.c_str(), argv.data());
    FailInChild(report[1], StartProgram);
  }
  ::close(report[1]);
  TChildFailure failure{};
  ssize_t got;
  do {
    got = ::read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    ::waitpid(pid, nullptr, 0);
    // A missing folder must not read as a missing program: name what failed.
    const std::string what =
        failure.Step == EnterFolder ? "cannot enter " + currentDirectory : plan.Program;
    return {false, StartError(what, failure.Error)};
  }

  // Polled, so the window stays responsive while the game runs.
  TProcessOutcome outcome{true, {}};
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status)) outcome.ExitStatus = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) outcome.Signal = WTERMSIG(status);
      break;
    }
    if (done < 0 && errno != EINTR) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (poll) poll();
  }
  outcome.RunTime = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  return outcome;
}

std::string DescribeEnding(const TProcessOutcome& outcome) {
  if (outcome.Signal == 0) return "exit status " + std::to_string(outcome.ExitStatus);
  const char* name = ::strsignal(outcome.Signal);
  return "signal " + std::to_string(outcome.Signal) + (name ? " (" + std::string(name) + ")" : "");
}

}  // namespace zk

#endif  // _WIN32
