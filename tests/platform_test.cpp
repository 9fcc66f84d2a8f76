// Our layer over the OS: integer conversion, text line files, paths and file functions.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <climits>
#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/gamestart.h"
#include "platform/sysutils.h"
#include "platform/textfile.h"
#include "support/files.h"
#include "support/scripted_dialogs.h"
#include "support/unprivileged.h"
#include "widgets/application.h"

namespace zk {
namespace {

// Every text that is not a whole 32-bit number must come back as the default, -99, which no valid
// case in the table expects. Hexadecimal may use all 32 bits and wraps to a signed value:
// "$FFFFFFFF" is 4294967295 and comes back as -1. "$100000000" needs a 33rd bit and gets the
// default. Decimal must fit the signed range, so "2147483648" also gets the default.
TEST(StrToIntDef, ReadsWhatTheOldConversionRead) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"0", 0},
      {"48", 48},
      {"  17", 17},  // leading blanks
      {"-5", -5},    // sign
      {"+5", 5},
      {"$1F", 31},   // "$" hexadecimal
      {"0x10", 16},  // "0x" hexadecimal
      {"0X1a", 26},
      {"-$10", -16},
      {"$FFFFFFFF", -1},  // 32 bits, wrapped to signed
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", -99},  // out of the 32-bit range
      {"-2147483649", -99},
      {"$100000000", -99},
      {"99999999999999999999999", -99},
      {"", -99},  // empty
      {"   ", -99},
      {"1 ", -99},   // trailing blank
      {"\t1", -99},  // only blanks lead
      {"true", -99},
      {"12a", -99},
      {"$", -99},
      {"0x", -99},
      {"-", -99},
      {"1.5", -99},
  };
  // The text is printed in quotes so that blanks and an empty string can be seen in a failure.
  for (const Case& c : cases)
    EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << '"' << c.text << '"';
}

