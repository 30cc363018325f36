// The page of the seven functions for 30 degrees with five places, rows 1
// to 23 of the cleared screen; the degree sign in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace brasswick::support {

inline const std::vector<std::string> kThirtyDegreePage = {
    "ANGLE =  30°00.0'",
    "",
    "NAT. HAVERSINE =    0.06699",
    "LOG  HAVERSINE = -2. .82599 OR (8) .82599",
    "",
    "NAT. SINE   =     0.50000",
    "LOG  SINE   =  -1. .69897 OR (9) .69897",
    "",
    "NAT. COSEC. =     2.00000",
    "LOG  COSEC. =   0. .30103 OR (10) .30103",
    "",
    "NAT. TAN.   =     0.57735",
    "LOG  TAN.   =  -1. .76144 OR (9) .76144",
    "",
    "NAT. COTAN. =     1.73205",
    "LOG  COTAN. =   0. .23856 OR (10) .23856",
    "",
    "NAT. SECANT =     1.15470",
    "LOG  SECANT =   0. .06247 OR (10) .06247",
    "",
    "NAT. COSINE =     0.86603",
    "LOG  COSINE =  -1. .93753 OR (9) .93753",
    "",
};

}  // namespace brasswick::support
