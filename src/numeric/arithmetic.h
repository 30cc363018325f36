// Whole-number conversions, division, storing and menu dispatch, with the
// program's fault rules: every fault raises RunError, so no infinity or NaN
// ever reaches a stored value.
//
// One formula keeps its intermediate results in long double (80-bit
// extended); a value becomes a double when it is stored, through `store`.
#pragma once

namespace brasswick {

long double truncate(long double x);  // toward zero
long double floorOf(long double x);
long double signOf(long double x);  // -1, 1, or the zero itself

// a / b: a non-zero number by zero is "Division by zero", 0 / 0 "Overflow".
long double divide(long double a, long double b);

// Rounds an intermediate result to the double that is stored; a result
// beyond the double range (or an invalid one) is "Overflow".
double store(long double x);

// The nearest 16-bit whole number, ties to even; outside -32768..32767:
// "Overflow".
int roundToInteger(double x);

// The branch of a numbered menu: n for 1..count, 0 (no branch) for 0 and
// count + 1..255; n below 0 or above 255 is "Illegal function call".
int selectBranch(int n, int count);

}  // namespace brasswick
