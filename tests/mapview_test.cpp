// The map page's picture: walls as the Build editor draws them, the map fitted to the page,
// starts as arrows in their angle, the bots numbered as the map edit places them, the summary's
// words, and the reasons for maps that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../fuzz/fuzz_mapview.h"
#include "gamedata/sprites.h"
#include "mapview/mapdrawing.h"
#include "support/files.h"
#include "support/gamedata_builders.h"
#include "support/synthetic_level.h"

namespace zk::test {
namespace {

constexpr int kPageWidth = 402;
constexpr int kPageHeight = 300;

TMapChoice Choice(int bots, bool removeMonsters = false) {
  TMapChoice choice;
  choice.BotCount = bots;
  choice.RemoveMonsters = removeMonsters;
  return choice;
}

TMap Load(const std::string& bytes) {
  TMap map;
  EXPECT_EQ(map.LoadFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
            0);
  return map;
}

TMapDrawing Draw(const std::string& bytes, const TMapChoice& choice = Choice(0),
                 int width = kPageWidth, int height = kPageHeight) {
  TMapDrawing drawing = LayOutMap(Load(bytes), choice, "test.map", width, height);
  EXPECT_EQ(fuzz::OutsidePage(drawing), "");
  return drawing;
}

std::vector<TDrawLine> LinesOf(const TMapDrawing& drawing, std::uint32_t colour) {
  std::vector<TDrawLine> lines;
  for (const TDrawLine& l : drawing.Lines) {
    if (l.Colour == colour) lines.push_back(l);
  }
  return lines;
}

// The arrows of one colour: each is its shaft (tail to tip) and the head's two sides.
std::vector<TDrawLine> Shafts(const TMapDrawing& drawing, std::uint32_t colour) {
  const std::vector<TDrawLine> lines = LinesOf(drawing, colour);
  std::vector<TDrawLine> shafts;
  for (std::size_t i = 0; i < lines.size(); i += 3) shafts.push_back(lines[i]);
  return shafts;
}

// The point a start's arrow turns about: 5 of its 11 pixels from the tail.
TDrawPoint StartPoint(const TDrawLine& shaft) {
  return {shaft.From.X + (shaft.To.X - shaft.From.X) * 5 / 11,
          shaft.From.Y + (shaft.To.Y - shaft.From.Y) * 5 / 11};
}

// Patches a 16-bit field of a map's bytes.
std::string Patched(std::string bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
  return bytes;
}

using P = MapBuilder::Point;
const P kA{0, 0}, kB{1024, 0}, kC{1024, 1024}, kD{0, 1024}, kE{2048, 0}, kF{2048, 1024};

TEST(MapPicture, WallsAsTheBuildEditorDrawsThem) {
  const std::string twoRooms =
      MapBuilder().Sector({{kA, kB, kC, kD}}).Sector({{kB, kE, kF, kC}}).Bytes();
  const std::size_t wall1 = 22 + 2 * 40 + 2 + 32;  // b to c, shared with the second room
  const std::vector<P> outer{{-512, -512}, {1536, -512}, {1536, 1536}, {-512, 1536}};
  const std::vector<P> hole{kD, kC, kB, kA};
  const struct {
    const char* what;
    std::string bytes;
    std::size_t white, red;
  } cases[] = {
      {"a square room", MapBuilder().Room(0, 0, 1024, 1024).Bytes(), 4, 0},
      {"two rooms sharing a wall, drawn once", twoRooms, 6, 1},
      {"a pillar: a hole in a room", MapBuilder().Sector({outer, hole}).Bytes(), 8, 0},
      {"a platform inside a room",
       MapBuilder().Sector({outer, hole}).Sector({{kA, kB, kC, kD}}).Bytes(), 4, 4},
      // The wall facing the broken one is drawn alone.
      {"a point2 outside the map", Patched(twoRooms, wall1 + 8, 8), 6, 1},
      {"a negative point2", Patched(twoRooms, wall1 + 8, 0xFFFF), 6, 1},
      {"a nextwall outside the map", Patched(twoRooms, wall1 + 10, 8), 6, 1},
      {"a sector whose walls run past the map", Patched(twoRooms, 22 + 40 + 2, 5), 3, 1},
      {"a sector with a negative first wall", Patched(twoRooms, 22, 0xFFFF), 3, 1},
      {"a sector without walls", Patched(twoRooms, 22 + 2, 0), 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TMapDrawing drawing = Draw(c.bytes);
    EXPECT_EQ(LinesOf(drawing, mapcolour::kWall).size(), c.white);
    EXPECT_EQ(LinesOf(drawing, mapcolour::kTwoSidedWall).size(), c.red);
    EXPECT_EQ(drawing.Lines.size(), c.white + c.red);
  }
}

// One scale for both axes, the map centred, Build's south downwards on the page.
TEST(MapPicture, FittedToThePageKeepingItsShape) {
  const struct {
    std::int32_t x0, y0, x1, y1;
    int width, height;
  } cases[] = {
      {0, 0, 1024, 1024, kPageWidth, kPageHeight},
      {-70000, 5000, -62000, 7000, kPageWidth, kPageHeight},  // wide, far from the origin
      {0, 0, 512, 4096, kPageWidth, kPageHeight},             // tall
      {0, 0, 1024, 1024, 150, 600},                           // on a tall page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1 - c.x0) + " x " + std::to_string(c.y1 - c.y0));
    MapBuilder room;
    room.Room(c.x0, c.y0, c.x1, c.y1).AddSprite(PlayerStart(c.x0, c.y1));  // south-west corner
    const TMapDrawing drawing = Draw(room.Bytes(), Choice(0), c.width, c.height);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const TDrawLine& l : LinesOf(drawing, mapcolour::kWall)) {
      left = std::min({left, l.From.X, l.To.X}), right = std::max({right, l.From.X, l.To.X});
      top = std::min({top, l.From.Y, l.To.Y}), bottom = std::max({bottom, l.From.Y, l.To.Y});
    }
    EXPECT_NEAR((right - left) / (bottom - top), double(c.x1 - c.x0) / (c.y1 - c.y0), 1e-9);
    EXPECT_NEAR(left, c.width - right, 1e-6);  // centred across
    // It fills the page's width or the height above the summary.
    const double summaryTop = drawing.Texts.front().Place.Y;
    EXPECT_TRUE(right - left > c.width - 40 || bottom - top > summaryTop - 40);
    EXPECT_LT(bottom, summaryTop);
    const TDrawPoint start = StartPoint(Shafts(drawing, mapcolour::kFreeStart).at(0));
    EXPECT_NEAR(start.X, left, 1e-6);
    EXPECT_NEAR(start.Y, bottom, 1e-6);
  }
}

TEST(MapPicture, StartsAreArrowsInTheirAngle) {
  const struct {
    std::uint16_t angle;
    double dx, dy;
  } cases[] = {{0, 1, 0},     {512, 0, 1},           {1024, -1, 0},
               {1536, 0, -1}, {256, 0.7071, 0.7071}, {2048 + 512, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const TMapDrawing drawing =
        Draw(MapBuilder().Room(0, 0, 1024, 1024).AddSprite(PlayerStart(512, 512, c.angle)).Bytes());
    const std::vector<TDrawLine> arrow = LinesOf(drawing, mapcolour::kFreeStart);
    ASSERT_EQ(arrow.size(), 3u);
    const double dx = arrow[0].To.X - arrow[0].From.X, dy = arrow[0].To.Y - arrow[0].From.Y;
    const double length = std::hypot(dx, dy);
    EXPECT_NEAR(dx / length, c.dx, 1e-3);
    EXPECT_NEAR(dy / length, c.dy, 1e-3);
    for (int side = 1; side <= 2; ++side) {  // the head's sides run back from the tip
      EXPECT_EQ(arrow[side].From.X, arrow[0].To.X);
      EXPECT_LT((arrow[side].To.X - arrow[0].To.X) * dx + (arrow[side].To.Y - arrow[0].To.Y) * dy,
                0);
    }
  }
}

// The page numbers the bots where the map edit puts them: bot k on the start that the edit's
// k-th bot sprite copies, for every number of bots and of starts the bots can take.
TEST(MapPicture, BotsNumberedAsTheEditPlacesThem) {
  // Sprite order and place differ, so that neither alone gives the numbering.
  const int column[] = {7, 2, 10, 0, 5, 11, 3, 8, 1, 9, 4, 6};
  TTempFolder folder;
  for (int free = 0; free <= 8; ++free) {
    for (int bots = 0; bots <= 7; ++bots) {
      SCOPED_TRACE(std::to_string(free) + " starts for bots, " + std::to_string(bots) + " bots");
      // The starts for bots with three others among them, a monster after each.
      std::vector<std::uint16_t> lotags(static_cast<std::size_t>(free), 0);
      for (std::size_t k = 0; k < 3; ++k)
        lotags.insert(
            lotags.begin() + static_cast<std::ptrdiff_t>(std::min(3 * k + 2, lotags.size())), 1);
      MapBuilder builder;
      builder.Room(0, 0, 12 * 1024, 1024);
      for (std::size_t i = 0; i < lotags.size(); ++i) {
        builder.AddSprite(PlayerStart(512 + 1024 * column[i], 512,
                                      static_cast<std::uint16_t>(512 * (i % 4)), lotags[i]));
        builder.AddSprite(Monster(1680, 100 + 64 * static_cast<std::int32_t>(i), 100));
      }
      const int others = 3;
      const std::string bytes = builder.Bytes();
      const std::string path = folder.Write("edited.map", bytes);
      const TEditResult edit = EditMapFile(path, bots, false);
      ASSERT_TRUE(edit);
      TMap edited;
      ASSERT_EQ(edited.LoadFromFile(path, 0), 0);

      const TMapDrawing drawing = Draw(bytes, Choice(bots));
      const std::vector<TDrawLine> bot = Shafts(drawing, mapcolour::kBotStart);
      ASSERT_EQ(static_cast<int>(bot.size()), edit.BotsAdded);
      EXPECT_EQ(static_cast<int>(Shafts(drawing, mapcolour::kFreeStart).size()),
                free - edit.BotsAdded);
      EXPECT_EQ(static_cast<int>(Shafts(drawing, mapcolour::kOtherStart).size()), others);
      // The starts lie in one row, 1024 apart: a start's place on the page gives its column.
      const double columnWidth = (kPageWidth - 2 * 15.0) / 12;
      int numbers = 0;
      for (const TDrawText& t : drawing.Texts) {
        if (t.Colour != mapcolour::kBotStart) continue;
        ++numbers;
        const int k = std::stoi(t.Text);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, edit.BotsAdded);
        // The number sits up and to the right of its start's arrow.
        const TDrawLine* nearest = &bot[0];
        for (const TDrawLine& s : bot) {
          if (std::abs(StartPoint(s).X + 5 - t.Place.X) <
              std::abs(StartPoint(*nearest).X + 5 - t.Place.X))
            nearest = &s;
        }
        EXPECT_NEAR(StartPoint(*nearest).X + 5, t.Place.X, 0.5);
        EXPECT_NEAR(StartPoint(*nearest).Y - 16, t.Place.Y, 0.5);
        const int shownColumn = static_cast<int>((StartPoint(*nearest).X - 15) / columnWidth);
        const TSprite& botSprite = edited.Sprites[edited.SpriteCount - edit.BotsAdded + k - 1];
        EXPECT_EQ(512 + 1024 * shownColumn, botSprite.x) << "bot " << k;
      }
      EXPECT_EQ(numbers, edit.BotsAdded);
    }
  }
}

// The summary: what the edit will do, in words, and why fewer bots than asked, in red.
TEST(MapPicture, SummarySaysHowManyBotsArePlacedAndWhyNotAll) {
  std::vector<SpriteSpec> full(4093, Tile(40));
  for (int i = 0; i < 3; ++i) full.push_back(PlayerStart(i, i));
  // As many sprites as the map's 16-bit count holds, less the bots: the count would wrap if the
  // bots were counted before the monsters go.
  std::vector<SpriteSpec> brim(32757, Monster(2000));
  for (int i = 0; i < 8; ++i) brim.push_back(PlayerStart(i, i));
  // The engine ends a level with more than 16 starts; 16 it plays.
  std::vector<SpriteSpec> sixteen(16, PlayerStart(1, 1));
  std::vector<SpriteSpec> seventeen(17, PlayerStart(1, 1));
  const struct {
    const char* what;
    std::vector<SpriteSpec> sprites;
    int bots;
    bool removeMonsters;
    std::string facts, why;
  } cases[] = {
      {"enough starts",
       {PlayerStart(1, 1), PlayerStart(2, 2), PlayerStart(3, 3)},
       2,
       false,
       "2 of 2 bots placed; 3 player starts, 3 for bots; no monsters",
       ""},
      {"fewer starts than bots",
       {PlayerStart(1, 1), Monster(1680), PlayerStart(2, 2), Spawner(2000)},
       5,
       true,
       "2 of 5 bots placed; 2 player starts, 2 for bots; 2 monsters removed",
       "The map has only 2 starts for bots."},
      {"one start for bots",
       {PlayerStart(1, 1, 0, 1), PlayerStart(2, 2), Monster(4740)},
       3,
       false,
       "1 of 3 bots placed; 2 player starts, 1 for bots; 1 monster",
       "The map has only 1 start for bots."},
      {"no start for bots",
       {PlayerStart(1, 1, 0, 1)},
       1,
       true,
       "0 of 1 bot placed; 1 player start, 0 for bots; no monsters",
       "The map has no starts for bots."},
      {"no starts at all",
       {Tile(40)},
       3,
       false,
       "0 of 3 bots placed; no player starts; no monsters",
       "The map has no starts for bots."},
      {"no bots asked",
       {PlayerStart(1, 1)},
       0,
       false,
       "0 of 0 bots placed; 1 player start, 1 for bots; no monsters",
       ""},
      {"the engine's sprite limit", full, 2, false,
       "0 of 2 bots placed; 3 player starts, 3 for bots; no monsters",
       "The map is full: the game takes at most 4096 sprites."},
      {"a count of sprites that the bots would wrap", brim, 3, true,
       "3 of 3 bots placed; 8 player starts, 8 for bots; 32757 monsters removed", ""},
      {"16 starts", sixteen, 3, false,
       "3 of 3 bots placed; 16 player starts, 16 for bots; no monsters", ""},
      {"more starts than the game takes", seventeen, 3, false,
       "3 of 3 bots placed; 17 player starts, 17 for bots; no monsters",
       "The game refuses this map: it takes at most 16 player starts."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MapBuilder builder;
    builder.Room(0, 0, 1024, 1024);
    for (const SpriteSpec& s : c.sprites) builder.AddSprite(s);
    const TMapDrawing drawing = Draw(builder.Bytes(), Choice(c.bots, c.removeMonsters));
    EXPECT_EQ(drawing.Summary, "test.map\n" + c.facts + (c.why.empty() ? "" : "\n" + c.why));
    std::string red;
    for (const TDrawText& t : drawing.Texts) {
      if (t.Colour == mapcolour::kWarning) red += (red.empty() ? "" : " ") + t.Text;
    }
    EXPECT_EQ(red, c.why);
  }
}

// Long words wrap within the page's width; on a page too small for all lines the first stay.
TEST(MapPicture, SummaryWrapsWithinThePage) {
  const std::string map = MapBuilder().Room(0, 0, 64, 64).AddSprite(PlayerStart(1, 1)).Bytes();
  const std::string title = "a-deathmatch-map-with-a-long-name-v2.map";
  const struct {
    int width, height;
    std::vector<std::string> lines;
  } cases[] = {
      {kPageWidth,
       kPageHeight,
       {title, "1 of 3 bots placed; 1 player start, 1 for bots;", "no monsters",
        "The map has only 1 start for bots."}},
      {200,
       kPageHeight,
       {title.substr(0, 26), title.substr(26), "1 of 3 bots placed;", "1 player start, 1 for bots;",
        "no monsters", "The map has only 1 start", "for bots."}},
      {kPageWidth, 50, {title, "1 of 3 bots placed; 1 player start, 1 for bots;"}},
      {10, 10, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TMapDrawing drawing = LayOutMap(Load(map), Choice(3), title, c.width, c.height);
    EXPECT_EQ(fuzz::OutsidePage(drawing), "");
    std::vector<std::string> lines;
    for (const TDrawText& t : drawing.Texts) {
      if (t.Colour != mapcolour::kBotStart) lines.push_back(t.Text);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

// A made-up level like a real one, on pages of every shape: nothing leaves the page.
TEST(MapPicture, EverythingStaysOnThePage) {
  LevelShape shape;
  shape.Columns = 5, shape.Rows = 3, shape.Sprites = 300, shape.Starts = 12;
  const std::string level = SyntheticLevel(shape).Bytes();
  const int pages[][2] = {
      {kPageWidth, kPageHeight}, {804, 600}, {120, 500}, {500, 90}, {30, 30}, {0, 0}, {-5, 40}};
  for (const auto& page : pages) {
    SCOPED_TRACE(std::to_string(page[0]) + " x " + std::to_string(page[1]));
    for (const bool removeMonsters : {false, true}) {
      const TMapDrawing drawing = Draw(level, Choice(7, removeMonsters), page[0], page[1]);
      EXPECT_EQ(drawing.Width, std::max(page[0], 0));
    }
  }
  const TMapDrawing drawing = Draw(level, Choice(7, true));
  EXPECT_EQ(Shafts(drawing, mapcolour::kBotStart).size(), 7u);
  EXPECT_EQ(drawing.Dots.size(), static_cast<std::size_t>(CountMonsters(Load(level))));
  EXPECT_EQ(LinesOf(drawing, mapcolour::kRemovedCross).size(), 2 * drawing.Dots.size());
  for (const TDrawDot& dot : drawing.Dots) EXPECT_EQ(dot.Colour, mapcolour::kRemovedMonster);
  for (const TDrawDot& dot : Draw(level, Choice(7, false)).Dots)
    EXPECT_EQ(dot.Colour, mapcolour::kMonster);
}

// The chosen map is read where it lies, any failure said in words, and nothing is written.
TEST(MapPicture, ReadsTheChosenMapOrSaysWhyNot) {
  const std::string level =
      MapBuilder().Room(0, 0, 1024, 1024).AddSprite(PlayerStart(1, 1)).Bytes();
  const std::string cut = MapBuilder().AddSprite(Tile(1)).SpriteCountField(2).Bytes();
  const struct {
    const char* what;
    const char* file;  // written into the game folder, unless empty
    std::string bytes;
    bool gameLevel;
    const char* mapFile;  // the user's map, in the game folder
    std::string said;     // "" for a map that is drawn
  } cases[] = {
      {"a level from the archive", "Duke3D.grp", GrpBuilder().Add("E1L2.MAP", level).Bytes(), true,
       "", ""},
      {"an archive named in capitals", "DUKE3D.GRP", GrpBuilder().Add("e1l2.map", level).Bytes(),
       true, "", ""},
      {"no archive", "", "", true, "", "Duke3D.grp is missing from the game folder."},
      {"the level not in the archive", "Duke3D.grp", GrpBuilder().Add("E1L1.MAP", level).Bytes(),
       true, "", "Duke3D.grp has no e1l2.map: this level is not in your copy of the game."},
      {"the level cut short in the archive", "Duke3D.grp",
       GrpBuilder().AddSized("E1L2.MAP", 5000, level).Bytes(), true, "",
       "Duke3D.grp is damaged: e1l2.map cannot be read from it."},
      {"a damaged archive", "Duke3D.grp", GrpBuilder().Count(1000).Bytes(), true, "",
       "Duke3D.grp is damaged: its list of files is broken."},
      {"a level of another version", "Duke3D.grp",
       GrpBuilder().Add("E1L2.MAP", MapBuilder().Version(8).Bytes()).Bytes(), true, "",
       "e1l2.map is not a version 7 map."},
      {"a user map", "dm.map", level, false, "dm.map", ""},
      {"no user map chosen", "", "", false, "", "No map selected"},
      {"the user map missing", "", "", false, "gone.map", "The map file gone.map is missing."},
      {"a user map of version 6", "old.map", MapBuilder().Version(6).Bytes(), false, "old.map",
       "old.map is not a version 7 map."},
      {"counts beyond the file", "cut.map", cut, false, "cut.map",
       "cut.map is damaged: the file is cut short."},
      {"a negative count", "neg.map", Patched(cut, cut.size() - 46, 0x8000), false, "neg.map",
       "neg.map is damaged: it counts more parts than a map can have."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder game;
    if (*c.file != '\0') game.Write(c.file, c.bytes);
    const std::vector<std::string> before = FolderEntries(game.Dir());
    TMapChoice choice = Choice(2);
    choice.GameLevel = c.gameLevel;
    choice.Episode = 0, choice.Level = 1;
    choice.UserMapFile = *c.mapFile != '\0' ? game.Path(c.mapFile) : "";
    const TMapDrawing drawing =
        DrawMap(choice, "Title", game.Dir() + kDelim, kPageWidth, kPageHeight);
    EXPECT_EQ(fuzz::OutsidePage(drawing), "");
    EXPECT_EQ(FolderEntries(game.Dir()), before);
    if (c.said.empty()) {
      EXPECT_EQ(drawing.Summary,
                "Title\n1 of 2 bots placed; 1 player start, 1 for bots; no monsters\n"
                "The map has only 1 start for bots.");
      EXPECT_EQ(drawing.Lines.size(), 4u + 3u);
      continue;
    }
    EXPECT_EQ(drawing.Summary, "Title\n" + c.said);
    EXPECT_TRUE(drawing.Lines.empty() && drawing.Dots.empty());
    ASSERT_GE(drawing.Texts.size(), 2u);
    for (std::size_t i = 1; i < drawing.Texts.size(); ++i)
      EXPECT_EQ(drawing.Texts[i].Colour, mapcolour::kWarning);
  }
}

// The words for the failures that only a run meets, from the same function.
TEST(MapProblemWords, FailuresOfARun) {
  const auto words = [](TMapSourceFault fault, TGroupFault archive, TCopyFault copy,
                        TMapFault map) {
    TMapProblem problem;
    problem.Fault = fault, problem.Archive = archive, problem.Copy = copy, problem.Map = map;
    problem.MapName = Native("/maps/dm/Zeb-Kin.map");
    return DescribeMapProblem(problem);
  };
  using F = TMapSourceFault;
  const std::string notWritten = "The map could not be written to the game folder.";
  EXPECT_EQ(words(F::None, {}, {}, {}), "");
  EXPECT_EQ(words(F::Archive, TGroupFault::CannotWrite, {}, {}), notWritten);
  EXPECT_EQ(words(F::Map, {}, {}, TMapFault::CannotWrite), notWritten);
  EXPECT_EQ(words(F::Copy, {}, TCopyFault::CannotWrite, {}), notWritten);
  EXPECT_EQ(words(F::Copy, {}, TCopyFault::CannotRead, {}),
            "The map file Zeb-Kin.map cannot be read.");
  EXPECT_EQ(words(F::Copy, {}, TCopyFault::SameFile, {}),
            "Zeb-Kin.map is the launcher's own working map: pick the map it was made from.");
  EXPECT_EQ(words(F::Archive, TGroupFault::CannotOpen, {}, {}), "Duke3D.grp cannot be read.");
  EXPECT_EQ(words(F::Map, {}, {}, TMapFault::CannotOpen), "Zeb-Kin.map cannot be read.");
}

}  // namespace
}  // namespace zk::test
