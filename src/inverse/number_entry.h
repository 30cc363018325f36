// The first half of the inverse path: a function value typed in one of the
// three notations of navigation tables, and the natural value it stands for.
#pragma once

#include "console/console.h"

namespace brasswick {

// The values of one pass of the inverse path; each pass assigns them again.
struct InverseEntry {
  double typedNumber = 0;   // as typed; the result screen echoes it
  double numberKind = 0;    // exactly 1 natural, exactly 3 tabular, else signed
  double isLogarithm = 0;   // 0 for a natural value, else 1
  double naturalValue = 0;  // may lie outside the function's range
};

// "ENTER NUMBER ? ", the notation menu and "ENTER CHOICE ? ". Returns the
// entry with typedNumber and numberKind set; no default is shown and the
// type-ahead is kept.
InverseEntry enterInverseNumber(Console& console);

// Sets isLogarithm and naturalValue from typedNumber and numberKind; writes
// nothing. A logarithm whose natural value is beyond the double range (above
// about 308.25) is "Overflow".
void naturalFromNotation(InverseEntry& entry);

// A tabular logarithm (characteristic + 10) in the signed notation, where the
// sign stands in front of the whole number: 8.7 gives -2.7.
double tabularToSignedForm(double x);

// The true logarithm of a signed-characteristic form, whose decimals are a
// positive mantissa: -2.7 gives -1.3, -0.3 gives -1.7.
double signedFormToLogarithm(double t);

}  // namespace brasswick
