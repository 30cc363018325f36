// The altitude corrections from the sextant altitude to Ho against
// references worked independently in 50-digit arithmetic
// (make_passage_references.py): every line as written, to the tenth of a
// minute, and Ho straight through; then the lines as the sight writes them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/altitude_corrections.h"
#include "forms/form_text.h"
#include "forms/sight_form.h"
#include "support/text_lines.h"

namespace brasswick {
namespace {

// Declared ahead of the reference table, whose rows use it. It stands in both long and long double
// fields, and as a whole number it is exact in either, so comparing with == finds it.
constexpr long kNone = -999999;  // no such value, no such line

// The fields stand in the order of the table's initializers; two neighbours of one type could
// change places and still compile. Index, semi-diameter and parallax go in as minutes, while the
// lines come out in tenths: 15.9 becomes -159 for an upper limb.
struct CorrectionReference {
  const char* name;
  long sextant;
  long double index, eye;
  bool feet;
  Limb limb;
  long double semiDiameter, parallax, temperature, pressure;
  long indexLine, dipLine, apparent, refraction, semiDiameterLine, parallaxLine, observed;
  bool low;
  long double straightObserved;  // degrees
};

#include "forms/correction_references.h"

// Zero stays a value: an index correction of 0.0 must still write its line, and kNone alone means
// that nothing was given.
std::optional<long double> given(long double value) {
  return value == kNone ? std::nullopt : std::optional(value);
}

SextantRequest requestOf(const CorrectionReference& r) {
  SextantRequest s;
  // The cast comes before the division so that the fraction of a degree is kept: 24828 tenths are
  // 41.38 degrees.
  s.sextant = formAngle(static_cast<long double>(r.sextant) / kTenthsPerDegree);
  s.indexCorrection = given(r.index);
  if (r.eye != kNone) s.eye = EyeHeight{r.eye, r.feet};
  s.limb = r.limb;
  // A missing semi-diameter goes in as 0. The rows without one have the centre or no limb, and
  // they expect no SD line at all, not a line of 0.
  s.semiDiameter = r.semiDiameter == kNone ? 0 : r.semiDiameter;
  s.horizontalParallax = given(r.parallax);
  s.temperature = r.temperature;
  s.pressure = r.pressure;
  return s;
}

// An absent line and a line of zero are different results, so absence is checked by itself. The
// ASSERT guards the dereference and leaves just this helper; the test goes on to its other lines.
void expectLine(const std::optional<long>& line, long reference, const char* what) {
  if (reference == kNone) {
    EXPECT_FALSE(line) << what;
  } else {
    ASSERT_TRUE(line) << what;
    EXPECT_EQ(*line, reference) << what;
  }
}

class CorrectionReferenceTest : public testing::TestWithParam<CorrectionReference> {};

TEST_P(CorrectionReferenceTest, EveryLineIsTheReference) {
  const CorrectionReference& r = GetParam();
  const AltitudeCorrections c = correctAltitude(requestOf(r));
  EXPECT_EQ(c.sextant, r.sextant);
  expectLine(c.index, r.indexLine, "I");
  expectLine(c.dip, r.dipLine, "dip");
  EXPECT_EQ(c.apparent, r.apparent);
  EXPECT_EQ(c.refraction, r.refraction);
  expectLine(c.semiDiameter, r.semiDiameterLine, "SD");
  expectLine(c.parallax, r.parallaxLine, "parallax");
  EXPECT_EQ(c.observed, r.observed);
  EXPECT_EQ(c.low, r.low);
  // The lines above must match to the unit, but the unrounded Ho is a floating result and is held
  // to a billionth of a degree.
  EXPECT_NEAR(static_cast<double>(c.straightObserved), static_cast<double>(r.straightObserved),
              1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sextant, CorrectionReferenceTest, testing::ValuesIn(kCorrectionReferences),
                         [](const auto& info) { return std::string(info.param.name); });

// The sight starts from Hs: its Ho is the lines added, and its intercept
// is from that Ho.
TEST(CorrectionText, TheWorkedCaseAboveTheReduction) {
  SightRequest request;
  request.latitude = formAngle(50.205L);
  request.declination = formAngle(-20.085L);
  request.hourAngle = formAngle(310.2L);
  request.sextant = requestOf(kCorrectionReferences[0]);
  const SightForm form = reduceSight(request);
  ASSERT_TRUE(form.intercept);
  // Ho 41°03.7' (24637 tenths) less Hc 7°07.9' (4279 tenths).
  EXPECT_EQ(*form.intercept, 24637 - 4279);
  const std::vector<std::string> lines = linesOf(sightText(form));
  // The literals are split after \xF8, the form's degree sign, because a hex escape would swallow
  // the digits that follow it. The blank after "H" keeps that label from matching the Hs or Ho
  // line.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Hs ",
       "41\xF8"
       "22.8'"},
      {"I ", "+0.5'"},
      {"dip ", "-2.7'"},
      {"H ",
       "41\xF8"
       "20.6'"},
      {"refraction ", "-1.1'"},
      {"SD ", "-15.9'"},
      {"parallax ", "+0.1'"},
      {"Ho ",
       "41\xF8"
       "03.7'"},
      {"log hav LHA", "9.24864"},
  };
  std::size_t at = 0;
  // The search moves only forward, so the lines must also come in this order.
  for (const auto& [label, value] : expected) {
    while (at < lines.size() && !lines[at].starts_with(label)) ++at;
    ASSERT_LT(at, lines.size()) << label;
    EXPECT_NE(lines[at].find(value), std::string::npos) << lines[at];
  }
  // The last line gives the straight-through Ho: 41.06028 degrees is 41 degrees 03.6', a tenth
  // less than the 03.7' that the written lines add up to.
  EXPECT_NE(lines.back().find("Ho   41\xF8"
                              "03.6'   Hc"),
            std::string::npos)
      << lines.back();
}

TEST(CorrectionText, ALowAltitudeIsSaid) {
  SightRequest request;
  request.latitude = formAngle(50);
  request.declination = formAngle(-20);
  request.hourAngle = formAngle(300);
  for (const CorrectionReference& r : kCorrectionReferences) {
    request.sextant = requestOf(r);
    const std::string text = sightText(reduceSight(request));
    // The comparison works both ways: the warning must appear for the rows marked low and must be
    // missing from the others.
    EXPECT_EQ(text.find("refraction there is uncertain") != std::string::npos, r.low) << r.name;
  }
}

}  // namespace
}  // namespace brasswick
