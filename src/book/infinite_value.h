// How a table writes a value that no number of places can hold.
#pragma once

#include <string>

namespace brasswick {

// Appends an infinite natural value or logarithm, minus infinity when
// `negative` (the logarithm of 0): the infinity sign of code page 437 where
// the output's character set has it, "inf" where not.
void appendInfinity(std::string& cp437, bool negative, bool infinitySign);

}  // namespace brasswick
