// Values as a printed table gives them: a function's natural value or its
// logarithm at an angle in tenths of a minute, rounded to the places of the
// table by the page's own display code, and the angle that a written
// haversine belongs to, looked up to the tenth of a minute.
#pragma once

#include <string>

#include "dialogue/trig_functions.h"

namespace brasswick {

// Tenths of a minute in a degree and in the whole circle.
inline constexpr long kTenthsPerDegree = 600;
inline constexpr long kTenthsPerCircle = 360 * kTenthsPerDegree;

// A number written to a table's places, held exactly as a count of its last
// place, or an infinity (the logarithm of 0, the secant of 90 degrees).
struct TableNumber {
  long long units = 0;
  int places = 5;
  int infinity = 0;  // -1, +1 or 0 for a finite number

  long double value() const;
};

// The sum of written numbers of the same places; an infinite one makes the
// sum that infinity.
TableNumber sum(const TableNumber& a, const TableNumber& b);
// A logarithm in the tabular notation less ten, as a sum of tabular
// logarithms has its tens dropped.
TableNumber lessTen(const TableNumber& tabularLogarithm);

// The natural value of the haversine at an angle of 0 up to 180 degrees, as
// the page writes it.
TableNumber tableHaversine(long tenths, int places);
// The common logarithm in the tabular notation (9.69897) of the haversine,
// the cosine or the secant at an angle's magnitude, as the page writes it.
TableNumber tableLogarithm(TrigFunction function, long tenths, int places);
// The natural value of a tabular logarithm, rounded to its places, and the
// tabular logarithm of a written natural value, as the page writes it.
TableNumber naturalOfLogarithm(const TableNumber& tabularLogarithm);
TableNumber logarithmOfNatural(const TableNumber& natural);

// The angle of 0 to 180 degrees, in tenths of a minute, whose haversine is
// `natural`, as the inverse path finds it and the page writes it; 180
// degrees for 1 or more, 0 for 0 or less.
long haversineAngle(long double natural);

// The number as the table prints it ("9.24864", "0.10656"); an infinity is
// the code page's infinity sign with its sign.
std::string tableNumberText(const TableNumber& number);
// The angle as the page writes it ("  82°52.1'"), code page 437.
std::string tenthsText(long tenths);

}  // namespace brasswick
