// GNU MPFR's and GMP's numbers as objects that free themselves.
#pragma once

#include <gmp.h>
#include <mpfr.h>

namespace brasswick {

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
