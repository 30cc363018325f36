// The sine of every tenth of a minute from 0 to 90 degrees, worked out with
// mpmath at 40 digits and stored to 21 digits by
// tests/reference/make_sines.py, and every function of navigation of every
// tenth of a minute of the circle derived from them in long double: each a
// few units in the 19th digit off the true value, far closer than the 16
// digits a table shows.
#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/trig_functions.h"

namespace brasswick::support {

inline constexpr long kTenthsPerRightAngle = 54000;
inline constexpr long kTenthsPerCircle = 4 * kTenthsPerRightAngle;

class ReferenceSines {
 public:
  // Empty when the file cannot be read.
  ReferenceSines() {
    std::ifstream in(BRASSWICK_TEST_REFERENCE_DIR "/sines_every_tenth_minute.txt");
    std::string line;
    while (std::getline(in, line)) sines_.push_back(std::strtold(line.c_str(), nullptr));
  }

  bool complete() const {
    return sines_.size() == static_cast<std::size_t>(kTenthsPerRightAngle + 1);
  }

  // Of n tenths of a minute, 0..kTenthsPerRightAngle.
  long double sine(long n) const { return sines_[static_cast<std::size_t>(n)]; }
  long double cosine(long n) const { return sine(kTenthsPerRightAngle - n); }

  // The magnitude of the function of n tenths of a minute, n of 0 and above;
  // 0 or infinity at the poles.
  long double natural(TrigFunction function, long n) const {
    const long a = n % kTenthsPerCircle;
    const long half = a % (2 * kTenthsPerRightAngle);
    const long q = half <= kTenthsPerRightAngle ? half : 2 * kTenthsPerRightAngle - half;
    const long double s = sine(q);
    const long double c = cosine(q);
    switch (function) {
      case TrigFunction::kHaversine:
        return haversine(a <= 2 * kTenthsPerRightAngle ? a : kTenthsPerCircle - a);
      case TrigFunction::kSine:
        return s;
      case TrigFunction::kCosecant:
        return 1 / s;
      case TrigFunction::kTangent:
        return s / c;
      case TrigFunction::kCotangent:
        return c / s;
      case TrigFunction::kSecant:
        return 1 / c;
      case TrigFunction::kCosine:
        return c;
    }
    return 0;
  }

 private:
  std::vector<long double> sines_;

  // Of h tenths, 0 to 180 degrees, without the cancellation of 1 - cos h:
  // sin^2 h / (2 (1 + cos h)) up to 90 degrees, (1 - cos h) / 2 beyond.
  long double haversine(long h) const {
    if (h <= kTenthsPerRightAngle) {
      const long double s = sine(h);
      return s * s / (2 * (1 + cosine(h)));
    }
    return (1 + sine(h - kTenthsPerRightAngle)) / 2;
  }
};

}  // namespace brasswick::support
