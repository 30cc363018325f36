#include "book/book_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "angle/angle_functions.h"
#include "angle/exact_angle.h"
#include "angle/table_cell.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

constexpr int kRowsPerPage = 61;
constexpr int kTenthsPerDegree = 600;
constexpr std::size_t kTerminalWidth = 80;
constexpr char kDegreeSign = '\xF8';
constexpr char kMiddleDot = '\xFA';

constexpr std::array<std::string_view, kTrigFunctions> kNames = {
    "Hav.", "Sine", "Cosec.", "Tan.", "Cotan.", "Secant", "Cosine"};

// Sine to cosine: the log-trig page's order. A function and its reciprocal
// share one column of differences, which sits after the first of the pair.
constexpr std::array<TrigFunction, 6> kLogTrigOrder = {
    TrigFunction::kSine,      TrigFunction::kCosecant, TrigFunction::kTangent,
    TrigFunction::kCotangent, TrigFunction::kSecant,   TrigFunction::kCosine};

int pairOf(TrigFunction function) {
  switch (function) {
    case TrigFunction::kSine:
    case TrigFunction::kCosecant:
      return 0;
    case TrigFunction::kTangent:
    case TrigFunction::kCotangent:
      return 1;
    case TrigFunction::kSecant:
    case TrigFunction::kCosine:
      return 2;
    case TrigFunction::kHaversine:
      break;
  }
  return 3;
}

// Natural values that never pass 1 need one place before the point; the
// others reach 34377 at 0.1' from their poles.
bool isBounded(TrigFunction function) {
  return function == TrigFunction::kHaversine || function == TrigFunction::kSine ||
         function == TrigFunction::kCosine;
}

enum class ColumnKind { kLogarithm, kNatural, kDifference };

struct Column {
  ColumnKind kind;
  int function;  // index into the page's functions
  std::string label;
  std::size_t width;
};

struct Page {
  std::vector<TrigFunction> functions;
  std::vector<Column> columns;
  std::size_t minuteWidth;
  std::size_t gutter = 1;  // blanks between two columns
  std::size_t width;
};

// The chosen functions in the page's order.
std::vector<TrigFunction> pageFunctions(const BookLayout& layout) {
  if (isHaversinePage(layout)) return {TrigFunction::kHaversine};
  std::vector<TrigFunction> functions;
  for (TrigFunction function : kLogTrigOrder) {
    if (std::find(layout.functions.begin(), layout.functions.end(), function) !=
        layout.functions.end()) {
      functions.push_back(function);
    }
  }
  return functions;
}

Page planColumns(const BookLayout& layout, const std::vector<TrigFunction>& functions, int places,
                 bool differences) {
  Page page;
  page.functions = functions;
  const auto placesWidth = static_cast<std::size_t>(places);
  // The difference for one minute of a step of 0.1' is ten steps' worth.
  const std::size_t differenceWidth =
      std::max<std::size_t>(placesWidth + (layout.tenthsPerStep == 1 ? 1 : 0), 5);
  // A function and its reciprocal stand either side of the differences
  // they share, their naturals outside them, so that the differences stand
  // beside the logarithms alone: Nat.Sine Sine Diff. Cosec. Nat.Cosec.
  const bool natural = layout.natural || isHaversinePage(layout);
  for (std::size_t f = 0; f < functions.size(); ++f) {
    const TrigFunction function = functions[f];
    const std::string name(kNames[static_cast<int>(function)]);
    const int index = static_cast<int>(f);
    const bool secondOfPair = f > 0 && pairOf(functions[f - 1]) == pairOf(function);
    const std::string naturalLabel = "Nat." + name;
    const Column naturalColumn{
        ColumnKind::kNatural, index, naturalLabel,
        std::max(placesWidth + (isBounded(function) ? 2 : 6), naturalLabel.size())};
    if (natural && !secondOfPair) page.columns.push_back(naturalColumn);
    page.columns.push_back(
        {ColumnKind::kLogarithm, index, name, std::max(placesWidth + 3, name.size())});
    if (differences && !secondOfPair) {
      page.columns.push_back({ColumnKind::kDifference, index, "Diff.", differenceWidth});
    }
    if (natural && secondOfPair) page.columns.push_back(naturalColumn);
  }
  page.minuteWidth = layout.tenthsPerStep == 10 ? 2 : 4;
  // Print has the room for a wider gutter between the columns.
  page.gutter = layout.print ? 2 : 1;
  page.width = page.minuteWidth * 2 + 3;
  for (const Column& column : page.columns) page.width += page.gutter + column.width;
  return page;
}

