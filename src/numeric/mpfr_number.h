// GNU MPFR's and GMP's numbers as objects that free themselves, and a
// decimal held exactly as MPFR's number.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include "numeric/decimal.h"

namespace brasswick {

// `out` set to the decimal, rounded to its precision.
inline void setDecimal(mpfr_ptr out, const Decimal& d) {
  mpfr_set_str(out, scientificText(d).c_str(), 10, MPFR_RNDN);
}

class MpfrNumber {
 public:
  explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(x_, precision); }
  ~MpfrNumber() { mpfr_clear(x_); }
  MpfrNumber(const MpfrNumber&) = delete;
  MpfrNumber& operator=(const MpfrNumber&) = delete;
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

class GmpInteger {
 public:
  GmpInteger() { mpz_init(z_); }
  ~GmpInteger() { mpz_clear(z_); }
  GmpInteger(const GmpInteger&) = delete;
  GmpInteger& operator=(const GmpInteger&) = delete;
  mpz_ptr get() { return z_; }

 private:
  mpz_t z_;
};

}  // namespace brasswick
