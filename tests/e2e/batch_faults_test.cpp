// The batch dialogue as a script meets it: what it learns on standard error,
// and answers that are not plain ASCII lines.
#include <gtest/gtest.h>

#include <string>

#include "e2e/dialogue_text.h"
#include "e2e/pipe_session.h"
#include "support/regex.h"

namespace brasswick::e2e {
namespace {

TEST(E2eBatchFaults, ErrorReportAlsoGoesToStandardError) {
  struct Case {
    const char* answers;
    const char* message;
    int section;
    int status;
  };
  for (const Case& c :
       {Case{"256\n", "Illegal function call", 50, 5}, Case{"1\n1e999\n", "Overflow", 1700, 6},
        Case{"1\n", "Input past end of file", 1700, 62}}) {
    const RunResult batch = runWords({"--batch"}, c.answers);
    EXPECT_EQ(batch.status, exitedWith(c.status)) << c.answers;
    const std::string report = reportPattern(c.message, c.section);
    EXPECT_TRUE(std::regex_match(batch.errors, std::regex("brasswick: " + report + "\n")))
        << batch.errors;
    EXPECT_TRUE(std::regex_search(batch.output, std::regex("\n" + report + "\n$"))) << batch.output;
  }
}

TEST(E2eBatchFaults, LastLineWithoutALineFeedIsAnAnswer) {
  const RunResult batch = runWords({"--batch"}, "1\n47\n13.4\n\n4");
  EXPECT_EQ(batch.status, exitedWith(0)) << batch.output;
  EXPECT_NE(batch.output.find("ANGLE =  47\xC2\xB0"
                              "13.4'"),
            std::string::npos)
      << batch.output;
  EXPECT_TRUE(batch.output.ends_with("ENTER CHOICE  [ 1 ] ? 4\n")) << batch.output;
  EXPECT_EQ(batch.errors, "");
}

// The answers are read in the locale's encoding, so the degree sign typed
// behind the degrees is echoed as the degree sign (C2 B0 in UTF-8).
TEST(E2eBatchFaults, DegreeSignIsEchoedAsItWasTyped) {
  const RunResult batch = runWords({"--batch"}, "1\n47\xC2\xB0\n13.4\n\n4\n");
  EXPECT_EQ(batch.status, exitedWith(0)) << batch.output;
  EXPECT_NE(batch.output.find("[ 30 ] ? 47\xC2\xB0\n"), std::string::npos) << batch.output;
}

TEST(E2eBatchFaults, AnswerLongerThanALineHoldsIsAnError) {
  const RunResult longest = runWords({"--batch"}, "0" + std::string(254, '0') + "\n4\n");
  EXPECT_EQ(longest.status, exitedWith(0)) << longest.errors;

  const RunResult batch = runWords({"--batch"}, "3\n" + std::string(256, '7') + "\n4\n");
  EXPECT_EQ(batch.status, exitedWith(1)) << batch.output;
  EXPECT_EQ(batch.errors,
            "brasswick: standard input: line 2 is longer than the 255 characters an answer may "
            "have\n");
  // The transcript stops at the prompt the line answered: nothing of it
  // was taken.
  EXPECT_TRUE(batch.output.ends_with("(5,7,9,11) [ 5 ] ? ")) << batch.output;
}

}  // namespace
}  // namespace brasswick::e2e
