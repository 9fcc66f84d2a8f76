// Bot settings files: paths, names and the order of the list.

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sysutils.h"
#include "settings/settingsfiles.h"

namespace zk {

namespace {

// "a", "b" or "c": each character quoted ('"' for the double quote), then the words of last
// when given.
std::string QuotedList(const std::string& chars, const std::string& last) {
  std::vector<std::string> items;
  // The double quote is wrapped in single quotes so it stays readable inside the message's own
  // double quotes.
  for (const char c : chars) items.push_back(c == '"' ? "'\"'" : '"' + std::string(1, c) + '"');
  if (!last.empty()) items.push_back(last);
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // For example, chars "ab" with last "x" give "a", "b" or x; a single item gets no separator.
    if (i > 0) list += i + 1 == items.size() ? " or " : ", ";
    list += items[i];
  }
  return list;
}

}  // namespace

std::string SettingsFolder(const std::string& programDir) {
  // The trailing delimiter lets NamedSettingsPath append the file name directly.
  return programDir + "botsettings" + PathDelim;
}

std::string NamedSettingsPath(const std::string& programDir, const std::string& name) {
  return SettingsFolder(programDir) + name + ".zks";
}

std::string LastSettingsPath(const std::string& programDir) {
  // This file sits in the program folder itself, not in the named-set folder, so ListSavedSettings
  // never lists it.
  return programDir + "lastsettings.zks";
}

TSettingsNameFault SettingsNameFault(const std::string& programDir, const std::string& name) {
  // The checks run in order and the first fault found is returned; the two textual tests come
  // before the file system is asked about the full file name.
  if (name.find_first_of(FolderEscapes) != std::string::npos)
    return TSettingsNameFault::LeavesFolder;
  if (name == "." || name == "..") return TSettingsNameFault::NamesFolder;
  // The extension is added before the check, so the length and device-name tests apply to the name
  // as it will be stored.
  switch (FileNameFault(SettingsFolder(programDir), name + ".zks")) {
    case TFileNameFault::RefusedCharacter:
      return TSettingsNameFault::RefusedCharacter;
    case TFileNameFault::DeviceName:
      return TSettingsNameFault::DeviceName;
    case TFileNameFault::TooLong:
      return TSettingsNameFault::TooLong;
    case TFileNameFault::None:
      break;
  }
  return TSettingsNameFault::None;
}

std::string UnusableSettingsNameText(TSettingsNameFault fault) {
  std::string why;
  switch (fault) {
    case TSettingsNameFault::LeavesFolder:
      why = "A settings name cannot contain " + QuotedList(FolderEscapes, "") + ".";
      break;
    case TSettingsNameFault::NamesFolder:
      why = "A settings name cannot be \".\" or \"..\": they name folders.";
      break;
    case TSettingsNameFault::RefusedCharacter:
      why = "A settings name cannot contain " +
            QuotedList(FileNameRefusedChars,
                       FileNameRefusesControlChars ? "a control character" : "a null character") +
            ".";
      break;
    case TSettingsNameFault::DeviceName:
      why =
          "A settings name cannot be CON, PRN, AUX, NUL, COM0 to COM9 or LPT0 to LPT9, alone or "
          "before a \".\": Windows keeps these names for devices.";
      break;
    case TSettingsNameFault::TooLong:
      why = "This settings name is too long for the file system.";
      break;
    case TSettingsNameFault::None:
      break;
  }
  // Every text ends with this request; for None it is the whole text.
  return why + "\nPlease choose another name.";
}

int SettingsNameInsertIndex(const std::vector<std::string>& items, const std::string& name) {
  // std::string compares its chars as unsigned values, and a prefix is the smaller text.
  const std::string key = AnsiUpperCase(name);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (AnsiUpperCase(items[i]) > key) return static_cast<int>(i);
  return static_cast<int>(items.size());
}

}  // namespace zk
