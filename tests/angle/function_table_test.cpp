#include "angle/function_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "angle/screen_text.h"
#include "console/console.h"
#include "dialogue/calculator.h"
#include "numeric/run_error.h"
#include "support/decimals.h"
#include "support/memory_ends.h"
#include "support/thirty_degree_page.h"

namespace brasswick {
namespace {

using support::withDegreeSign;

// A scripted keyboard that keeps the screen as it was at every wait for a
// key, so that the page can be read at its pause before it is cleared.
class WatchingKeyboard : public ScriptedKeyboard {
 public:
  explicit WatchingKeyboard(const MemoryScreen& screen) : screen_(screen) {}

  KeyRead readKey(bool wait) override {
    if (wait) screens_.push_back(screen_.rows());
    return ScriptedKeyboard::readKey(wait);
  }

  // The first screen seen with a row that starts with `text`.
  std::vector<std::string> screenShowing(std::string_view text) const {
    for (const auto& rows : screens_) {
      for (const auto& row : rows) {
        if (row.starts_with(text)) return rows;
      }
    }
    return {};
  }

 private:
  const MemoryScreen& screen_;
  std::vector<std::vector<std::string>> screens_;
};

// One run of the function table on the in-memory console.
struct TableRun {
  explicit TableRun(std::string_view fractionPattern = ".#####") {
    calculator.state.fractionPattern = fractionPattern;
  }

  // Types the degrees, the minutes and Enter at the pause, runs the table and
  // returns the page as it stood at the pause (rows 1 to 24).
  std::vector<std::string> page(std::string_view degrees, std::string_view minutes) {
    keyboard.type(std::string(degrees) + "\r");
    keyboard.type(std::string(minutes) + "\r");
    keyboard.type("\r");
    showFunctionTable(calculator);
    std::vector<std::string> rows = keyboard.screenShowing("PRESS ENTER");
    if (!rows.empty()) rows.pop_back();  // the function-key row
    return rows;
  }

  // The page alone, on the screen as it stands.
  void showPage(double degrees, double minutes) {
    showFunctionPage(calculator, support::decimalNear(degrees), support::decimalNear(minutes));
  }

