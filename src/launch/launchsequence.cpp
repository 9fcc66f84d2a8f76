// LAUNCH and "generate map": prepare the four files in the game folder, start the game (LAUNCH
// only), wait for it and remove what the game no longer needs.

#include "launch/launchsequence.h"

#include "gamedata/mapprep.h"
#include "gamedata/mapproblem.h"
#include "launch/commandline.h"
#include "launch/gameprocess.h"
#include "options/gamefiles.h"
#include "platform/files.h"
#include "script/gamescript.h"
#include "script/modeldefs.h"

namespace zk {

namespace {

class TLaunchSequence {
 public:
  TLaunchSequence(const TRunContext& context, const TRunOptions& options, TRunMode mode)
      : context_(context),
        paths_(context.Paths),
        options_(options),
        launch_(mode == TRunMode::Launch) {}

  void Run() {
    if (!CheckBeforeWriting()) return;
    ShowProgress("copying zeb-kin files");
    if (!CopyAddonArchive()) {
      RestoreText();
      return;
    }
    if (!ObtainMap()) {
      RestoreText();
      return;
    }

    ShowProgress("Editing map");
    if (!EditTheMap()) {
      RemoveWhatThisRunWrote();
      RestoreText();
      return;
    }

    ShowProgress("Writing con file");
    if (!WriteGameScript(paths_, options_.Bots, options_.Game)) {
      Fail("could not create the .con files. sorry :-(", "con file error");
      RestoreText();
      return;
    }
    ShowProgress("Writing def file");
    const std::string definitions = WriteModelDefinitions(paths_.GameDir);

    // The saved text shows while the game runs, at the first repaint of the wait.
    ShowProgress("Launching Duke Nukem 3D");
    RestoreText();
    const std::string executable = ChooseExecutable(paths_.GameDir);
    if (executable.empty()) {
      // This end has no cleanup: the files stay until the next run replaces them.
      Fail(
          "You moron deleted the Duke Nukem 3D main executable after\nyou started this "
          "launcher. trying to crash me, eh? I should\nturn off your PC for this, but I'm to "
          "nice...",
          "Duke Nukem 3D not found anymore");
      return;
    }
    std::string earlyEnd;
    if (launch_)
      earlyEnd = RunGame(context_, ComposeGameCommand(options_.Game, executable, definitions));
    CleanUp();
    // Said after the files are gone: the player may well start again at once.
    if (!earlyEnd.empty())
      context_.Dialogs.MessageBox(earlyEnd, "game ended at once", TMsgIcon::Warning,
                                  TMsgButtons::Ok);
  }

 private:
  std::string GamePath(const char* name) const { return paths_.GameDir + name; }
  std::string AddonPath(const char* name) const { return FindFileAnyCase(paths_.ProgramDir, name); }

  // What the run needs but cannot make is checked before it writes anything, so that a run that
  // cannot succeed leaves the game folder as it was and the box names the cause: a game without
  // the add-on's archive would start without bots and no word why.
  bool CheckBeforeWriting() {
    if (!GameFolderFitsTheGame(context_)) return false;
    for (const char* name : {kAddonArchiveFile, kScriptTemplateFile}) {
      if (FileExists(AddonPath(name))) continue;
      Fail("This file of the add-on is missing:\n" + paths_.ProgramDir + name +
               "\nPut the add-on's files beside the launcher.",
           "add-on file missing");
      return false;
    }
    if (!CanCreateFilesIn(paths_.GameDir)) {
      Fail("The launcher cannot write to the game folder:\n" + paths_.GameDir +
               "\nThe game needs the launcher's files there. Allow yourself to write to the "
               "folder, or use a copy of the game in a folder of your own.",
           "game folder not writable");
      return false;
    }
    return true;
  }

