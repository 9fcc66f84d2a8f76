#pragma once
// Build engine maps of version 7, held whole in memory. Sector and wall records are carried
// through unchanged; only the header and the sprite records are interpreted.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// One sprite record, in the field order and widths of the file (44 bytes, no padding).
struct TSprite {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  std::uint16_t cstat = 0;
  std::int16_t picnum = 0;
  std::int8_t shade = 0;
  std::uint8_t pal = 0;
  std::uint8_t clipdist = 0;
  std::uint8_t filler = 0;
  std::uint8_t xrepeat = 0;
  std::uint8_t yrepeat = 0;
  std::int8_t xoffset = 0;
  std::int8_t yoffset = 0;
  std::uint16_t sectnum = 0;
  std::uint16_t statnum = 0;
  std::uint16_t ang = 0;
  std::int16_t owner = 0;
  std::uint16_t xvel = 0;
  std::uint16_t yvel = 0;
  std::uint16_t zvel = 0;
  std::uint16_t lotag = 0;
  std::int16_t hitag = 0;
  std::int16_t extra = 0;

  static constexpr std::size_t kSize = 44;
  // Little-endian, whatever the machine's byte order.
  static TSprite Read(const unsigned char* bytes);
  void Write(unsigned char* bytes) const;
};
static_assert(sizeof(TSprite) == TSprite::kSize, "a sprite record is moved as one block");

// Why a map could not be read or written.
enum class TMapFault {
  None,
  CannotOpen,     // the file is missing or cannot be read
  WrongVersion,   // not a map of version 7
  Truncated,      // the file ends inside the header or before the records it counts
  NegativeCount,  // a count is negative
  CannotWrite,    // the map could not be written whole (or its counts do not match its records)
};

using TSectorRecord = std::array<unsigned char, 40>;
using TWallRecord = std::array<unsigned char, 32>;

// The fields of a sector record that say which walls outline it.
struct TSectorWalls {
  std::int16_t WallPtr = 0;  // its first wall
  std::int16_t WallNum = 0;  // how many walls follow from there
  static TSectorWalls Read(const TSectorRecord& record);
};

// The fields of a wall record that place it: a wall runs from its own point to its point2's.
struct TWallPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;            // grows southwards
  std::int16_t Point2 = 0;       // the next wall of its loop
  std::int16_t NextWall = -1;    // the wall facing it from the next sector; -1 when one-sided
  std::int16_t NextSector = -1;  // the sector on its other side; -1 when one-sided
  static TWallPoint Read(const TWallRecord& record);
};

// The most bytes a version 7 map can take: every count at 32767. Bytes after it are never read.
inline constexpr std::int64_t kLargestMapSize =
    22 + 40 * std::int64_t{32767} + 2 + 32 * std::int64_t{32767} + 2 + 44 * std::int64_t{32767};

class TMap {
 public:
  // 0 read; 1 the version is not 7 (only Version was read); 2 the file cannot be read, a
  // count is negative, or the file ends before the counted records. Fault names the cause.
  std::int16_t LoadFromFile(const std::string& path, std::int64_t offset);

  // The same from a map's bytes in memory (size bytes from data), with the same checks, results
  // and faults.
  std::int16_t LoadFromBytes(const unsigned char* data, std::size_t size);

  // 0 written; 2 on failure (Fault is then CannotWrite). The new map replaces the file at path
  // only once it has been written whole, so a failure leaves the old file as it was.
  std::int16_t SaveToFile(const std::string& path);

  TMapFault Fault = TMapFault::None;  // why the last load or save failed
  std::string WriteError;             // the system's words for a failed save, when it gave any

  std::int32_t Version = 0;
  std::int32_t StartX = 0;
  std::int32_t StartY = 0;
  std::int32_t StartZ = 0;
  std::uint16_t StartAngle = 0;
  std::uint16_t StartSector = 0;
  std::int16_t SectorCount = 0;
  std::int16_t WallCount = 0;
  std::int16_t SpriteCount = 0;
  std::vector<TSectorRecord> Sectors;
  std::vector<TWallRecord> Walls;
  // Holds at least SpriteCount records; only the first SpriteCount belong to the map.
  std::vector<TSprite> Sprites;

 private:
  TMapFault ReadMap(const std::string& path, std::int64_t offset);
  TMapFault ParseMap(const unsigned char* data, std::int64_t size);
  bool WriteMap(const std::string& path, std::string& error) const;
};

}  // namespace zk