// CR LF counts as one ending, not two. An ending at the very end adds no empty line, so "\r\r\n"
// gives two empty lines: the lone CR ends the first and the CR LF ends the second.
TEST(SplitLines, EndsLinesAtCrLfLfAndCrAndStopsAtNul) {
  using std::string;
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (TLines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), (TLines{"a"}));
  EXPECT_EQ(SplitLines("a\n\nb\n"), (TLines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\r\r\n"), (TLines{"", ""}));
  // The length 7 is given so that the string keeps its NUL and the bytes after it. Everything from
  // the NUL on is dropped, "c" and "d" included.
  EXPECT_EQ(SplitLines(string("a\nb\0c\nd", 7)), (TLines{"a", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
  // Each line, the last included, is ended with CR LF, so an empty line in the middle shows as two
  // endings in a row.
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

namespace fs = std::filesystem;
using test::FsPath;
using test::ReadBytes;

// Each test gets a folder of its own from TTempFolder; Path, Dir and Write resolve below it.
class TempDirTest : public ::testing::Test, protected test::TTempFolder {};

// Loading accepts LF and CR LF alike; saving always writes CR LF.
TEST_F(TempDirTest, TextLineFilesRoundTripWithCrLf) {
  const std::string path = Path("t.txt");
  ASSERT_TRUE(test::WriteBytes(path, "one\ntwo\r\nthree"));
  const TLines lines = LoadLines(path);
  EXPECT_EQ(lines, (TLines{"one", "two", "three"}));
  // The longer old content shows that SaveLines truncates the file rather than overwriting its
  // start.
  ASSERT_TRUE(test::WriteBytes(path, "a much longer old content that must disappear"));
  SaveLines(path, lines);
  EXPECT_EQ(ReadBytes(path), "one\r\ntwo\r\nthree\r\n");
}

// Each test fails through FAIL if no exception is thrown; the message must carry the full path it
// was given.
TEST_F(TempDirTest, TextLineFileErrorsNameThePath) {
  const std::string missing = Path("missing.txt");
  try {
    LoadLines(missing);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
  }
  const std::string nowhere = Path("no/such/folder/x.txt");
  try {
    SaveLines(nowhere, {"x"});
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + nowhere);
  }
}

// FileExists counts only files, so a folder gives false.
TEST_F(TempDirTest, FileFunctions) {
  const std::string a = Path("a.bin");
  ASSERT_TRUE(test::WriteBytes(a, "abc"));
  EXPECT_TRUE(FileExists(a));
  EXPECT_FALSE(FileExists(Dir()));  // a directory is no file
  EXPECT_FALSE(FileExists(Path("b.bin")));

  const std::string b = Path("b.bin");
  // A longer target shows that a copy truncates; the failed copies below must leave b with "abc".
  ASSERT_TRUE(test::WriteBytes(b, "a longer target that is replaced"));
  EXPECT_TRUE(CopyFile(a, b));
  EXPECT_EQ(ReadBytes(b), "abc");
  EXPECT_EQ(CopyFile(Path("none"), b).Fault, TCopyFault::CannotRead);
  EXPECT_EQ(CopyFile(a, Path("no such folder/b.bin")).Fault, TCopyFault::CannotWrite);
  EXPECT_EQ(ReadBytes(b), "abc");

  EXPECT_TRUE(DeleteFile(b));
  EXPECT_FALSE(FileExists(b));
  // A second delete of the same file reports failure.
  EXPECT_FALSE(DeleteFile(b));

  EXPECT_TRUE(ForceDirectories(Path("x/y/z")));
  EXPECT_TRUE(fs::is_directory(FsPath(Path("x/y/z"))));
}

// A copy onto the very file it reads would truncate or rewrite it: it fails, whatever path
// names the file.
TEST_F(TempDirTest, CopyOntoTheSameFileFailsAndLeavesIt) {
  // One file is reached here by several paths, each of which CopyFile must see as the same file.
  const std::string map = Path("Zeb-Kin.map");
  const std::string bytes("the user's map");
  ASSERT_TRUE(test::WriteBytes(map, bytes));
  // The folder "sub" must exist so that "sub/../Zeb-Kin.map" resolves to the map.
  ASSERT_TRUE(fs::create_directories(FsPath(Path("sub"))));
  fs::create_hard_link(FsPath(map), FsPath(Path("hard.map")));
  struct TCase {
    const char* what;
    std::string from, to;
  };
  std::vector<TCase> cases = {
      {"same path", map, map},
      {"path through ..", Path("sub/../Zeb-Kin.map"), map},
      {"hard link", Path("hard.map"), map},
  };
  // The names are listed in sorted order, as FolderEntries gives them.
  std::vector<std::string> entries = {"Zeb-Kin.map", "hard.map", "sub"};
#ifndef _WIN32  // an ordinary Windows user may make no symbolic link
  fs::create_symlink(FsPath(map), FsPath(Path("link.map")));
  cases.push_back({"symbolic link as the source", Path("link.map"), map});
  cases.push_back({"symbolic link as the target", map, Path("link.map")});
  entries = {"Zeb-Kin.map", "hard.map", "link.map", "sub"};
#endif
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The map is read again after each case, so a case that truncated it is caught at once.
    EXPECT_EQ(CopyFile(c.from, c.to).Fault, TCopyFault::SameFile);
    EXPECT_EQ(ReadBytes(map), bytes);
  }
  // No temporary left, the link kept.
  EXPECT_EQ(test::FolderEntries(Dir()), entries);
}

// With the default arguments, a folder named like a match, "dir.zks", and "UPPER.ZKS" are not in
// the result, while a name starting with a dot is. With false as the third argument there is one
// entry more; the test does not check which.
TEST_F(TempDirTest, FindFilesMatchesPlainFilesOnly) {
  ASSERT_TRUE(test::WriteBytes(Path("Fast.zks"), ""));
  ASSERT_TRUE(test::WriteBytes(Path("my.set.zks"), ""));
  ASSERT_TRUE(test::WriteBytes(Path(".hidden.zks"), ""));
  ASSERT_TRUE(test::WriteBytes(Path("other.txt"), ""));
  ASSERT_TRUE(test::WriteBytes(Path("UPPER.ZKS"), ""));
  fs::create_directories(FsPath(Path("dir.zks")));
  std::vector<std::string> found = FindFiles(Dir(), "*.zks");
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{".hidden.zks", "Fast.zks", "my.set.zks"}));
  found = FindFiles(Dir(), "*.zks", false);
  EXPECT_EQ(found.size(), 4u);
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(FindFiles(Path("absent"), "*.zks").empty());
}

// Game folders copied from a CD or a store keep Windows' letter case: the exact name first, else
// the same name in any case, folder by folder, one stable pick among several.
TEST(FindFileAnyCase, TakesTheExactNameThenAnyCase) {
  ZK_SKIP_ON_WINDOWS("Windows' file names ignore case by themselves");
  struct TCase {
    const char* what;
    std::vector<std::string> files;  // a name ending in "/" is a folder
    std::string name;
    std::string found;  // below the folder; empty: none, the exact path comes back
  };
  const TCase cases[] = {
      {"exact", {"Duke3D.grp"}, "Duke3D.grp", "Duke3D.grp"},
      {"upper", {"DUKE3D.GRP"}, "Duke3D.grp", "DUKE3D.GRP"},
      {"lower", {"duke3d.grp"}, "Duke3D.grp", "duke3d.grp"},
      {"mixed", {"dUKE3d.Grp"}, "Duke3D.grp", "dUKE3d.Grp"},
      {"two candidates: the first in byte order",
       {"duke3d.grp", "DUKE3D.GRP"},
       "Duke3D.grp",
       "DUKE3D.GRP"},
      {"the exact one among others",
       {"DUKE3D.GRP", "Duke3D.grp", "duke3d.grp"},
       "Duke3D.grp",
       "Duke3D.grp"},
      {"a folder of the name is passed over",
       {"DUKE3D.GRP/", "duke3d.grp"},
       "Duke3D.grp",
       "duke3d.grp"},
      {"none", {"Duke3D.grp.bak", "Duke3D/"}, "Duke3D.grp", ""},
      {"each folder in any case",
       {"HIGHRES/SPRITES/CHARACTERS/DUKE/1405_DUKE.MD3"},
       "highres/sprites/characters/duke/1405_duke.md3",
       "HIGHRES/SPRITES/CHARACTERS/DUKE/1405_DUKE.MD3"},
      {"the exact folders first",
       {"HIGHRES/SPRITES/x.md3", "highres/sprites/x.md3"},
       "highres/sprites/x.md3",
       "highres/sprites/x.md3"},
      {"folders without the file give way",
       {"highres/sprites/", "HIGHRES/sprites/", "HIGHRES/SPRITES/x.md3"},
       "highres/sprites/x.md3",
       "HIGHRES/SPRITES/x.md3"},
      {"a file in place of a folder", {"HIGHRES"}, "highres/x.md3", ""},
  };
  // Each case is built in a fresh folder, so files left by one case cannot answer another.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::TTempFolder temp;
    for (const std::string& f : c.files) {
      if (f.back() == '/')
        fs::create_directories(FsPath(temp.Path(f)));
      else
        temp.Write(f);
    }
    const std::string dir = temp.Dir() + "/";
    // When the case has no match, the path is expected back as given, joined to the folder.
    EXPECT_EQ(FindFileAnyCase(dir, c.name), dir + (c.found.empty() ? c.name : c.found));
  }
}

