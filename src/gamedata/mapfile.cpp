/*
 * Reads and writes version 7 maps as little-endian bytes, with the whole map held in TMap. A file
 * load reads at most kLargestMapSize bytes from the given offset into a buffer. ParseMap then
 * walks that buffer, or the caller's bytes, in file order: header, sectors, wall count, walls,
 * sprite count, sprites. It checks each count against the bytes left before allocating. A save
 * builds the complete image in memory before handing it to a replacing file. Each public call
 * records its outcome in Fault, and LoadResult turns that into the 0, 1 or 2 returned.
 */
#include "gamedata/mapfile.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <fstream>

#include "gamedata/binaryfile.h"

namespace zk {

namespace {

using binary::Get16;
using binary::Get32;
using binary::Put16;
using binary::Put32;

constexpr std::int32_t kMapVersion = 7;
// 4 version bytes, 12 for the start x, y and z, 2 for the angle, 2 for the start sector and 2 for
// the sector count: 22.
constexpr std::int64_t kHeaderSize = 22;  // version to sector count
// Width of the wall and sprite counts that sit between the record arrays.
constexpr std::int64_t kCountSize = 2;

// CopyRecords and WriteMap memcpy whole arrays, so each record must be exactly its byte count with
// no padding.
static_assert(sizeof(TSectorRecord) == 40 && sizeof(TWallRecord) == 32,
              "sector and wall records are read and written as plain bytes");

// Copies a record array whose count is already known to fit in what is left of the bytes.
template <typename Record>
void CopyRecords(const unsigned char* data, std::int16_t count, std::vector<Record>& records) {
  // The count > 0 guard keeps memcpy from being handed the data() of an empty vector.
  records.resize(static_cast<std::size_t>(count));
  if (count > 0) std::memcpy(records.data(), data, sizeof(Record) * records.size());
}

// A count from the file is trusted only when it is not negative and its records (and the
// count field that follows them, if any) end within the file.
TMapFault CountFault(std::int16_t count, std::int64_t recordSize, std::int64_t trailer,
                     std::int64_t position, std::int64_t fileSize) {
  // Example: SectorCount 2 at position 22 needs 22 + 2 * 40 + 2 = 104 bytes. The int64 recordSize
  // widens the product, so 32767 records cannot overflow it.
  if (count < 0) return TMapFault::NegativeCount;
  if (position + count * recordSize + trailer > fileSize) return TMapFault::Truncated;
  return TMapFault::None;
}

}  // namespace

// Each field is assembled from bytes at a fixed offset (0 to 42) rather than copied, so byte order
// and signedness come out right on any machine.
TSprite TSprite::Read(const unsigned char* b) {
  TSprite s;
  s.x = static_cast<std::int32_t>(Get32(b + 0));
  s.y = static_cast<std::int32_t>(Get32(b + 4));
  s.z = static_cast<std::int32_t>(Get32(b + 8));
  s.cstat = Get16(b + 12);
  s.picnum = static_cast<std::int16_t>(Get16(b + 14));
  s.shade = static_cast<std::int8_t>(b[16]);
  s.pal = b[17];
  s.clipdist = b[18];
  s.filler = b[19];
  s.xrepeat = b[20];
  s.yrepeat = b[21];
  s.xoffset = static_cast<std::int8_t>(b[22]);
  s.yoffset = static_cast<std::int8_t>(b[23]);
  s.sectnum = Get16(b + 24);
  s.statnum = Get16(b + 26);
  s.ang = Get16(b + 28);
  s.owner = static_cast<std::int16_t>(Get16(b + 30));
  s.xvel = Get16(b + 32);
  s.yvel = Get16(b + 34);
  s.zvel = Get16(b + 36);
  s.lotag = Get16(b + 38);
  s.hitag = static_cast<std::int16_t>(Get16(b + 40));
  s.extra = static_cast<std::int16_t>(Get16(b + 42));
  return s;
}

// Mirrors Read offset for offset; a change to one must be made in the other.
void TSprite::Write(unsigned char* b) const {
  Put32(b + 0, static_cast<std::uint32_t>(x));
  Put32(b + 4, static_cast<std::uint32_t>(y));
  Put32(b + 8, static_cast<std::uint32_t>(z));
  Put16(b + 12, cstat);
  Put16(b + 14, static_cast<std::uint16_t>(picnum));
  b[16] = static_cast<unsigned char>(shade);
  b[17] = pal;
  b[18] = clipdist;
  b[19] = filler;
  b[20] = xrepeat;
  b[21] = yrepeat;
  b[22] = static_cast<unsigned char>(xoffset);
  b[23] = static_cast<unsigned char>(yoffset);
  Put16(b + 24, sectnum);
  Put16(b + 26, statnum);
  Put16(b + 28, ang);
  Put16(b + 30, static_cast<std::uint16_t>(owner));
  Put16(b + 32, xvel);
  Put16(b + 34, yvel);
  Put16(b + 36, zvel);
  Put16(b + 38, lotag);
  Put16(b + 40, static_cast<std::uint16_t>(hitag));
  Put16(b + 42, static_cast<std::uint16_t>(extra));
}

// Only the first four bytes of the 40 are interpreted; the rest stays opaque.
TSectorWalls TSectorWalls::Read(const TSectorRecord& record) {
  TSectorWalls s;
  s.WallPtr = static_cast<std::int16_t>(Get16(record.data() + 0));
  s.WallNum = static_cast<std::int16_t>(Get16(record.data() + 2));
  return s;
}

// Reads the first 14 bytes of the 32; the rest stays opaque.
TWallPoint TWallPoint::Read(const TWallRecord& record) {
  TWallPoint w;
  w.X = static_cast<std::int32_t>(Get32(record.data() + 0));
  w.Y = static_cast<std::int32_t>(Get32(record.data() + 4));
  w.Point2 = static_cast<std::int16_t>(Get16(record.data() + 8));
  w.NextWall = static_cast<std::int16_t>(Get16(record.data() + 10));
  w.NextSector = static_cast<std::int16_t>(Get16(record.data() + 12));
  return w;
}

namespace {

// Truncated, NegativeCount, CannotOpen and CannotWrite all collapse to 2, so callers needing the
// cause read Fault.
std::int16_t LoadResult(TMapFault fault) {
  switch (fault) {
    case TMapFault::None:
      return 0;
    case TMapFault::WrongVersion:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

std::int16_t TMap::LoadFromFile(const std::string& path, std::int64_t offset) {
  Fault = ReadMap(path, offset);
  return LoadResult(Fault);
}

std::int16_t TMap::LoadFromBytes(const unsigned char* data, std::size_t size) {
  try {
    Fault = ParseMap(data, static_cast<std::int64_t>(size));
  } catch (const std::exception&) {
    Fault = TMapFault::CannotOpen;  // no memory for records that fit in the bytes given
  }
  return LoadResult(Fault);
}

TMapFault TMap::ReadMap(const std::string& path, std::int64_t offset) {
  try {
    std::ifstream in(binary::Utf8Path(path), std::ios::binary);
    if (!in) return TMapFault::CannotOpen;
    const std::int64_t fileSize = binary::StreamSize(in);
    if (fileSize < 0) return TMapFault::CannotOpen;
    // At least the four version bytes must follow offset; this fails before anything is allocated.
    if (offset < 0 || offset + 4 > fileSize) return TMapFault::Truncated;
    // No map is longer than the largest counts allow, so a longer file is read no further.
    std::vector<unsigned char> bytes(
        static_cast<std::size_t>(std::min(fileSize - offset, kLargestMapSize)));
    in.seekg(offset);
    if (!binary::ReadExactly(in, bytes.data(), static_cast<std::int64_t>(bytes.size())))
      return TMapFault::CannotOpen;
    // Bytes beyond kLargestMapSize never reach the parser, so trailing data after a map is
    // ignored.
    return ParseMap(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  } catch (const std::exception&) {
    return TMapFault::CannotOpen;
  }
}

// Fields are stored as they are read. On a failure, earlier fields hold the new values while later
// ones keep the previous load's.
TMapFault TMap::ParseMap(const unsigned char* data, std::int64_t size) {
  if (size < 4) return TMapFault::Truncated;
  Version = static_cast<std::int32_t>(Get32(data));
  if (Version != kMapVersion) return TMapFault::WrongVersion;

  if (size < kHeaderSize) return TMapFault::Truncated;
  StartX = static_cast<std::int32_t>(Get32(data + 4));
  StartY = static_cast<std::int32_t>(Get32(data + 8));
  StartZ = static_cast<std::int32_t>(Get32(data + 12));
  StartAngle = Get16(data + 16);
  StartSector = Get16(data + 18);
  SectorCount = static_cast<std::int16_t>(Get16(data + 20));

  // Each count is checked against the bytes left before its records are allocated.
  std::int64_t position = kHeaderSize;
  // The trailer covers the wall count read next, so that Get16 stays inside the bytes.
  if (TMapFault f = CountFault(SectorCount, 40, kCountSize, position, size); f != TMapFault::None)
    return f;
  CopyRecords(data + position, SectorCount, Sectors);
  position += std::int64_t{40} * SectorCount;

  WallCount = static_cast<std::int16_t>(Get16(data + position));
  position += kCountSize;
  if (TMapFault f = CountFault(WallCount, 32, kCountSize, position, size); f != TMapFault::None)
    return f;
  CopyRecords(data + position, WallCount, Walls);
  position += std::int64_t{32} * WallCount;

  SpriteCount = static_cast<std::int16_t>(Get16(data + position));
  position += kCountSize;
  // Nothing follows the sprites, so no trailer is added.
  if (TMapFault f = CountFault(SpriteCount, TSprite::kSize, 0, position, size);
      f != TMapFault::None)
    return f;
  // Unlike Sectors and Walls, sprites are decoded field by field into exactly SpriteCount entries.
  Sprites.resize(static_cast<std::size_t>(SpriteCount));
  for (std::size_t i = 0; i < Sprites.size(); ++i) {
    Sprites[i] = TSprite::Read(data + position + i * TSprite::kSize);
  }
  return TMapFault::None;
}

// WriteError is cleared first so a message from an earlier save cannot outlive it. This method
// returns only 0 or 2.
std::int16_t TMap::SaveToFile(const std::string& path) {
  WriteError.clear();
  Fault = WriteMap(path, WriteError) ? TMapFault::None : TMapFault::CannotWrite;
  return Fault == TMapFault::None ? 0 : 2;
}

bool TMap::WriteMap(const std::string& path, std::string& error) const {
  // A map whose counts do not match its arrays cannot be written faithfully.
  if (SectorCount < 0 || WallCount < 0 || SpriteCount < 0 ||
      Sectors.size() < static_cast<std::size_t>(SectorCount) ||
      Walls.size() < static_cast<std::size_t>(WallCount) ||
      Sprites.size() < static_cast<std::size_t>(SpriteCount)) {
    // Leaves error empty, so WriteError says nothing for this case.
    return false;
  }
  try {
    const std::size_t sectorBytes = sizeof(TSectorRecord) * static_cast<std::size_t>(SectorCount);
    const std::size_t wallBytes = sizeof(TWallRecord) * static_cast<std::size_t>(WallCount);
    const std::size_t spriteBytes = TSprite::kSize * static_cast<std::size_t>(SpriteCount);
    // Example: an empty map takes 22 + 2 + 2 = 26 bytes.
    std::vector<unsigned char> bytes(kHeaderSize + sectorBytes + kCountSize + wallBytes +
                                     kCountSize + spriteBytes);
    unsigned char* p = bytes.data();
    Put32(p + 0, static_cast<std::uint32_t>(Version));
    Put32(p + 4, static_cast<std::uint32_t>(StartX));
    Put32(p + 8, static_cast<std::uint32_t>(StartY));
    Put32(p + 12, static_cast<std::uint32_t>(StartZ));
    Put16(p + 16, StartAngle);
    Put16(p + 18, StartSector);
    Put16(p + 20, static_cast<std::uint16_t>(SectorCount));
    p += kHeaderSize;
    // The guard keeps memcpy off the data() of an empty vector.
    if (sectorBytes > 0) std::memcpy(p, Sectors.data(), sectorBytes);
    p += sectorBytes;
    Put16(p, static_cast<std::uint16_t>(WallCount));
    p += kCountSize;
    if (wallBytes > 0) std::memcpy(p, Walls.data(), wallBytes);
    p += wallBytes;
    Put16(p, static_cast<std::uint16_t>(SpriteCount));
    p += kCountSize;
    // Sprites past SpriteCount stay in memory but are not written.
    for (std::int16_t i = 0; i < SpriteCount; ++i, p += TSprite::kSize) Sprites[i].Write(p);

    binary::TReplacingFile out(path);
    // Write and Commit are tried only while the previous step succeeded. Going by the header, the
    // file at path changes only on a successful commit.
    if (out.IsOpen() && out.Write(bytes.data(), bytes.size()) && out.Commit()) return true;
    // Whatever reason the replacing file gives is passed back through error.
    error = out.Error();
    return false;
  } catch (const std::exception&) {
    // An allocation failure for a large image lands here with error left empty.
    return false;
  }
}

}  // namespace zk
