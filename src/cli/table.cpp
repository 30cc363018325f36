#include "cli/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "angle/arc_minutes.h"
#include "angle/function_table.h"
#include "angle/show_angle.h"
#include "angle/table_cell.h"
#include "dialogue/fraction_pattern.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

// A table much longer than any printed one is a mistake on the command line.
constexpr long kMostRows = 100'000'000;
// The most decimals of a minute a step is taken to, and a label shows.
constexpr int kMostStepDecimals = 12;
// From here on a comma-separated value is written in the exponent form.
constexpr long double kLargestPlainValue = 1e15L;

// The step as a decimal: units / 10^decimals minutes, units whole, so that
// the offset of every row is an exact whole number of units.
struct DecimalStep {
  long double units;
  long double scale;  // 10^decimals
  int decimals;
};

DecimalStep decimalStep(long double step) {
  long double scale = 1;
  for (int decimals = 0; decimals <= kMostStepDecimals; ++decimals, scale *= 10) {
    const long double units = std::round(step * scale);
    if (std::fabs(units / scale - step) <= step * 1e-17L) return {units, scale, decimals};
  }
  return {step, 1, kMostStepDecimals};  // not a short decimal: a plain multiple
}

// FROM plus n steps, the whole minutes of the offset apart from the fraction.
ArcMinutes rowAngle(ArcMinutes from, const DecimalStep& step, long n) {
  const long double units = static_cast<long double>(n) * step.units;
  const long double whole = std::floor(units / step.scale);
  return movedBy(from, whole, (units - whole * step.scale) / step.scale);
}

// The angle as asked: sign, degrees, degree sign, minutes to the label's
// decimals (halves up) and a minute mark.
struct LabelForm {
  int decimals;
  long double scale;         // 10^decimals
  std::string shortMinutes;  // "0#.#": below 10 minutes
  std::string longMinutes;   // "##.#"
};

LabelForm labelForm(int decimals) {
  const auto hashes = std::string(static_cast<std::size_t>(decimals), '#');
  return {decimals, std::pow(10.0L, decimals), "0#." + hashes, "##." + hashes};
}

void appendRowLabel(std::string& out, ArcMinutes angle, const LabelForm& form,
                    std::string_view degreeSign) {
  const ArcMinutes magnitude = magnitudeOf(angle);
  const long double scale = form.scale;
  long double tenths = std::floor(magnitude.fraction * scale + 0.5L);
  long double whole = magnitude.whole;
  if (tenths >= scale) {
    whole += 1;
    tenths -= scale;
  }
  const long double degrees = std::floor(whole / 60);
  const long double minutes = whole - degrees * 60 + tenths / scale;
  const bool shownAsZero = degrees == 0 && whole == 0 && tenths == 0;
  out += angle.negative() && !shownAsZero ? '-' : ' ';
  appendPattern(out, "###", static_cast<double>(degrees));
  out += degreeSign;
  appendPattern(out, minutes < 10 ? form.shortMinutes : form.longMinutes,
                static_cast<double>(minutes));
  out += '\'';
}

void appendRightAligned(std::string& out, std::string_view piece, std::size_t width) {
  if (piece.size() < width) out.append(width - piece.size(), ' ');
  out.append(piece);
}

// Blanks in front of what was appended from `start` on, up to `width`.
void alignRight(std::string& out, std::size_t start, std::size_t width) {
  const std::size_t length = out.size() - start;
  if (length < width) out.insert(start, width - length, ' ');
}

// Right-aligns the cell appended from `start` on to `width` columns; the
// infinity sign "∞" takes one column for the bytes of its encoding.
void alignCell(std::string& out, std::size_t start, std::size_t width, bool infinite,
               std::string_view infinity) {
  const std::size_t hidden = infinite && infinity != kPlainInfinity ? infinity.size() - 1 : 0;
  alignRight(out, start, width + hidden);
}

