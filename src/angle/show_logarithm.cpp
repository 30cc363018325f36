#include "angle/show_logarithm.h"

#include <string>

#include "numeric/report_lines.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

const Pattern kCharacteristicPattern("##. ");
const Pattern kNegativeCharacteristicPattern("-#. ");
const Pattern kWideNegativeCharacteristicPattern("-##. ");
const Pattern kTabularPattern("(#) ");
const Pattern kWideTabularPattern("(##) ");

void appendWhole(std::string& out, const Pattern& pattern, std::int64_t whole) {
  appendPattern(out, pattern, decimalOf(whole));
}

}  // namespace

std::int64_t appendMantissa(std::string& out, const TrueValue& logarithm,
                            const Pattern& fractionPattern) {
  SectionScope section(section::kShowLogarithm);
  const int places = fractionPattern.field().decimals;
  // L rounded to the places as a count of the last place, halves up: the
  // characteristic is its floor, the mantissa what lies above.
  const WholeDigits units = roundedAt(logarithm, places);
  const std::string_view digits = units.text();
  const std::size_t split = digits.size() > static_cast<std::size_t>(places)
                                ? digits.size() - static_cast<std::size_t>(places)
                                : 0;
  std::int64_t characteristic = 0;
  for (const char c : digits.substr(0, split)) characteristic = characteristic * 10 + (c - '0');
  std::string mantissa(static_cast<std::size_t>(places) - (digits.size() - split), '0');
  mantissa += digits.substr(split);
  if (units.negative) {
    characteristic = -characteristic;
    // -c - m = -(c + 1) + (1 - m): the mantissa's complement to 1.
    const std::int64_t rest = std::stoll(mantissa);
    if (rest != 0) {
      std::int64_t unit = 1;
      for (int i = 0; i < places; ++i) unit *= 10;
      --characteristic;
      const std::string complement = std::to_string(unit - rest);
      mantissa.assign(static_cast<std::size_t>(places) - complement.size(), '0');
      mantissa += complement;
    }
  }
  const Pattern::Field& field = fractionPattern.field();
  out.append(fractionPattern.text().substr(0, field.begin));
  out += '.';
  out += mantissa;
  out.append(fractionPattern.text().substr(field.end));
  return characteristic;
}

void appendSignedCharacteristic(std::string& out, std::int64_t characteristic) {
  SectionScope section(section::kShowLogarithm);
  if (characteristic >= 0) {
    appendWhole(out, kCharacteristicPattern, characteristic);
  } else {
    const std::int64_t magnitude = -characteristic;
    appendWhole(
        out, magnitude >= 10 ? kWideNegativeCharacteristicPattern : kNegativeCharacteristicPattern,
        magnitude);
  }
}

void appendTabularCharacteristic(std::string& out, std::int64_t characteristic) {
  SectionScope section(section::kShowLogarithm);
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
