#pragma once
// The fuzzing entry point of the map page's picture: any bytes, read as a map, give a picture
// or the reason why not, with everything inside the page, in time and memory that the map's
// size bounds. The tests use the same check of the page's bounds.

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "gamedata/sprites.h"
#include "mapview/mapdrawing.h"

namespace zk::fuzz {

// What of the drawing lies outside its page (text at kMapCharWidth a character), or "".
inline std::string OutsidePage(const TMapDrawing& d) {
  const auto inside = [&](double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x <= d.Width &&
           y <= d.Height;
  };
  for (const TDrawLine& l : d.Lines) {
    if (!inside(l.From.X, l.From.Y) || !inside(l.To.X, l.To.Y)) return "a line";
  }
  for (const TDrawDot& dot : d.Dots) {
    const TDrawPoint c = dot.Centre;
    if (!(dot.Radius > 0) || !inside(c.X - dot.Radius, c.Y - dot.Radius) ||
        !inside(c.X + dot.Radius, c.Y + dot.Radius))
      return "a dot";
  }
  for (const TDrawText& t : d.Texts) {
    std::size_t chars = 0;
    for (const char c : t.Text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (!inside(t.Place.X, t.Place.Y) ||
        !inside(t.Place.X + static_cast<double>(chars) * kMapCharWidth, t.Place.Y + kMapTextHeight))
      return "the text \"" + t.Text + "\"";
  }
  return "";
}

inline int FuzzMapView(const std::uint8_t* data, std::size_t size) {
  TMapChoice choice;
  choice.BotCount = static_cast<int>(size % 8);
  choice.RemoveMonsters = (size / 8) % 2 == 0;
  TMap map;
  const bool loaded = map.LoadFromBytes(data, size) == 0;
  // The page as the window shows it, and pages too small for the map or for the words.
  const int pages[][2] = {{402, 300}, {60, 40}, {900, 70}};
  for (const auto& page : pages) {
    TMapDrawing drawing;
    if (loaded) {
      drawing = LayOutMap(map, choice, "input.map", page[0], page[1]);
    } else {
      TMapProblem problem;
      problem.Fault = TMapSourceFault::Map;
      problem.MapName = "input.map";
      problem.Map = map.Fault;
      drawing = LayOutProblem(problem, "input.map", page[0], page[1]);
      Require(drawing.Lines.empty() && drawing.Dots.empty(), "an unread map draws nothing");
      Require(drawing.Summary == "input.map\n" + DescribeMapProblem(problem),
              "an unread map says why");
    }
    Require(OutsidePage(drawing).empty(), "everything lies inside the page");
    // Each wall one line at most; a start an arrow of three, a monster a cross of two.
    Require(drawing.Lines.size() <= static_cast<std::size_t>(map.WallCount) +
                                        3 * static_cast<std::size_t>(map.SpriteCount),
            "no more lines than the map's walls and marks need");
    Require(drawing.Dots.size() <= static_cast<std::size_t>(map.SpriteCount),
            "no more dots than sprites");
  }
  if (loaded) {
    const TMapDrawing drawing = LayOutMap(map, choice, "", 402, 300);
    std::size_t numbers = 0;
    for (const TDrawText& t : drawing.Texts) numbers += t.Colour == mapcolour::kBotStart;
    Require(numbers == PlanEdit(map, choice.BotCount, choice.RemoveMonsters).BotStarts.size(),
            "every bot the edit places is numbered");
  }
  return 0;
}

}  // namespace zk::fuzz
