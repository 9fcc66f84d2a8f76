#pragma once
// File functions over the file system: presence, deletion, copy, folders, directory search.
// Paths are UTF-8.

#include <string>
#include <vector>

namespace zk {

// True when a file (not a directory) exists at path.
bool FileExists(const std::string& path);

// The path of the file that name (which may hold subfolders, written with "/") names below dir,
// as a player's copy spells it: the exact name where that file exists, else, folder by folder,
// the entry that differs from the name in letter case only (the first in byte order when several
// do). Where there is no such file, the exact path. Windows' file names ignore case already: there
// it is always the exact path.
std::string FindFileAnyCase(const std::string& dir, const std::string& name);

// Why a file of a given name (no folder in it) could not be made in folder dir, or would be
// found under another name: a character this system refuses in names (FileNameRefusedChars, a
// control character), a name Windows keeps for a device ("NUL", "com1.txt"), or a name longer
// than dir's file system takes (255 bytes on most of Linux', 255 UTF-16 units on Windows).
enum class TFileNameFault { None, RefusedCharacter, DeviceName, TooLong };
TFileNameFault FileNameFault(const std::string& dir, const std::string& name);

// Whether a new file can be made in dir: found out by making one and removing it at once, since
// permissions, access lists, read-only mounts and another user's folder all have a say.
bool CanCreateFilesIn(const std::string& dir);

// True when path is a regular file (not a pipe, a device or a directory).
bool IsRegularFile(const std::string& path);

// Deletes a file; false when it could not be deleted (a missing file is a failure too).
bool DeleteFile(const std::string& path);

// Why a copy failed.
enum class TCopyFault {
  None,
  SameFile,     // the target is the source itself, under another path or a link
  CannotRead,   // the source is missing or cannot be read
  CannotWrite,  // the target could not be written whole
};
struct TCopyResult {
  TCopyFault Fault = TCopyFault::None;
  // The system's reason for a source that could not be read or a target not written, in its own
  // words ("No space left on device"); empty otherwise.
  std::string Reason;
  explicit operator bool() const { return Fault == TCopyFault::None; }
};

// Copies a file, replacing an existing target. The target is written beside its final name and
// renamed over it once complete, so a failed copy never leaves a truncated file behind. A copy
// of a file onto itself (under any path or link) fails and writes nothing.
TCopyResult CopyFile(const std::string& from, const std::string& to);

// Creates a directory together with its missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& dir);

// Names (not paths) of the files in dir that match a wildcard mask such as "*.zks" ("*" and
// "?"), hidden files included, directories never. The order is the file system's.
std::vector<std::string> FindFiles(const std::string& dir, const std::string& mask,
                                   bool caseSensitive = true);

}  // namespace zk
