// A game that ends at once: the lines of its log worth quoting, and the box LAUNCH shows after
// the cleanup, through the window's model with a runner that pretends the game ran.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "launch/gamelog.h"
#include "platform/filestate.h"
#include "support/laid_out_game.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Texts = std::vector<std::string>;
using std::chrono::milliseconds;

// Concatenates times copies of piece; zero gives an empty string.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A log of a few MB whose errors all lie before the part that is read, which starts inside an
// error line: read whole, or taken for a whole log, it would quote them.
std::string HugeLog() {
  const std::string filler = " 0.0100s INFO| Loading tile 1405 of many\n";
  const std::string finals = " 0.5s INFO| Shutting down\n 0.6s INFO| Goodbye\n";
  // read ends up exactly kLogTailBytes long. It holds 20 bytes of cut line, the fillers, 15 bytes
  // of line head, the p's, 1 newline and the finals. The count of p's is kLogTailBytes minus all
  // the rest, so the sum comes out exact.
  std::string read = "ERROR| Cut trouble.\n" + Repeated(filler, kLogTailBytes / filler.size() - 3);
  read += " 0.0100s INFO| " + std::string(kLogTailBytes - read.size() - finals.size() - 16, 'p') +
          "\n" + finals;
  // The " 0.0200s " in front makes "ERROR| Cut trouble." the end of a real error line, so the read
  // part starts inside it. The 20 early errors lie wholly before that part.
  return Repeated(" 0.0010s ERROR| Early trouble.\n", 20) + Repeated(filler, 80000) + " 0.0200s " +
         read;
}