// CanCreateFilesIn tests by creating a file, which it must remove, so the folder is empty
// afterwards.
TEST_F(TempDirTest, CanCreateFilesInTriesAndLeavesNothing) {
  const std::string dir = Dir() + test::kDelim;
  EXPECT_TRUE(CanCreateFilesIn(dir));
  EXPECT_TRUE(test::FolderEntries(Dir()).empty());
  EXPECT_FALSE(CanCreateFilesIn(Path("absent") + test::kDelim));
#ifndef _WIN32
  // Other users must be able to reach the folder first, and the check runs without privileges,
  // because a privileged user may create files in a read-only folder anyway.
  test::LetOthersReach(Dir());
  const test::TReadOnlyFolder readOnly(Dir());
  test::RunUnprivileged([&] { EXPECT_FALSE(CanCreateFilesIn(dir)); });
#endif
}

// The path keeps its last delimiter. A name without a delimiter gives an empty path.
TEST(Paths, ExtractFilePathKeepsTheLastDelimiter) {
  using test::Native;
  EXPECT_EQ(ExtractFilePath(Native("/games/duke/bots/zebkin-setup")), Native("/games/duke/bots/"));
  EXPECT_EQ(ExtractFilePath(Native("/games/duke/bots")), Native("/games/duke/"));
  EXPECT_EQ(ExtractFilePath(Native("/x")), Native("/"));
  EXPECT_EQ(ExtractFilePath("name"), "");
#ifdef _WIN32
  EXPECT_EQ(ExtractFilePath("C:\\"), "C:\\");
  EXPECT_EQ(ExtractFilePath("C:"), "C:");  // a drive's colon ends its path too
  EXPECT_EQ(ExtractFilePath("C:name"), "C:");
#endif
}

