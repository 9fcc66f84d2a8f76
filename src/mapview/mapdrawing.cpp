#include "mapview/mapdrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gamedata/sprites.h"

namespace zk {

namespace {

constexpr double kMargin = 8;       // around the page's contents
constexpr double kLineHeight = 14;  // of a summary line
constexpr double kGap = 6;          // between the map and the summary
// How far a start's arrow or a monster's mark reaches from its point: the map's points keep
// this far inside the drawing area so that no mark leaves it.
constexpr double kMarkReach = 7;
constexpr double kPi = 3.14159265358979323846;

// A line of the summary before it is wrapped: its parts are kept whole where the width allows.
struct TSummaryLine {
  std::vector<std::string> Parts;
  std::uint32_t Colour = mapcolour::kText;
  bool Bold = false;
};

std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The first n code points of text (all of it when it has fewer).
std::size_t PrefixBytes(const std::string& text, std::size_t n) {
  std::size_t points = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && points++ == n) return i;
  }
  return text.size();
}

// Breaks text into lines of at most maxChars characters, at blanks where it can.
void WrapWords(const std::string& text, std::size_t maxChars, std::vector<std::string>& lines) {
  std::string rest = text;
  while (CodePoints(rest) > maxChars) {
    const std::size_t cut = PrefixBytes(rest, maxChars);
    std::size_t blank = rest.rfind(' ', cut);
    if (blank == std::string::npos || blank == 0) blank = cut;
    lines.push_back(rest.substr(0, blank));
    const std::size_t next = rest.find_first_not_of(' ', blank);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  if (!rest.empty()) lines.push_back(rest);
}

// Joins the parts with "; " into lines of at most maxChars characters.
std::vector<std::string> Wrap(const TSummaryLine& line, std::size_t maxChars) {
  std::vector<std::string> lines;
  std::string current;
  for (const std::string& part : line.Parts) {
    std::string joined = current;
    if (!joined.empty()) joined += "; ";
    joined += part;
    if (CodePoints(joined) <= maxChars) {
      current = joined;
      continue;
    }
    if (!current.empty()) lines.push_back(current + ";");
    current.clear();
    std::vector<std::string> pieces;
    WrapWords(part, maxChars, pieces);
    if (pieces.empty()) continue;
    current = pieces.back();
    pieces.pop_back();
    lines.insert(lines.end(), pieces.begin(), pieces.end());
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

std::string Counted(int n, const char* one, const char* many) {
  if (n == 0) return std::string("no ") + many;
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Sets the summary below the map, the first line at the top; returns the top of the first line
// (the page's height less the margin when there is none).
double PlaceSummary(const std::vector<TSummaryLine>& summary, TMapDrawing& drawing) {
  for (const TSummaryLine& line : summary) {
    std::string text;
    for (const std::string& part : line.Parts) text += (text.empty() ? "" : "; ") + part;
    drawing.Summary += (drawing.Summary.empty() ? "" : "\n") + text;
  }
  const double width = drawing.Width - 2 * kMargin;
  const double bottom = drawing.Height - kMargin;
  if (width < kMapCharWidth) return bottom;
  const auto maxChars = static_cast<std::size_t>(width / kMapCharWidth);
  std::vector<TDrawText> texts;
  for (const TSummaryLine& line : summary) {
    for (std::string& text : Wrap(line, maxChars)) {
      texts.push_back({{kMargin, 0}, std::move(text), line.Colour, line.Bold});
    }
  }
  // Only as many lines as the page holds, the first ones.
  const auto fit = static_cast<std::size_t>(std::max(0.0, (bottom - kMargin) / kLineHeight));
  if (texts.size() > fit) texts.resize(fit);
  const double top = bottom - static_cast<double>(texts.size()) * kLineHeight;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i].Place.Y = top + static_cast<double>(i) * kLineHeight;
    drawing.Texts.push_back(std::move(texts[i]));
  }
  return top;
}

TMapDrawing EmptyPage(int width, int height) {
  TMapDrawing drawing;
  drawing.Width = std::max(width, 0);
  drawing.Height = std::max(height, 0);
  return drawing;
}

// A wall as drawn, in map units.
struct TWallLine {
  std::int32_t X1, Y1, X2, Y2;
  bool TwoSided;
};

// The walls to draw, as the Build editor draws them: each wall of each sector's loops from its
// point to its point2's. Walls whose point2 or nextwall lie outside the map, and sectors whose
// walls do, are left out; a two-sided wall and the wall facing it make one line.
std::vector<TWallLine> WallLines(const TMap& map) {
  const int wallCount =
      std::min(static_cast<int>(map.WallCount), static_cast<int>(map.Walls.size()));
  const int sectorCount =
      std::min(static_cast<int>(map.SectorCount), static_cast<int>(map.Sectors.size()));
  std::vector<TWallPoint> walls(static_cast<std::size_t>(std::max(wallCount, 0)));
  for (std::size_t i = 0; i < walls.size(); ++i) walls[i] = TWallPoint::Read(map.Walls[i]);
  std::vector<bool> inSector(walls.size(), false);
  for (int s = 0; s < sectorCount; ++s) {
    const TSectorWalls sector = TSectorWalls::Read(map.Sectors[static_cast<std::size_t>(s)]);
    if (sector.WallPtr < 0 || sector.WallNum <= 0 || sector.WallPtr + sector.WallNum > wallCount)
      continue;
    std::fill(inSector.begin() + sector.WallPtr, inSector.begin() + sector.WallPtr + sector.WallNum,
              true);
  }
  const auto inMap = [&](int wall) { return wall >= 0 && wall < wallCount; };
  std::vector<bool> drawn(walls.size(), false);
  std::vector<TWallLine> lines;
  lines.reserve(walls.size());
  for (int w = 0; w < wallCount; ++w) {
    const TWallPoint& wall = walls[static_cast<std::size_t>(w)];
    if (!inSector[static_cast<std::size_t>(w)] || !inMap(wall.Point2)) continue;
    const TWallPoint& end = walls[static_cast<std::size_t>(wall.Point2)];
    const bool twoSided = wall.NextWall != -1;
    if (twoSided && !inMap(wall.NextWall)) continue;
    if (twoSided && wall.NextWall < w && drawn[static_cast<std::size_t>(wall.NextWall)]) {
      // Its partner, drawn already, runs the other way between the same two points.
      const TWallPoint& other = walls[static_cast<std::size_t>(wall.NextWall)];
      const TWallPoint& otherEnd = walls[static_cast<std::size_t>(other.Point2)];
      if (other.NextWall == w && other.X == end.X && other.Y == end.Y && otherEnd.X == wall.X &&
          otherEnd.Y == wall.Y)
        continue;
    }
    drawn[static_cast<std::size_t>(w)] = true;
    lines.push_back({wall.X, wall.Y, end.X, end.Y, twoSided});
  }
  return lines;
}

// Map units to page pixels: the map's box fitted into the area, one scale for both axes, the
// map centred in it. Build's y grows southwards like the page's.
class TFit {
 public:
  TFit(double minX, double minY, double maxX, double maxY, double left, double top, double width,
       double height)
      : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY) {
    const double spanX = std::max(maxX - minX, 1.0);
    const double spanY = std::max(maxY - minY, 1.0);
    scale_ = std::min(width / spanX, height / spanY);
    left_ = left + (width - (maxX - minX) * scale_) / 2;
    top_ = top + (height - (maxY - minY) * scale_) / 2;
  }
  bool Holds(double x, double y) const {
    return x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_;
  }
  TDrawPoint operator()(double x, double y) const {
    return {left_ + (x - minX_) * scale_, top_ + (y - minY_) * scale_};
  }

 private:
  double minX_, minY_, maxX_, maxY_;
  double scale_ = 1, left_ = 0, top_ = 0;
};

// A small arrow through point p in a Build angle (0 east, 512 south, 1024 west, 1536 north).
void AddArrow(TDrawPoint p, std::uint16_t angle, std::uint32_t colour, TMapDrawing& drawing) {
  const double a = static_cast<double>(angle & 2047) * 2 * kPi / 2048;
  const double dx = std::cos(a);
  const double dy = std::sin(a);
  const TDrawPoint tip{p.X + 6 * dx, p.Y + 6 * dy};
  const TDrawPoint tail{p.X - 5 * dx, p.Y - 5 * dy};
  drawing.Lines.push_back({tail, tip, colour, 1.5});
  for (const double side : {-1.0, 1.0}) {
    // The head's sides run back from the tip at 30 degrees to the shaft.
    const double b = a + kPi + side * kPi / 6;
    drawing.Lines.push_back({tip, {tip.X + 4 * std::cos(b), tip.Y + 4 * std::sin(b)}, colour, 1.5});
  }
}

// The bot's number beside its start, up and to the right, kept inside the area.
void AddNumber(TDrawPoint p, int number, double left, double top, double right, double bottom,
               TMapDrawing& drawing) {
  const std::string text = std::to_string(number);
  const double width = kMapCharWidth * static_cast<double>(text.size());
  const double x = std::clamp(p.X + 5, left, std::max(left, right - width));
  const double y =
      std::clamp(p.Y - 5 - kMapTextHeight, top, std::max(top, bottom - kMapTextHeight));
  drawing.Texts.push_back({{x, y}, text, mapcolour::kBotStart, true});
}

// The facts below the map: how many bots the edit places of those asked, the starts, the monsters.
std::vector<TSummaryLine> MapSummary(const TMap& map, const TMapChoice& choice,
                                     const std::string& title, const TEditPlan& plan) {
  int starts = 0;
  int forBots = 0;
  for (int i = 0; i < map.SpriteCount && i < static_cast<int>(map.Sprites.size()); ++i) {
    const TSprite& s = map.Sprites[static_cast<std::size_t>(i)];
    if (s.picnum != kPlayerStartTile) continue;
    ++starts;
    if (s.lotag == 0) ++forBots;
  }
  const int asked = std::max(choice.BotCount, 0);
  const int placed = static_cast<int>(plan.BotStarts.size());
  const int monsters = CountMonsters(map);
  std::vector<TSummaryLine> summary;
  if (!title.empty()) summary.push_back({{title}, mapcolour::kTitle, true});
  summary.push_back({{std::to_string(placed) + " of " + std::to_string(asked) +
                          (asked == 1 ? " bot placed" : " bots placed"),
                      Counted(starts, "player start", "player starts") +
                          (starts > 0 ? ", " + std::to_string(forBots) + " for bots" : ""),
                      Counted(monsters, "monster", "monsters") +
                          (choice.RemoveMonsters && monsters > 0 ? " removed" : "")}});
  if (placed < asked) {
    std::string why;
    if (forBots == 0) {
      why = "The map has no starts for bots.";
    } else if (placed == forBots) {
      why = "The map has only " + Counted(forBots, "start", "starts") + " for bots.";
    } else {
      why = "The map is full: the game takes at most " + std::to_string(kMaxSprites) + " sprites.";
    }
    summary.push_back({{why}, mapcolour::kWarning, false});
  }
  if (starts > kMaxPlayerStarts)
    summary.push_back({{"The game refuses this map: it takes at most " +
                        std::to_string(kMaxPlayerStarts) + " player starts."},
                       mapcolour::kWarning,
                       false});
  return summary;
}

}  // namespace