  // A game without the add-on's archive, or with a stale one, would start without bots and no
  // word why. An archive that is the add-on's own file already (a link to it) is left as it is.
  bool CopyAddonArchive() {
    const std::string target = GamePath(kAddonArchiveFile);
    const TCopyResult copied = CopyFile(AddonPath(kAddonArchiveFile), target);
    wroteArchive_ = static_cast<bool>(copied);
    if (copied || copied.Fault == TCopyFault::SameFile) return true;
    Fail("The add-on's archive could not be copied into the game folder:\n" + target + "\n" +
             Reason(copied.Reason) + "\n\nWithout it the game would start without the bots.",
         "add-on file copy error");
    return false;
  }

  // An unedited map would start a game without bots, while the map page said they would be
  // placed: a map the edit cannot read is refused in the words the page uses for it.
  bool EditTheMap() {
    const std::string target = GamePath(kWorkingMapFile);
    const TEditResult edited = EditMap(target, options_.Map);
    if (edited) return true;
    if (edited.Fault == TMapFault::CannotWrite) {
      Fail("The map with the bots could not be written to the game folder:\n" + target + "\n" +
               Reason(edited.WriteError),
           "map editing error");
      return false;
    }
    TMapProblem problem;
    problem.Fault = TMapSourceFault::Map;
    problem.Map = edited.Fault;
    problem.MapName =
        options_.Map.GameLevel ? LevelEntryName(options_.Map) : options_.Map.UserMapFile;
    Fail("The map cannot be prepared for the bots:\n" + DescribeMapProblem(problem),
         "map editing error");
    return false;
  }

  static std::string Reason(const std::string& systemWords) {
    return systemWords.empty() ? "The system gave no reason." : systemWords;
  }

  // After a failed edit the run ends: what it made goes, and nothing that was there before it.
  void RemoveWhatThisRunWrote() {
    DeleteFile(GamePath(kWorkingMapFile));
    if (wroteArchive_) DeleteFile(GamePath(kAddonArchiveFile));
  }

  // A game level's failure is reported with the extraction's text, a user map's with its own.
  bool ObtainMap() {
    const TMapChoice& choice = options_.Map;
    if (choice.GameLevel) ShowProgress("extracting selected map");
    const TAcquireResult acquired = AcquireMap(choice, paths_.GameDir);
    switch (acquired.Fault) {
      case TAcquireFault::None:
        return true;
      case TAcquireFault::CannotExtract:
        Fail("extracting of the map failed", "map extraction error");
        return false;
      case TAcquireFault::NoMapSelected:
        Tell("No map selected", "");
        return false;
      case TAcquireFault::CannotCopy:
        Tell(
            "couldn't create the modified map file. Are\nyou running this program from a ROM "
            "drive?",
            "map modifying failed. Sorry :-(");
        return false;
    }
    return false;
  }

  void CleanUp() {
    ShowProgress("Cleaning up");
    DeleteFile(GamePath(kGameScriptFile));
    DeleteFile(GamePath(kModelDefinitionsFile));
    if (launch_) DeleteFile(GamePath(kWorkingMapFile));
    DeleteFile(GamePath(kAddonArchiveFile));
    RestoreText();
  }

  void ShowProgress(const char* text) { context_.Progress.Show(text); }
  void RestoreText() { context_.Progress.Restore(); }

  void Fail(const std::string& text, const char* title) {
    context_.Dialogs.MessageBox(text, title, TMsgIcon::Stop, TMsgButtons::Ok);
  }
  // A box without an icon.
  void Tell(const char* text, const char* title) {
    context_.Dialogs.MessageBox(text, title, TMsgIcon::None, TMsgButtons::Ok);
  }

  const TRunContext& context_;
  const TGamePaths& paths_;
  const TRunOptions& options_;
  const bool launch_;
  bool wroteArchive_ = false;
};

}  // namespace

void RunLaunchSequence(const TRunContext& context, const TRunOptions& options, TRunMode mode) {
  TLaunchSequence(context, options, mode).Run();
}

}  // namespace zk