// Counted as Windows counts a path: UTF-16 units, a letter beyond the first plane as two; the
// delimiters at the end do not count.
TEST(Paths, GameFolderPathLengthCountsWhatWindowsCounts) {
  // Trailing delimiters are not counted: "C:\\Games\\Duke3D\\" has 16 characters, so its length is
  // 15, and "/games/duke3d//" has 15, so its length is 13.
  const struct {
    const char* path;
    std::size_t length;
  } cases[] = {
      {"C:\\Games\\Duke3D\\", 15},
      {"C:\\Games\\Duke3D", 15},
      {"/games/duke3d//", 13},
      {"C:", 2},
      {"", 0},
      {"/D\xC3\xBCke", 5},               // "ü": 2 bytes, 1 unit
      {"/\xE3\x82\xB2\xE3\x83\xBC", 3},  // two letters of 3 bytes each
      {"/\xF0\x9F\x8E\xAE/", 3},         // beyond the first plane: 4 bytes, 2 units
  };
  for (const auto& c : cases) EXPECT_EQ(GameFolderPathLength(c.path), c.length) << c.path;
}

// RunGuarded returns false when the callable throws and true when it returns. Each exception shows
// one dialog, so the two throws give exactly two dialogs. An exception that is not one of ours,
// here the int 42, gives the dialog an empty text but the same title.
TEST(DefaultExceptionReport, ShowsTheTextTitledZebKin) {
  test::TScriptedDialogs dialogs;
  EXPECT_FALSE(RunGuarded(dialogs, [] { throw EFCreateError("/x/zebkin.con"); }));
  EXPECT_FALSE(RunGuarded(dialogs, [] { throw 42; }));
  EXPECT_TRUE(RunGuarded(dialogs, [] {}));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "Cannot create file /x/zebkin.con");
  EXPECT_EQ(dialogs.shown[0].title, "Zeb-Kin");
  EXPECT_EQ(dialogs.shown[0].icon, TMsgIcon::Stop);
  EXPECT_EQ(dialogs.shown[0].buttons, TMsgButtons::Ok);
  EXPECT_EQ(dialogs.shown[1].text, "");  // no text to show
  EXPECT_EQ(dialogs.shown[1].title, "Zeb-Kin");
}

}  // namespace
}  // namespace zk
