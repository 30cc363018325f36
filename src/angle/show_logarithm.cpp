#include "angle/show_logarithm.h"

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"
#include "numeric/sections.h"

namespace brasswick {

namespace {

// The characteristic through its pattern, the mantissa through the fraction
// pattern, and the characteristic plus 10 in parentheses.
LogarithmText notations(std::string_view characteristicPattern, double characteristic,
                        double tabular, double mantissa, std::string_view fractionPattern) {
  return {formatPattern(characteristicPattern, characteristic),
          formatPattern(fractionPattern, mantissa),
          formatPattern(tabular >= 10 ? "(##) " : "(#) ", tabular)};
}

}  // namespace

LogarithmText logarithmText(double logarithm, std::string_view fractionPattern) {
  SectionScope section(section::kShowLogarithm);

  if (logarithm >= 0) {
    const double characteristic = store(truncate(logarithm));
    const double mantissa = store(logarithm - truncate(logarithm));
    return notations("##. ", characteristic, store(10 + static_cast<long double>(characteristic)),
                     mantissa, fractionPattern);
  }

  // The characteristic is -magnitude and the mantissa magnitude + L, above 0
  // and below 1 ...
  double magnitude = store(std::fabs(truncate(logarithm)) + 1);
  double mantissa = store(magnitude + logarithm);
  // ... except for a whole L (and an L too close to 0 to move 1 down), where
  // it rounds to 1: then L itself is the characteristic and the mantissa 0,
  // so that the text still stands for L.
  if (mantissa == 1) {
    magnitude = store(static_cast<long double>(magnitude) - 1);
    mantissa = 0;
  }
  return notations(magnitude >= 10 ? "-##. " : "-#. ", magnitude,
                   store(10 - static_cast<long double>(magnitude)), mantissa, fractionPattern);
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