  MemoryScreen screen;
  WatchingKeyboard keyboard{screen};
  Console console{screen, keyboard};
  Calculator calculator{console, {}};
};

// Page rows, counted from 1 as on the screen.
constexpr int kNaturalRow[] = {3, 6, 9, 12, 15, 18, 21};  // and the logarithm below

TEST(AngleFunctionTable, PageForThirtyDegrees) {
  TableRun run;
  const std::vector<std::string> page = run.page("", "");
  std::vector<std::string> expected = support::kThirtyDegreePage;
  expected[0] = withDegreeSign(expected[0]);
  expected.push_back("PRESS ENTER TO CONTINUE ?");
  EXPECT_EQ(page, expected);
}

TEST(AngleFunctionTable, PromptsShowTheLastAngleAndTheScreenIsClearedAtTheEnd) {
  TableRun run;
  run.page("", "");
  std::vector<std::string> entry = run.keyboard.screenShowing("ENTER ANGLE (MIN)");
  ASSERT_GE(entry.size(), 3u);
  EXPECT_EQ(entry[0], "");
  EXPECT_EQ(entry[1], "ENTER ANGLE (DEG)  [ 30 ] ?");
  EXPECT_EQ(entry[2], "ENTER ANGLE (MIN)  [ 0 ] ?");
  for (int r = 1; r < 25; ++r) EXPECT_EQ(run.screen.row(r), "") << "row " << r;
  run.console.writeText("X");
  EXPECT_EQ(run.screen.row(1), "X");

  TableRun again;
  again.page("-12.5", "7");
  again.page("", "");
  entry = again.keyboard.screenShowing("ENTER ANGLE (MIN)  [ 7 ] ?");
  ASSERT_GE(entry.size(), 3u);
  EXPECT_EQ(entry[1], "ENTER ANGLE (DEG)  [-12.5 ] ?");
  EXPECT_EQ(again.calculator.state.angleDegrees, -12.5);
  EXPECT_EQ(again.calculator.state.angleMinutes, 7);
}

TEST(AngleFunctionTable, MinutesTypedAfterTheDegreesAreTheMinutePromptsDefault) {
  const struct {
    std::string degrees;
    const char* minutes;
    const char* minutePrompt;
    const char* heading;
  } cases[] = {
      {"47 13.4", "", "ENTER ANGLE (MIN)  [ 13.4 ] ?", "ANGLE =  47°13.4'"},
      {withDegreeSign("47°13.4'"), "", "ENTER ANGLE (MIN)  [ 13.4 ] ?", "ANGLE =  47°13.4'"},
      {"47 13.4", "20", "ENTER ANGLE (MIN)  [ 13.4 ] ?", "ANGLE =  47°20.0'"},
      {"47", "", "ENTER ANGLE (MIN)  [ 0 ] ?", "ANGLE =  47°00.0'"},
  };
  for (const auto& c : cases) {
    TableRun run;
    const std::vector<std::string> page = run.page(c.degrees, c.minutes);
    ASSERT_EQ(page.size(), 24u) << c.degrees;
    EXPECT_EQ(page[0], withDegreeSign(c.heading)) << c.degrees;
    const std::vector<std::string> entry = run.keyboard.screenShowing("ENTER ANGLE (MIN)");
    ASSERT_GE(entry.size(), 3u);
    EXPECT_EQ(entry[2], c.minutePrompt) << c.degrees;
  }
}

TEST(AngleFunctionTable, TwoNumbersAtTheMinutePromptAreRefused) {
  TableRun run;
  run.keyboard.type("\r");
  run.keyboard.type("12 34\r");
  run.keyboard.type("5\r");
  run.keyboard.type("\r");
  showFunctionTable(run.calculator);
  const std::vector<std::string> entry = run.keyboard.screenShowing("Redo from start");
  ASSERT_GE(entry.size(), 6u);
  EXPECT_EQ(entry[2], "ENTER ANGLE (MIN)  [ 0 ] ? 12 34");
  EXPECT_EQ(entry[3], "");
  EXPECT_EQ(entry[4], "Redo from start");
  EXPECT_EQ(entry[5], "?");
  EXPECT_EQ(run.keyboard.screenShowing("ANGLE =")[0], withDegreeSign("ANGLE =  30°05.0'"));
  EXPECT_EQ(run.calculator.state.angleMinutes, 5);
}

// Selected page rows of special angles. The natural values and logarithms
// were computed independently to 40 digits.
TEST(AngleFunctionTable, SpecialAngles) {
  const struct {
    const char* degrees;
    const char* minutes;
    const char* fraction;
    std::vector<std::pair<int, const char*>> rows;
  } cases[] = {
      {"0",
       "0",
       ".#####",
       {{1, "ANGLE =   0°00.1'"},
        {3, "NAT. HAVERSINE =    0.00000"},
        {4, "LOG  HAVERSINE = -10. .32539 OR (0) .32539"},
        {6, "NAT. SINE   =     0.00003"},
        {7, "LOG  SINE   =  -5. .46373 OR (5) .46373"},
        {9, "NAT. COSEC. = 34377.46771"},
        {10, "LOG  COSEC. =   4. .53627 OR (14) .53627"},
        {12, "NAT. TAN.   =     0.00003"},
        {15, "NAT. COTAN. = 34377.46770"},
        {18, "NAT. SECANT =     1.00000"},
        {21, "NAT. COSINE =     1.00000"},
        {22, "LOG  COSINE =   0. .00000 OR (10) .00000"}}},
      // A quadrant angle gives the page of the angle 0.1 minute inside it.
      {"90",
       "0",
       ".#####",
       {{1, "ANGLE =  89°59.9'"},
        {3, "NAT. HAVERSINE =    0.49999"},
        {4, "LOG  HAVERSINE = -1. .69896 OR (9) .69896"},
        {6, "NAT. SINE   =     1.00000"},
        {7, "LOG  SINE   =   0. .00000 OR (10) .00000"},
        {9, "NAT. COSEC. =     1.00000"},
        {12, "NAT. TAN.   = 34377.46770"},
        {13, "LOG  TAN.   =   4. .53627 OR (14) .53627"},
        {15, "NAT. COTAN. =     0.00003"},
        {16, "LOG  COTAN. =  -5. .46373 OR (5) .46373"},
        {18, "NAT. SECANT = 34377.46771"},
        {21, "NAT. COSINE =     0.00003"}}},
      {"90",
       "0",
       ".###########",
       {{6, "NAT. SINE   =     0.99999999958"},
        {12, "NAT. TAN.   = 34377.46769815312"},
        {18, "NAT. SECANT = 34377.46771269753"}}},
      {"270",
       "",
       ".#####",
       {{1, "ANGLE = 269°59.9'"},
        {3, "NAT. HAVERSINE =    0.50001"},
        {7, "LOG  SINE   =   0. .00000 OR (10) .00000"},
        {12, "NAT. TAN.   = 34377.46770"},
        {18, "NAT. SECANT = 34377.46771"},
        {22, "LOG  COSINE =  -5. .46373 OR (5) .46373"}}},
      // Logarithms just below 0 whose mantissas round up to 1, also where
      // k + L is 1 as a double.
      {"179",
       "55.4",
       ".#####",
       {{3, "NAT. HAVERSINE =    1.00000"}, {4, "LOG  HAVERSINE =  0. .00000 OR (10) .00000"}}},
      {"179.9999988",
       "0",
       ".#####",
       {{3, "NAT. HAVERSINE =    1.00000"}, {4, "LOG  HAVERSINE =  0. .00000 OR (10) .00000"}}},
      {"89.99999915",
       "0",
       ".#####",
       {{6, "NAT. SINE   =     1.00000"}, {7, "LOG  SINE   =   0. .00000 OR (10) .00000"}}},
      {"300",
       "",
       ".#####",
       {{1, "ANGLE = 300°00.0'"},
        {3, "NAT. HAVERSINE =    0.25000"},
        {6, "NAT. SINE   =     0.86603"},
        {18, "NAT. SECANT =     2.00000"},
        {21, "NAT. COSINE =     0.50000"}}},
      {"120",
       "30",
       ".#####",
       {{1, "ANGLE = 120°30.0'"},
        {3, "NAT. HAVERSINE =    0.75377"},
        {4, "LOG  HAVERSINE = -1. .87724 OR (9) .87724"},
        {6, "NAT. SINE   =     0.86163"},
        {12, "NAT. TAN.   =     1.69766"},
        {21, "NAT. COSINE =     0.50754"}}},
      // 360 and 180 too: no row is a stand-in's.
      {"360",
       "",
       ".#####",
       {{1, "ANGLE = 359°59.9'"},
        {3, "NAT. HAVERSINE =    0.00000"},
        {4, "LOG  HAVERSINE = -10. .32539 OR (0) .32539"},
        {6, "NAT. SINE   =     0.00003"},
        {7, "LOG  SINE   =  -5. .46373 OR (5) .46373"},
        {9, "NAT. COSEC. = 34377.46771"},
        {12, "NAT. TAN.   =     0.00003"},
        {13, "LOG  TAN.   =  -5. .46373 OR (5) .46373"},
        {15, "NAT. COTAN. = 34377.46770"},
        {18, "NAT. SECANT =     1.00000"},
        {19, "LOG  SECANT =   0. .00000 OR (10) .00000"},
        {21, "NAT. COSINE =     1.00000"}}},
      {"180",
       "",
       ".#####",
       {{1, "ANGLE = 179°59.9'"},
        {3, "NAT. HAVERSINE =    1.00000"},
        {4, "LOG  HAVERSINE =  0. .00000 OR (10) .00000"},
        {6, "NAT. SINE   =     0.00003"},
        {7, "LOG  SINE   =  -5. .46373 OR (5) .46373"},
        {9, "NAT. COSEC. = 34377.46771"},
        {15, "NAT. COTAN. = 34377.46770"}}},
      {"-30",
       "",
       ".#####",
       {{1, "ANGLE =  30°00.0'"},
        {3, "NAT. HAVERSINE =    0.06699"},
        {22, "LOG  COSINE =  -1. .93753 OR (9) .93753"}}},
      {"30",
       "-30",
       ".#####",
       {{1, "ANGLE =  29°30.0'"},
        {3, "NAT. HAVERSINE =    0.06482"},
        {6, "NAT. SINE   =     0.49242"},
        {21, "NAT. COSINE =     0.87036"}}},
      {"0.275",
       "0",
       ".#####",
       {{1, "ANGLE =   0°16.5'"},
        {21, "NAT. COSINE =     0.99999"},
        {22, "LOG  COSINE =  -1. .99999 OR (9) .99999"}}},
      // The cosine near 0 is the true one: 0.99998848168 at 0.275 degrees,
      // where the secant is 1.00001151846.
      {"0.275",
       "0",
       ".###########",
       {{18, "NAT. SECANT =     1.00001151846"},
        {21, "NAT. COSINE =     0.99998848168"},
        {22, "LOG  COSINE =  -1. .99999499763 OR (9) .99999499763"}}},
      // The cosine rounds to 0.99999, its logarithm to 0.
      {"0",
       "10.9",
       ".#####",
       {{21, "NAT. COSINE =     0.99999"}, {22, "LOG  COSINE =   0. .00000 OR (10) .00000"}}},
      {"0",
       "0",
       ".###########",
       {{21, "NAT. COSINE =     0.99999999958"},
        {22, "LOG  COSINE =  -1. .99999999982 OR (9) .99999999982"}}},
      {"0.2751",
       "0",
       ".#####",
       {{21, "NAT. COSINE =     0.99999"}, {22, "LOG  COSINE =  -1. .99999 OR (9) .99999"}}},
      {"45",
       "0",
       ".###########",
       {{12, "NAT. TAN.   =     1.00000000000"},
        {13, "LOG  TAN.   =   0. .00000000000 OR (10) .00000000000"},
        {15, "NAT. COTAN. =     1.00000000000"},
        {16, "LOG  COTAN. =   0. .00000000000 OR (10) .00000000000"}}},
      // Above 360 the functions are those of the angle modulo 360; the
      // heading keeps the angle as entered.
      {"390",
       "",
       ".#####",
       {{1, "ANGLE = 390°00.0'"},
        {3, "NAT. HAVERSINE =    0.06699"},
        {6, "NAT. SINE   =     0.50000"},
        {21, "NAT. COSINE =     0.86603"}}},
      {"720",
       "",
       ".#####",
       {{1, "ANGLE = 719°59.9'"},
        {3, "NAT. HAVERSINE =    0.00000"},
        {9, "NAT. COSEC. = 34377.46771"}}},
      {"30",
       "0",
       ".###########",
       {{3, "NAT. HAVERSINE =    0.06698729811"},
        {4, "LOG  HAVERSINE = -2. .82599246114 OR (8) .82599246114"},
        {6, "NAT. SINE   =     0.50000000000"},
        {7, "LOG  SINE   =  -1. .69897000434 OR (9) .69897000434"},
        {12, "NAT. TAN.   =     0.57735026919"},
        {16, "LOG  COTAN. =   0. .23856062736 OR (10) .23856062736"},
        {19, "LOG  SECANT =   0. .06246936830 OR (10) .06246936830"},
        {21, "NAT. COSINE =     0.86602540378"}}},
  };
  for (const auto& c : cases) {
    TableRun run(c.fraction);
    const std::vector<std::string> page = run.page(c.degrees, c.minutes);
    ASSERT_EQ(page.size(), 24u) << c.degrees << " " << c.minutes;
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(page[row - 1], withDegreeSign(text))
          << c.degrees << " deg " << c.minutes << " min, places "
          << std::string_view(c.fraction).size() - 1 << ", row " << row;
    }
  }
}

// Near the poles every digit is the angle's as typed: the angle is reduced
// in minutes before it becomes radians, and the typed decimals are read
// beyond a double. References: mpmath at 40 digits.
TEST(AngleFunctionTable, ValuesNearThePolesHaveEveryDigit) {
  const struct {
    const char* degrees;
    const char* minutes;
    const char* fraction;
    int row;
    const char* text;
  } cases[] = {
      {"359", "59.9", ".###########", 9, "NAT. COSEC. = 34377.46771269753"},
      {"89.9990234375", "0", ".#######", 12, "NAT. TAN.   = 58670.8782157"},
      {"0.1", "0", ".###########", 15, "NAT. COTAN. =   572.95721335429"},
      {"180.1", "0", ".###########", 15, "NAT. COTAN. =   572.95721335429"},
      {"-47 13.4", "", ".#####", 1, "ANGLE =  47°13.4'"},
      {"13.4'", "", ".#####", 1, "ANGLE =   0°13.4'"},
  };
  for (const auto& c : cases) {
    TableRun run(c.fraction);
    const std::vector<std::string> page = run.page(c.degrees, c.minutes);
    ASSERT_EQ(page.size(), 24u) << c.degrees;
    EXPECT_EQ(page[c.row - 1], withDegreeSign(c.text)) << c.degrees << " " << c.minutes;
  }
}

// Angles closer to a quadrant angle than a long double fraction of a minute
// can hold apart from the whole minutes: a whole page, no value infinite.
TEST(AngleFunctionTable, AnglesAHairFromAQuadrantAngleGiveAWholePage) {
  const struct {
    double degrees;
    double minutes;
  } cases[] = {{-131040, 1.255e-321}, {90, 1e-300}, {90, -1e-300}, {360, -5e-324}, {0, 5e-324}};
  for (const auto& c : cases) {
    TableRun run;
    run.showPage(c.degrees, c.minutes);
    const std::vector<std::string> rows = run.screen.rows();
    EXPECT_TRUE(rows[21].starts_with("LOG  COSINE =  ")) << c.degrees << " " << c.minutes;
    for (const std::string& row : rows) {
      EXPECT_EQ(row.find("inf"), std::string::npos) << row;
      EXPECT_EQ(row.find("nan"), std::string::npos) << row;
    }
  }
}

TEST(AngleFunctionTable, MinutesWithTheirOwnSignOnTheDegreeLineAreAskedForAgain) {
  TableRun run;
  const std::vector<std::string> page = run.page("47 -13.4\r47 13.4", "");
  ASSERT_EQ(page.size(), 24u);
  EXPECT_EQ(page[0], withDegreeSign("ANGLE =  47°13.4'"));
}

// Angles so small that the sine is below the double range or the cosecant
// above it: every value is that of the angle as typed, the logarithms
// never those of an underflowed value. References: mpmath at 40 digits.
TEST(AngleFunctionTable, TinyAnglesGiveTheWholePage) {
  const struct {
    const char* degrees;
    std::vector<std::pair<int, const char*>> rows;
  } cases[] = {
      {"1E-307",
       {{6, "NAT. SINE   =     0.00000"},
        {7, "LOG  SINE   =  -%309. .24188 OR (%-299) .24188"},
        {9, "NAT. COSEC. = % 5729.57795D+%5"},
        {13, "LOG  TAN.   =  -%309. .24188 OR (%-299) .24188"},
        {15, "NAT. COTAN. = % 5729.57795D+%5"}}},
      {"1.27E-306", {{7, "LOG  SINE   =  -%308. .34568 OR (%-298) .34568"}}},
      {"1.5E-322", {{7, "LOG  SINE   =  -%324. .41797 OR (%-314) .41797"}}},
      {"1E-300", {{4, "LOG  HAVERSINE = -%605. .88169 OR (%-595) .88169"}}},
      {"1E-320", {{7, "LOG  SINE   =  -%322. .24188 OR (%-312) .24188"}}},
      // The cosecant still a double, then no longer one.
      {"3.2E-307", {{10, "LOG  COSEC. =  %308. .25297 OR (%318) .25297"}}},
      {"3.1E-307",
       {{9, "NAT. COSEC. = % 1848.25095D+%5"},
        {10, "LOG  COSEC. =  %308. .26676 OR (%318) .26676"}}},
      {"5E-324",
       {{1, "ANGLE =   0°00.0'"},
        {7, "LOG  SINE   =  -%326. .94085 OR (%-316) .94085"},
        {9, "NAT. COSEC. = % 1145.91559D+%2"},
        {15, "NAT. COTAN. = % 1145.91559D+%2"},
        {22, "LOG  COSINE =   0. .00000 OR (10) .00000"}}},
  };
  for (const auto& c : cases) {
    TableRun run;
    const std::vector<std::string> page = run.page(c.degrees, "0");
    ASSERT_EQ(page.size(), 24u) << c.degrees;
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(page[row - 1], withDegreeSign(text)) << c.degrees << " deg, row " << row;
    }
  }
}

