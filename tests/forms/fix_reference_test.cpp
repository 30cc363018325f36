// Fixes from two, three and five lines of position against references
// worked independently in 50-digit arithmetic (make_passage_references.py,
// which solves the normal equations of the least squares): every line's
// intercept at the reference, the sums A to G, DLat and DLo, the fix and its
// distance from each line; lines from several assumed positions, running
// fixes, across the date line, a parallel pair and a single line.
#include <gtest/gtest.h>

#include <string>

#include "forms/form_text.h"
#include "forms/position_fix.h"
#include "support/text_lines.h"

namespace brasswick {
namespace {

struct LineReference {
  long double latitude, longitude;
  int azimuth;
  long double intercept;
  int runCourse;  // -1: no run
  long double runDistance;
};

struct FixReference {
  const char* name;
  int count;
  LineReference lines[5];
  long double intercepts[5];  // at the reference
  long double a, b, c, d, e, g;
  NoFix noFix;
  long double latitudeMinutes, longitudeMinutes, latitude, longitude, fromReference;
  long double distances[5];
};

#include "forms/fix_references.h"

constexpr double kClose = 1e-9;

std::vector<LineOfPosition> linesOf(const FixReference& r) {
  std::vector<LineOfPosition> lines;
  for (int i = 0; i < r.count; ++i) {
    const LineReference& l = r.lines[i];
    LineOfPosition line;
    line.number = i + 1;
    line.assumed = {l.latitude, l.longitude};
    line.azimuth = l.azimuth;
    line.intercept = l.intercept;
    if (l.runCourse >= 0) line.run = Run{static_cast<long double>(l.runCourse), l.runDistance};
    lines.push_back(line);
  }
  return lines;
}

void expectClose(long double value, long double reference, const char* what) {
  EXPECT_NEAR(static_cast<double>(value), static_cast<double>(reference), kClose) << what;
}

class FixReferenceTest : public testing::TestWithParam<FixReference> {};

TEST_P(FixReferenceTest, EveryLineIsTheReference) {
  const FixReference& r = GetParam();
  const PositionFix f = workFix(linesOf(r));
  ASSERT_EQ(f.lines.size(), static_cast<std::size_t>(r.count));
  for (int i = 0; i < r.count; ++i) expectClose(f.lines[i].intercept, r.intercepts[i], "p'");
  expectClose(f.a, r.a, "A");
  expectClose(f.b, r.b, "B");
  expectClose(f.c, r.c, "C");
  expectClose(f.d, r.d, "D");
  expectClose(f.e, r.e, "E");
  expectClose(f.g, r.g, "G");
  ASSERT_EQ(f.noFix, r.noFix);
  if (r.noFix != NoFix::kNone) return;
  expectClose(f.latitudeMinutes, r.latitudeMinutes, "DLat");
  expectClose(f.longitudeMinutes, r.longitudeMinutes, "DLo");
  expectClose(f.fix.latitude, r.latitude, "latitude");
  expectClose(f.fix.longitude, r.longitude, "longitude");
  expectClose(f.fromReference, r.fromReference, "from the reference");
  for (int i = 0; i < r.count; ++i) expectClose(f.lines[i].fromFix, r.distances[i], "distance");
}

INSTANTIATE_TEST_SUITE_P(Fixes, FixReferenceTest, testing::ValuesIn(kFixReferences),
                         [](const auto& info) { return std::string(info.param.name); });

const FixReference& named(std::string_view name) {
  for (const FixReference& r : kFixReferences) {
    if (r.name == name) return r;
  }
  throw std::invalid_argument(std::string(name));
}

std::string textOf(std::string_view name) { return fixText(workFix(linesOf(named(name))), 5); }

// What the form says beside its lines: the fix where two lines cross, the
// distances from three or more, a fix too far from the reference, and no
// fix from parallel lines or a single one.
TEST(FixText, TheNotesFollowTheLines) {
  const std::string two = textOf("TwoLinesCross");
  EXPECT_NE(two.find("Two lines: the fix is where they cross."), std::string::npos) << two;
  EXPECT_EQ(two.find("Fix from line"), std::string::npos) << two;
  const std::string three = textOf("WorkedCaseThreeLines");
  EXPECT_NE(three.find("Fix from line 3"), std::string::npos) << three;
  EXPECT_NE(three.find("\nFix 41\xF8"
                       "03.5'N 49\xF8"
                       "58.1'W, 3.8 nm from the reference\n"),
            std::string::npos)
      << three;
  EXPECT_EQ(three.find("20 nm"), std::string::npos);
  EXPECT_NE(textOf("FarFromTheReference").find("more than 20 nm from the reference point"),
            std::string::npos);
  EXPECT_NE(textOf("ParallelPair").find("No fix: the lines of position are parallel"),
            std::string::npos);
  EXPECT_NE(textOf("OneLine").find("and there is one."), std::string::npos);
  for (const FixReference& r : kFixReferences) {
    for (const std::string& line : brasswick::linesOf(fixText(workFix(linesOf(r)), 11))) {
      EXPECT_LE(line.size(), 79u) << r.name << ": " << line;
    }
  }
}

}  // namespace
}  // namespace brasswick
