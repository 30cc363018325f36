// The page's lines (code page 437) of typed angles whose digits a double or 18 significant
// digits would get wrong; each expected line from mpmath at 50 digits.
#include <gtest/gtest.h>

#include <string>

#include "cli/arguments.h"
#include "cli/one_shot.h"

namespace brasswick {
namespace {

struct PageCase {
  const char* angle;
  int places;
  const char* line;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.angle << " -p " << c.places; }

class PageDigits : public testing::TestWithParam<PageCase> {};

TEST_P(PageDigits, ShowTheTrueValueRounded) {
  const std::string page = pageText(readAngle(GetParam().angle, "the angle"), GetParam().places);
  EXPECT_NE(page.find(std::string(GetParam().line) + "\n"), std::string::npos) << page;
}

INSTANTIATE_TEST_SUITE_P(Cases, PageDigits,
                         testing::Values(
                             // Natural values past 16 significant digits, at 11 places.
                             PageCase{"0:0.06", 11, "NAT. COSEC. = 57295.77951599120"},
                             PageCase{"0:28", 11, "NAT. COTAN. =   122.77395541655"},
                             PageCase{"1:20.9", 11, "NAT. COSEC. =    42.49770201025"},
                             PageCase{"0:0.0001", 11, "NAT. COSEC. = %34377467.70784939737"},
                             PageCase{"89:59.99", 11, "NAT. TAN.   = %343774.67707752430"},
                             PageCase{"32:34.47", 11,
                                      "LOG  SINE   =  -1. .73110165579 OR (9) .73110165579"},
                             // Long decimals a hair from 90 degrees, every digit kept.
                             PageCase{"89.9999999", 5, "NAT. TAN.   = %572957795.13082"},
                             PageCase{"89.9999999999999", 5, "NAT. TAN.   = % 5729.57795D+11"},
                             // A quadrant angle typed in two parts is moved inside as one.
                             PageCase{"89.9:6", 5,
                                      "ANGLE =  89\xF8"
                                      "59.9'"},
                             PageCase{"89.9:6", 5, "NAT. TAN.   = 34377.46770"},
                             // Huge angles reduced from their own digits: 1e28 is 280 degrees
                             // on the circle, 10^17 + 0.1 is 280 degrees 6 minutes.
                             PageCase{"1e28", 5, "NAT. HAVERSINE =    0.41318"},
                             PageCase{"100000000000000000.1", 5,
                                      "ANGLE = % 10D+16\xF8"
                                      "06.0'"},
                             // Halves of a tenth of a minute round up.
                             PageCase{"0:21.55", 5,
                                      "ANGLE =   0\xF8"
                                      "21.6'"},
                             PageCase{"89:59.95", 5,
                                      "ANGLE =  90\xF8"
                                      "00.0'"}));

}  // namespace
}  // namespace brasswick
