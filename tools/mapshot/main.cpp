// Draws the map page of the launcher's window for a level of a game folder or for a map file,
// saves the window as a PNG and prints the page's texts: a picture of the page for any map,
// without clicking through the window.
//
//   zk-map-shot LAUNCHER_FILE (--level EnLm | --map FILE) [--bots N] OUT.png
//
// LAUNCHER_FILE is where the launcher would live (a folder below the game folder); nothing is
// started and nothing is written but OUT.png. Run it with QT_QPA_PLATFORM=offscreen or a display.

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mapview/mapdrawing.h"
#include "options/runoptions.h"
#include "platform/process.h"
#include "ui/mainform.h"
#include "ui/options.h"
#include "widgets/dialogs.h"
#include "widgets/qt/qtform.h"

namespace {

// Nobody is there to answer: a box is printed and answered as closed.
class TPrintedDialogs : public zk::IDialogs {
 public:
  zk::TModalResult MessageBox(const std::string& text, const std::string& title, zk::TMsgIcon,
                              zk::TMsgButtons) override {
    std::fprintf(stderr, "zk-map-shot: the launcher says \"%s\": %s\n", title.c_str(),
                 text.c_str());
    return zk::TModalResult::Cancel;
  }
  bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  bool OpenFile(const zk::TOpenDialogSpec&, std::string&) override { return false; }
};

// "E2L5" as the level pickers' indices (episode 1, level 4).
bool ParseLevel(const std::string& name, zk::TMapChoice& choice) {
  int episode = 0, level = 0;
  char tail = 0;
  if (std::sscanf(name.c_str(), "%*1[Ee]%d%*1[Ll]%d%c", &episode, &level, &tail) != 2) return false;
  if (episode < 1 || level < 1) return false;
  choice.GameLevel = true;
  choice.Episode = episode - 1;
  choice.Level = level - 1;
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: zk-map-shot LAUNCHER_FILE (--level EnLm | --map FILE) [--bots N] OUT.png\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string launcher = args[0];
  std::string out;
  zk::TMapChoice choice;
  bool chosen = false;
  int bots = -1;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--level" && hasValue) {
      if (!ParseLevel(args[++i], choice)) return Usage();
      chosen = true;
    } else if (args[i] == "--map" && hasValue) {
      choice.GameLevel = false;
      choice.UserMapFile = args[++i];
      chosen = true;
    } else if (args[i] == "--bots" && hasValue) {
      bots = std::atoi(args[++i].c_str());
    } else if (out.empty() && args[i].compare(0, 2, "--") != 0) {
      out = args[i];
    } else {
      return Usage();
    }
  }
  if (!chosen || out.empty()) return Usage();

  TPrintedDialogs dialogs;
  zk::TSystemProcessRunner runner;  // never used: nothing is launched
  zk::TForm1 form(launcher, dialogs, runner);
  if (form.TerminateRequested()) return 1;
  zk::TQtForm window(form);
  window.Window()->show();

  // Applied through the window, so that the level's list and the spin edit's bounds apply; the
  // monsters follow the window's own difficulty.
  choice.BotCount = bots >= 0 ? bots : zk::ReadMapChoice(form).BotCount;
  zk::ApplyMapChoice(form, choice);
  const zk::TMapChoice shown = zk::ReadMapChoice(form);
  if (shown.GameLevel && (shown.Episode != choice.Episode || shown.Level != choice.Level)) {
    std::fprintf(stderr, "zk-map-shot: the window has no such level\n");
    return 2;
  }
  form.PageControl1->UserSelectPage(form.PageControl1->IndexOf(form.TabSheet6));
  // The page's list of maps, read to its end as the window reads it between events.
  while (form.HasIdleWork()) form.RunIdleWork();
  QApplication::processEvents();

  // The title and the summary; the bots' numbers beside their starts are left out.
  for (const zk::TDrawText& text : form.PaintBox1->Drawing().Texts)
    if (text.Colour != zk::mapcolour::kBotStart) std::printf("%s\n", text.Text.c_str());
  if (!window.Window()->grab().toImage().save(QString::fromStdString(out))) {
    std::fprintf(stderr, "zk-map-shot: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
