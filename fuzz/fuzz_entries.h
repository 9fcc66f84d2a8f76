/*
 * Writes each fuzzed input into a per-process scratch folder, runs the archive or the map reader
 * over it, and aborts through Require when a property that must hold for any input fails.
 * FuzzGroupFile opens the archive, checks its directory arithmetic entry by entry, then extracts
 * the first and last entries over a planted earlier output through CheckExtraction. FuzzMap loads
 * the map; a readable one is saved, its saved copy edited and reloaded to compare counts, and an
 * unreadable one must be left untouched by the edit. Each call reuses the same scratch file names,
 * so it overwrites the files of the call before.
 */
#pragma once
// The fuzzing entry points: the archive reader with an extraction, and the map reader with an
// edit and a save. libFuzzer calls them with generated inputs; the test program replays the
// seed corpus through them. Each checks what must hold for any input and aborts when it fails.

#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "gamedata/groupfile.h"
#include "gamedata/mapfile.h"
#include "gamedata/sprites.h"

namespace zk::fuzz {

// Extracts one entry over an earlier output: the first entry of that name is taken, an intact
// one gives exactly its bytes, and a broken one leaves the output as it was.
inline void CheckExtraction(const TGroupFile& archive, const TEntry& entry,
                            const std::string& input, const std::string& out) {
  // Planting known text first lets a failed extraction be told apart from one that wrote nothing
  // or part of the bytes: after a failure the output must still read as this text.
  const std::string earlier = "the output of an earlier run";
  WriteInput(out, reinterpret_cast<const std::uint8_t*>(earlier.data()), earlier.size());
  const TEntry* first = archive.Find(entry.Name);
  // Find takes the first entry of the name, so with duplicate names the match may lie before the
  // given entry, and it is required never to lie after it.
  Require(first != nullptr && first <= &entry, "the first match is taken");
  const TExtractResult result = archive.Extract(entry.Name, out);
  const bool extracted = static_cast<bool>(result);
  // Success follows the first match's fault, not the given entry's, because Extract looks the
  // entry up by name.
  Require(extracted == (first->Fault == TGroupFault::None), "exactly the intact entries extract");
  Require(extracted || result.Fault == first->Fault, "a broken entry gives its own fault");
  // The narrowing to size_t is sound only for an intact entry, whose offset and size the loop in
  // FuzzGroupFile has already proved non-negative and within the input.
  const std::string expected = extracted ? input.substr(static_cast<std::size_t>(first->Offset),
                                                        static_cast<std::size_t>(first->Size))
                                         : earlier;
  Require(ReadAll(out) == expected, "the output holds the entry's bytes, or what it held");
}

inline int FuzzGroupFile(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get();
  const std::string archivePath = scratch.Path("input.grp");
  const std::string out = scratch.Path("out.map");
  WriteInput(archivePath, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);

  TGroupFile archive;
  if (!archive.Open(archivePath)) {
    Require(archive.Fault != TGroupFault::None, "a refused archive names its fault");
    // The output is removed first so that its absence afterwards shows the failed extraction
    // created nothing.
    Remove(out);
    Require(!ExtractFromGroupFile(archivePath, "E1L1.MAP", out),
            "a broken archive extracts nothing");
    Require(!Exists(out), "a failed extraction leaves no output");
    return 0;
  }
  Require(archive.EntryCount >= 0 &&
              archive.Entries.size() == static_cast<std::size_t>(archive.EntryCount),
          "the table holds EntryCount entries");
  // One 16-byte header and one 16-byte record per entry: 3 entries need 64 bytes before any data.
  Require(
      16 * (static_cast<std::int64_t>(archive.EntryCount) + 1) <= static_cast<std::int64_t>(size),
      "the directory lies within the file");
  // Data starts right after the directory, and each entry's offset is the previous offset plus the
  // previous size.
  std::int64_t offset = 16 * (static_cast<std::int64_t>(archive.EntryCount) + 1);
  // Once a negative size appears, every later entry counts as broken, even where its offset and
  // size would fit.
  bool afterNegativeSize = false;
  for (const TEntry& entry : archive.Entries) {
    Require(entry.Name.size() <= 12, "names have at most 12 characters");
    Require(entry.Offset == offset, "offsets follow the sizes");
    const bool fits = !afterNegativeSize && entry.Size >= 0 &&
                      entry.Offset + entry.Size <= static_cast<std::int64_t>(size);
    Require((entry.Fault == TGroupFault::None) == fits,
            "an entry is intact exactly when its data lies within the file");
    afterNegativeSize = afterNegativeSize || entry.Size < 0;
    offset += entry.Size;
  }
  if (!archive.Entries.empty()) {
    // The front and back entries cover the first and the last offsets; with a single entry both
    // calls check the same one.
    CheckExtraction(archive, archive.Entries.front(), input, out);
    CheckExtraction(archive, archive.Entries.back(), input, out);
  }
  Remove(out);
  Require(!archive.Extract("no such entry", out), "an absent entry does not extract");
  Require(!Exists(out), "an absent entry leaves no output");
  Require(!HasTemporaryBeside(out), "no temporary is left beside the output");
  return 0;
}

inline int FuzzMap(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get();
  const std::string path = scratch.Path("input.map");
  const std::string saved = scratch.Path("saved.map");
  WriteInput(path, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Bot count and monster flag come from the input's size: size 21 gives 5 bots and, as 21 / 8 = 2
  // is even, removes monsters.
  const int botCount = static_cast<int>(size % 8);
  const bool removeMonsters = (size / 8) % 2 == 0;

  TMap map;
  const std::int16_t loaded = map.LoadFromFile(path, 0);
  // A result of 1 pairs with WrongVersion and 0 with no fault; 2 is any other fault.
  Require(loaded >= 0 && loaded <= 2, "the load result is 0, 1 or 2");
  Require((loaded == 0) == (map.Fault == TMapFault::None) &&
              (loaded == 1) == (map.Fault == TMapFault::WrongVersion),
          "the load's fault agrees with its result");
  if (loaded != 0) {
    Require(EditMapFile(path, botCount, removeMonsters).Fault == map.Fault,
            "an unreadable map is not edited, for the same reason");
    Require(ReadAll(path) == input, "an unreadable map is left as it was");
    return 0;
  }
  // A saved map is the input up to its last sprite record.
  Require(map.SaveToFile(saved) == 0, "a loaded map saves");
  const std::string written = ReadAll(saved);
  // The saved file must be a prefix of the input, since the save drops any bytes after the last
  // sprite record.
  Require(input.compare(0, written.size(), written) == 0, "the round trip keeps every byte");

  const int before = map.SpriteCount;
  // The edit runs on the saved copy, and edited reloads it from disk, so the counts checked are
  // those of the written file.
  const TEditResult edit = EditMapFile(saved, botCount, removeMonsters);
  Require(static_cast<bool>(edit), "a loaded map is edited");
  TMap edited;
  Require(edited.LoadFromFile(saved, 0) == 0, "an edited map loads");
  Require(edited.SectorCount == map.SectorCount && edited.WallCount == map.WallCount,
          "sectors and walls are kept");
  Require(edited.SpriteCount <= before + botCount, "no more bots than asked for");
  Require(edited.SpriteCount == before + edit.BotsAdded - edit.MonstersRemoved,
          "the edit counts what it added and removed");
  // Only when the sprites left after removing monsters are within kMaxSprites can the edit be
  // required to stay within it.
  const int remaining = before - (removeMonsters ? CountMonsters(map) : 0);
  Require(remaining > kMaxSprites || edited.SpriteCount <= kMaxSprites, "the sprite limit holds");
  Require(!HasTemporaryBeside(saved), "no temporary is left beside the map");
  return 0;
}

}  // namespace zk::fuzz
