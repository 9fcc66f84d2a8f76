/*
 * Gets the chosen map, either a numbered level in the game's group archive or the user's own file,
 * and then either copies it into the game folder as the working map or reads it into memory
 * without writing anything. It also passes the bot and monster edit on. Both paths branch on
 * GameLevel and return faults as values.
 */
#include "gamedata/mapprep.h"

#include "options/gamefiles.h"

namespace zk {

std::string LevelEntryName(const TMapChoice& choice) {
  // Episode and Level count from 0 but the name counts from 1: episode 0, level 2 gives
  // "e1l3.map".
  return "e" + std::to_string(choice.Episode + 1) + "l" + std::to_string(choice.Level + 1) + ".map";
}

TAcquireResult AcquireMap(const TMapChoice& choice, const std::string& gameDir) {
  const std::string target = gameDir + kWorkingMapFile;
  TAcquireResult result;
  if (choice.GameLevel) {
    const TExtractResult extracted = ExtractFromGroupFile(
        FindFileAnyCase(gameDir, kGameArchiveFile), LevelEntryName(choice), target);
    // On success result keeps its defaults, so the caller sees Fault None; on failure the
    // archive's own fault goes in the third field.
    if (!extracted) result = {TAcquireFault::CannotExtract, TCopyFault::None, extracted.Fault};
    return result;
  }
  // Checked before copying, so an empty path is reported as no selection rather than as a failed
  // copy.
  if (choice.UserMapFile.empty()) return {TAcquireFault::NoMapSelected};
  const TCopyResult copied = CopyFile(choice.UserMapFile, target);
  if (!copied) result = {TAcquireFault::CannotCopy, copied.Fault};
  return result;
}

TMapProblem ReadChosenMap(const TMapChoice& choice, const std::string& gameDir, TMap& map) {
  TMapProblem problem;
  if (choice.GameLevel) {
    problem.MapName = LevelEntryName(choice);
    const std::string archivePath = FindFileAnyCase(gameDir, kGameArchiveFile);
    if (!FileExists(archivePath)) {
      problem.Fault = TMapSourceFault::ArchiveMissing;
      return problem;
    }
    TGroupFile archive;
    std::vector<unsigned char> bytes;
    TExtractResult read{TGroupFault::None};
    // A pipe or a device would hold the page up while it waits for bytes.
    if (!IsRegularFile(archivePath)) {
      read.Fault = TGroupFault::CannotOpen;
    } else if (!archive.Open(archivePath)) {
      read.Fault = archive.Fault;
    } else {
      // What lies past the largest map is never read, so no more is held.
      read = archive.Read(problem.MapName, kLargestMapSize, bytes);
    }
    if (!read) {
      problem.Fault = TMapSourceFault::Archive;
      problem.Archive = read.Fault;
      return problem;
    }
    // A nonzero return means the bytes did not load; map.Fault then holds why, and MapName keeps
    // the entry name for the message.
    if (map.LoadFromBytes(bytes.data(), bytes.size()) != 0) {
      problem.Fault = TMapSourceFault::Map;
      problem.Map = map.Fault;
    }
    return problem;
  }
  problem.MapName = choice.UserMapFile;
  if (choice.UserMapFile.empty()) {
    problem.Fault = TMapSourceFault::NoMapSelected;
  } else if (!FileExists(choice.UserMapFile)) {
    problem.Fault = TMapSourceFault::MapFileMissing;
  } else if (!IsRegularFile(choice.UserMapFile)) {
    // As with the archive, anything but a regular file is reported as unopenable without being
    // read.
    problem.Fault = TMapSourceFault::Map;
    problem.Map = TMapFault::CannotOpen;
  } else if (map.LoadFromFile(choice.UserMapFile, 0) != 0) {
    problem.Fault = TMapSourceFault::Map;
    problem.Map = map.Fault;
  }
  return problem;
}

TEditResult EditMap(const std::string& path, const TMapChoice& choice) {
  return EditMapFile(path, choice.BotCount, choice.RemoveMonsters);
}

}  // namespace zk