struct Sheet {
  std::vector<TrigFunction> functions;
  bool differences;
};

// How the functions share out over the pages of one stretch of minutes,
// decided at 5 places so that every number of places gives the same pages:
// all on one page where they fit a terminal, with the differences where
// those fit too; else as many pairs of a function and its reciprocal to a
// page as fit.
std::vector<Sheet> sheetsOf(const BookLayout& layout) {
  BookLayout text = layout;
  text.print = false;
  const auto fits = [&text](const std::vector<TrigFunction>& functions, bool differences) {
    return planColumns(text, functions, 5, differences).width <= kTerminalWidth;
  };
  const std::vector<TrigFunction> all = pageFunctions(layout);
  if (fits(all, true)) return {{all, true}};
  if (fits(all, false)) return {{all, false}};
  std::vector<Sheet> sheets;
  for (std::size_t f = 0; f < all.size();) {
    std::vector<TrigFunction> pair = {all[f++]};
    if (f < all.size() && pairOf(all[f]) == pairOf(pair[0])) pair.push_back(all[f++]);
    if (!sheets.empty()) {
      std::vector<TrigFunction> joined = sheets.back().functions;
      joined.insert(joined.end(), pair.begin(), pair.end());
      if (sheets.back().differences && fits(joined, true)) {
        sheets.back().functions = joined;
        continue;
      }
    }
    sheets.push_back({pair, fits(pair, true)});
  }
  return sheets;
}

void appendAligned(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out.append(text);
}

// Minutes as tenths: "7" at a step of a minute, "7.5" at finer steps.
void appendMinutes(std::string& out, int tenths, const BookLayout& layout, std::size_t width) {
  std::array<char, 16> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), tenths / 10).ptr;
  if (layout.tenthsPerStep != 10) {
    *end++ = '.';
    *end++ = static_cast<char>('0' + tenths % 10);
  }
  appendAligned(out, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())),
                width);
}

void appendDegrees(std::string& out, int degrees) {
  std::array<char, 8> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), degrees).ptr;
  out.append(digits.data(), end);
  out += kDegreeSign;
}

// The functions at the angle itself, degrees and tenths of a minute, as a
// table makes it: a quadrant angle is not moved off as a page moves it, and
// its functions are exactly 0, 1 or infinite.
AngleFunctions functionsAt(int degree, int tenths) {
  return AngleFunctions(onTheCircle(makeDecimal(false, std::to_string(degree * 600 + tenths), -1)));
}

// A natural value without the blanks of its pattern's field.
std::string naturalText(const TrueValue& natural, const Pattern& pattern,
                        std::string_view infinity) {
  std::string text;
  appendTableCell(text, pattern, natural, false, infinity);
  const std::size_t first = text.find_first_not_of(' ');
  text.erase(0, first == std::string::npos ? 0 : first);
  return text;
}

// A tabular logarithm as a whole number of units of its last place; none
// for an infinite one.
bool lastPlaceUnits(std::string_view tabular, long long& units) {
  std::string digits;
  for (char c : tabular) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c != '.') {
      return false;
    }
  }
  return std::from_chars(digits.data(), digits.data() + digits.size(), units).ec == std::errc{};
}

struct Cells {
  std::vector<std::string> logarithms;  // one a function
  std::vector<std::string> naturals;
};

void appendColumnNames(std::string& out, const Page& page) {
  appendAligned(out, "'", page.minuteWidth);
  out += ' ';
  for (const Column& column : page.columns) {
    out.append(page.gutter, ' ');
    appendAligned(out, column.label, column.width);
  }
  out += "  ";
  appendAligned(out, "'", page.minuteWidth);
  out += '\n';
}

void appendRule(std::string& out, const Page& page) {
  out.append(page.width, '-');
  out += '\n';
}

