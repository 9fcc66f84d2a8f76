#include "gamedata/mapprep.h"

#include "options/gamefiles.h"

namespace zk {

std::string LevelEntryName(const TMapChoice& choice) {
  return "e" + std::to_string(choice.Episode + 1) + "l" + std::to_string(choice.Level + 1) + ".map";
}

TAcquireResult AcquireMap(const TMapChoice& choice, const std::string& gameDir) {
  const std::string target = gameDir + kWorkingMapFile;
  TAcquireResult result;
  if (choice.GameLevel) {
    const TExtractResult extracted = ExtractFromGroupFile(
        FindFileAnyCase(gameDir, kGameArchiveFile), LevelEntryName(choice), target);
    if (!extracted) result = {TAcquireFault::CannotExtract, TCopyFault::None, extracted.Fault};
    return result;
  }
  if (choice.UserMapFile.empty()) return {TAcquireFault::NoMapSelected};
  const TCopyResult copied = CopyFile(choice.UserMapFile, target);
  if (!copied) result = {TAcquireFault::CannotCopy, copied.Fault};
  return result;
}

TEditResult EditMap(const std::string& path, const TMapChoice& choice) {
  return EditMapFile(path, choice.BotCount, choice.RemoveMonsters);
}

}  // namespace zk
