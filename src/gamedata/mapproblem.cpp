/*
 * Turns a map problem into the sentence a player reads. DescribeMapProblem chooses by the source
 * fault, and for archive, copy and map faults it passes the detailed fault and the bare file name
 * to a helper. Every write failure shares one sentence, and faults without their own wording fall
 * back to a general "cannot be read".
 */
#include "gamedata/mapproblem.h"

#include "options/gamefiles.h"

namespace zk {

namespace {

// A path's last part: the name a player gave the file, without the folders (either delimiter).
std::string FileNameOf(const std::string& path) {
  // Either separator counts, so C:\Games\dm.map and maps/dm.map both give dm.map; a path with
  // neither comes back whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::string kNotWritten = "The map could not be written to the game folder.";

// level is already the bare name, such as e1l1.map, and goes into the sentence as it is.
std::string ArchiveWords(TGroupFault fault, const std::string& level) {
  const std::string archive = kGameArchiveFile;
  switch (fault) {
    case TGroupFault::NoHeader:
    case TGroupFault::NegativeCount:
    case TGroupFault::DirectoryPastEnd:
      return archive + " is damaged: its list of files is broken.";
    case TGroupFault::NoSuchEntry:
      return archive + " has no " + level + ": this level is not in your copy of the game.";
    case TGroupFault::NegativeSize:
    case TGroupFault::AfterNegativeSize:
    case TGroupFault::DataPastEnd:
      return archive + " is damaged: " + level + " cannot be read from it.";
    case TGroupFault::CannotWrite:
      return kNotWritten;
    case TGroupFault::None:
    // None and CannotOpen leave the switch and get the general sentence below.
    case TGroupFault::CannotOpen:
      break;
  }
  return archive + " cannot be read.";
}

std::string CopyWords(TCopyFault fault, const std::string& name) {
  switch (fault) {
    case TCopyFault::SameFile:
      return name + " is the launcher's own working map: pick the map it was made from.";
    case TCopyFault::CannotWrite:
      return kNotWritten;
    case TCopyFault::None:
    case TCopyFault::CannotRead:
      break;
  }
  return "The map file " + name + " cannot be read.";
}

std::string MapWords(TMapFault fault, const std::string& name) {
  switch (fault) {
    case TMapFault::WrongVersion:
      return name + " is not a version 7 map.";
    case TMapFault::Truncated:
      return name + " is damaged: the file is cut short.";
    case TMapFault::NegativeCount:
      return name + " is damaged: it counts more parts than a map can have.";
    case TMapFault::CannotWrite:
      return kNotWritten;
    case TMapFault::None:
    case TMapFault::CannotOpen:
      break;
  }
  return name + " cannot be read.";
}

}  // namespace

std::string DescribeMapProblem(const TMapProblem& problem) {
  // Only the last part of the path is shown; a level's entry name has no folders and passes
  // through unchanged.
  const std::string name = FileNameOf(problem.MapName);
  switch (problem.Fault) {
    case TMapSourceFault::None:
      return "";
    case TMapSourceFault::NoMapSelected:
      return "No map selected";
    case TMapSourceFault::ArchiveMissing:
      return std::string(kGameArchiveFile) + " is missing from the game folder.";
    case TMapSourceFault::Archive:
      return ArchiveWords(problem.Archive, name);
    case TMapSourceFault::MapFileMissing:
      return "The map file " + name + " is missing.";
    case TMapSourceFault::Copy:
      return CopyWords(problem.Copy, name);
    case TMapSourceFault::Map:
      return MapWords(problem.Map, name);
  }
  // Reached only by a value outside the listed enumerators, since each case above returns.
  return "";
}

}  // namespace zk
