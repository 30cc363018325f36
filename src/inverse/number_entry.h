// The first half of the inverse path: a function value typed in one of the
// three notations of navigation tables, and the natural value it stands for.
#pragma once

#include <optional>

#include "console/console.h"
#include "numeric/decimal.h"

namespace brasswick {

// The three notations of a function value in navigation tables.
enum class Notation { kNatural, kSignedCharacteristic, kTabular };

// The notation of a typed choice: exactly 1 is natural, exactly 3 tabular,
// any other value the signed characteristic.
Notation notationOfChoice(double choice);

// The values of one pass of the inverse path; each pass assigns them again.
struct InverseEntry {
  double typedNumber = 0;  // as typed; the result screen echoes it
  Notation notation = Notation::kSignedCharacteristic;
  // May lie outside the function's range, or beyond the double range (the
  // natural value of a logarithm above about 308.25 is, and one of a
  // logarithm beyond the long double range is infinite).
  long double naturalValue = 0;
  // On the command line: the number exactly as written, which the echo
  // shows, and the principal angle found from it exactly (nothing where no
  // angle has the value); the dialogue finds it from naturalValue.
  std::optional<Decimal> writtenNumber = std::nullopt;
  bool angleFound = false;
  std::optional<long double> principalAngle = std::nullopt;

  bool isLogarithm() const { return notation != Notation::kNatural; }
};

// "ENTER NUMBER ? ", the notation menu and "ENTER CHOICE ? ". Returns the
// entry with typedNumber and notation set; no default is shown and the
// type-ahead is kept.
InverseEntry enterInverseNumber(Console& console);

// Sets naturalValue from typedNumber and notation; writes nothing.
void naturalFromNotation(InverseEntry& entry);

// A tabular logarithm (characteristic + 10) in the signed notation, where the
// sign stands in front of the whole number: 8.7 gives -2.7.
double tabularToSignedForm(double x);

// The true logarithm of a signed-characteristic form, whose decimals are a
// positive mantissa: -2.7 gives -1.3, -0.3 gives -1.7.
double signedFormToLogarithm(double t);

}  // namespace brasswick
