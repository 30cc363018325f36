/*
 * Writes a logarithm in two forms that share one mantissa: with a signed characteristic, and with
 * 10 added to the characteristic in brackets. The logarithm is rounded first and then split into a
 * floor and a mantissa that is never negative, so a carry from rounding reaches the
 * characteristic. The mantissa is therefore made before either characteristic can be written.
 */
#include "angle/show_logarithm.h"

#include "dialogue/report_sections.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

const Pattern kCharacteristicPattern("##. ");
const Pattern kNegativeCharacteristicPattern("-#. ");
const Pattern kWideNegativeCharacteristicPattern("-##. ");
const Pattern kTabularPattern("(#) ");
const Pattern kWideTabularPattern("(##) ");

// Exact as a double: a characteristic has at most 5 digits.
void appendWhole(std::string& out, const Pattern& pattern, std::int64_t whole) {
  appendPattern(out, pattern, static_cast<double>(whole));
}

}  // namespace

// Appends the mantissa and returns the characteristic that belongs to it. Callers must use this
// one: 1.99996 at four places rounds to 20000 units, so the characteristic is 2 and the mantissa
// 0000.
std::int64_t appendMantissa(std::string& out, const TrueValue& logarithm,
                            const Pattern& fractionPattern) {
  SectionScope section(section::kShowLogarithm);
  const Pattern::Field& field = fractionPattern.field();
  std::int64_t unit = 1;
  for (int i = 0; i < field.decimals; ++i) unit *= 10;
  // L rounded to the places as a count of the last place, halves up: the
  // characteristic is its floor, the mantissa what lies above. Every
  // logarithm of a number the program holds (below 10^33000) fits.
  const std::int64_t units = roundedWhole(logarithm, field.decimals).value_or(0);
  std::int64_t characteristic = units / unit;
  std::int64_t mantissa = units % unit;
  // Integer division truncates toward zero, so a negative remainder is moved up to make the
  // quotient a floor: -0.30103 at four places is -3010 units, which becomes characteristic -1 and
  // mantissa 6990.
  if (mantissa < 0) {
    --characteristic;
    mantissa += unit;
  }
  // Text of the pattern before and after its number field is copied around the digits unchanged.
  out.append(fractionPattern.text().substr(0, field.begin));
  out += '.';
  const std::size_t first = out.size();
  out.append(static_cast<std::size_t>(field.decimals), '0');
  // Digits are filled in from the right over the zeros, so a mantissa of 69 at four places shows
  // as 0069.
  for (std::size_t at = out.size(); mantissa != 0 && at > first; mantissa /= 10) {
    out[--at] = static_cast<char>('0' + mantissa % 10);
  }
  out.append(fractionPattern.text().substr(field.end));
  return characteristic;
}

void appendSignedCharacteristic(std::string& out, std::int64_t characteristic) {
  SectionScope section(section::kShowLogarithm);
  if (characteristic >= 0) {
    appendWhole(out, kCharacteristicPattern, characteristic);
  } else {
    // The minus sign is part of the pattern, so the magnitude is passed.
    const std::int64_t magnitude = -characteristic;
    appendWhole(
        out, magnitude >= 10 ? kWideNegativeCharacteristicPattern : kNegativeCharacteristicPattern,
        magnitude);
  }
}

void appendTabularCharacteristic(std::string& out, std::int64_t characteristic) {
  SectionScope section(section::kShowLogarithm);
  // A characteristic of -1 shows as (9), and 0 shows as (10), which needs the wide pattern.
  const std::int64_t tabular = 10 + characteristic;
  appendWhole(out, tabular >= 10 ? kWideTabularPattern : kTabularPattern, tabular);
}

void showLogarithm(Console& console, const TrueValue& logarithm, std::string_view fractionPattern) {
  SectionScope section(section::kShowLogarithm);
  std::string mantissa;
  const std::int64_t characteristic = appendMantissa(mantissa, logarithm, Pattern(fractionPattern));
  std::string signedCharacteristic;
  appendSignedCharacteristic(signedCharacteristic, characteristic);
  std::string tabular;
  appendTabularCharacteristic(tabular, characteristic);

  console.writeCharacters(signedCharacteristic);
  console.writeCharacters(mantissa);
  console.writeText(" OR ");
  console.writeCharacters(tabular);
  console.writeCharacters(mantissa);
}

}  // namespace brasswick
