// Bot settings files: saving, loading and deleting named sets, and the last-used set restored
// at start-up and saved at close.

#include "settings/settingsfiles.h"

#include "platform/files.h"
#include "platform/textfile.h"
#include "settings/settingsformat.h"

namespace zk {

namespace {

// Every error message in this file goes through here, with the stop icon and a single Ok button.
void ShowStop(IDialogs& dialogs, const std::string& text, const std::string& title) {
  dialogs.MessageBox(text, title, TMsgIcon::Stop, TMsgButtons::Ok);
}

// Asks for a name until the user cancels (false) or gives one to write: a new name (isNew), or
// an existing one that the user agrees to overwrite. Each new query shows the last name entered.
bool AskSettingsName(IDialogs& dialogs, const std::string& programDir, std::string& name,
                     bool& isNew) {
  // name is both the starting text of the query and its result, so after a refused name the next
  // prompt starts from what was typed; the loop ends only on cancel or on a name to write.
  for (;;) {
    if (!dialogs.InputQuery("Save Settings", "Please enter a name for the settings file", name))
      return false;
    if (const TSettingsNameFault fault = SettingsNameFault(programDir, name);
        fault != TSettingsNameFault::None) {
      ShowStop(dialogs, UnusableSettingsNameText(fault), "invalid name");
      // A refused name is never checked against existing files; the prompt simply comes back.
      continue;
    }
    // isNew is set before the overwrite question, so a name confirmed for overwriting returns with
    // isNew false, and the caller's list does not take the name a second time.
    isNew = !FileExists(NamedSettingsPath(programDir, name));
    if (isNew) return true;
    // Answering No goes back to the prompt instead of cancelling the save.
    if (dialogs.MessageBox("A settings file with this name already exists. overwrite?",
                           "file already exists", TMsgIcon::Stop,
                           TMsgButtons::YesNo) == TModalResult::Yes)
      return true;
  }
}

}  // namespace

std::vector<std::string> ListSavedSettings(const std::string& programDir) {
  return ListDirectory(SettingsFolder(programDir), "*.zks", true, true);
}

void SaveLastSettings(const std::string& programDir, const TBotSettings& settings) {
  SaveLines(LastSettingsPath(programDir), SettingsLines(settings));
}

std::optional<TBotSettings> LoadLastSettings(const std::string& programDir) {
  const std::string path = LastSettingsPath(programDir);
  if (!FileExists(path)) return std::nullopt;
  const TLines lines = LoadLines(path);
  // A short file counts like a missing one, with no message, because SettingsFromLines indexes the
  // first kSettingsLineCount lines without checking.
  if (lines.size() < static_cast<std::size_t>(kSettingsLineCount)) return std::nullopt;
  return SettingsFromLines(lines);
}

std::optional<TSavedName> SaveNamedSettings(IDialogs& dialogs, const std::string& programDir,
                                            const TBotSettings& settings) {
  TSavedName saved;
  // On cancel nothing is created or written, not even the folder.
  if (!AskSettingsName(dialogs, programDir, saved.Name, saved.IsNew)) return std::nullopt;
  ForceDirectories(SettingsFolder(programDir));  // a failure shows in the write below
  SaveLines(NamedSettingsPath(programDir, saved.Name), SettingsLines(settings));
  return saved;
}

std::optional<TBotSettings> LoadNamedSettings(IDialogs& dialogs, const std::string& programDir,
                                              const std::string& name) {
  const std::string path = NamedSettingsPath(programDir, name);
  if (!FileExists(path)) {
    ShowStop(dialogs,
             "This settings file no longer exists. looks\n"
             "like you're trying to crash this program...",
             "file is gone");
    return std::nullopt;
  }
  const TLines lines = LoadLines(path);
  if (lines.size() < static_cast<std::size_t>(kSettingsLineCount)) {
    ShowStop(dialogs, "This file is corrupt. Sorry :-(", "file corrupt");
    return std::nullopt;
  }
  return SettingsFromLines(lines);
}

bool DeleteNamedSettings(IDialogs& dialogs, const std::string& programDir,
                         const std::string& name) {
  const std::string path = NamedSettingsPath(programDir, name);
  // Because of the short-circuit, a missing file is reported as deleted without DeleteFile being
  // called, so the caller drops the name from its list either way.
  if (!FileExists(path) || DeleteFile(path)) return true;
  dialogs.MessageBox(
      "Could not delete the settings file. Are you\nrunning this program from a ROM drive?",
      "couldn't delete file. Sorry :-(", TMsgIcon::None, TMsgButtons::Ok);
  return false;
}

}  // namespace zk
