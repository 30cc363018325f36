#include "angle/show_logarithm.h"

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/report_lines.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

const Pattern kCharacteristicPattern("##. ");
const Pattern kNegativeCharacteristicPattern("-#. ");
const Pattern kWideNegativeCharacteristicPattern("-##. ");
const Pattern kTabularPattern("(#) ");
const Pattern kWideTabularPattern("(##) ");

}  // namespace

double appendMantissa(std::string& out, double logarithm, const Pattern& fractionPattern) {
  SectionScope section(section::kShowLogarithm);

  // The characteristic, negative below 0, and the mantissa that is added to
  // it: from 0 up to 1, 1 itself only where k + L rounds to it.
  double characteristic = 0;
  double mantissa = 0;
  if (logarithm >= 0) {
    characteristic = store(truncate(logarithm));
    mantissa = store(logarithm - truncate(logarithm));
  } else {
    const double magnitude = store(std::fabs(truncate(logarithm)) + 1);
    characteristic = -magnitude;
    mantissa = store(magnitude + logarithm);
  }
  // A mantissa that rounds up to 1 at the places shown is too wide for the
  // fraction pattern; it carries into the characteristic, as the rounding of
  // any written number carries.
  const std::size_t start = out.size();
  appendPattern(out, fractionPattern, mantissa);
  if (out[start] == '%') {
    characteristic = store(static_cast<long double>(characteristic) + 1);
    out.resize(start);
    appendPattern(out, fractionPattern, 0);
  }
  return characteristic;
}

void appendSignedCharacteristic(std::string& out, double characteristic) {
  SectionScope section(section::kShowLogarithm);
  if (characteristic >= 0) {
    appendPattern(out, kCharacteristicPattern, characteristic);
  } else {
    const double magnitude = -characteristic;
    appendPattern(
        out, magnitude >= 10 ? kWideNegativeCharacteristicPattern : kNegativeCharacteristicPattern,
        magnitude);
  }
}

void appendTabularCharacteristic(std::string& out, double characteristic) {
  SectionScope section(section::kShowLogarithm);
  const double tabular = store(10 + static_cast<long double>(characteristic));
  appendPattern(out, tabular >= 10 ? kWideTabularPattern : kTabularPattern, tabular);
}

void showLogarithm(Console& console, double logarithm, std::string_view fractionPattern) {
  SectionScope section(section::kShowLogarithm);
  std::string mantissa;
  const double characteristic = appendMantissa(mantissa, logarithm, Pattern(fractionPattern));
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