// --- Accuracy against long double references -------------------------------

struct Reference {
  long double natural[7];  // in the order of the rows
};

Reference referenceValues(long double degrees) {
  const long double x = degrees * std::numbers::pi_v<long double> / 180;
  const long double s = std::fabs(std::sin(x));
  const long double c = std::fabs(std::cos(x));
  const long double t = std::fabs(std::tan(x));
  const long double half = std::sin(x / 2);
  return {{half * half, s, 1 / s, t, 1 / t, 1 / c, c}};
}

// True when v lies so close to a rounding boundary at `places` decimals that
// a few units in its 16th significant digit could move it across.
bool nearBoundary(long double v, int places) {
  const long double scale = std::pow(10.0L, places);
  const long double scaled = v * scale;
  const long double boundary = std::floor(scaled) + 0.5L;
  return std::fabs(scaled - boundary) / scale < 1e-14L * std::max(1.0L, v);
}

std::string fixed(long double v, int width, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*Lf", width, places, v);
  return text;
}

// The logarithm in both notations, as a printed table writes it (a mantissa
// that rounds up to 1 carries into the characteristic), or "" when its
// mantissa is too near a rounding boundary to be sure of.
std::string logarithmText(long double v, int places) {
  const long double logarithm = std::log10(v);
  long double characteristic = std::floor(logarithm);
  long double mantissa = logarithm - characteristic;
  if (nearBoundary(mantissa, places)) return "";
  if (std::round(mantissa * std::pow(10.0L, places)) >= std::pow(10.0L, places)) {
    characteristic += 1;
    mantissa = 0;
  }
  const std::string decimals = fixed(mantissa, 0, places).substr(1);  // ".dddd"
  const int k = static_cast<int>(characteristic);
  // A negative tabular characteristic is too wide for "(#) ".
  const char* tabular = 10 + k < 0 ? "(%%%d) %s" : "(%d) %s";
  char tail[64];
  std::snprintf(tail, sizeof tail, tabular, 10 + k, decimals.c_str());
  char text[96];
  if (k >= 0) {
    std::snprintf(text, sizeof text, "%2d. %s OR %s", k, decimals.c_str(), tail);
  } else {
    std::snprintf(text, sizeof text, "-%d. %s OR %s", -k, decimals.c_str(), tail);
  }
  return text;
}

