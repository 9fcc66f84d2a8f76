#pragma once
// Bot settings files: named sets in the folder "botsettings" beside the launcher, and the
// last-used set restored at start-up and saved at close. Paths and names are UTF-8.

#include <optional>
#include <string>
#include <vector>

#include "options/botsettings.h"
#include "widgets/dialogs.h"

namespace zk {

// The folder of the named sets, ending in the path delimiter.
std::string SettingsFolder(const std::string& programDir);
// The file of the named set name.
std::string NamedSettingsPath(const std::string& programDir, const std::string& name);
// The file of the set restored at start-up and saved at close.
std::string LastSettingsPath(const std::string& programDir);

// Why a set could not be saved under a name and be listed again at the next start: its file
// would lie outside the settings folder (a path delimiter or, on Windows, a drive's colon in
// it), the listing would take it for a folder ("." and ".." give "..zks" and "...zks"), or the
// file system would refuse its file name or store it under another (see FileNameFault). Every
// other name, the empty one included, comes back as it was typed.
enum class TSettingsNameFault {
  None,
  LeavesFolder,
  NamesFolder,
  RefusedCharacter,
  DeviceName,
  TooLong,
};
TSettingsNameFault SettingsNameFault(const std::string& programDir, const std::string& name);
// The message that says why, shown before anything is written.
std::string UnusableSettingsNameText(TSettingsNameFault fault);

// Where a new name goes among items: before the first whose upper-cased text is greater,
// compared byte by byte as unsigned values, else at the end.
int SettingsNameInsertIndex(const std::vector<std::string>& items, const std::string& name);

// Names of the regular files of dir that match mask, optionally without their extension,
// optionally sorted by the locale-aware comparison that ignores case.
std::vector<std::string> ListDirectory(const std::string& dir, const std::string& mask,
                                       bool stripExtension, bool sort);

// The names of the saved sets, sorted as the list shows them.
std::vector<std::string> ListSavedSettings(const std::string& programDir);

// Writes the last-used set, without a question. File errors are raised (EFCreateError).
void SaveLastSettings(const std::string& programDir, const TBotSettings& settings);

// The last-used set; none when its file is missing or too short. A file that exists but cannot
// be read raises its error (EFOpenError): running on with the defaults would write them over the
// player's set at close.
std::optional<TBotSettings> LoadLastSettings(const std::string& programDir);

// A set saved under a name the player gave.
struct TSavedName {
  std::string Name;
  bool IsNew = false;  // no file of that name was there: the list needs it
};

// Asks for a name (again after a refused or not-to-be-overwritten one) and saves the set under
// it; none when the player cancelled. File errors are raised (EFCreateError).
std::optional<TSavedName> SaveNamedSettings(IDialogs& dialogs, const std::string& programDir,
                                            const TBotSettings& settings);

// The named set; none, after saying why, when its file is gone or too short.
std::optional<TBotSettings> LoadNamedSettings(IDialogs& dialogs, const std::string& programDir,
                                              const std::string& name);

// Deletes the named set's file; false, after saying so, when it exists and cannot be deleted (the
// list then keeps the name). A file already gone counts as deleted.
bool DeleteNamedSettings(IDialogs& dialogs, const std::string& programDir, const std::string& name);

}  // namespace zk
