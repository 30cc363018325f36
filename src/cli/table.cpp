#include "cli/table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "angle/function_table.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "console/code_page.h"
#include "dialogue/calculator.h"
#include "menus/decimal_places.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

constexpr std::array<std::string_view, kPageFunctions> kNames = {
    "HAVERSINE", "SINE", "COSECANT", "TANGENT", "COTANGENT", "SECANT", "COSINE"};
constexpr std::array<std::string_view, kPageFunctions> kCsvNames = {
    "haversine", "sine", "cosecant", "tangent", "cotangent", "secant", "cosine"};

// A table much longer than any printed one is a mistake on the command line.
constexpr long kMostRows = 100'000'000;

// The angle of a row as it is typed into the dialogue: the starting degrees,
// and the minutes counted on from the starting minutes.
double rowAngle(const TableRequest& request, long row) {
  return pageAngle(request.from.degrees,
                   request.from.minutes + static_cast<double>(row) * request.stepMinutes);
}

// One row, put together in place before it joins the block: every piece is
// a pattern's output or a label, a few dozen characters at most.
class Row {
 public:
  void add(std::string_view piece) {
    const std::size_t length = std::min(piece.size(), text_.size() - size_);
    std::memcpy(text_.data() + size_, piece.data(), length);
    size_ += length;
  }
  void add(char c) {
    if (size_ < text_.size()) text_[size_++] = c;
  }
  void addRightAligned(std::string_view piece, std::size_t width) {
    for (std::size_t blank = piece.size(); blank < width; ++blank) add(' ');
    add(piece);
  }
  // The angle as the page writes it, its degree sign in the output's
  // encoding.
  void addAngle(double angle, std::string_view degreeSign) {
    const std::string text = angleText(angle);
    const std::size_t sign = text.find(kDegreeSign);
    if (sign == std::string::npos) return add(text);
    add(std::string_view(text).substr(0, sign));
    add(degreeSign);
    add(std::string_view(text).substr(sign + 1));
  }
  // A plain decimal with the places asked, without blanks in front. A value
  // that rounds to zero there has no sign: "-0.00000" would read as a fault.
  void addPlain(std::string_view pattern, double value) {
    const std::string text = formatPattern(pattern, value);
    std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text[first] == '-' &&
        text.find_first_not_of("0.", first + 1) == std::string::npos) {
      ++first;
    }
    add(std::string_view(text).substr(first == std::string::npos ? 0 : first));
  }
  // The logarithm as tables print it, the tabular characteristic and the
  // mantissa ("9.69897"), right-aligned.
  void addTabular(const LogarithmText& text, std::size_t width) {
    const std::string_view tabular = text.tabular;  // "(9) "
    const std::string_view characteristic = tabular.substr(1, tabular.size() - 3);
    const std::size_t length = std::max<std::size_t>(characteristic.size(), 2);
    for (std::size_t blank = length + text.mantissa.size(); blank < width; ++blank) add(' ');
    addRightAligned(characteristic, 2);
    add(text.mantissa);
  }

  void endInto(BlockOutput& out) {
    add('\n');
    out.encoded().append(text_.data(), size_);
    size_ = 0;
    out.leaveIfLarge();
  }

 private:
  std::array<char, 512> text_{};
  std::size_t size_ = 0;
};

void writeAligned(const TableRequest& request, BlockOutput& out) {
  const std::string fraction = fractionPatternFor(request.places);
  const std::string naturalPattern = "#####" + fraction;
  const std::string name(kNames[request.function - 1]);
  const std::string naturalLabel = "NAT. " + name;
  const std::string logarithmLabel = "LOG " + name;
  const std::size_t naturalWidth = std::max(naturalPattern.size(), naturalLabel.size());
  const std::size_t logarithmWidth = std::max(fraction.size() + 2, logarithmLabel.size());

  Row row;
  row.addRightAligned("ANGLE", 10);
  row.add("  ");
  row.addRightAligned(naturalLabel, naturalWidth);
  row.add("  ");
  row.addRightAligned(logarithmLabel, logarithmWidth);
  row.endInto(out);

  const TrigConstants trig = makeTrigConstants();
  const auto function = static_cast<PageFunction>(request.function - 1);
  const long rows = tableRows(request);
  for (long n = 0; n < rows; ++n) {
    const double angle = rowAngle(request, n);
    const FunctionValue value = pageFunctionValue(function, reduceAngle(angle), trig);
    row.addAngle(angle, out.degreeSign());
    row.add("  ");
    row.addRightAligned(formatPattern(naturalPattern, value.natural), naturalWidth);
    row.add("  ");
    row.addTabular(logarithmText(value.logarithm, fraction), logarithmWidth);
    row.endInto(out);
  }
}

void writeCsv(const TableRequest& request, BlockOutput& out) {
  const std::string plainPattern = "##########" + fractionPatternFor(request.places);
  const std::string_view name = kCsvNames[request.function - 1];

  Row row;
  row.add("degrees,");
  row.add(name);
  row.add(",log10_");
  row.add(name);
  row.endInto(out);

  const TrigConstants trig = makeTrigConstants();
  const auto function = static_cast<PageFunction>(request.function - 1);
  const long rows = tableRows(request);
  for (long n = 0; n < rows; ++n) {
    const double angle = rowAngle(request, n);
    const FunctionValue value = pageFunctionValue(function, reduceAngle(angle), trig);
    row.addPlain(plainPattern, angle);
    row.add(',');
    row.addPlain(plainPattern, value.natural);
    row.add(',');
    row.addPlain(plainPattern, value.logarithm);
    row.endInto(out);
  }
}

}  // namespace

long tableRows(const TableRequest& request) {
  if (!(request.stepMinutes > 0)) throw UsageError{"the step must be above 0 minutes"};
  const double from = request.from.degrees * 60 + request.from.minutes;
  const double to = request.to.degrees * 60 + request.to.minutes;
  if (from > to) throw UsageError{"FROM lies above TO"};
  // A last step that falls short of TO by a rounding error still counts.
  const double steps = std::floor((to - from) / request.stepMinutes + 1e-9);
  if (!(steps < kMostRows)) throw UsageError{"the table would have too many rows"};
  return static_cast<long>(steps) + 1;
}

void writeTable(const TableRequest& request, BlockOutput& out) {
  if (request.csv) {
    writeCsv(request, out);
  } else {
    writeAligned(request, out);
  }
}

}  // namespace brasswick
