// The calculator with its standard streams redirected: bytes in, bytes out
// with CR LF line ends, and the ends of input and output.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pipe_session.h"
#include "support/regex.h"

namespace brasswick::e2e {
namespace {

// Puts a backslash before each character that has a meaning of its own in a std::regex pattern, so
// that dialogue text matches as it stands: "[ 1 ] ? " becomes "\[ 1 \] \? ". CR and LF pass
// through unchanged.
std::string escaped(std::string_view text) {
  static const std::string special = R"(\^$.|?*+()[]{}/)";
  std::string out;
  for (char c : text) {
    if (special.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// The banner, any notice line, and one menu pass up to "ENTER CHOICE ".
std::string bannerAndMenuPattern() {
  std::string pattern;
  for (const std::string& line : kBannerHead) pattern += escaped(line) + "\r\n";
  // One line that starts with a blank and holds at least one character other than a blank; its
  // wording is left open.
  pattern += " [^\r\n]*[^ \r\n][^\r\n]*\r\n";
  const std::vector<std::string> pass = menuPass(" 5", " 1");
  // The last line of the pass is the prompt; the loop leaves it out and only its start is added
  // below. The file-input test ends at that point, and the other tests append the default
  // themselves, as in " \[ 1 \] \? ".
  for (std::size_t i = 0; i + 1 < pass.size(); ++i) pattern += escaped(pass[i]) + "\r\n";
  return pattern + "ENTER CHOICE ";
}

// What follows a prompt when `typed` is answered: the typed text may be
// copied into the output, once, and the line ends.
std::string answerPattern(std::string_view typed) {
  // For "3" this gives "(?:3)?\r\n", which matches both "3\r\n" and a bare "\r\n"; an empty answer
  // leaves just the line end.
  return typed.empty() ? "\r\n" : "(?:" + escaped(typed) + ")?\r\n";
}

std::string menuPassPattern(std::string_view places, std::string_view choice) {
  std::string pattern;
  const std::vector<std::string> pass = menuPass(places, choice);
  for (std::size_t i = 0; i + 1 < pass.size(); ++i) pattern += escaped(pass[i]) + "\r\n";
  return pattern + escaped(pass.back());
}

// The pattern has to cover the output from its first byte to its last, so a stray byte anywhere
// fails the match.
bool matches(const std::string& output, const std::string& pattern) {
  return std::regex_match(output, std::regex(pattern));
}

TEST(E2ePipe, DialogueAsBytesWithCrLfLineEnds) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
  // Each answer is sent after its prompt has come, since bytes that arrive earlier are thrown
  // away; the LF behind the CR must not count as a second, empty line.
  session.send("3\r\n");
  ASSERT_TRUE(session.expect(placesPrompt(" 5"))) << session.output();
  session.send("7\r\n");
  ASSERT_TRUE(session.expect(choicePrompt(" 3"))) << session.output();
  session.send("0\r\n");
  ASSERT_TRUE(session.expect(choicePrompt(" 0"))) << session.output();
  session.send("4\r\n");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();

  // The screen is not cleared in a byte stream: nothing stands between the
  // answer's line end and the next prompt.
  const std::string pattern = bannerAndMenuPattern() + " \\[ 1 \\] \\? " + answerPattern("3") +
                              escaped(placesPrompt(" 5")) + answerPattern("7") +
                              menuPassPattern(" 7", " 3") + answerPattern("0") +
                              menuPassPattern(" 7", " 0") + answerPattern("4");
  EXPECT_TRUE(matches(session.output(), pattern)) << session.output();
  EXPECT_EQ(session.errors(), "");
}

TEST(E2ePipe, LineFeedIsIgnoredByTheEditor) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  // Were a line feed to end the line, the empty line would choose 1.
  session.send("\n4\n\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();
  EXPECT_TRUE(
      matches(session.output(), bannerAndMenuPattern() + " \\[ 1 \\] \\? " + answerPattern("4")))
      << session.output();
}

TEST(E2ePipe, BytesWaitingBeforeAPromptAreThrownAway) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  // Both answers go out at once: 3 is read at the menu, and 7 arrives before the prompt for the
  // places is up.
  session.send("3\r7\r");
  ASSERT_TRUE(session.expect(placesPrompt(" 5"))) << session.output();
  session.send("9\r");
  // Had the 7 been kept, it would have answered the prompt, and this line would read ( 7 ).
  ASSERT_TRUE(session.expect(" 3 = DECIMAL PLACES ( 9 )\r\n")) << session.output();
  ASSERT_TRUE(session.expect(choicePrompt(" 3"))) << session.output();
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();
}

TEST(E2ePipe, RefusedLineGetsRedoFromStart) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  session.send("1,2\r");
  // The new question is a bare "? " without the default, and 4 typed there still counts as the
  // answer to the menu.
  ASSERT_TRUE(session.expect("\r\nRedo from start\r\n? ")) << session.output();
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();
  EXPECT_TRUE(matches(session.output(), bannerAndMenuPattern() + " \\[ 1 \\] \\? " +
                                            answerPattern("1,2") + "\r\nRedo from start\r\n\\? " +
                                            answerPattern("4")))
      << session.output();
}

// A regular file is read whole by the first prompt's flush of the type-ahead;
// the key poll then meets its end, which ends the program normally.
class E2ePipeFileInput : public testing::TestWithParam<const char*> {};

// The contents are not taken as answers: even "256\r", which stops the program with status 5 when
// typed at the prompt, ends with 0 here. The output breaks off after "ENTER CHOICE ", before the
// default is shown.
TEST_P(E2ePipeFileInput, FirstPromptReadsTheWholeFileAndEndsWithZero) {
  const RunResult result = runWithFileInput(GetParam());
  EXPECT_EQ(result.status, exitedWith(0)) << result.output;
  EXPECT_TRUE(matches(result.output, bannerAndMenuPattern())) << result.output;
  // Answers that the dialogue throws away get one line that points to the
  // mode that reads them.
  EXPECT_EQ(result.errors, *GetParam() == '\0' ? ""
                                               : "brasswick: the dialogue throws typed-ahead "
                                                 "answers away; use 'brasswick --batch' to answer "
                                                 "its prompts from a file\n");
}

INSTANTIATE_TEST_SUITE_P(Contents, E2ePipeFileInput,
                         testing::Values("", "4\r", "3\r7\r4\r", "256\r", "1,2\r\n\x03"));

// One answer to the menu prompt that stops the program. `section` goes into the report pattern
// beside the message, and `status` is the expected exit status; 40000 and 1e999 share "Overflow"
// and 6 but differ in section, 50 and 1700.
struct PipeErrorCase {
  const char* typed;
  const char* message;
  int section;
  int status;
};

// GoogleTest finds this by argument-dependent lookup and prints the answer with a failing case, in
// place of the raw bytes of the struct.
void PrintTo(const PipeErrorCase& c, std::ostream* out) { *out << '|' << c.typed << '|'; }

class E2ePipeErrorStop : public testing::TestWithParam<PipeErrorCase> {};

TEST_P(E2ePipeErrorStop, ReportIsTheLastLineAndNothingIsAwaited) {
  const PipeErrorCase& c = GetParam();
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  session.send(std::string(c.typed) + "\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(c.status)) << session.output();
  EXPECT_TRUE(matches(session.output(), bannerAndMenuPattern() + " \\[ 1 \\] \\? " +
                                            answerPattern(c.typed) + "\r\n" +
                                            reportPattern(c.message, c.section) + "\r\n"))
      << session.output();
  EXPECT_EQ(session.output().find(kHitAnyKey), std::string::npos);
  EXPECT_EQ(session.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(MenuErrors, E2ePipeErrorStop,
                         testing::Values(PipeErrorCase{"256", "Illegal function call", 50, 5},
                                         PipeErrorCase{"-1", "Illegal function call", 50, 5},
                                         PipeErrorCase{"40000", "Overflow", 50, 6},
                                         PipeErrorCase{"1e999", "Overflow", 1700, 6},
                                         PipeErrorCase{"1.5%", "Type mismatch", 1700, 13}));

TEST(E2ePipe, CtrlCByteIsABreak) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  // No CR follows: the byte 3 itself ends the entry, and the output stops right behind "*Break*"
  // with no line end.
  session.send("12\x03");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();
  EXPECT_TRUE(
      matches(session.output(), bannerAndMenuPattern() + " \\[ 1 \\] \\? (?:12)?\\*Break\\*"))
      << session.output();
}

struct EndOfInputCase {
  const char* name;
  const char* answered;  // lines answered before the input ends
  const char* prompt;    // the prompt at which it ends
  const char* typed;     // what stands on the line when it ends
};

void PrintTo(const EndOfInputCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

class E2ePipeEndOfInput : public testing::TestWithParam<EndOfInputCase> {};

TEST_P(E2ePipeEndOfInput, EndDuringALineEntryStopsWithInputPastEndOfFile) {
  const EndOfInputCase& c = GetParam();
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  if (*c.answered != '\0') {
    session.send(c.answered);
    ASSERT_TRUE(session.expect(c.prompt)) << session.output();
  }
  // Sent without a CR, so the line is still open when the input closes.
  session.send(c.typed);
  session.closeInput();
  EXPECT_EQ(session.waitForExit(), exitedWith(62)) << session.output();
  const std::string tail = escaped(c.prompt) + "(?:" + escaped(c.typed) + ")?\r\n" +
                           reportPattern("Input past end of file", 1700) + "\r\n";
  // A search, not a full match: in the DecimalPlaces case a whole menu answer stands in front of
  // the tail.
  EXPECT_TRUE(std::regex_search(session.output(), std::regex(tail + "$"))) << session.output();
  EXPECT_EQ(session.output().find(kHitAnyKey), std::string::npos);
}

// The lambda names the cases by their `name` field instead of a number, so the names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Prompts, E2ePipeEndOfInput,
    testing::Values(EndOfInputCase{"MenuEmpty", "", "ENTER CHOICE  [ 1 ] ? ", ""},
                    EndOfInputCase{"MenuTyped", "", "ENTER CHOICE  [ 1 ] ? ", "12"},
                    EndOfInputCase{"DecimalPlaces", "3\r",
                                   "ENTER NUMBER OF DECIMAL PLACES (5,7,9,11) [ 5 ] ? ", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(E2ePipe, ClosedOutputEndsTheProgramQuietly) {
  PipeOptions options;
  options.outputClosed = true;
  PipeSession session(options);
  const ExitStatus status = session.waitForExit();
  // The exit code is left open; what counts is that the program exits by itself and is not ended
  // by a signal such as SIGPIPE.
  EXPECT_TRUE(status.exited) << status;
  EXPECT_EQ(session.errors(), "");
}

}  // namespace
}  // namespace brasswick::e2e