// Degrees at the left and at the right of a line as wide as the page, and
// between them, centred, the first of `middles` that leaves them two
// blanks each side; a negative degree leaves its side empty. Bold in print.
void appendDegreeLine(std::string& out, const BookLayout& layout, const Page& page, int left,
                      int right, const std::vector<std::string>& middles) {
  if (layout.print) out += kBoldDirective;
  std::string leftText;
  std::string rightText;
  if (left >= 0) appendDegrees(leftText, left);
  if (right >= 0) appendDegrees(rightText, right);
  // The degree sign is one column.
  const std::size_t sides = std::max(leftText.size(), rightText.size()) * 2 + 4;
  std::string line(page.width, ' ');
  for (const std::string& middle : middles) {
    if (middle.size() + sides <= page.width) {
      line.replace((page.width - middle.size()) / 2, middle.size(), middle);
      break;
    }
  }
  line.replace(0, leftText.size(), leftText);
  line.replace(line.size() - rightText.size(), rightText.size(), rightText);
  line.erase(line.find_last_not_of(' ') + 1);
  out += line;
  out += '\n';
}

constexpr std::array<std::string_view, kTrigFunctions> kPlurals = {
    "haversines", "sines", "cosecants", "tangents", "cotangents", "secants", "cosines"};

// What a page holds, from the longest way of saying it to the shortest.
std::vector<std::string> pageNames(const BookLayout& layout,
                                   const std::vector<TrigFunction>& functions) {
  if (isHaversinePage(layout)) return {"Log. and natural haversines", "Haversines"};
  const bool natural = layout.natural;
  if (functions.size() == kLogTrigOrder.size()) {
    return {natural ? "Logarithms and naturals of the trig. functions"
                    : "Logarithms of the trigonometric functions",
            natural ? "Log. and nat. trig. functions" : "Log. trig. functions"};
  }
  std::string list;
  for (std::size_t f = 0; f < functions.size(); ++f) {
    if (f > 0) list += f + 1 == functions.size() ? " and " : ", ";
    list += kPlurals[static_cast<int>(functions[f])];
  }
  std::string named = list;
  named[0] = static_cast<char>(named[0] - 'a' + 'A');
  return {(natural ? "Log. and natural " : "Log. ") + list, named};
}

// "5th", "11th": the place the differences count in.
std::string ordinalPlace(int places) { return std::to_string(places) + "th"; }

int minuteStretches(const BookLayout& layout) {
  return kTenthsPerDegree / (layout.tenthsPerStep * (kRowsPerPage - 1));
}

// Haversine pages: the whole minutes of a degree down the page, its tenths
// across, each tenth a log and a natural. As many tenths go on a page as
// fit kWidestHaversinePage columns (7 pt type across A4); the rest go on the
// next page of the degree.
constexpr std::size_t kWidestHaversinePage = 175;
constexpr int kHaversineRows = 60;
constexpr std::size_t kGutter = 2;

struct HaversineColumns {
  std::size_t logWidth;
  std::size_t naturalWidth;
  std::size_t pairWidth;  // with its gutter
};

HaversineColumns haversineColumns(const BookLayout& layout) {
  // A haversine below 1 has one figure before the point, its tabular log
  // too (9.99999 at most), or is 0 (log -inf).
  const auto places = static_cast<std::size_t>(layout.places);
  const std::size_t log = std::max<std::size_t>(places + 2, 4);
  const std::size_t natural = std::max<std::size_t>(places + 2, 4);
  return {log, natural, kGutter + log + 1 + natural};
}

int tenthsAPage(const BookLayout& layout) {
  const HaversineColumns columns = haversineColumns(layout);
  const int tenths = 10 / layout.tenthsPerStep;
  const std::size_t room = kWidestHaversinePage - 2;
  return std::clamp(static_cast<int>(room / columns.pairWidth), 1, tenths);
}

// The line of tenths above their pairs of columns, or of "Log." and "Nat.".
void appendHaversineNames(std::string& out, const BookLayout& layout,
                          const std::vector<int>& tenths, bool tenthLine) {
  const HaversineColumns columns = haversineColumns(layout);
  const std::size_t start = out.size();
  appendAligned(out, tenthLine ? "'" : "", 2);
  for (int tenth : tenths) {
    out.append(kGutter, ' ');
    if (tenthLine) {
      const std::string label = "." + std::to_string(tenth) + "'";
      const std::size_t span = columns.logWidth + 1 + columns.naturalWidth;
      const std::size_t before = (span - label.size()) / 2;
      out.append(before, ' ');
      out += label;
      out.append(span - before - label.size(), ' ');
    } else {
      appendAligned(out, "Log.", columns.logWidth);
      out += ' ';
      appendAligned(out, "Nat.", columns.naturalWidth);
    }
  }
  out.erase(out.find_last_not_of(' ') + 1);
  if (out.size() < start) out.resize(start);
  out += '\n';
}