// The cases pin the rules. The final two lines are quoted, after up to three warnings or errors
// before them, in the log's order and each once. ERROR and WARN are marked, and other levels have
// their marks dropped. Lines are cut to 100 characters, "..." included, and each control character
// becomes one blank. With whole false, the first line counts as cut and is left out when other
// lines follow it.
TEST(LastWordsOfLog, QuotesTheLastProblemsAndTheFinalLines) {
  struct TCase {
    const char* what;
    std::string tail;
    bool whole;
    Texts words;
  };
  const std::string aLine = " 0.0100s INFO| Loading Zeb-Kin.grp\n";
  const std::string euro = "\xE2\x82\xAC";  // three bytes, one character
  // For width, 7 + 93 characters fill the 100 exactly, while 94 gives "error: ", 90 a's and "...".
  // The euro cases count 100 three-byte characters as 100. With 96 a's, the euro is the 97th
  // character and is kept whole before "...".
  const TCase cases[] = {
      {"an error before the final lines",
       " 0.0001s INFO| Application parameters: -map Zeb-Kin.map\n" + aLine +
           " 0.1346s ERROR| No palette found.\n 0.1350s INFO| Shutting down\n"
           " 0.1351s INFO| Goodbye\n",
       true,
       {"error: No palette found.", "Shutting down", "Goodbye"}},
      {"no error or warning: the final lines",
       Repeated(aLine, 6) + " 0.2s INFO| Starting game\n 0.3s INFO| Quit\n",
       true,
       {"Starting game", "Quit"}},
      {"the Windows log, its heading left out",
       "date       time          runtime [ thread name/id]        file:line   sr\r\n"
       "2026-12-13 06:27:36.900  0.6012s [A9E48EB7]   common.cpp:412 WARN| Could not find "
       "zebkin.def\r\n"
       "2026-12-13 06:27:36.901  0.6013s [A9E48EB7]   common.cpp:420 INFO| Using Zeb-Kin.grp\r\n"
       "2026-12-13 06:27:36.976  0.7603s [A9E48EB7]  engine.cpp:9137 ERROR| No palette found.\r\n",
       true,
       {"warning: Could not find zebkin.def", "Using Zeb-Kin.grp", "error: No palette found."}},
      {"a Windows log that ends with its heading",
       "date       time          runtime [ thread name/id]        file:line   sr\r\n",
       true,
       {}},
      {"last words that are not marked as an error",
       " 0.0100s INFO| Searching for game data\n 0.0200s WARN| Could not open duke3d.grp\n"
       " 0.0300s INFO| Required game data was not found.\n",
       true,
       {"warning: Could not open duke3d.grp", "Required game data was not found."}},
      {"other levels and numbers as levels: their marks left out",
       " 0.1s CON| Compiling: zebkin.con (1234 bytes)\n 0.2s VM| Line 12, ifrnd: bad\n"
       " 0.3s 10| Script done\n",
       true,
       {"Line 12, ifrnd: bad", "Script done"}},
      {"many errors: the last three, in the log's order",
       " 0.1s ERROR| e1\n 0.1s ERROR| e2\n 0.1s WARN| w3\n 0.1s ERROR| e4\n 0.1s INFO| i5\n"
       " 0.1s ERROR| e6\n 0.1s INFO| i7\n 0.1s INFO| i8\n",
       true,
       {"warning: w3", "error: e4", "error: e6", "i7", "i8"}},
      {"only errors: the final ones quoted once",
       " 0.1s ERROR| e1\n 0.1s ERROR| e2\n 0.1s ERROR| e3\n 0.1s ERROR| e4\n 0.1s ERROR| e5\n"
       " 0.1s ERROR| e6\n 0.1s ERROR| e7\n",
       true,
       {"error: e3", "error: e4", "error: e5", "error: e6", "error: e7"}},
      {"a tail that starts inside a line",
       "ror| No palette found.\n 0.2s INFO| Goodbye\n",
       false,
       {"Goodbye"}},
      {"the same tail as a whole log",
       "ror| No palette found.\n 0.2s INFO| Goodbye\n",
       true,
       {"No palette found.", "Goodbye"}},
      {"a tail inside a last line longer than the tail",
       std::string(300, 'y') + "\n \r\n",
       false,
       {std::string(97, 'y') + "..."}},
      {"a line of exactly the width kept whole",
       " 0.1s ERROR| " + std::string(93, 'a') + "\n",
       true,
       {"error: " + std::string(93, 'a')}},
      {"a longer line cut to the width",
       " 0.1s ERROR| " + std::string(94, 'a') + "\n",
       true,
       {"error: " + std::string(90, 'a') + "..."}},
      {"the width counted in characters, not bytes",
       " 0.1s INFO| " + Repeated(euro, 100) + "\n 0.1s INFO| " + Repeated(euro, 101) + "\n",
       true,
       {Repeated(euro, 100), Repeated(euro, 97) + "..."}},
      {"a character at the cut is never split",
       " 0.1s INFO| " + std::string(96, 'a') + euro + "bbbb\n",
       true,
       {std::string(96, 'a') + euro + "..."}},
      {"control characters blanked",
       " 0.1s ERROR| tab\there \x1b[31mred\x7f\xC2\x85"
       "end\n",
       true,
       {"error: tab here  [31mred  end"}},
      {"NUL bytes blanked, the lines after them kept",
       std::string(40, '\0') + "\n 0.1s ERROR| No\0palette\n 0.2s INFO| Goodbye\n"s,
       true,
       {"error: No palette", "Goodbye"}},
      {"bytes that are no UTF-8 shown as ?",
       " 0.1s INFO| caf\xE9 na\xC3\xAFve \xFF\xFE \xC0\xAF \xE0\x80\xAF \xED\xA0\x80 "
       "\xF4\x90\x80\x80 \xE2\x82\n",
       true,
       {"caf? na\xC3\xAFve ?? ?? ??? ??? ???? ??"}},
      {"an empty log", "", true, {}},
      {"blank lines only", "\r\n  \r\n\t\n", true, {}},
      {"CR LF and lone CR line ends",
       " 0.1s ERROR| No palette found.\r\n 0.2s INFO| Shutting down\r 0.3s INFO| Goodbye\r\n",
       true,
       {"error: No palette found.", "Shutting down", "Goodbye"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // In the UTF-8 case, an overlong form (C0 AF, E0 80 AF), an encoded surrogate (ED A0 80), a
    // value past U+10FFFF (F4 90 80 80) and a sequence cut by the line end (E2 82) each give one ?
    // per byte.
    EXPECT_EQ(LastWordsOfLog(c.tail, c.whole), c.words);
  }
}

// LAUNCH with a game that ended after runTime with status (or signal), having written a log (or
// not): the box after the run, or none.
TEST(GameEndedAtOnce, BoxQuotesTheLogOfThisRunAfterTheCleanup) {
  // before and during stay empty when a case needs no files; runTime, status and signal are the
  // outcome the pretend runner reports.
  struct TCase {
    const char* what;
    std::function<void(const TGameFolder&)> before;  // the game folder before LAUNCH
    std::function<void(const TGameFolder&)> during;  // what the game writes
    milliseconds runTime;
    int status;
    int signal;
    std::string box;  // "" when none is shown
  };
  // 1200 ms shows as 1.2 seconds, and the 9900 ms case as 9.9.
  const std::string intro = "Duke Nukem 3D ended 1.2 seconds after its start, with exit status ";
  const std::string errorLog =
      " 0.0100s INFO| Loading Zeb-Kin.grp\n 0.1346s ERROR| No palette found.\n"
      " 0.1350s INFO| Shutting down\n 0.1351s INFO| Goodbye\n";
  const std::string errorWords = ", says last:\nerror: No palette found.\nShutting down\nGoodbye";
  // Returns an action that writes log under name in the game folder, for use before LAUNCH or as
  // what the game writes.
  const auto writes = [](const char* name, std::string log) {
    return [name, log](const TGameFolder& g) { g.WriteGameFile(name, log); };
  };
  // Backdating by an hour makes this log older than the run, so it counts as an earlier run's log.
  // It is not quoted, and with status 0 no box appears.
  const auto oldLog = [](const TGameFolder& g) {
    g.WriteGameFile("eduke32.log", " 0.5s ERROR| Old trouble.\n");
    fs::last_write_time(FsPath(g.GameDir() + "eduke32.log"),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  const std::string hugeLog = HugeLog();
  const std::string longLine = std::string(5000, 'x');
  // With exit status 0 and no signal, a box appears here only for a log this run wrote; other
  // statuses get a box even without a log. From 10 seconds on, the run counts as played and no box
  // shows. The rewritten log keeps the old log's size, so size alone cannot tell the runs apart.
  // In the last-line case, the part read lies inside the 100000 y's, so the line's ERROR mark
  // falls outside it.
  std::vector<TCase> cases = {
      {"errors in this run's log",
       {},
       writes("eduke32.log", errorLog),
       milliseconds(1200),
       0,
       0,
       intro + "0.\n\nIts log, eduke32.log" + errorWords},
      {"no log, status 0", {}, {}, milliseconds(1200), 0, 0, ""},
      {"no log, status 3", {}, {}, milliseconds(1200), 3, 0, intro + "3.\n\nIt wrote no log."},
      {"an empty log this run",
       {},
       writes("eduke32.log", ""),
       milliseconds(1200),
       3,
       0,
       intro + "3.\n\nIts log, eduke32.log, is empty."},
      {"an earlier run's log, status 0", oldLog, {}, milliseconds(1200), 0, 0, ""},
      {"an earlier run's log, status 3: not quoted",
       oldLog,
       {},
       milliseconds(1200),
       3,
       0,
       intro + "3.\n\nIt wrote no log."},
      {"an earlier run's log rewritten at the same size", oldLog,
       writes("eduke32.log", " 0.5s ERROR| New trouble.\n"), milliseconds(1200), 0, 0,
       intro + "0.\n\nIts log, eduke32.log, says last:\nerror: New trouble."},
      {"a huge log: only its end read",
       {},
       writes("eduke32.log", hugeLog),
       milliseconds(1200),
       1,
       0,
       intro + "1.\n\nIts log, eduke32.log, says last:\nShutting down\nGoodbye"},
      {"very long lines",
       {},
       writes("eduke32.log", " 0.1s ERROR| " + longLine + "\n 0.2s INFO| " + longLine + "\n"),
       milliseconds(1200),
       1,
       0,
       intro + "1.\n\nIts log, eduke32.log, says last:\nerror: " + std::string(90, 'x') + "...\n" +
           std::string(97, 'x') + "..."},
      {"a last line longer than the part read",
       {},
       writes("eduke32.log", " 0.1s INFO| Loading\n 0.2s ERROR| " + std::string(100000, 'y')),
       milliseconds(1200),
       1,
       0,
       intro + "1.\n\nIts log, eduke32.log, says last:\n" + std::string(97, 'y') + "..."},
      {"just under the bound",
       {},
       writes("eduke32.log", errorLog),
       milliseconds(9900),
       3,
       0,
       "Duke Nukem 3D ended 9.9 seconds after its start, with exit status 3.\n\nIts log, "
       "eduke32.log" +
           errorWords},
      {"ran as long as the bound: played",
       {},
       writes("eduke32.log", errorLog),
       milliseconds(10000),
       3,
       0,
       ""},
  };
#ifdef _WIN32
  // A status this large is shown in hex, as 0xC0000005.
  cases.push_back({"a crash, no log",
                   {},
                   {},
                   milliseconds(1200),
                   static_cast<int>(0xC0000005u),
                   0,
                   intro + "0xC0000005.\n\nIt wrote no log."});
#else
  // A game folder copied from Windows may hold the log in capitals; Windows finds it anyway.
  cases.push_back({"the log in other letters",
                   {},
                   writes("EDUKE32.LOG", errorLog),
                   milliseconds(1200),
                   0,
                   0,
                   intro + "0.\n\nIts log, EDUKE32.LOG" + errorWords});
  // A signal gets a box even with status 0, and the box names the signal and its description in
  // place of a status.
  cases.push_back({"ended by a signal with status 0, no log",
                   {},
                   {},
                   milliseconds(1200),
                   0,
                   11,
                   "Duke Nukem 3D ended 1.2 seconds after its start, with signal 11 "
                   "(Segmentation fault).\n\nIt wrote no log."});
#endif
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh game folder laid out for LAUNCH, so no case sees another's
    // log.
    TGameFolder game{TGameFolder::WithGame};
    LayOutGame(game);
    if (c.before) c.before(game);
    TFormFixture run(game);
    // The runner reports these values as the game's outcome, and during is handed to it as what
    // happens while the game runs.
    run.runner.outcome.RunTime = c.runTime;
    run.runner.outcome.ExitStatus = c.status;
    run.runner.outcome.Signal = c.signal;
    if (c.during) run.runner.whileRunning = [&] { c.during(game); };
    const std::string log = game.GameDir() + "eduke32.log";
    // Taken before LAUNCH for the check below that a log the game did not write keeps its state.
    const TFileState logBefore = StateOf(log);
    const std::string saved = run.form->StatusBar1->PanelText();
    // "not shown" stays only if the dialog hook never runs, which makes the emptiness check below
    // fail and print it.
    Texts leftWhileShown = {"not shown"};
    std::string textWhileShown;
    // Runs when the box is shown and records the generated files still left and the status bar
    // text at that moment.
    run.dialogs.whileShowing = [&](const TShownDialog&) {
      leftWhileShown = GeneratedLeft(game);
      textWhileShown = run.form->StatusBar1->PanelText();
    };

    run.form->Button1->Click();

    ASSERT_EQ(run.runner.calls, 1);
    // The fixture's own check: a log the game did not write keeps its state.
    if (!c.during) {
      EXPECT_EQ(StateOf(log), logBefore);
    }
    if (c.box.empty()) {
      // The streamed shown[0] is evaluated only when the expectation fails, that is, only when
      // shown holds a box.
      EXPECT_TRUE(run.dialogs.shown.empty()) << run.dialogs.shown[0].text;
      continue;
    }
    ASSERT_EQ(run.dialogs.shown.size(), 1u);
    const TShownDialog& box = run.dialogs.shown[0];
    EXPECT_EQ(box.text, c.box);
    EXPECT_EQ(box.title, "game ended at once");
    EXPECT_EQ(box.icon, TMsgIcon::Warning);
    EXPECT_EQ(box.buttons, TMsgButtons::Ok);
    // Shown once the four files are gone and the status bar shows its own text again.
    EXPECT_TRUE(leftWhileShown.empty()) << leftWhileShown[0];
    EXPECT_EQ(textWhileShown, saved);
  }
}

}  // namespace
}  // namespace zk::test
