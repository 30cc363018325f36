/*
 * Reads a function value with its notation and reduces it to a natural value. A tabular logarithm
 * passes through the signed form to the true logarithm and then the power of ten; a signed one
 * joins at the second step, and a natural number is taken as it is.
 */
#include "inverse/number_entry.h"

#include <cmath>

#include "inverse/number_field.h"
#include "numeric/arithmetic.h"

namespace brasswick {

InverseEntry enterInverseNumber(Console& console) {
  InverseEntry entry;
  console.writeLine();
  entry.typedNumber = enterOneNumber(console, "ENTER NUMBER ");
  console.writeLine();
  console.writeLine(" 1 = NATURAL TRIG. FUNCTIONS");
  console.writeLine(" 2 = LOG,  + - CHARACTERISTIC TYPE");
  console.writeLine(" 3 = LOG,  () CHARACTERISTIC + 10,  TABULAR FORM TYPE");
  console.writeLine();
  entry.notation = notationOfChoice(enterOneNumber(console, "ENTER CHOICE "));
  return entry;
}

Notation notationOfChoice(double choice) {
  if (choice == 1) return Notation::kNatural;
  if (choice == 3) return Notation::kTabular;
  return Notation::kSignedCharacteristic;
}

void naturalFromNotation(InverseEntry& entry) {
  if (entry.notation == Notation::kNatural) {
    entry.naturalValue = entry.typedNumber;
    return;
  }
  double signedForm = entry.typedNumber;
  if (entry.notation == Notation::kTabular) signedForm = tabularToSignedForm(entry.typedNumber);
  const double logarithm = signedFormToLogarithm(signedForm);
  // The power is taken in long double because a large logarithm can give a natural value beyond
  // the range of double.
  entry.naturalValue = std::pow(10.0L, static_cast<long double>(logarithm));
}

double tabularToSignedForm(double x) {
  const long double wide = x;
  const double characteristic = store(truncate(wide));
  const double fraction = store(wide - characteristic);  // with the sign of x
  const double trueCharacteristic = store(characteristic - 10.0L);
  if (trueCharacteristic < 0) {
    // The minus sign goes in front of the whole, with the decimals unchanged: 9.69897 has
    // characteristic 9, less ten is -1, and the result is -1.69897.
    return store(-(std::fabs(static_cast<long double>(trueCharacteristic)) + fraction));
  }
  return store(trueCharacteristic + static_cast<long double>(fraction));
}

double signedFormToLogarithm(double t) {
  // From 0 upward the decimals are already a positive mantissa, so the form is the logarithm
  // itself.
  if (!(t < 0)) return t;
  const long double wide = t;
  const double characteristic = store(truncate(wide));
  const double mantissa = store(std::fabs(wide - characteristic));
  const double complement = store(1.0L - mantissa);
  const double nextUp = store(characteristic + 1.0L);
  // The positive mantissa is taken off the negative whole: -1.69897 has complement 0.30103 and
  // next whole 0, which gives -0.30103. A whole number is kept, as -2 gives 1 + 1 with the minus
  // sign.
  return store(-(std::fabs(static_cast<long double>(nextUp)) + complement));
}

}  // namespace brasswick