void appendHaversinePage(std::string& out, const BookLayout& layout, int degree, int part,
                         int pageNumber) {
  const HaversineColumns columns = haversineColumns(layout);
  const int perPage = tenthsAPage(layout);
  std::vector<int> tenths;
  for (int tenth = part * perPage * layout.tenthsPerStep;
       tenth < 10 && static_cast<int>(tenths.size()) < perPage; tenth += layout.tenthsPerStep) {
    tenths.push_back(tenth);
  }
  Page page;
  page.width = 2 + tenths.size() * columns.pairWidth;

  const std::string fractionText = "." + std::string(static_cast<std::size_t>(layout.places), '#');
  const Pattern fraction(fractionText);
  const std::string boundedText = "#" + fractionText;
  const Pattern bounded(boundedText);
  const std::string_view infinity = layout.infinitySign ? kInfinitySign : kPlainInfinity;

  const std::string number = std::to_string(pageNumber);
  const std::string dot(1, kMiddleDot);
  std::vector<std::string> heads;
  for (const std::string& name : pageNames(layout, {TrigFunction::kHaversine})) {
    heads.push_back(name + "  " + dot + "  " + number);
  }
  heads.push_back(number);
  const std::string mirror = "hav(360" + std::string(1, kDegreeSign) + " - x) = hav x: for " +
                             std::to_string(359 - degree) + kDegreeSign + " read 360" +
                             kDegreeSign + " less the angle here";
  appendDegreeLine(out, layout, page, degree, -1, heads);
  if (layout.print) appendRule(out, page);
  appendHaversineNames(out, layout, tenths, true);
  appendHaversineNames(out, layout, tenths, false);
  if (layout.print) appendRule(out, page);
  for (int minute = 0; minute < kHaversineRows; ++minute) {
    if (layout.print && minute > 0 && minute % 5 == 0) out += kThinRuleDirective;
    appendMinutes(out, minute * 10, BookLayout{}, 2);
    for (int tenth : tenths) {
      const AngleFunctions angles = functionsAt(degree, 10 * minute + tenth);
      std::string cell;
      appendTabularCell(cell, angles.logarithm(TrigFunction::kHaversine), fraction, infinity);
      out.append(kGutter, ' ');
      appendAligned(out, cell, columns.logWidth);
      out += ' ';
      appendAligned(out, naturalText(angles.natural(TrigFunction::kHaversine), bounded, infinity),
                    columns.naturalWidth);
    }
    out += '\n';
  }
  if (layout.print) appendRule(out, page);
  appendHaversineNames(out, layout, tenths, false);
  appendHaversineNames(out, layout, tenths, true);
  if (layout.print) appendRule(out, page);
  appendDegreeLine(out, layout, page, -1, -1,
                   {mirror, "hav(360" + std::string(1, kDegreeSign) + " - x) = hav x"});
}

}  // namespace

std::vector<TrigFunction> logTrigFunctions() {
  return {kLogTrigOrder.begin(), kLogTrigOrder.end()};
}

bool isHaversinePage(const BookLayout& layout) {
  return std::find(layout.functions.begin(), layout.functions.end(), TrigFunction::kHaversine) !=
         layout.functions.end();
}

int pagesPerDegree(const BookLayout& layout) {
  if (isHaversinePage(layout)) {
    const int tenths = 10 / layout.tenthsPerStep;
    const int perPage = tenthsAPage(layout);
    return (tenths + perPage - 1) / perPage;
  }
  return minuteStretches(layout) * static_cast<int>(sheetsOf(layout).size());
}

int lastBookDegree(const BookLayout& layout) { return isHaversinePage(layout) ? 179 : 89; }

