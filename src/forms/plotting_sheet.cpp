/*
 * Turns a fix into the text commands of a drawing, measured in miles from the reference position.
 * The mid-latitude comes first because it sets the longitude scale that every later point depends
 * on. All points are then placed and their extent found, which fixes a square sheet, and the
 * sheet's size in turn sets the grid steps, the rose and the length of the lines. Commands follow
 * in the order frame, grid, rose, positions, lines and fix, and a fix that could not be found is
 * simply left out.
 */
#include "forms/plotting_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "forms/form_writer.h"
#include "forms/sphere.h"
#include "forms/track_extras_text.h"

namespace brasswick {
namespace {

constexpr long double kLeast = 6;     // miles: the smallest sheet
constexpr long double kMargin = 0.3;  // of the sheet's size, around the lines
constexpr int kMostGridLines = 8;     // their labels side by side

struct Point {
  long double x = 0;
  long double y = 0;
};

std::string number(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4Lf", value);
  return text;
}

// Each number brings its own leading blank, so the result can follow a command word directly.
std::string numbers(std::initializer_list<long double> values) {
  std::string text;
  for (const long double value : values) text += " " + number(value);
  return text;
}

// The sheet: latitude minutes are miles north, longitude minutes times the
// cosine of the mid-latitude miles east.
class Sheet {
 public:
  // At mid-latitude 60 the scale is 0.5, and 10 minutes of longitude are 5 miles. It must not be
  // 0, as at a pole, because longitudeOf divides by it.
  Sheet(const Position& reference, long double midLatitude)
      : reference_(reference), scale_(std::cos(radians(midLatitude))) {}

  Point at(const Position& p) const {
    // A plain difference across the 180th meridian, from 179 E to 179 W, would be 358 degrees
    // instead of 2, so it goes through shortWay before scaling.
    return {shortWay(p.longitude - reference_.longitude) * 60 * scale_,
            (p.latitude - reference_.latitude) * 60};
  }
  long double latitudeOf(long double y) const { return reference_.latitude + y / 60; }
  // Undoes the scaling of at() but does not wrap, so near the 180th meridian the result can pass
  // 180.
  long double longitudeOf(long double x) const { return reference_.longitude + x / (60 * scale_); }

