// The standard streams as a parent may leave them at start: closed, or
// standard input a file that cannot be read. Redirected and beside a
// terminal, the program ends as each deserves and gives the terminal back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/lifecycle_checks.h"
#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

struct StartStreams {
  const char* name;
  std::vector<int> closed;
  bool inputIsDirectory;
  bool answersExit;  // "4\r" is typed at the first prompt
  int status;
  const char* error;  // the one line on standard error, or nothing
};

void PrintTo(const StartStreams& c, std::ostream* out) { *out << c.name; }

const std::string kDirectory = "/";

class E2eLifecycleStreams : public testing::TestWithParam<StartStreams> {};

TEST_P(E2eLifecycleStreams, RedirectedEndsAsTheStreamsAllow) {
  const StartStreams& c = GetParam();
  PipeOptions options;
  options.inheritance.closedStreams = c.closed;
  if (c.inputIsDirectory) {
    options.input = InputKind::kPath;
    options.inputPath = kDirectory;
  }
  PipeSession session(options);
  if (c.answersExit) {
    ASSERT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
    session.send("4\r");
  }
  EXPECT_EQ(session.waitForExit(), exitedWith(c.status)) << session.output();
  EXPECT_EQ(session.errors(), std::string(c.error) + (*c.error != '\0' ? "\n" : ""));
}

TEST_P(E2eLifecycleStreams, BesideATerminalGivesItBack) {
  const StartStreams& c = GetParam();
  PtyOptions options;
  options.inheritance.closedStreams = c.closed;
  if (c.inputIsDirectory) options.inputPath = kDirectory;
  PtySession session(options);
  if (c.answersExit) {
    awaitFirstMenu(session);
    session.send("4\r");
  }
  EXPECT_EQ(session.waitForExit(), exitedWith(c.status)) << session.dump();
  const bool errorsOnTerminal =
      std::find(c.closed.begin(), c.closed.end(), STDERR_FILENO) == c.closed.end();
  if (*c.error != '\0' && errorsOnTerminal) {
    EXPECT_TRUE(session.screenContains(c.error)) << session.dump();
  }
  EXPECT_TRUE(terminalGivenBack(session));
}

// Input that is closed has ended; output that is closed cannot be written,
// which fails the run even when it would otherwise end well.
INSTANTIATE_TEST_SUITE_P(
    Start, E2eLifecycleStreams,
    testing::Values(
        StartStreams{"InputClosed", {STDIN_FILENO}, false, false, 0, ""},
        StartStreams{"OutputClosed",
                     {STDOUT_FILENO},
                     false,
                     false,
                     1,
                     "brasswick: standard output: Bad file descriptor"},
        StartStreams{"ErrorsClosed", {STDERR_FILENO}, false, true, 0, ""},
        StartStreams{
            "InputADirectory", {}, true, false, 1, "brasswick: standard input: Is a directory"},
        StartStreams{
            "AllClosed", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}, false, false, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brasswick::e2e
