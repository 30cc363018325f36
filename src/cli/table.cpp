#include "cli/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "angle/angle_functions.h"
#include "angle/exact_angle.h"
#include "angle/scaled_angle.h"
#include "angle/show_angle.h"
#include "angle/table_cell.h"
#include "dialogue/fraction_pattern.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

// A table much longer than any printed one is a mistake on the command line.
constexpr long kMostRows = 100'000'000;
// The most decimals of a minute a label shows.
constexpr int kMostStepDecimals = 12;
// From 10^15 on a comma-separated value is written in the exponent form.
constexpr int kLargestPlainExponent = 15;
// The significant digits of that form.
constexpr int kExponentFormDigits = 16;

Decimal fromMinutes(const TableRequest& request) {
  return angleInMinutes(request.from.degrees, request.from.minutes);
}

// FROM plus n steps, exactly.
Decimal rowAngle(const Decimal& from, const Decimal& step, long n) {
  return sum(from, product(step, n));
}

// A row's angle held as a decimal: what its label, its degrees and its
// functions are made from.
class DecimalRow {
 public:
  explicit DecimalRow(Decimal angle) : angle_(std::move(angle)) {}
  bool negative() const { return angle_.negative; }
  DegreesAndMinutes label(int decimals) const { return degreesAndMinutes(angle_, decimals); }
  std::string degreeUnits(int places) const {
    return std::string(roundedAt(degreesOf(angle_, places), places).text());
  }
  ReducedAngle reduce() const { return reduced(onTheCircle(angle_)); }

 private:
  Decimal angle_;
};

// The same for an angle held as units of a power of ten of a minute.
class ScaledRow {
 public:
  explicit ScaledRow(const ScaledAngle& angle) : angle_(angle) {}
  bool negative() const { return isNegative(angle_); }
  DegreesAndMinutes label(int decimals) const { return degreesAndMinutes(angle_, decimals); }
  std::string degreeUnits(int places) const { return brasswick::degreeUnits(angle_, places); }
  ReducedAngle reduce() const { return reduced(angle_); }

 private:
  ScaledAngle angle_;
};

// a / b for b above 0, near enough to guess a count from, however small or
// large the two: their digits and their places apart.
long double ratioOf(Decimal a, Decimal b) {
  if (a.isZero()) return 0;
  const std::int64_t places = a.magnitudeExponent() - b.magnitudeExponent();
  a.exponent -= a.magnitudeExponent();
  b.exponent -= b.magnitudeExponent();
  if (places > 40) return HUGE_VALL;
  if (places < -40) return 0;
  return approximate(a) / approximate(b) * std::pow(10.0L, static_cast<long double>(places));
}

int decimalsOf(const Decimal& d) { return d.exponent < 0 ? static_cast<int>(-d.exponent) : 0; }

// The angle as asked: sign, degrees, degree sign, minutes to the label's
// decimals (halves up) and a minute mark.
// Its patterns are taken apart once for the table, not for each row.
class LabelForm {
 public:
  explicit LabelForm(int decimals)
      : decimals_(decimals),
        shortText_("0#." + std::string(static_cast<std::size_t>(decimals), '#')),
        longText_("##." + std::string(static_cast<std::size_t>(decimals), '#')),
        shortMinutes_(shortText_),
        longMinutes_(longText_) {
    for (int i = 0; i < decimals; ++i) tenMinutes_ *= 10;
  }
  LabelForm(const LabelForm&) = delete;
  LabelForm& operator=(const LabelForm&) = delete;

  int decimals() const { return decimals_; }
  // "0#.#" below 10 minutes, "##.#" from 10 on.
  const Pattern& minutesPattern(std::int64_t units) const {
    return units < tenMinutes_ ? shortMinutes_ : longMinutes_;
  }

 private:
  int decimals_;
  std::string shortText_;
  std::string longText_;
  Pattern shortMinutes_;
  Pattern longMinutes_;
  std::int64_t tenMinutes_ = 10;  // 10 minutes in units of the last decimal
};

const Pattern kLabelDegrees("###");

int labelDecimals(const Decimal& step) {
  const std::int64_t decimals = step.isZero() ? 0 : -step.exponent;
  return static_cast<int>(std::clamp<std::int64_t>(decimals, 1, kMostStepDecimals));
}

