#include "angle/show_logarithm.h"

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

constexpr int kSection = 1200;

// The characteristic, the mantissa through the fraction pattern, " OR ",
// the characteristic plus 10 in parentheses, and the mantissa again.
void writeNotations(Console& console, std::string_view characteristicPattern, double characteristic,
                    double tabular, double mantissa, std::string_view fractionPattern) {
  console.writeCharacters(formatPattern(characteristicPattern, characteristic));
  console.writeCharacters(formatPattern(fractionPattern, mantissa));
  console.writeText(" OR ");
  console.writeCharacters(formatPattern(tabular >= 10 ? "(##) " : "(#) ", tabular));
  console.writeCharacters(formatPattern(fractionPattern, mantissa));
}

}  // namespace

void showLogarithm(Console& console, double logarithm, std::string_view fractionPattern) {
  SectionScope section(kSection);

  if (logarithm >= 0) {
    const double characteristic = store(truncate(logarithm));
    const double mantissa = store(logarithm - truncate(logarithm));
    writeNotations(console, "##. ", characteristic,
                   store(10 + static_cast<long double>(characteristic)), mantissa, fractionPattern);
    return;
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
  writeNotations(console, magnitude >= 10 ? "-##. " : "-#. ", magnitude,
                 store(10 - static_cast<long double>(magnitude)), mantissa, fractionPattern);
}

}  // namespace brasswick