TEST(AngleFunctionTable, EveryDigitIsTheTrueValueRounded) {
  const struct {
    const char* degrees;
    const char* minutes;
    long double angle;
  } angles[] = {
      {"1", "0", 1},
      {"7", "23.4", 7 + 23.4L / 60},
      {"17", "13.7", 17 + 13.7L / 60},
      {"29", "59.9", 29 + 59.9L / 60},
      {"44", "59.9", 44 + 59.9L / 60},
      {"45", "0.1", 45 + 0.1L / 60},
      {"60", "0", 60},
      {"75", "15", 75.25L},
      {"89", "10", 89 + 10 / 60.0L},
      {"95", "42.3", 95 + 42.3L / 60},
      {"119", "0.5", 119 + 0.5L / 60},
      {"135", "0", 135},
      {"151", "7.7", 151 + 7.7L / 60},
      {"179", "0", 179},
      {"185", "0", 185},
      {"200", "18.2", 200 + 18.2L / 60},
      {"225", "0", 225},
      {"251", "51.1", 251 + 51.1L / 60},
      {"269", "", 269},
      {"275", "5", 275 + 5 / 60.0L},
      {"300", "0", 300},
      {"315", "31.6", 315 + 31.6L / 60},
      {"333", "20", 333 + 20 / 60.0L},
      {"358", "58.8", 358 + 58.8L / 60},
      {"480", "0", 480},
      {"-75", "-15", 75.25L},
  };
  const char* labels[] = {"NAT. HAVERSINE = ", "NAT. SINE   = ", "NAT. COSEC. = ", "NAT. TAN.   = ",
                          "NAT. COTAN. = ",    "NAT. SECANT = ", "NAT. COSINE = "};
  const char* logLabels[] = {
      "LOG  HAVERSINE = ", "LOG  SINE   =  ", "LOG  COSEC. =  ", "LOG  TAN.   =  ",
      "LOG  COTAN. =  ",   "LOG  SECANT =  ", "LOG  COSINE =  "};
  int compared = 0;
  int skipped = 0;
  for (int places : {5, 7, 9, 11}) {
    const std::string fraction = "." + std::string(places, '#');
    for (const auto& a : angles) {
      TableRun run(fraction);
      const std::vector<std::string> page = run.page(a.degrees, a.minutes);
      ASSERT_EQ(page.size(), 24u);
      const Reference reference = referenceValues(a.angle);
      for (int i = 0; i < 7; ++i) {
        const long double v = reference.natural[i];
        const int row = kNaturalRow[i];
        const std::string where = std::string(a.degrees) + " deg " + a.minutes + " min, places " +
                                  std::to_string(places) + ", row " + std::to_string(row);
        if (nearBoundary(v, places)) {
          ++skipped;
        } else {
          ++compared;
          EXPECT_EQ(page[row - 1], labels[i] + fixed(v, i == 0 ? 5 + places : 6 + places, places))
              << where;
        }
        const std::string logarithm = logarithmText(v, places);
        if (logarithm.empty()) {
          ++skipped;
        } else {
          ++compared;
          EXPECT_EQ(page[row], logLabels[i] + logarithm) << where;
        }
      }
    }
  }
  EXPECT_LT(skipped, compared / 50) << "too few values compared";
}

