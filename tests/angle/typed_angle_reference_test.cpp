// Typed angles against their true values: tests/reference/typed_angles.txt,
// worked out with mpmath at 150 digits by make_typed_angles.py from the
// exact fraction each text stands for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "angle/angle_functions.h"
#include "angle/exact_angle.h"
#include "numeric/correct_rounding.h"
#include "support/decimals.h"

namespace brasswick {
namespace {

TrigFunction functionNamed(const std::string& name) {
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    if (names.longName == name) return names.function;
  }
  ADD_FAILURE() << "unknown function " << name;
  return TrigFunction::kSine;
}

std::string signedText(const WholeDigits& digits) {
  return (digits.negative ? "-" : "") + std::string(digits.text());
}

// The page's angle of a text as `page` takes it: degrees, or degrees and
// minutes after a colon.
Decimal pageMinutes(const std::string& text) {
  const std::size_t colon = text.find(':');
  const Decimal degrees = support::typed(text.substr(0, colon));
  const Decimal minutes =
      colon == std::string::npos ? Decimal{} : support::typed(text.substr(colon + 1));
  return offQuadrantAngle(angleInMinutes(degrees, minutes));
}

TEST(TypedAngleReference, EveryDigitAtEveryPlacesIsTheTrueValueRounded) {
  std::ifstream in(BRASSWICK_TEST_REFERENCE_DIR "/typed_angles.txt");
  ASSERT_TRUE(in) << "typed_angles.txt is missing";
  std::string line;
  int checked = 0;
  int wrong = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string text, name, natural, logarithm;
    int places = 0;
    fields >> text >> places >> name >> natural >> logarithm;
    const AngleFunctions functions(onTheCircle(pageMinutes(text)));
    const TrigFunction function = functionNamed(name);
    const std::string shownLogarithm = signedText(roundedAt(functions.logarithm(function), places));
    if (shownLogarithm != logarithm) {
      if (++wrong <= 10) ADD_FAILURE() << line << ": logarithm " << shownLogarithm;
    }
    if (natural != "-") {
      const std::string shown = signedText(roundedAt(functions.natural(function), places));
      if (shown != natural && ++wrong <= 10) ADD_FAILURE() << line << ": natural " << shown;
    }
    ++checked;
  }
  EXPECT_GT(checked, 5000);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace brasswick
