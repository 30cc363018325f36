#include "angle/show_logarithm.h"

#include <cmath>
#include <utility>

#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"
#include "numeric/sections.h"

namespace brasswick {

LogarithmText logarithmText(double logarithm, std::string_view fractionPattern) {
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
  std::string mantissaText = formatPattern(fractionPattern, mantissa);
  if (mantissaText.starts_with('%')) {
    characteristic = store(static_cast<long double>(characteristic) + 1);
    mantissaText = formatPattern(fractionPattern, 0);
  }

  const double tabular = store(10 + static_cast<long double>(characteristic));
  std::string signedCharacteristic;
  if (characteristic >= 0) {
    signedCharacteristic = formatPattern("##. ", characteristic);
  } else {
    const double magnitude = -characteristic;
    signedCharacteristic = formatPattern(magnitude >= 10 ? "-##. " : "-#. ", magnitude);
  }
  return {signedCharacteristic, std::move(mantissaText),
          formatPattern(tabular >= 10 ? "(##) " : "(#) ", tabular)};
}

void showLogarithm(Console& console, double logarithm, std::string_view fractionPattern) {
  const LogarithmText text = logarithmText(logarithm, fractionPattern);
  console.writeCharacters(text.characteristic);
  console.writeCharacters(text.mantissa);
  console.writeText(" OR ");
  console.writeCharacters(text.tabular);
  console.writeCharacters(text.mantissa);
}

}  // namespace brasswick