template <typename Row>
void appendRowLabel(std::string& out, const Row& angle, const LabelForm& form,
                    std::string_view degreeSign) {
  const DegreesAndMinutes shown = angle.label(form.decimals());
  const bool shownAsZero = shown.wholeDegrees.isZero() && shown.minuteUnits == 0;
  out += angle.negative() && !shownAsZero ? '-' : ' ';
  appendPattern(out, kLabelDegrees, shown.wholeDegrees);
  out += degreeSign;
  appendPattern(out, form.minutesPattern(shown.minuteUnits),
                makeDecimal(false, std::to_string(shown.minuteUnits), -form.decimals()));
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

// Each row's angle and the functions there, in order; the block leaves
// whenever it has grown large.
template <typename WriteRow>
void forEachRow(const TableRequest& request, BlockOutput& out, WriteRow writeRow) {
  const Decimal from = fromMinutes(request);
  const Decimal& step = request.stepMinutes;
  const long rows = tableRows(request);
  auto write = [&](const auto& row) {
    writeRow(row, AngleFunctions(row.reduce(), request.function));
    out.encoded() += '\n';
    out.leaveIfLarge();
  };
  // Most tables' angles fit whole units of a power of ten of a minute.
  const Decimal last = rowAngle(from, step, rows - 1);
  const int scale = std::max({decimalsOf(from), decimalsOf(step), decimalsOf(last)});
  const std::optional<ScaledAngle> scaledFrom = scaledAngle(from, scale);
  const std::optional<ScaledAngle> scaledStep = scaledAngle(step, scale);
  if (scale <= kMostScale && scaledFrom && scaledStep && scaledAngle(last, scale)) {
    for (long n = 0; n < rows; ++n) write(ScaledRow(stepsOn(*scaledFrom, *scaledStep, n)));
    return;
  }
  for (long n = 0; n < rows; ++n) write(DecimalRow(rowAngle(from, step, n)));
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
  const LabelForm label(labelDecimals(request.stepMinutes));
  const std::string infinity = out.infinitySign();

  std::string& text = out.encoded();
  appendRightAligned(text, "ANGLE", static_cast<std::size_t>(9 + label.decimals()));
  text += "  ";
  appendRightAligned(text, naturalLabel, naturalWidth);
  text += "  ";
  appendRightAligned(text, logarithmLabel, logarithmWidth);
  text += '\n';
  out.leaveIfLarge();

  forEachRow(request, out, [&](const auto& angle, const AngleFunctions& functions) {
    const TrueValue value = functions.natural(request.function);
    const TrueValue logarithm = functions.logarithm(request.function);
    appendRowLabel(text, angle, label, out.degreeSign());
    text += "  ";
    std::size_t start = text.size();
    appendTableCell(text, natural, value, false, infinity);
    alignCell(text, start, naturalWidth, std::isinf(value.approximation), infinity);
    text += "  ";
    start = text.size();
    appendTabularCell(text, logarithm, fraction, infinity);
    alignCell(text, start, logarithmWidth, std::isinf(logarithm.approximation), infinity);
  });
}

// Digits with a point put `places` from their end ("3000000" at 5: "30.00000").
void appendWithPoint(std::string& out, bool negative, std::string_view digits, int places) {
  std::string text(digits);
  if (text.size() <= static_cast<std::size_t>(places))
    text.insert(0, static_cast<std::size_t>(places) + 1 - text.size(), '0');
  const bool zero = text.find_first_not_of('0') == std::string::npos;
  if (negative && !zero) out += '-';
  out.append(text, 0, text.size() - static_cast<std::size_t>(places));
  out += '.';
  out.append(text, text.size() - static_cast<std::size_t>(places));
}

void writeCsv(const TableRequest& request, BlockOutput& out) {
  const std::string_view name = namesOf(request.function).longName;
  const int places = request.places;

  std::string& text = out.encoded();
  text += "degrees,";
  text += name;
  text += ",log10_";
  text += name;
  text += '\n';
  out.leaveIfLarge();

  forEachRow(request, out, [&](const auto& angle, const AngleFunctions& functions) {
    appendWithPoint(text, angle.negative(), angle.degreeUnits(places), places);
    text += ',';
    appendPlainValue(text, functions.natural(request.function),
                     functions.negative(request.function), places);
    text += ',';
    appendPlainValue(text, functions.logarithm(request.function), false, places);
  });
}

}  // namespace

void appendPlainValue(std::string& out, const TrueValue& magnitude, bool negative, int places) {
  if (std::isinf(magnitude.approximation)) {
    out += negative != (magnitude.approximation < 0) ? "-inf" : "inf";
    return;
  }
  if (decimalExponentOf(magnitude) < kLargestPlainExponent) {
    const WholeDigits units = roundedAt(magnitude, places);
    appendWithPoint(out, negative != units.negative, units.text(), places);
    return;
  }
  const SignificantDigits digits = roundedToSignificant(magnitude, kExponentFormDigits);
  if (negative) out += '-';
  out += digits.digits[0];
  out += '.';
  for (int i = 1; i < kExponentFormDigits; ++i)
    out += i < digits.count ? digits.digits[static_cast<std::size_t>(i)] : '0';
  const int exponent = digits.pointPosition - 1;
  out += exponent < 0 ? "e-" : "e+";
  const std::string magnitudeText = std::to_string(exponent < 0 ? -exponent : exponent);
  if (magnitudeText.size() < 2) out += '0';
  out += magnitudeText;
}

long tableRows(const TableRequest& request) {
  const Decimal& step = request.stepMinutes;
  if (step.isZero() || step.negative) throw UsageError{"the step must be above 0 minutes"};
  const Decimal from = fromMinutes(request);
  const Decimal to = angleInMinutes(request.to.degrees, request.to.minutes);
  if (compare(from, to) > 0) throw UsageError{"FROM lies above TO"};
  // The count of whole steps from FROM to TO, guessed in long double and
  // made exact: the last row lies at TO or below, the one after above it.
  const long double guess = std::floor(ratioOf(sum(to, negated(from)), step));
  if (!(guess < kMostRows)) throw UsageError{"the table would have too many rows"};
  auto steps = static_cast<long>(guess);
  while (steps > 0 && compare(rowAngle(from, step, steps), to) > 0) --steps;
  while (compare(rowAngle(from, step, steps + 1), to) <= 0) ++steps;
  if (!(steps < kMostRows)) throw UsageError{"the table would have too many rows"};
  return steps + 1;
}

void writeTable(const TableRequest& request, BlockOutput& out) {
  if (request.csv) {
    writeCsv(request, out);
  } else {
    writeAligned(request, out);
  }
}

}  // namespace brasswick
