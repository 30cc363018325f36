// Keys from the terminal while standard output is redirected: the typed line
// is echoed on the terminal and copied into the output, and the stops await
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/dialogue_text.h"
#include "e2e/pty_session.h"
#include "support/regex.h"

namespace brasswick::e2e {
namespace {

// Runs the program with its keys coming from a terminal and its output going to a pipe, and checks
// both sides. A test starts a session, waits for a prompt in the piped output, types its keys,
// then waits for the exit status and compares the terminal modes.
PtyOptions outputRedirected() {
  PtyOptions options;
  options.outputToPipe = true;
  return options;
}

// The search covers all output since the start, so a prompt with the same text as an earlier one
// would match at once.
void awaitPipedPrompt(PtySession& session, const std::string& prompt) {
  ASSERT_TRUE(session.waitFor([&] {
    return session.pipedOutput().find(prompt) != std::string::npos;
  })) << session.pipedOutput();
}

TEST(E2eTerminalInput, TypedLineIsEchoedAndCopiedIntoTheOutput) {
  PtySession session(outputRedirected());
  awaitPipedPrompt(session, choicePrompt(" 1"));
  // The answer 0 becomes the next prompt's default, which tells the second prompt from the first.
  session.send("0\r");
  awaitPipedPrompt(session, choicePrompt(" 0"));
  EXPECT_TRUE(session.screenContains("0")) << session.dump();
  EXPECT_NE(session.pipedOutput().find(choicePrompt(" 1") + "0\r\n\r\n 1 = ANGLE IN"),
            std::string::npos)
      << session.pipedOutput();
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  EXPECT_TRUE(sameModes(session.modesBefore(), session.modesNow()))
      << "before: " << describeModes(session.modesBefore())
      << "\nafter:  " << describeModes(session.modesNow());
}

TEST(E2eTerminalInput, ErrorStopWritesTheReportAndEndsWithoutWaiting) {
  PtySession session(outputRedirected());
  awaitPipedPrompt(session, choicePrompt(" 1"));
  session.send("256\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(5)) << session.pipedOutput();
  // The pattern runs from the typed answer to the $ at the output's end, so nothing may follow the
  // report's line end.
  const std::string tail = "\\? 256\r\n\r\n" + reportPattern("Illegal function call", 50) + "\r\n$";
  EXPECT_TRUE(std::regex_search(session.pipedOutput(), std::regex(tail))) << session.pipedOutput();
  EXPECT_EQ(session.pipedOutput().find(kHitAnyKey), std::string::npos);
  EXPECT_FALSE(session.screenContains(std::string(kHitAnyKey))) << session.dump();
  EXPECT_TRUE(sameModes(session.modesBefore(), session.modesNow()));
}

TEST(E2eTerminalInput, BreakEndsWithoutWaiting) {
  PtySession session(outputRedirected());
  awaitPipedPrompt(session, choicePrompt(" 1"));
  session.send("\x03");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.pipedOutput();
  // The break text stands right behind the prompt, and no line end follows it.
  EXPECT_TRUE(std::regex_search(session.pipedOutput(), std::regex("\\? \\*Break\\*$")))
      << session.pipedOutput();
  EXPECT_TRUE(sameModes(session.modesBefore(), session.modesNow()));
}

}  // namespace
}  // namespace brasswick::e2e