// Each row's angle and the function's value there, in order; the block
// leaves whenever it has grown large.
template <typename WriteRow>
void forEachRow(const TableRequest& request, BlockOutput& out, WriteRow writeRow) {
  const ArcMinutes from = angleInMinutes(request.from.degrees, request.from.minutes);
  const DecimalStep step = decimalStep(request.stepMinutes);
  const long rows = tableRows(request);
  for (long n = 0; n < rows; ++n) {
    const ArcMinutes angle = rowAngle(from, step, n);
    writeRow(angle, pageFunctionValue(request.function, quadrantValues(magnitudeOf(angle))));
    out.encoded() += '\n';
    out.leaveIfLarge();
  }
}

void writeAligned(const TableRequest& request, BlockOutput& out) {
  const std::string fractionText = fractionPatternFor(request.places);
  const std::string naturalText = "#####" + fractionText;
  const Pattern fraction(fractionText);
  const Pattern natural(naturalText);
  const std::string name(namesOf(request.function).columnName);
  const std::string naturalLabel = "NAT. " + name;
  const std::string logarithmLabel = "LOG " + name;
  const std::size_t naturalWidth = std::max(naturalText.size(), naturalLabel.size());
  const std::size_t logarithmWidth = std::max(fractionText.size() + 2, logarithmLabel.size());
  const LabelForm label = labelForm(std::max(1, decimalStep(request.stepMinutes).decimals));
  const std::string infinity = out.infinitySign();

  std::string& text = out.encoded();
  appendRightAligned(text, "ANGLE", static_cast<std::size_t>(9 + label.decimals));
  text += "  ";
  appendRightAligned(text, naturalLabel, naturalWidth);
  text += "  ";
  appendRightAligned(text, logarithmLabel, logarithmWidth);
  text += '\n';
  out.leaveIfLarge();

  forEachRow(request, out, [&](ArcMinutes angle, const FunctionValue& value) {
    appendRowLabel(text, angle, label, out.degreeSign());
    text += "  ";
    std::size_t start = text.size();
    appendTableCell(text, natural, value.natural, infinity);
    alignCell(text, start, naturalWidth, std::isinf(value.natural), infinity);
    text += "  ";
    start = text.size();
    appendTabularCell(text, value.logarithm, fraction, infinity);
    alignCell(text, start, logarithmWidth, std::isinf(value.logarithm), infinity);
  });
}

void writeCsv(const TableRequest& request, BlockOutput& out) {
  const std::string plainText = "##########" + fractionPatternFor(request.places);
  const Pattern plain(plainText);
  const std::string_view name = namesOf(request.function).longName;

  std::string& text = out.encoded();
  text += "degrees,";
  text += name;
  text += ",log10_";
  text += name;
  text += '\n';
  out.leaveIfLarge();

  forEachRow(request, out, [&](ArcMinutes angle, const FunctionValue& value) {
    appendPlainDecimal(text, plain, angle.degrees());
    text += ',';
    appendPlainDecimal(text, plain, signedNatural(request.function, angle, value.natural));
    text += ',';
    appendPlainDecimal(text, plain, value.logarithm);
  });
}

}  // namespace

void appendPlainDecimal(std::string& out, const Pattern& pattern, long double value) {
  if (std::isinf(value) || std::fabs(value) >= kLargestPlainValue) {
    if (std::isinf(value)) {
      out += value < 0 ? "-inf" : "inf";
      return;
    }
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                   std::chars_format::scientific, 15);
    out.append(text, end.ptr);
    return;
  }
  const std::size_t start = out.size();
  appendPattern(out, pattern, static_cast<double>(value));
  const std::string_view text = std::string_view(out).substr(start);
  std::size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '-' &&
      text.find_first_not_of("0.", first + 1) == std::string_view::npos) {
    ++first;
  }
  out.erase(start, first == std::string_view::npos ? 0 : first);
}

long tableRows(const TableRequest& request) {
  if (!(request.stepMinutes > 0)) throw UsageError{"the step must be above 0 minutes"};
  const long double from = request.from.degrees * 60 + request.from.minutes;
  const long double to = request.to.degrees * 60 + request.to.minutes;
  if (from > to) throw UsageError{"FROM lies above TO"};
  // A last step that falls short of TO by a rounding error still counts.
  const long double steps = std::floor((to - from) / request.stepMinutes + 1e-9L);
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
