#pragma once
// Levels made up to look like real ones, for the map page's benchmark and for looking at its
// picture: a grid of rooms of varied sizes, each joined to its neighbours by a short doorway
// sector, some rooms with a pillar (a hole in the room) or a raised platform (a sector inside
// the room), player starts facing every way, monsters, spawners and other sprites.
//
//   LevelShape shape;
//   shape.Columns = 8, shape.Rows = 6, shape.Sprites = 600;
//   std::string map = SyntheticLevel(shape).Bytes();

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/gamedata_builders.h"

namespace zk::test {

struct LevelShape {
  int Columns = 4;
  int Rows = 3;
  int Sprites = 100;     // in all, starts and monsters included
  int Starts = 8;        // player starts, spread over the rooms; every fifth has lotag 1
  int MonsterEvery = 4;  // every so many of the other sprites is a monster (or a spawner of one)
  std::uint32_t Seed = 1;
};

class SyntheticLevel {
 public:
  explicit SyntheticLevel(const LevelShape& shape) : shape_(shape), random_(shape.Seed) {
    rooms_.resize(static_cast<std::size_t>(shape.Columns * shape.Rows));
    for (Room& room : rooms_) {
      room.width = 1024 + 64 * Next(13);
      room.height = 1024 + 64 * Next(13);
      room.feature = Next(4);  // 0 pillar, 1 platform, else open
    }
    for (int r = 0; r < shape.Rows; ++r) {
      for (int c = 0; c < shape.Columns; ++c) AddRoom(r, c);
    }
    AddSprites();
  }

  const MapBuilder& Builder() const { return builder_; }
  std::string Bytes() const { return builder_.Bytes(); }

 private:
  static constexpr std::int32_t kCell = 2048;    // rooms lie in cells of this size
  static constexpr std::int32_t kDoor = 256;     // doorways start this far into a wall...
  static constexpr std::int32_t kDoorEnd = 512;  // ...and end here

  struct Room {
    std::int32_t width = 0, height = 0;
    int feature = 0;
  };

  int Next(int range) {
    random_ = random_ * 1103515245u + 12345u;
    return static_cast<int>((random_ >> 16) % static_cast<std::uint32_t>(range));
  }
  const Room& At(int r, int c) const {
    return rooms_[static_cast<std::size_t>(r * shape_.Columns + c)];
  }

  void AddRoom(int r, int c) {
    using P = MapBuilder::Point;
    const Room& room = At(r, c);
    const std::int32_t x0 = c * kCell, y0 = r * kCell;
    const std::int32_t x1 = x0 + room.width, y1 = y0 + room.height;
    const bool up = r > 0, left = c > 0;
    const bool down = r + 1 < shape_.Rows, right = c + 1 < shape_.Columns;
    // Clockwise, with an opening wherever a doorway joins.
    std::vector<P> outline{{x0, y0}};
    if (up) outline.insert(outline.end(), {{x0 + kDoor, y0}, {x0 + kDoorEnd, y0}});
    outline.push_back({x1, y0});
    if (right) outline.insert(outline.end(), {{x1, y0 + kDoor}, {x1, y0 + kDoorEnd}});
    outline.push_back({x1, y1});
    if (down) outline.insert(outline.end(), {{x0 + kDoorEnd, y1}, {x0 + kDoor, y1}});
    outline.push_back({x0, y1});
    if (left) outline.insert(outline.end(), {{x0, y0 + kDoorEnd}, {x0, y0 + kDoor}});

    const std::int32_t cx = x0 + room.width / 2, cy = y0 + room.height / 2;
    const std::int32_t half = room.feature == 0 ? 128 : 256;
    const std::vector<P> square{{cx - half, cy - half},
                                {cx + half, cy - half},
                                {cx + half, cy + half},
                                {cx - half, cy + half}};
    const std::vector<P> hole(square.rbegin(), square.rend());
    if (room.feature <= 1) {
      builder_.Sector({outline, hole});
      if (room.feature == 1) builder_.Sector({square});  // the platform fills the hole
    } else {
      builder_.Sector({outline});
    }
    if (right) {
      const std::int32_t nx0 = (c + 1) * kCell;
      builder_.Sector(
          {{{x1, y0 + kDoor}, {nx0, y0 + kDoor}, {nx0, y0 + kDoorEnd}, {x1, y0 + kDoorEnd}}});
    }
    if (down) {
      const std::int32_t ny0 = (r + 1) * kCell;
      builder_.Sector(
          {{{x0 + kDoor, y1}, {x0 + kDoorEnd, y1}, {x0 + kDoorEnd, ny0}, {x0 + kDoor, ny0}}});
    }
  }

  // A point inside room i, clear of its pillar or platform.
  std::pair<std::int32_t, std::int32_t> PlaceIn(int i) {
    const int r = i / shape_.Columns % shape_.Rows, c = i % shape_.Columns;
    const Room& room = At(r, c);
    std::int32_t x = c * kCell + 64 + 32 * Next(room.width / 32 - 4);
    const std::int32_t y = r * kCell + 64 + 32 * Next(room.height / 32 - 4);
    if (x > c * kCell + room.width / 2 - 320 && x < c * kCell + room.width / 2 + 320)
      x = c * kCell + 96;
    return {x, y};
  }

  void AddSprites() {
    const int rooms = static_cast<int>(rooms_.size());
    for (int k = 0; k < shape_.Sprites; ++k) {
      if (k < shape_.Starts) {
        // Spread over the map: every so many rooms, not the first ones only.
        const auto [x, y] = PlaceIn(
            static_cast<int>(static_cast<long long>(k) * rooms / std::max(shape_.Starts, 1)));
        builder_.AddSprite(
            PlayerStart(x, y, static_cast<std::uint16_t>(256 * Next(8)), k % 5 == 4 ? 1 : 0));
        continue;
      }
      const auto [x, y] = PlaceIn(Next(rooms));
      const int kind = k % shape_.MonsterEvery;
      const auto monster = static_cast<std::int16_t>(
          MonsterPicks()[static_cast<std::size_t>(Next(static_cast<int>(MonsterPicks().size())))]);
      if (kind == 0) {
        builder_.AddSprite(Next(6) == 0 ? Spawner(monster, x, y) : Monster(monster, x, y));
      } else {
        builder_.AddSprite(Tile(static_cast<std::int16_t>(20 + Next(40)), x, y));  // items
      }
    }
  }

  // Some of the game's monster tiles.
  static const std::vector<std::int32_t>& MonsterPicks() {
    static const std::vector<std::int32_t> tiles{1680, 1820, 1880, 1920, 1960, 2000, 2120, 4610};
    return tiles;
  }

  LevelShape shape_;
  std::uint32_t random_;
  std::vector<Room> rooms_;
  MapBuilder builder_;
};

}  // namespace zk::test
