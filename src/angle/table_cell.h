// The cells of a printed table of one function over many angles, shared by
// every command that writes such tables.
//
// A table is made at the angles as asked, quadrant angles included, so a
// natural value may be 0 or infinite (the cosecant of 0 degrees) and its
// logarithm minus or plus infinity. A cell holds the infinity sign for
// these, with a minus in front for minus infinity; every other value goes
// through the cell's pattern, each digit correctly rounded.
#pragma once

#include <string>
#include <string_view>

#include "numeric/correct_rounding.h"
#include "numeric/pattern.h"

namespace brasswick {

// The infinity sign where the output's character set has one ("∞": code
// page 437's, or the same already encoded), or the plain "inf".
inline constexpr std::string_view kInfinitySign = "\xEC";
inline constexpr std::string_view kPlainInfinity = "inf";

// Plus or minus infinity: the sign, with a minus in front for minus.
void appendInfinity(std::string& out, bool negative, std::string_view infinity);

// The value of magnitude `natural` through `pattern`, with a minus for a
// negative one, or the infinity sign for an infinite value.
void appendTableCell(std::string& out, const Pattern& pattern, const TrueValue& natural,
                     bool negative, std::string_view infinity);

// The logarithm as printed tables give it, the characteristic plus 10 and
// then the mantissa to the places of `fraction` ("9.69897"), or the infinity
// sign for an infinite one.
void appendTabularCell(std::string& out, const TrueValue& logarithm, const Pattern& fraction,
                       std::string_view infinity);

}  // namespace brasswick