 private:
  Position reference_;
  long double scale_;
};

// Directions run clockwise from north, hence sine for east and cosine for north. Negative miles go
// the opposite way, which is how an intercept away is laid off.
Point along(const Point& from, long double degrees, long double miles) {
  return {from.x + miles * std::sin(radians(degrees)), from.y + miles * std::cos(radians(degrees))};
}

// A step of whole minutes that puts at most kMostGridLines lines across
// `span` minutes.
long double gridStep(long double span) {
  // The steps rise, so the first that fits is the finest: a span of 40 gives 20 lines at 2 minutes
  // and 8 at 5, and 5 is taken.
  for (const long double step : {1.0L, 2.0L, 5.0L, 10.0L, 15.0L, 30.0L, 60.0L, 120.0L, 300.0L}) {
    if (span / step <= kMostGridLines) return step;
  }
  return 600;
}

// One line as placed on the sheet. It points into the fix's own list, which must outlive it;
// advanced is set when the line has a run.
struct Drawn {
  const ReducedLine* line;
  Point assumed, foot;
  std::optional<Point> advanced;
};

}  // namespace

std::string plottingSheet(const PositionFix& fix) {
  const bool fixed = fix.noFix == NoFix::kNone;
  // The mid-latitude of what is drawn: the assumed positions and the fix.
  long double south = fix.reference.latitude;
  // Starting from the reference gives both limits a value even when there are no lines, and lets
  // the reference count in the mid-latitude.
  long double north = south;
  for (const ReducedLine& r : fix.lines) {
    south = std::min(south, r.line.assumed.latitude);
    north = std::max(north, r.line.assumed.latitude);
  }
  if (fixed) {
    south = std::min(south, fix.fix.latitude);
    north = std::max(north, fix.fix.latitude);
  }
  const long double mid = (south + north) / 2;
  const Sheet sheet(fix.reference, mid);

  std::vector<Drawn> drawn;
  // The reference itself, at 0, 0, keeps this list from being empty, as front() below requires,
  // and keeps the reference on the sheet.
  std::vector<Point> extent = {{0, 0}};
  for (const ReducedLine& r : fix.lines) {
    Drawn d{&r, sheet.at(r.line.assumed), {}, std::nullopt};
    d.foot = along(d.assumed, r.line.azimuth, r.line.intercept);
    // A run shifts the foot of the line and leaves its direction alone, so the advanced line is
    // parallel to the first.
    if (r.line.run) d.advanced = along(d.foot, r.line.run->course, r.line.run->distance);
    extent.insert(extent.end(), {d.assumed, d.foot});
    if (d.advanced) extent.push_back(*d.advanced);
    drawn.push_back(d);
  }
  std::optional<Point> fixAt;
  if (fixed) {
    fixAt = sheet.at(fix.fix);
    extent.push_back(*fixAt);
  }
  Point low = extent.front();
  Point high = low;
  for (const Point& p : extent) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // The larger span serves both ways, making the sheet square. A span of 10 miles gives 16 with
  // its margins; one of 2 would give 3.2 and is raised to 6.
  const long double size =
      std::max(kLeast, std::max(high.x - low.x, high.y - low.y) * (1 + 2 * kMargin));
  const Point centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
  const Point from{centre.x - size / 2, centre.y - size / 2};
  const Point to{centre.x + size / 2, centre.y + size / 2};

  std::string out = "sheet" + numbers({from.x, from.y, to.x, to.y}) + "\n";
  out += "title PLOTTING SHEET, longitude scale for " + latitudeText(mid) + "\n";

  // Parallels and meridians on whole steps of minutes.
  const long double step = gridStep(size);
  // The first whole step at or north of the lower edge: with the edge at 2402.3 minutes and a step
  // of 5, that is 2405. Rounding up holds for south latitudes too, where -2402.3 gives -2400.
  const long double firstLatitude = std::ceil(sheet.latitudeOf(from.y) * 60 / step) * step;
  for (long double minutes = firstLatitude; minutes <= sheet.latitudeOf(to.y) * 60;
       minutes += step) {
    out += "parallel" + numbers({sheet.at({minutes / 60, fix.reference.longitude}).y}) + " " +
           latitudeText(minutes / 60) + "\n";
  }
  // The same width covers more minutes of longitude than miles, so meridians get their own step.
  // At latitude 60 a 16-mile sheet spans 32 minutes: meridians every 5, parallels every 2.
  const long double longitudeStep = gridStep(size / std::cos(radians(mid)));
  const long double firstLongitude =
      std::ceil(sheet.longitudeOf(from.x) * 60 / longitudeStep) * longitudeStep;
  for (long double minutes = firstLongitude; minutes <= sheet.longitudeOf(to.x) * 60;
       minutes += longitudeStep) {
    // The loop counts on past 180 degrees without a break, and the wrap is made here for the label
    // alone; at() gives the same place either way.
    const long double longitude = shortWay(minutes / 60);
    out += "meridian" + numbers({sheet.at({fix.reference.latitude, longitude}).x}) + " " +
           longitudeText(longitude) + "\n";
  }
  // In the upper right corner, leaving 0.03 of the sheet's size between the circle and the edges.
  out += "rose" + numbers({to.x - size * 0.13L, to.y - size * 0.13L, size * 0.1L}) + "\n";

  // Each line: its assumed position, the azimuth to the intercept, the line
  // of position across the whole sheet, and the advanced one.
  const long double half = size;
  // Each assumed position once, with the numbers of its lines.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Position& p = drawn[i].line->line.assumed;
    bool first = true;
    std::string names;
    for (std::size_t j = 0; j < drawn.size(); ++j) {
      const Position& q = drawn[j].line->line.assumed;
      if (q.latitude != p.latitude || q.longitude != p.longitude) continue;
      first = first && j >= i;
      names += (names.empty() ? "" : ", ") + std::to_string(drawn[j].line->line.number);
    }
    if (first) {
      out += "position" + numbers({drawn[i].assumed.x, drawn[i].assumed.y}) + " AP " + names + "\n";
    }
  }
  for (const Drawn& d : drawn) {
    const LineOfPosition& l = d.line->line;
    const std::string name = std::to_string(l.number);
    // The sign becomes the letter: -3.2 is written 3.2 nm A, and an intercept of 0 gets T.
    out += "azimuth" + numbers({d.assumed.x, d.assumed.y, d.foot.x, d.foot.y}) + " " +
           directionText(l.azimuth) + " " + milesText(std::fabs(l.intercept)) +
           (l.intercept < 0 ? " A" : " T") + "\n";
    // A line of position lies at right angles to the azimuth. It runs a full sheet's side each way
    // from the point, so 32 miles in all on a 16-mile sheet.
    const auto across = [&](const Point& p) {
      const Point a = along(p, l.azimuth + 90, half);
      const Point b = along(p, l.azimuth - 90, half);
      return numbers({a.x, a.y, b.x, b.y});
    };
    out += "lop" + across(d.foot) + " " + name + "\n";
    if (d.advanced) out += "advanced" + across(*d.advanced) + " " + name + " advanced\n";
  }
  if (fixAt) {
    out += "fix" + numbers({fixAt->x, fixAt->y}) + " Fix " + latitudeText(fix.fix.latitude) + " " +
           longitudeText(fix.fix.longitude) + "\n";
  }
  return out;
}

}  // namespace brasswick
