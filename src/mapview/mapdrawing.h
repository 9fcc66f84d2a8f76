#pragma once
// The map page's picture: the chosen level seen from above as the Build editor's 2-D view shows
// it, the player starts that the map edit gives a bot, and a summary in words. It is computed
// here as plain lines, dots and texts in page pixels at 96 dpi, so that both backends paint the
// same picture (each scales it by its screen's DPI) and the tests can read it.

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/mapfile.h"
#include "gamedata/mapproblem.h"
#include "options/runoptions.h"
#include "widgets/drawing.h"

namespace zk {

// The texts are in the window's font (11 pixels high); a text's width is reckoned at
// kMapCharWidth pixels a character, and it fits the page at that.
inline constexpr double kMapTextHeight = 11;
inline constexpr double kMapCharWidth = 7;

// The colours of the picture, 0xRRGGBB.
namespace mapcolour {
inline constexpr std::uint32_t kGround = 0x101418;
inline constexpr std::uint32_t kWall = 0xFFFFFF;          // a wall with one side
inline constexpr std::uint32_t kTwoSidedWall = 0xE03030;  // a wall between two sectors
inline constexpr std::uint32_t kBotStart = 0xFFC830;      // a start the edit gives a bot
inline constexpr std::uint32_t kFreeStart = 0x58A8FF;     // a start for bots that gets none
inline constexpr std::uint32_t kOtherStart = 0x5A6470;    // a start the bots never take
inline constexpr std::uint32_t kMonster = 0x40D040;
inline constexpr std::uint32_t kRemovedMonster = 0x2C5A2C;
inline constexpr std::uint32_t kRemovedCross = 0xB0B0B0;
inline constexpr std::uint32_t kTitle = 0xFFFFFF;
inline constexpr std::uint32_t kText = 0xC8CCD0;
inline constexpr std::uint32_t kWarning = 0xFF5A50;
}  // namespace mapcolour

// The picture (painted as a TDrawing is: the ground, the dots, the lines, the texts) within the
// page (0, 0)-(Width, Height), and what its texts below the map say.
struct TMapDrawing : TDrawing {
  TMapDrawing() { Ground = mapcolour::kGround; }
  int Width = 0;
  int Height = 0;
  std::string Summary;  // one line each, unwrapped
};

// Reads the chosen map (writing no file) and draws it on a page of width x height pixels; when
// it cannot be read, the page says why. The title names the level (or the user's map file).
TMapDrawing DrawMap(const TMapChoice& choice, const std::string& title, const std::string& gameDir,
                    int width, int height);

// The picture of a map already read; the choice gives the number of bots and whether the
// monsters go.
TMapDrawing LayOutMap(const TMap& map, const TMapChoice& choice, const std::string& title,
                      int width, int height);

// A page with no map, saying why.
TMapDrawing LayOutProblem(const TMapProblem& problem, const std::string& title, int width,
                          int height);

}  // namespace zk
