// The game's start on Windows: CreateProcess with the composed command line, then a wait that
// lets the window process its messages every 100 ms. POSIX systems have theirs in
// process_posix.cpp.
#ifdef _WIN32

#include "platform/winapi.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/wide.h"

namespace zk {

namespace {

// How long a game may take to be ready for its player before it is simply waited for.
constexpr std::chrono::seconds kLongestWaitForIdle{30};

}  // namespace

TProcessOutcome TSystemProcessRunner::RunAndWait(const TGameCommand& command,
                                                 const std::string& currentDirectory,
                                                 const std::function<void()>& poll) {
  STARTUPINFOW startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  ZeroMemory(&process, sizeof process);
  const std::wstring application = win32::Widen(command.Executable);
  // CreateProcessW may write into the command line: it gets a copy of its own.
  std::wstring line = win32::Widen(command.CommandLine);
  std::vector<wchar_t> lineBuffer(line.begin(), line.end());
  lineBuffer.push_back(L'\0');
  const std::wstring directory = win32::Widen(currentDirectory);
  if (!CreateProcessW(application.c_str(), lineBuffer.data(), nullptr, nullptr, FALSE,
                      CREATE_DEFAULT_ERROR_MODE | NORMAL_PRIORITY_CLASS, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &process))
    return {false, win32::SystemErrorText(GetLastError())};
  const auto started = std::chrono::steady_clock::now();
  CloseHandle(process.hThread);
  // The game's first idle moment, waited for in the same rhythm as its end so that the window
  // answers meanwhile, and not for ever: a game that hangs while it starts is waited for as any
  // running game is. The result is not needed: a console program has no message queue and
  // returns at once, a game that ends returns too.
  const auto idleBound = started + kLongestWaitForIdle;
  while (WaitForInputIdle(process.hProcess, 100) == WAIT_TIMEOUT &&
         std::chrono::steady_clock::now() < idleBound) {
    if (poll) poll();
  }
  while (WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
    if (poll) poll();
  }
  TProcessOutcome outcome{true, {}};
  DWORD code = 0;
  if (GetExitCodeProcess(process.hProcess, &code)) outcome.ExitStatus = static_cast<int>(code);
  outcome.RunTime = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  CloseHandle(process.hProcess);
  return outcome;
}

std::string DescribeEnding(const TProcessOutcome& outcome) {
  const auto code = static_cast<std::uint32_t>(outcome.ExitStatus);
  // The system's own codes (0xC0000005, an access violation) read as they are documented.
  if (code >= 0xC0000000u) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
    return std::string("exit status ") + text;
  }
  return "exit status " + std::to_string(code);
}

}  // namespace zk

#endif  // _WIN32
