// The harness itself, on small shell programs whose screens are known.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

// Runs short /bin/sh scripts in PtySession and PipeSession and compares the sessions' reports with
// screens, outputs and exit statuses worked out by hand. shell() wraps a script in PtyOptions,
// which a test may adjust before it constructs the session. The script runs at the same time as
// the test, so a test waits for a text, a cursor position, a stop or the exit before it reads the
// result. Scripts that end in `exec cat` stay alive on their input while the screen is examined.
PtyOptions shell(const std::string& script) {
  PtyOptions options;
  options.argv = {"/bin/sh", "-c", script};
  return options;
}

TEST(E2eHarness, ScreenShowsCursorMovesWrapAndUtf8) {
  PtySession session(
      shell("printf 'abc\\033[3;5Hxy\\033[5;78H12345\\033[10;1H\\302\\260 deg   '; exec cat"));
  ASSERT_TRUE(session.waitForText("deg")) << session.dump();
  EXPECT_EQ(session.row(1), "abc");
  EXPECT_EQ(session.row(2), "");
  EXPECT_EQ(session.row(3), "    xy");
  // Column 78 of 80 leaves room for three digits; the other two wrap to the next row.
  EXPECT_EQ(session.row(5), std::string(77, ' ') + "123");
  EXPECT_EQ(session.row(6), "45");
  EXPECT_EQ(session.row(10), "\u00b0 deg");  // trailing blanks trimmed
  // The blanks trimmed from the row still count here: sign, blank, three letters and three blanks
  // fill columns 1 to 8.
  EXPECT_EQ(session.cursor(), (CursorPosition{10, 9}));
  EXPECT_EQ(session.rows().size(), 25u);
}

TEST(E2eHarness, LastRowIsPrefilledAndScrollRegionsAreHonoured) {
  // The region ends at row 24, where the text starts, so its two line feeds scroll rows 1 to 24
  // and push "one" up to row 22.
  PtyOptions options = shell("printf '\\033[1;24r\\033[24;1Hone\\ntwo\\ndone'; exec cat");
  options.lastRowText = "KEEP ME";
  PtySession session(options);
  ASSERT_TRUE(session.waitForText("done")) << session.dump();
  EXPECT_EQ(session.row(22), "one");
  EXPECT_EQ(session.row(23), "two");
  EXPECT_EQ(session.row(24), "done");
  EXPECT_EQ(session.row(25), "KEEP ME");
}

TEST(E2eHarness, TypedBytesReachTheProgram) {
  PtySession session(shell("printf 'name? '; read x; printf 'got %s.' \"$x\""));
  ASSERT_TRUE(session.waitForText("name?"));
  // The terminal's input modes turn this CR into the newline that ends `read`.
  session.send("abc\r");
  ASSERT_TRUE(session.waitForText("got abc.")) << session.dump();
  EXPECT_EQ(session.row(1), "name? abc");  // echoed by the cooked terminal
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
}

TEST(E2eHarness, ExitStatusAndTerminalModesAfterExit) {
  {
    PtySession session(shell("exit 3"));
    EXPECT_EQ(session.waitForExit(), exitedWith(3));
    EXPECT_TRUE(sameModes(session.modesBefore(), session.modesNow()));
  }
  {
    PtySession session(shell("stty raw -echo; exit 0"));
    EXPECT_EQ(session.waitForExit(), exitedWith(0));
    // The script leaves raw mode set, so this fails if the session restores the modes itself or
    // compares them too loosely.
    EXPECT_FALSE(sameModes(session.modesBefore(), session.modesNow()));
  }
}

TEST(E2eHarness, ProgramStillRunningAtTheDeadlineIsKilled) {
  PtySession session(shell("exec sleep 30"));
  const ExitStatus status = session.waitForExit(Milliseconds(100));
  EXPECT_TRUE(status.timedOut) << status;
}

TEST(E2eHarness, TerminalSizeAndEnvironmentReachTheProgram) {
  // `${LANG-unset}` without a colon substitutes only for a missing variable, so an empty LANG
  // would print nothing between the bars.
  PtyOptions options = shell("stty size; printf '%s|%s|\\n' \"$TERM\" \"${LANG-unset}\"");
  options.columns = 60;
  options.rows = 20;
  options.locale.lang = std::nullopt;
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  EXPECT_EQ(session.row(1), "20 60");
  EXPECT_EQ(session.row(2), "xterm-256color|unset|");
}

TEST(E2eHarness, OutputCanGoToAPipeWhileErrorsStayOnTheTerminal) {
  PtyOptions options = shell("echo piped; echo shown >&2; test -t 0 && echo keyboard >&2");
  options.outputToPipe = true;
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  // A bare LF: no terminal stands in this path to turn it into CR LF.
  EXPECT_EQ(session.pipedOutput(), "piped\n");
  EXPECT_EQ(session.row(1), "shown");
  EXPECT_EQ(session.row(2), "keyboard");
}

