// The angles of the sight and track commands: with their names (N, S, E, W)
// after them or as a sign, read strictly, as exact decimals. An angle is degrees ("50.205",
// "50°"), degrees and minutes ("50:12.3", "50°12.3'", "50 12.3", "50º12.3′")
// or minutes alone ("12.3'"); the degree sign may be the masculine ordinal
// º and the minute mark the prime ′. Degrees before minutes are whole, the
// minutes below 60; nothing else (no exponent, no infinity, no other sign)
// is an angle. Every refusal is a UsageError that quotes the whole argument.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "numeric/decimal.h"

namespace brasswick {

// An angle with its name after it ("50:12.3N", "50°12.3'S", "004°30.0'W")
// or a sign in front (north and east positive): signed degrees. A name
// other than `positive` or `negative`, a name beside a sign, a non-zero
// angle with neither, and an angle above `limit` degrees are refused.
// Signed minutes, exactly as written.
Decimal readNamedAngle(std::string_view text, std::string_view what, char positive, char negative,
                       int limit);

// An angle with an optional sign in front and no name, at most `limit`
// degrees either way: signed minutes.
Decimal readSignedAngle(std::string_view text, std::string_view what, int limit);

// An hour angle with an optional sign in front, of any size, reduced
// exactly to 0 up to below 360 degrees, in minutes: a huge angle loses
// nothing.
Decimal readHourAngle(std::string_view text, std::string_view what);

// A plain decimal number with an optional sign ("-1.5", "+0.5", "1852"),
// nothing else (no exponent), from `least` to `most`.
long double readDecimal(std::string_view text, std::string_view what, long double least,
                        long double most);
// The same, unbounded, with one of `units` after it or none ("'" for
// minutes; "m" or "ft"), blanks allowed between: the number and the index
// of the unit given, or -1.
struct DecimalWithUnit {
  long double value = 0;
  int unit = -1;
};
DecimalWithUnit readDecimalWithUnit(std::string_view text, std::string_view what,
                                    std::initializer_list<std::string_view> units);
// A bound as a refusal names it: "1010", "0.5".
std::string shortNumber(long double value);

}  // namespace brasswick
