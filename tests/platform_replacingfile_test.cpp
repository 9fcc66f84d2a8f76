// Files replaced whole: each write's own temporary beside the target, renamed over it once on the
// disk; what a failed write leaves behind and the reason it gives.

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/wide.h"
#endif

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/replacingfile.h"
#include "support/files.h"
#include "support/small_filesystem.h"
#include "support/unprivileged.h"

namespace zk::test {
namespace {

using Names = std::vector<std::string>;

class ReplacingFileTest : public ::testing::Test, protected TTempFolder {};

bool WriteText(TReplacingFile& file, const std::string& text) {
  return file.Write(text.data(), text.size());
}

// The system's words for a failure, as a write should pass them on: the POSIX error's or the
// Windows error's.
#ifdef _WIN32
#define ZK_REASON(posixError, windowsError) win32::SystemErrorText(windowsError)
#else
#define ZK_REASON(posixError, windowsError) std::generic_category().message(posixError)
#endif

// Two launchers saving at once: neither may truncate or move the other's half-written file.
TEST_F(ReplacingFileTest, TwoWritersAtOnceEachCommitTheirWholeContent) {
  const std::string target = Write("set.zks", "old");
  const std::string a(100000, 'a'), b(70000, 'b');
  TReplacingFile first(target), second(target);
  ASSERT_TRUE(first.IsOpen() && second.IsOpen());
  for (std::size_t half : {0, 1}) {
    EXPECT_TRUE(WriteText(first, a.substr(half * a.size() / 2, a.size() / 2)));
    EXPECT_TRUE(WriteText(second, b.substr(half * b.size() / 2, b.size() / 2)));
  }
  // A temporary each, named after the target so that a user sees what it was.
  const Names during = FolderEntries(Dir());
  ASSERT_EQ(during.size(), 3u);
  for (const std::string& name : during) EXPECT_EQ(name.rfind("set.zks", 0), 0u) << name;
  EXPECT_EQ(ReadBytes(target), "old");

  EXPECT_TRUE(first.Commit());
  EXPECT_EQ(ReadBytes(target), a);
  EXPECT_TRUE(second.Commit());
  EXPECT_EQ(ReadBytes(target), b);
  EXPECT_EQ(FolderEntries(Dir()), Names{"set.zks"});
  EXPECT_EQ(first.Error(), "");
}

TEST_F(ReplacingFileTest, WritesWhereverTheTargetCanBeAndLeavesOtherFilesAlone) {
  struct TCase {
    const char* what;
    std::string name;
    Names others;  // files already in the folder, which must keep their content
  };
  const TCase cases[] = {
      {"a new file", "set.zks", {}},
      {"user's files named like temporaries",
       "set.zks",
       {"set.zks.part", "set.zks.tmp", "set.zks.000000.part"}},
      // A temporary named by appending to the target would pass the 255 bytes file systems take.
      {"a name near the longest", std::string(251, 'n') + ".zks", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder folder;
    for (const std::string& other : c.others) folder.Write(other, "the user's " + other);
    const std::string target = folder.Path(c.name);
    {
      TReplacingFile file(target);
      EXPECT_TRUE(WriteText(file, "new"));
      EXPECT_TRUE(file.Commit()) << file.Error();
    }
    EXPECT_EQ(ReadBytes(target), "new");
    Names expected = c.others;
    expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(folder.Dir()), expected);
    for (const std::string& other : c.others)
      EXPECT_EQ(ReadBytes(folder.Path(other)), "the user's " + other);
  }
}

// A write that cannot be completed keeps the target as it was, leaves no temporary and says why
// in the system's words.
TEST_F(ReplacingFileTest, FailedWriteKeepsTheTargetAndGivesTheSystemsReason) {
  struct TCase {
    const char* what;
    std::string target;  // below the test's folder
    TReplacingFile::TFallback fallback;
    bool readOnlyFolder;  // the folder of the target takes no new file (POSIX only)
    std::string reason;
  };
  std::vector<TCase> cases = {
      {"no such folder", "absent/set.zks", TReplacingFile::NoFallback, false,
       ZK_REASON(ENOENT, ERROR_PATH_NOT_FOUND)},
      {"a folder where the target should be", "sets/set.zks", TReplacingFile::InPlaceFallback,
       false, ZK_REASON(EISDIR, ERROR_ACCESS_DENIED)},
  };
#ifndef _WIN32
  cases.push_back({"read-only folder", "sets/kept.zks", TReplacingFile::NoFallback, true,
                   ZK_REASON(EACCES, ERROR_ACCESS_DENIED)});
  cases.push_back({"read-only folder, read-only target, in place allowed", "sets/readonly.zks",
                   TReplacingFile::InPlaceFallback, true, ZK_REASON(EACCES, ERROR_ACCESS_DENIED)});
#endif
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder folder;
    folder.Write("sets/kept.zks", "kept");
    folder.Write("sets/readonly.zks", "read-only");
    folder.Write("sets/set.zks/inside", "in the folder");
    SetMode(folder.Path("sets/readonly.zks"), kEveryoneReads);
    const Names before = FolderEntries(folder.Path("sets"));
    std::optional<TReadOnlyFolder> readOnly;
    if (c.readOnlyFolder) {
      LetOthersReach(folder.Path("sets"));
      readOnly.emplace(folder.Path("sets"));
    }
    std::string error;
    const auto write = [&] {
      TReplacingFile file(folder.Path(c.target), c.fallback);
      WriteText(file, "new");
      EXPECT_FALSE(file.Commit());
      error = file.Error();
    };
    if (readOnly)
      RunUnprivileged(write);
    else
      write();
    readOnly.reset();
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(FolderEntries(folder.Path("sets")), before);
    EXPECT_EQ(ReadBytes(folder.Path("sets/kept.zks")), "kept");
    EXPECT_EQ(ReadBytes(folder.Path("sets/readonly.zks")), "read-only");
    EXPECT_EQ(ReadBytes(folder.Path("sets/set.zks/inside")), "in the folder");
    EXPECT_FALSE(Exists(folder.Path("absent")));
  }
}

// A folder that takes no new file: a target that can itself be written is written in place.
TEST_F(ReplacingFileTest, InPlaceFallbackWritesAWritableTargetInAReadOnlyFolder) {
  ZK_SKIP_ON_WINDOWS("a read-only folder");
  const std::string target = Write("sets/set.zks", "a longer old content");
  SetMode(target, kEveryoneWrites);
  LetOthersReach(Path("sets"));
  const TReadOnlyFolder readOnly(Path("sets"));
  RunUnprivileged([&] {
    TReplacingFile file(target, TReplacingFile::InPlaceFallback);
    EXPECT_TRUE(WriteText(file, "new"));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(file.Error(), "");
  });
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(FolderEntries(Path("sets")), Names{"set.zks"});
}

TEST_F(ReplacingFileTest, CopyGivesTheReasonOfTheSideThatFailed) {
  const std::string source = Write("source.map", "map");
  struct TCase {
    const char* what;
    std::string from, to;
    TCopyFault fault;
    std::string reason;
  };
  const TCase cases[] = {
      {"missing source", Path("none.map"), Path("copy.map"), TCopyFault::CannotRead,
       ZK_REASON(ENOENT, ERROR_FILE_NOT_FOUND)},
      {"a folder as the source", Dir(), Path("copy.map"), TCopyFault::CannotRead,
       ZK_REASON(EISDIR, ERROR_ACCESS_DENIED)},
      {"no such folder for the target", source, Path("absent/copy.map"), TCopyFault::CannotWrite,
       ZK_REASON(ENOENT, ERROR_PATH_NOT_FOUND)},
      {"copied", source, Path("copy.map"), TCopyFault::None, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TCopyResult result = CopyFile(c.from, c.to);
    EXPECT_EQ(result.Fault, c.fault);
    EXPECT_EQ(result.Reason, c.reason);
  }
  EXPECT_EQ(FolderEntries(Dir()), (Names{"copy.map", "source.map"}));
}

TEST_F(ReplacingFileTest, FullDiskKeepsTheTargetAndSaysSo) {
#ifdef _WIN32
  GTEST_SKIP() << "no small file system to fill";
#else
  ASSERT_TRUE(ForceDirectories(Path("full")));
  const std::string source = Write("big.map", std::string(1 << 20, 'x'));
  const std::string reasons = Path("reasons.txt");
  // Each check is one bit of the exit code; the reasons come back in a file outside.
  const int result = WithSmallFileSystem(Path("full"), "64k", [&] {
    const std::string target = Path("full/set.zks");
    if (!WriteBytes(target, "old")) return 64;
    std::string reason;
    int faults = 0;
    {
      TReplacingFile file(target);
      const std::string big(1 << 20, 'y');
      if (file.Write(big.data(), big.size()) || file.Commit()) faults |= 1;
      reason = file.Error();
    }
    const TCopyResult copied = CopyFile(source, target);
    if (copied.Fault != TCopyFault::CannotWrite) faults |= 2;
    if (ReadBytes(target) != "old") faults |= 4;
    if (FolderEntries(Path("full")) != Names{"set.zks"}) faults |= 8;
    if (!WriteBytes(reasons, reason + "\n" + copied.Reason)) faults |= 16;
    return faults;
  });
  if (result == 77) GTEST_SKIP() << "no tmpfs could be mounted in a mount namespace of its own";
  EXPECT_EQ(result, 0) << "1: the write succeeded, 2: the copy did not fail to write, 4: the "
                          "target changed, 8: a temporary was left, 16: no reasons";
  const std::string full = std::generic_category().message(ENOSPC);
  EXPECT_EQ(ReadBytes(reasons), full + "\n" + full);
#endif
}

}  // namespace
}  // namespace zk::test
