// The cells of a printed table of one function over many angles, shared by
// every command that writes such tables.
//
// A table is made at the angles as asked, quadrant angles included, so a
// natural value may be 0 or infinite (the cosecant of 0 degrees) and its
// logarithm minus or plus infinity. A cell holds the infinity sign for
// these, with a minus in front for minus infinity; every other value goes
// through the cell's pattern.
#pragma once

#include <string>
#include <string_view>

#include "angle/arc_minutes.h"
#include "dialogue/trig_functions.h"
#include "numeric/pattern.h"

namespace brasswick {

// The infinity sign where the output's character set has one ("∞": code
// page 437's, or the same already encoded), or the plain "inf".
inline constexpr std::string_view kInfinitySign = "\xEC";
inline constexpr std::string_view kPlainInfinity = "inf";

// Plus or minus infinity: the sign, with a minus in front for minus.
void appendInfinity(std::string& out, bool negative, std::string_view infinity);

// The value through `pattern`, or the infinity sign for an infinite value.
void appendTableCell(std::string& out, const Pattern& pattern, long double value,
                     std::string_view infinity);

// The logarithm as printed tables give it, the characteristic plus 10 and
// then the mantissa to the places of `fraction` ("9.69897"), or the infinity
// sign for an infinite one.
void appendTabularCell(std::string& out, double logarithm, const Pattern& fraction,
                       std::string_view infinity);

// The natural value of `function` at the signed angle, with its sign, from
// its magnitude (what pageFunctionValue gives for the angle's magnitude):
// the sine is negative from 180 to 360 degrees and for a negative angle,
// the cosine from 90 to 270, and so on; the haversine is never negative.
long double signedNatural(TrigFunction function, ArcMinutes angle, long double magnitude);

}  // namespace brasswick
