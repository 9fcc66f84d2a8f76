#include "gamedata/mapscan.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>
#include <system_error>

#include "gamedata/groupfile.h"
#include "gamedata/sprites.h"
#include "options/gamefiles.h"
#include "platform/files.h"
#include "platform/filestate.h"
#include "platform/sysutils.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

// The game folder itself is level 0: its maps, those one folder below and two folders below.
constexpr int kDeepestFolder = 2;

bool IsMapName(const fs::path& path) {
  return AnsiUpperCase(path.extension().u8string()) == ".MAP";
}

// The same file or folder however it is reached (links, "..", letter case on Windows); the
// path itself when the system cannot say.
fs::path Identity(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::canonical(path, error);
  return error ? path : canonical;
}

std::string LevelName(int episode, int level) {
  return "E" + std::to_string(episode + 1) + "L" + std::to_string(level + 1);
}

}  // namespace

std::string TMapListEntry::Reason() const {
  switch (Fault) {
    case TMapFault::None:
      break;
    case TMapFault::WrongVersion:
      return "not a version 7 map";
    case TMapFault::Truncated:
    case TMapFault::NegativeCount:
      return "damaged";
    case TMapFault::CannotOpen:
    case TMapFault::CannotWrite:
      return "cannot be read";
  }
  if (RefusedByGame()) return "too many player starts for the game";
  return "";
}

std::string MapIdentity(const std::string& path) {
  return Identity(fs::u8path(path)).u8string();
}

void CountStarts(const TMap& map, TMapListEntry& entry) {
  const int count =
      std::min(static_cast<int>(map.SpriteCount), static_cast<int>(map.Sprites.size()));
  entry.Starts = static_cast<int>(
      std::count_if(map.Sprites.begin(), map.Sprites.begin() + count,
                    [](const TSprite& s) { return s.picnum == kPlayerStartTile; }));
  // The edit's own rule, with as many bots asked for as a map can take.
  entry.BotStarts = static_cast<int>(BotStarts(map, kMaxSprites).size());
}

struct TMapScan::TState {
  enum TPhase { OpenArchive, Levels, Walk, ReadUserMaps, Finished };
  fs::path root;
  std::vector<std::vector<std::string>> levelNames;
  std::vector<TMapListEntry> entries;
  TPhase phase = OpenArchive;

  TGroupFile archive;
  std::size_t episode = 0;
  std::size_t level = 0;

  // The folders of one depth are listed in the order of their paths, ignoring letter case, and
  // a folder reached again (a link) is passed over: the first path to it is the one shown.
  std::deque<fs::path> folders;  // of this depth, still to list
  std::vector<fs::path> below;   // found one folder deeper
  int depth = 0;
  fs::directory_iterator listing;
  bool listingOpen = false;
  std::set<fs::path> seenFolders;
  std::vector<std::pair<fs::path, fs::path>> found;     // user maps with their identities
  std::vector<std::pair<fs::path, fs::path>> userMaps;  // with their identities
  std::size_t nextUserMap = 0;
  // What was read, as it was when it was read.
  std::vector<std::pair<std::string, std::int64_t>> folderStamps;
  std::vector<std::pair<std::string, TFileState>> fileStamps;

  void Stamp(const std::string& file) { fileStamps.emplace_back(file, StateOf(file)); }

  // One unit of work: an archive, a level, a folder's entry or a user map.
  void Advance() {
    switch (phase) {
      case OpenArchive:
        OpenTheArchive();
        return;
      case Levels:
        ReadNextLevel();
        return;
      case Walk:
        WalkOn();
        return;
      case ReadUserMaps:
        ReadNextUserMap();
        return;
      case Finished:
        return;
    }
  }

  void OpenTheArchive() {
    const std::string path = FindFileAnyCase((root / "").u8string(), kGameArchiveFile);
    if (!path.empty()) Stamp(path);
    phase = !path.empty() && archive.Open(path) ? Levels : Walk;
    if (phase == Walk) StartWalk();
  }

