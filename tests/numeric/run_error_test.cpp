#include "numeric/run_error.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/report_steps.h"

namespace brasswick {
namespace {

TEST(RunErrorMessage, EachCodeHasItsMessage) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {5, "Illegal function call"},   {6, "Overflow"},
      {11, "Division by zero"},       {13, "Type mismatch"},
      {62, "Input past end of file"}, {0, "Unprintable error"},
      {7, "Unprintable error"},       {-1, "Unprintable error"},
      {255, "Unprintable error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorMessage(c.code), c.message) << "code " << c.code;
    const RunError error(c.code, 100, 0);
    EXPECT_STREQ(error.what(), c.message) << "code " << c.code;
  }
}

TEST(RunErrorReport, NamesSectionModuleAndAddress) {
  EXPECT_EQ(errorReport(RunError(kOverflow, 200, 0x1F000FF0)),
            "Overflow in line 200 of module BRASSWK  at address 1F00:0FF0");
  EXPECT_EQ(errorReport(RunError(kIllegalFunctionCall, 1700, 0xABCDEF01)),
            "Illegal function call in line 1700 of module BRASSWK  at address "
            "ABCD:EF01");
}

TEST(RunErrorReport, BeforeTheFirstSectionHasNoLineNumber) {
  EXPECT_EQ(errorReport(RunError(kDivisionByZero, 0, 0x000A00B0)),
            "Division by zero in line No line number in module BRASSWK  at "
            "address 000A:00B0");
}

TEST(RunErrorSection, ZeroOutsideEverySection) { EXPECT_EQ(currentSection(), 0); }

TEST(RunErrorSection, ScopesNestAndRestore) {
  const int outer = currentSection();
  {
    SectionScope menu(50);
    EXPECT_EQ(currentSection(), 50);
    {
      SectionScope table(100);
      EXPECT_EQ(currentSection(), 100);
    }
    EXPECT_EQ(currentSection(), 50);
  }
  EXPECT_EQ(currentSection(), outer);
}

TEST(RunErrorSection, RestoredWhenAnErrorUnwinds) {
  const int outer = currentSection();
  try {
    SectionScope entry(200);
    SectionScope logarithm(1200);
    raiseError(kOverflow, step::kDivide);
  } catch (const RunError& error) {
    EXPECT_EQ(error.code(), kOverflow);
    EXPECT_EQ(error.section(), 1200);
    EXPECT_EQ(currentSection(), outer);
    return;
  }
  FAIL() << "raiseError returned";
}

// One raising step, reached from different callers.
[[noreturn]] void raiseFromOnePlace(int code) { raiseError(code, step::kDivide); }

RunError caught(void (*raise)(int), int code) {
  try {
    raise(code);
  } catch (const RunError& error) {
    return error;
  }
  return RunError(-1, -1, 0);
}

TEST(RunErrorAddress, SameStepSameAddress) {
  SectionScope section(330);
  const RunError first = caught(raiseFromOnePlace, kOverflow);
  const RunError again = caught(raiseFromOnePlace, kOverflow);
  EXPECT_EQ(first.section(), 330);
  EXPECT_EQ(first.address(), again.address());
  // The address stands for the place, not for the error raised there.
  EXPECT_EQ(caught(raiseFromOnePlace, kIllegalFunctionCall).address(), first.address());
}

TEST(RunErrorAddress, OtherStepOrSectionDiffers) {
  std::uint32_t here = 0;
  std::uint32_t there = 0;
  std::uint32_t elsewhere = 0;
  {
    SectionScope section(100);
    here = caught(raiseFromOnePlace, kOverflow).address();
    there = caught([](int code) { raiseError(code, step::kStore); }, kOverflow).address();
  }
  {
    SectionScope section(1100);
    elsewhere = caught(raiseFromOnePlace, kOverflow).address();
  }
  EXPECT_NE(here, there);
  EXPECT_NE(here, elsewhere);
}

// The address follows from the section and the step's name alone: raised
// from any line, in any function, under that name, it is the same. The values
// were computed with python3 (32-bit FNV-1a of the section number's four
// bytes, least significant first, and of the name; each folded to 16 bits
// as upper half XOR lower half).
TEST(RunErrorAddress, MadeOfTheSectionAndTheStepsName) {
  SectionScope section(200);
  try {
    raiseError(kOverflow, "showLogarithm");
  } catch (const RunError& error) {
    EXPECT_EQ(error.address(), 0x0B15DF94u);
  }
  try {
    raiseError(kDivisionByZero, "showLogarithm");
  } catch (const RunError& error) {
    EXPECT_EQ(error.address(), 0x0B15DF94u);
  }
}

}  // namespace
}  // namespace brasswick
