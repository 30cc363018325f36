// The two menus of the inverse path as the screen shows them, each with the
// empty lines around it.
#pragma once

#include <string>
#include <vector>

namespace brasswick::support {

// The lines between the number and its notation choice, and between the
// notation choice and the function choice.
inline const std::vector<std::string> kNotationMenu = {
    "", " 1 = NATURAL TRIG. FUNCTIONS", " 2 = LOG,  + - CHARACTERISTIC TYPE",
    " 3 = LOG,  () CHARACTERISTIC + 10,  TABULAR FORM TYPE", ""};

inline const std::vector<std::string> kFunctionMenu = {"",
                                                       " 1 = HAVERSINE",
                                                       " 2 = SINE",
                                                       " 3 = COSECANT",
                                                       " 4 = TANGENT",
                                                       " 5 = COTANGENT",
                                                       " 6 = SECANT",
                                                       " 7 = COSINE",
                                                       ""};

}  // namespace brasswick::support