// The rows whose values lie below 10 near 0 degrees, over every 0.01 minute
// up to 1 minute and every 0.1 minute up to 1 degree: the haversine does not
// lose its digits to cancellation, and the cosine is never rounded to 1
// before its places do it.
TEST(AngleFunctionTable, RowsNearZeroDegreesAreTheTrueValuesRounded) {
  std::vector<int> hundredths;  // of a minute
  for (int m = 0; m < 100; ++m) hundredths.push_back(m);
  for (int m = 100; m <= 6000; m += 10) hundredths.push_back(m);
  const struct {
    int index;  // in the page's order
    const char* label;
    const char* logLabel;
  } rows[] = {{0, "NAT. HAVERSINE = ", "LOG  HAVERSINE = "},
              {1, "NAT. SINE   = ", "LOG  SINE   =  "},
              {3, "NAT. TAN.   = ", "LOG  TAN.   =  "},
              {5, "NAT. SECANT = ", "LOG  SECANT =  "},
              {6, "NAT. COSINE = ", "LOG  COSINE =  "}};
  int compared = 0;
  int skipped = 0;
  for (int places : {5, 11}) {
    const std::string fraction = "." + std::string(places, '#');
    for (int m : hundredths) {
      char minutes[16];
      std::snprintf(minutes, sizeof minutes, "%d.%02d", m / 100, m % 100);
      // An angle of 0 is taken at 0.1 minute.
      const long double angle = m == 0 ? 0.1L / 60 : m / 6000.0L;
      TableRun run(fraction);
      const std::vector<std::string> page = run.page("0", minutes);
      ASSERT_EQ(page.size(), 24u) << minutes;
      const Reference reference = referenceValues(angle);
      for (const auto& r : rows) {
        const long double v = reference.natural[r.index];
        const int row = kNaturalRow[r.index];
        const std::string where = std::string(minutes) + " min, places " + std::to_string(places);
        if (nearBoundary(v, places)) {
          ++skipped;
        } else {
          ++compared;
          EXPECT_EQ(page[row - 1],
                    r.label + fixed(v, r.index == 0 ? 5 + places : 6 + places, places))
              << where;
        }
        const std::string logarithm = logarithmText(v, places);
        if (logarithm.empty()) {
          ++skipped;
        } else {
          ++compared;
          EXPECT_EQ(page[row], r.logLabel + logarithm) << where;
        }
      }
    }
  }
  EXPECT_LT(skipped, compared / 50) << "too few values compared";
}