TMapDrawing LayOutProblem(const TMapProblem& problem, const std::string& title, int width,
                          int height) {
  TMapDrawing drawing = EmptyPage(width, height);
  std::vector<TSummaryLine> summary;
  if (!title.empty()) summary.push_back({{title}, mapcolour::kTitle, true});
  summary.push_back({{DescribeMapProblem(problem)}, mapcolour::kWarning, false});
  PlaceSummary(summary, drawing);
  return drawing;
}

TMapDrawing LayOutMap(const TMap& map, const TMapChoice& choice, const std::string& title,
                      int width, int height) {
  TMapDrawing drawing = EmptyPage(width, height);
  const TEditPlan plan = PlanEdit(map, choice.BotCount, choice.RemoveMonsters);
  const double summaryTop = PlaceSummary(MapSummary(map, choice, title, plan), drawing);

  const std::vector<TWallLine> walls = WallLines(map);
  const int spriteCount =
      std::min(static_cast<int>(map.SpriteCount), static_cast<int>(map.Sprites.size()));
  // The box that the page shows: the walls and the player starts.
  double minX = std::numeric_limits<double>::max();
  double minY = minX;
  double maxX = std::numeric_limits<double>::lowest();
  double maxY = maxX;
  const auto take = [&](double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (const TWallLine& w : walls) take(w.X1, w.Y1), take(w.X2, w.Y2);
  for (int i = 0; i < spriteCount; ++i) {
    const TSprite& s = map.Sprites[static_cast<std::size_t>(i)];
    if (s.picnum == kPlayerStartTile) take(s.x, s.y);
  }
  const double left = kMargin;
  const double top = kMargin;
  const double right = drawing.Width - kMargin;
  const double bottom = summaryTop - kGap;
  if (minX > maxX || right - left < 4 * kMarkReach || bottom - top < 4 * kMarkReach) return drawing;
  const TFit fit(minX, minY, maxX, maxY, left + kMarkReach, top + kMarkReach,
                 right - left - 2 * kMarkReach, bottom - top - 2 * kMarkReach);

  for (const TWallLine& w : walls) {
    drawing.Lines.push_back({fit(w.X1, w.Y1), fit(w.X2, w.Y2),
                             w.TwoSided ? mapcolour::kTwoSidedWall : mapcolour::kWall, 1});
  }
  // Monsters lie under the starts; those outside the walls' box are not shown.
  for (int i = 0; i < spriteCount; ++i) {
    const TSprite& s = map.Sprites[static_cast<std::size_t>(i)];
    if (!IsMonsterSprite(s) || !fit.Holds(s.x, s.y)) continue;
    const TDrawPoint p = fit(s.x, s.y);
    if (!choice.RemoveMonsters) {
      drawing.Dots.push_back({p, 2.5, mapcolour::kMonster});
      continue;
    }
    drawing.Dots.push_back({p, 2.5, mapcolour::kRemovedMonster});
    drawing.Lines.push_back({{p.X - 3, p.Y - 3}, {p.X + 3, p.Y + 3}, mapcolour::kRemovedCross, 1});
    drawing.Lines.push_back({{p.X - 3, p.Y + 3}, {p.X + 3, p.Y - 3}, mapcolour::kRemovedCross, 1});
  }
  std::vector<int> botNumber(static_cast<std::size_t>(spriteCount), 0);
  for (std::size_t k = 0; k < plan.BotStarts.size(); ++k) {
    botNumber[static_cast<std::size_t>(plan.BotStarts[k])] = static_cast<int>(k) + 1;
  }
  // The starts the bots never take first, so that the others are drawn over them.
  for (const bool forBots : {false, true}) {
    for (int i = 0; i < spriteCount; ++i) {
      const TSprite& s = map.Sprites[static_cast<std::size_t>(i)];
      if (s.picnum != kPlayerStartTile || (s.lotag == 0) != forBots) continue;
      const TDrawPoint p = fit(s.x, s.y);
      const int number = botNumber[static_cast<std::size_t>(i)];
      const std::uint32_t colour = !forBots     ? mapcolour::kOtherStart
                                   : number > 0 ? mapcolour::kBotStart
                                                : mapcolour::kFreeStart;
      AddArrow(p, s.ang, colour, drawing);
      if (number > 0) AddNumber(p, number, left, top, right, bottom, drawing);
    }
  }
  return drawing;
}

}  // namespace zk