  void ReadNextLevel() {
    while (episode < levelNames.size() && level >= levelNames[episode].size()) ++episode, level = 0;
    if (episode >= levelNames.size()) {
      phase = Walk;
      StartWalk();
      return;
    }
    const int e = static_cast<int>(episode);
    const int l = static_cast<int>(level);
    const std::string entryName = LevelName(e, l) + ".MAP";
    const std::string& title = levelNames[episode][level];
    ++level;
    if (archive.Find(entryName) == nullptr) return;  // only the levels this copy of the game has
    TMapListEntry entry;
    entry.Episode = e;
    entry.Level = l;
    entry.Name = LevelName(e, l) + " " + title;
    std::vector<unsigned char> bytes;
    TMap map;
    if (!archive.Read(entryName, kLargestMapSize, bytes)) {
      entry.Fault = TMapFault::CannotOpen;
    } else if (map.LoadFromBytes(bytes.data(), bytes.size()) != 0) {
      entry.Fault = map.Fault;
    } else {
      CountStarts(map, entry);
    }
    entries.push_back(std::move(entry));
  }

  void StartWalk() { folders.push_back(root); }

  // As the lists of names the launcher shows are sorted: by the locale, ignoring letter case.
  static bool ByName(const std::string& a, const std::string& b) {
    return AnsiCompareText(a, b) < 0;
  }

  void WalkOn() {
    std::error_code error;
    if (!listingOpen) {
      if (folders.empty()) {
        if (below.empty() || depth == kDeepestFolder) {
          SortUserMaps();
          return;
        }
        std::sort(below.begin(), below.end(), [](const fs::path& a, const fs::path& b) {
          return ByName(a.u8string(), b.u8string());
        });
        folders.assign(below.begin(), below.end());
        below.clear();
        ++depth;
      }
      const fs::path folder = folders.front();
      folders.pop_front();
      if (!seenFolders.insert(Identity(folder)).second) return;
      folderStamps.emplace_back(folder.u8string(), ModifiedTicks(folder.u8string()));
      listing =
          fs::directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
      listingOpen = !error;
      return;
    }
    if (listing == fs::directory_iterator()) {
      listingOpen = false;
      return;
    }
    const fs::directory_entry item = *listing;
    listing.increment(error);
    if (error) listingOpen = false;  // an unreadable rest of a folder is passed over
    Take(item);
  }

  // Links are followed; a pipe or a device named .map would hold the reader up.
  void Take(const fs::directory_entry& item) {
    std::error_code error;
    if (item.is_directory(error)) {
      if (depth < kDeepestFolder) below.push_back(item.path());
      return;
    }
    if (IsMapName(item.path()) && item.is_regular_file(error))
      found.emplace_back(item.path(), Identity(item.path()));
  }

  static std::string ShownName(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).make_preferred().u8string();
  }

  // A map reached by two paths is listed once, by the first; the launcher's own working map is
  // no choice at all: it is made from the choice.
  void SortUserMaps() {
    std::vector<std::pair<std::string, std::size_t>> named;
    named.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
      named.emplace_back(ShownName(found[i].first, root), i);
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return ByName(a.first, b.first); });
    std::set<fs::path> seen = {Identity(root / fs::u8path(kWorkingMapFile))};
    for (const auto& [name, i] : named)
      if (seen.insert(found[i].second).second) userMaps.push_back(found[i]);
    found.clear();
    phase = ReadUserMaps;
  }

  void ReadNextUserMap() {
    if (nextUserMap >= userMaps.size()) {
      phase = Finished;
      return;
    }
    const auto& [path, identity] = userMaps[nextUserMap++];
    TMapListEntry entry;
    entry.GameLevel = false;
    entry.Path = path.u8string();
    entry.Identity = identity.u8string();
    entry.Name = ShownName(path, root);
    Stamp(entry.Path);
    TMap map;
    if (map.LoadFromFile(entry.Path, 0) != 0)
      entry.Fault = map.Fault;
    else
      CountStarts(map, entry);
    entries.push_back(std::move(entry));
  }
};

TMapScan::TMapScan(const std::string& gameDir, std::vector<std::vector<std::string>> levelNames)
    : state_(std::make_unique<TState>()) {
  state_->root = fs::u8path(gameDir.empty() ? std::string(".") : gameDir);
  state_->levelNames = std::move(levelNames);
}

TMapScan::~TMapScan() = default;

bool TMapScan::Step(TClock::time_point deadline) {
  do {
    state_->Advance();
  } while (!Done() && TClock::now() < deadline);
  return !Done();
}

bool TMapScan::Done() const {
  return state_->phase == TState::Finished;
}

const std::vector<TMapListEntry>& TMapScan::Entries() const {
  return state_->entries;
}

bool TMapScan::Changed() const {
  for (const auto& [folder, stamp] : state_->folderStamps)
    if (ModifiedTicks(folder) != stamp) return true;
  for (const auto& [file, stamp] : state_->fileStamps)
    if (StateOf(file) != stamp) return true;
  return false;
}

}  // namespace zk