void appendBookPage(std::string& out, const BookLayout& layout, int degree, int part,
                    int pageNumber) {
  if (isHaversinePage(layout)) {
    appendHaversinePage(out, layout, degree, part, pageNumber);
    return;
  }
  const std::vector<Sheet> sheets = sheetsOf(layout);
  const Sheet& sheet = sheets[static_cast<std::size_t>(part) % sheets.size()];
  const int stretch = part / static_cast<int>(sheets.size());
  const Page page = planColumns(layout, sheet.functions, layout.places, sheet.differences);
  const std::string fractionText = "." + std::string(static_cast<std::size_t>(layout.places), '#');
  const Pattern fraction(fractionText);
  const std::string boundedText = "#" + fractionText;
  const std::string wideText = "#####" + fractionText;
  const Pattern bounded(boundedText);
  const Pattern wide(wideText);
  const bool haversine = isHaversinePage(layout);
  const std::string_view infinity = layout.infinitySign ? kInfinitySign : kPlainInfinity;

  const int firstTenths = stretch * layout.tenthsPerStep * (kRowsPerPage - 1);
  std::vector<Cells> rows(kRowsPerPage);
  for (int r = 0; r < kRowsPerPage; ++r) {
    const int tenths = firstTenths + r * layout.tenthsPerStep;
    const AngleFunctions angles = functionsAt(degree, tenths);
    for (TrigFunction function : page.functions) {
      std::string& logarithm = rows[r].logarithms.emplace_back();
      appendTabularCell(logarithm, angles.logarithm(function), fraction, infinity);
      rows[r].naturals.push_back(
          naturalText(angles.natural(function), isBounded(function) ? bounded : wide, infinity));
    }
  }

  const std::string number = std::to_string(pageNumber);
  const std::string dot(1, kMiddleDot);
  std::vector<std::string> heads;
  for (const std::string& name : pageNames(layout, page.functions)) {
    heads.push_back(name + "  " + dot + "  " + number);
  }
  heads.push_back(number);
  const std::string place = ordinalPlace(layout.places);
  std::vector<std::string> feet;
  if (sheet.differences) {
    feet = {"Diff.: for 1', in units of the " + place + " place, from a row to the next",
            "Diff.: for 1', in the " + place + " place, row to next",
            "Diff.: 1', " + place + " place"};
  }
  // Rules set the names apart in print; a text page keeps to 66 lines.
  appendDegreeLine(out, layout, page, degree, haversine ? -1 : 180 + degree, heads);
  if (layout.print) appendRule(out, page);
  appendColumnNames(out, page);
  if (layout.print) appendRule(out, page);
  const int stepsPerMinute = 10 / layout.tenthsPerStep;
  for (int r = 0; r < kRowsPerPage; ++r) {
    // A thin rule after every five rows guides the eye along them.
    if (layout.print && r > 0 && r % 5 == 0) out += kThinRuleDirective;
    const int tenths = firstTenths + r * layout.tenthsPerStep;
    appendMinutes(out, tenths, layout, page.minuteWidth);
    out += ' ';
    for (const Column& column : page.columns) {
      out.append(page.gutter, ' ');
      const auto f = static_cast<std::size_t>(column.function);
      switch (column.kind) {
        case ColumnKind::kLogarithm:
          appendAligned(out, rows[r].logarithms[f], column.width);
          break;
        case ColumnKind::kNatural:
          appendAligned(out, rows[r].naturals[f], column.width);
          break;
        case ColumnKind::kDifference: {
          long long here = 0;
          long long next = 0;
          if (r + 1 < kRowsPerPage && lastPlaceUnits(rows[r].logarithms[f], here) &&
              lastPlaceUnits(rows[r + 1].logarithms[f], next)) {
            std::array<char, 24> digits{};
            const long long units = (next > here ? next - here : here - next) * stepsPerMinute;
            char* end = std::to_chars(digits.data(), digits.data() + digits.size(), units).ptr;
            appendAligned(out, std::string_view(digits.data(), end), column.width);
          } else {
            out.append(column.width, ' ');
          }
          break;
        }
      }
    }
    out += "  ";
    appendMinutes(out, kTenthsPerDegree - tenths, layout, page.minuteWidth);
    out += '\n';
  }
  if (layout.print) appendRule(out, page);
  appendColumnNames(out, page);
  if (layout.print) appendRule(out, page);
  appendDegreeLine(out, layout, page, haversine ? -1 : 179 - degree, 359 - degree, feet);
}

}  // namespace brasswick