TEST(E2eHarness, ResizeReachesTheProgramAndTheScreen) {
  // All is written in the trap: a trapped signal may or may not end `read`.
  PtySession session(shell("trap 'stty size; printf %030d 0' WINCH; echo ready; read x"));
  ASSERT_TRUE(session.waitForText("ready")) << session.dump();
  session.resize(20, 6);
  EXPECT_EQ(session.columns(), 20);
  EXPECT_EQ(session.rowCount(), 6);
  // The size goes to row 2, then thirty zeros fill the 20 cells of row 3 and 10 of row 4. The
  // cursor reaches column 11 there only after the last zero.
  ASSERT_TRUE(session.waitFor([&] {
    return session.cursor() == CursorPosition{4, 11};
  })) << session.dump();
  EXPECT_EQ(session.row(2), "6 20");
  EXPECT_EQ(session.row(3), std::string(20, '0'));  // wrapped at the new width
  EXPECT_EQ(session.row(4), std::string(10, '0'));
  EXPECT_EQ(session.rows().size(), 6u);
}

TEST(E2eHarness, StoppedProgramIsSeenWithoutBeingReaped) {
  PtySession session(shell("echo ready; kill -STOP $$; echo resumed; exit 6"));
  ASSERT_TRUE(session.waitFor([&] { return session.stopped(); })) << session.dump();
  // Asking must not use up the stop: a second call has to give the same answer.
  EXPECT_TRUE(session.stopped()) << "seen once only";
  EXPECT_FALSE(session.screenContains("resumed"));
  kill(session.pid(), SIGCONT);
  EXPECT_EQ(session.waitForExit(), exitedWith(6)) << session.dump();
  EXPECT_TRUE(session.screenContains("resumed"));
  EXPECT_FALSE(session.stopped());
}

TEST(E2eHarness, ClosedOutputPipeLeavesTheProgramNoReader) {
  PtyOptions options = shell("echo first; read x; echo second");
  options.outputToPipe = true;
  PtySession session(options);
  ASSERT_TRUE(session.waitFor([&] { return session.pipedOutput() == "first\n"; }));
  // The order matters: "first" has arrived and `read` holds the shell, so the second echo is the
  // one that meets a pipe without a reader.
  session.closeOutputPipe();
  session.send("\r");
  ExitStatus brokenPipe;
  brokenPipe.signal = SIGPIPE;
  EXPECT_EQ(session.waitForExit(), brokenPipe);
  EXPECT_EQ(session.pipedOutput(), "first\n");
}

TEST(E2eHarness, BellsCursorLookAndTextBeforeTheCursor) {
  PtyOptions options = shell("printf 'ab\\a\\033[4 q\\033[2;3Hc\\a'; exec cat");
  options.columns = 10;
  options.initialText = "\x1b[6 q";
  PtySession session(options);
  // Read before the first wait, while initialText still decides the look: 6 selects a steady bar,
  // and the script's 4 later selects a steady underline.
  EXPECT_EQ(session.cursorLook(), (CursorLook{CursorShape::kBarLeft, false}));
  ASSERT_TRUE(session.waitFor([&] {
    return session.cursor() == CursorPosition{2, 4};
  })) << session.dump();
  EXPECT_EQ(session.bells(), 2);
  EXPECT_EQ(session.cursorLook(), (CursorLook{CursorShape::kUnderline, false}));
  // Row 1 counts with its full width of 10, blanks included and without a line break, then row 2
  // up to the cursor.
  EXPECT_EQ(session.textBeforeCursor(), "ab" + std::string(8, ' ') + "  c");
}

TEST(E2eHarness, PipeDialogueWaitsForEachPrompt) {
  PipeOptions options;
  options.argv = {"/bin/sh", "-c",
                  "printf 'A? '; read a; printf 'B? '; read b; printf '%s+%s' $a $b; exit 4"};
  PipeSession session(options);
  ASSERT_TRUE(session.expect("A? "));
  session.send("1\n");
  ASSERT_TRUE(session.expect("B? "));
  session.send("2\n");
  EXPECT_EQ(session.waitForExit(), exitedWith(4));
  EXPECT_EQ(session.output(), "A? B? 1+2");
  // The text is still in output(), but expect() searches behind its last match.
  EXPECT_FALSE(session.expect("A? ", Milliseconds(0)));  // already passed
}

TEST(E2eHarness, FileInputIsARegularFile) {
  PipeOptions options;
  options.input = InputKind::kFile;
  options.fileInput = "line one\nline two\n";
  // With a pipe as input `test -f` would fail and `cat` would not run. The final echo sets the
  // exit status, so the output check is what shows this.
  options.argv = {"/bin/sh", "-c", "test -f /dev/stdin && cat; echo err >&2"};
  PipeSession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  EXPECT_EQ(session.output(), "line one\nline two\n");
  EXPECT_EQ(session.errors(), "err\n");
}

TEST(E2eHarness, PipeProgramStillRunningAtTheDeadlineIsKilled) {
  PipeOptions options;
  options.argv = {"/bin/sh", "-c", "exec sleep 30"};
  PipeSession session(options);
  EXPECT_TRUE(session.waitForExit(Milliseconds(100)).timedOut);
}

}  // namespace
}  // namespace brasswick::e2e