// --- Faults and breaks -------------------------------------------------------

TEST(AngleFunctionTable, DegreesAndMinutesWhoseSumPassesTheDoubleRangeGiveAPage) {
  // Each fits a double, their sum does not; the angle is reduced in whole
  // minutes before the two are added.
  TableRun run;
  const std::vector<std::string> page = run.page("1.79E+308", "1E+308");
  ASSERT_EQ(page.size(), 24u);
  EXPECT_EQ(page[0].substr(0, 9), "ANGLE = %");
}

TEST(AngleFunctionTable, HugeAnglesAreReducedWithoutAFault) {
  TableRun run;
  const std::vector<std::string> page = run.page("1.2345E+300", "");
  ASSERT_EQ(page.size(), 24u);
  EXPECT_EQ(page[0].substr(0, 9), "ANGLE = %");
  // 1.2345e300 exactly is 240 modulo 360 (Python's integers).
  const Reference reference = referenceValues(240);
  EXPECT_EQ(page[5], "NAT. SINE   = " + fixed(reference.natural[1], 11, 5));
  EXPECT_EQ(page[2], "NAT. HAVERSINE = " + fixed(reference.natural[0], 10, 5));
}

TEST(AngleFunctionTable, ABreakRequestStopsThePage) {
  TableRun run;
  run.keyboard.type("\r");
  run.keyboard.type("\r");
  run.keyboard.type("\r");
  run.keyboard.requestBreak();
  EXPECT_THROW(showFunctionTable(run.calculator), BreakRequest);
  EXPECT_EQ(run.screen.row(1), "");
  EXPECT_EQ(run.screen.row(2), "");
}

}  // namespace
}  // namespace brasswick
