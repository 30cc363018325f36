#include "cli/table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "angle/function_table.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "dialogue/calculator.h"
#include "dialogue/fraction_pattern.h"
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

// The pieces of a row, appended where the block is put together: labels and
// patterns' outputs, all ASCII but for the angle's degree sign.

void appendRightAligned(std::string& out, std::string_view piece, std::size_t width) {
  if (piece.size() < width) out.append(width - piece.size(), ' ');
  out.append(piece);
}

// Blanks in front of what was appended from `start` on, up to `width`.
void alignRight(std::string& out, std::size_t start, std::size_t width) {
  const std::size_t length = out.size() - start;
  if (length < width) out.insert(start, width - length, ' ');
}

// A plain decimal with the places asked, without blanks in front. A value
// that rounds to zero there has no sign: "-0.00000" would read as a fault.
void appendPlain(std::string& out, const Pattern& pattern, double value) {
  const std::size_t start = out.size();
  appendPattern(out, pattern, value);
  const std::string_view text = std::string_view(out).substr(start);
  std::size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '-' &&
      text.find_first_not_of("0.", first + 1) == std::string_view::npos) {
    ++first;
  }
  out.erase(start, first == std::string_view::npos ? 0 : first);
}

// The logarithm as tables print it, the tabular characteristic and the
// mantissa ("9.69897"), right-aligned. The notation's pieces are put
// together in `pieces` first, as the mantissa decides the characteristic.
void appendTabular(std::string& out, double logarithm, const Pattern& fraction, std::size_t width,
                   std::string& pieces) {
  pieces.clear();
  const double characteristic = appendMantissa(pieces, logarithm, fraction);
  const std::size_t mantissaLength = pieces.size();
  appendTabularCharacteristic(pieces, characteristic);
  const std::string_view mantissa = std::string_view(pieces).substr(0, mantissaLength);
  const std::string_view tabular = std::string_view(pieces).substr(mantissaLength);  // "(9) "
  const std::string_view characteristicText = tabular.substr(1, tabular.size() - 3);
  const std::size_t length = std::max<std::size_t>(characteristicText.size(), 2) + mantissa.size();
  if (length < width) out.append(width - length, ' ');
  appendRightAligned(out, characteristicText, 2);
  out.append(mantissa);
}

// Each row's angle and the function's value there, in order; the block
// leaves whenever it has grown large.
template <typename WriteRow>
void forEachRow(const TableRequest& request, BlockOutput& out, WriteRow writeRow) {
  const TrigConstants trig = makeTrigConstants();
  const auto function = static_cast<PageFunction>(request.function - 1);
  const long rows = tableRows(request);
  for (long n = 0; n < rows; ++n) {
    const double angle = rowAngle(request, n);
    writeRow(angle, pageFunctionValue(function, reduceAngle(angle), trig));
    out.encoded() += '\n';
    out.leaveIfLarge();
  }
}

void writeAligned(const TableRequest& request, BlockOutput& out) {
  const std::string fractionText = fractionPatternFor(request.places);
  const std::string naturalText = "#####" + fractionText;
  const Pattern fraction(fractionText);
  const Pattern natural(naturalText);
  const std::string name(kNames[request.function - 1]);
  const std::string naturalLabel = "NAT. " + name;
  const std::string logarithmLabel = "LOG " + name;
  const std::size_t naturalWidth = std::max(naturalText.size(), naturalLabel.size());
  const std::size_t logarithmWidth = std::max(fractionText.size() + 2, logarithmLabel.size());

  std::string& text = out.encoded();
  appendRightAligned(text, "ANGLE", 10);
  text += "  ";
  appendRightAligned(text, naturalLabel, naturalWidth);
  text += "  ";
  appendRightAligned(text, logarithmLabel, logarithmWidth);
  text += '\n';
  out.leaveIfLarge();

  std::string pieces;
  forEachRow(request, out, [&](double angle, const FunctionValue& value) {
    appendAngleText(text, angle, out.degreeSign());
    text += "  ";
    const std::size_t naturalStart = text.size();
    appendPattern(text, natural, value.natural);
    alignRight(text, naturalStart, naturalWidth);
    text += "  ";
    appendTabular(text, value.logarithm, fraction, logarithmWidth, pieces);
  });
}

void writeCsv(const TableRequest& request, BlockOutput& out) {
  const std::string plainText = "##########" + fractionPatternFor(request.places);
  const Pattern plain(plainText);
  const std::string_view name = kCsvNames[request.function - 1];

  std::string& text = out.encoded();
  text += "degrees,";
  text += name;
  text += ",log10_";
  text += name;
  text += '\n';
  out.leaveIfLarge();

  forEachRow(request, out, [&](double angle, const FunctionValue& value) {
    appendPlain(text, plain, angle);
    text += ',';
    appendPlain(text, plain, value.natural);
    text += ',';
    appendPlain(text, plain, value.logarithm);
  });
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
