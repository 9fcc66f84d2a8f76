#include "launch/gameprocess.h"

#include <string>

#include "launch/gamelog.h"
#include "options/gamefiles.h"
#include "platform/files.h"
#include "platform/filestate.h"

namespace zk {

std::string RunGame(const TRunContext& context, const TGameCommand& command) {
  const std::string& gameDir = context.Paths.GameDir;
  // The log as it was, to tell afterwards whether this run wrote it: an older one says nothing
  // about this run.
  const TFileState logBefore = StateOf(FindFileAnyCase(gameDir, kGameLogFile));
  const TProcessOutcome outcome = context.Runner.RunAndWait(
      command, gameDir, [&context] { context.Progress.KeepResponsive(); });
  if (!outcome.Started) {
    // Without a word the player would be left with a button that seems to do nothing.
    context.Dialogs.MessageBox(
        "Duke Nukem 3D could not be started:\n" + command.Executable + "\n" + outcome.Error,
        "game start error", TMsgIcon::Stop, TMsgButtons::Ok);
    return {};
  }
  if (outcome.RunTime >= kGameEndedAtOnce) return {};
  const std::string log = FindFileAnyCase(gameDir, kGameLogFile);
  const TFileState logAfter = StateOf(log);
  if (!logAfter.Exists || logAfter == logBefore) return DescribeEarlyEnd(outcome, {}, {});
  const bool whole = logAfter.Size <= kLogTailBytes;
  // The log's name as it is spelt in the game folder.
  return DescribeEarlyEnd(outcome, log.substr(gameDir.size()),
                          LastWordsOfLog(ReadFileTail(log, kLogTailBytes), whole));
}

namespace {

bool IsDelimiter(char c) {
  return c == '\\' || c == '/';
}

// A box breaks lines at blanks only: a long path would make it wider than the screen. The path
// goes over lines of about 60 characters instead, each ending after a delimiter.
std::string BrokenAfterDelimiters(const std::string& path) {
  constexpr std::size_t kLineLength = 60;
  std::string text;
  std::size_t lineStart = 0;
  std::size_t pieceStart = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!IsDelimiter(path[i]) && i + 1 < path.size()) continue;
    if (i + 1 - lineStart > kLineLength && pieceStart > lineStart) {
      text += '\n';
      lineStart = pieceStart;
    }
    text.append(path, pieceStart, i + 1 - pieceStart);
    pieceStart = i + 1;
  }
  return text;
}

}  // namespace

bool GameFolderFitsTheGame(const TRunContext& context, std::size_t longest) {
  const std::size_t length = GameFolderPathLength(context.Paths.GameDir);
  if (longest == 0 || length <= longest) return true;
  std::string folder = context.Paths.GameDir;
  while (!folder.empty() && IsDelimiter(folder.back())) folder.pop_back();
  context.Dialogs.MessageBox(
      "The path of the game folder is too long for Duke Nukem 3D:\n" +
          BrokenAfterDelimiters(folder) + "\n\nIt is " + std::to_string(length) +
          " characters long; the game can take at most " + std::to_string(longest) +
          ". Move the game to a folder with a shorter path, such as C:\\Games\\Duke3D, and start "
          "the launcher from there.",
      "game folder path too long", TMsgIcon::Stop, TMsgButtons::Ok);
  return false;
}

}  // namespace zk
