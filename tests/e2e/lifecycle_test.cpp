// The program's hold on the terminal from start to end: every way out gives
// the terminal back as it was, a stop from outside gives it back for the
// time being and a continue takes it again, a change of the window's size
// reaches the next output, and a terminal that cannot address the cursor
// gets a plain stream.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/key_sequences.h"
#include "e2e/lifecycle_checks.h"
#include "e2e/lifecycle_probes.h"
#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"
#include "e2e/screens.h"

namespace brasswick::e2e {
namespace {

// ---- Every way out ---------------------------------------------------------

struct WayOut {
  const char* name;
  bool outputToPipe;
  ExitStatus (*leave)(PtySession&);
  ExitStatus status;
};

void PrintTo(const WayOut& c, std::ostream* out) { *out << c.name; }

ExitStatus exitChoice(PtySession& session) {
  session.send("4\r");
  return session.waitForExit();
}

ExitStatus errorStop(PtySession& session) {
  session.send("256\r");
  if (!session.waitForText(kHitAnyKey)) return session.waitForExit(Milliseconds(0));
  return session.sendUntilExit("x");
}

ExitStatus breakStop(PtySession& session) {
  session.send("\x03");
  if (!session.waitForText(kHitAnyKey)) return session.waitForExit(Milliseconds(0));
  return session.sendUntilExit("x");
}

template <int signalNumber>
ExitStatus signalFromOutside(PtySession& session) {
  kill(session.pid(), signalNumber);
  return session.waitForExit();
}

ExitStatus realTimeSignal(PtySession& session) {
  kill(session.pid(), SIGRTMIN);
  return session.waitForExit();
}

// The reader of the output goes away; the next menu pass finds it gone.
ExitStatus outputClosed(PtySession& session) {
  session.closeOutputPipe();
  session.send("0\r");
  return session.waitForExit();
}

class E2eLifecycleWayOut : public testing::TestWithParam<WayOut> {};

TEST_P(E2eLifecycleWayOut, GivesTheTerminalBackAsItWas) {
  const WayOut& c = GetParam();
  // SIGQUIT and the faults would leave a core file behind.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);

  PtyOptions options;
  options.outputToPipe = c.outputToPipe;
  PtySession session(options);
  if (c.outputToPipe) {
    ASSERT_TRUE(session.waitFor([&] {
      return session.pipedOutput().find(choicePrompt(" 1")) != std::string::npos;
    })) << session.pipedOutput();
  } else {
    awaitFirstMenu(session);
  }
  ASSERT_TRUE(rawModes(session.modesNow())) << describeModes(session.modesNow());

  EXPECT_EQ(c.leave(session), c.status) << session.dump();
  EXPECT_TRUE(terminalGivenBack(session));
}

// End of input cannot happen on a terminal that stays open; the pipe tests
// cover it.
INSTANTIATE_TEST_SUITE_P(
    Ways, E2eLifecycleWayOut,
    testing::Values(WayOut{"ExitChoice", false, exitChoice, exitedWith(0)},
                    WayOut{"ErrorStop", false, errorStop, exitedWith(5)},
                    WayOut{"BreakStop", false, breakStop, exitedWith(0)},
                    WayOut{"Sigterm", false, signalFromOutside<SIGTERM>, killedBy(SIGTERM)},
                    WayOut{"Sighup", false, signalFromOutside<SIGHUP>, killedBy(SIGHUP)},
                    WayOut{"Sigquit", false, signalFromOutside<SIGQUIT>, killedBy(SIGQUIT)},
                    WayOut{"Sigusr1", false, signalFromOutside<SIGUSR1>, killedBy(SIGUSR1)},
                    WayOut{"Sigusr2", false, signalFromOutside<SIGUSR2>, killedBy(SIGUSR2)},
                    WayOut{"Sigalrm", false, signalFromOutside<SIGALRM>, killedBy(SIGALRM)},
                    WayOut{"Sigvtalrm", false, signalFromOutside<SIGVTALRM>, killedBy(SIGVTALRM)},
                    WayOut{"Sigprof", false, signalFromOutside<SIGPROF>, killedBy(SIGPROF)},
                    WayOut{"Sigxcpu", false, signalFromOutside<SIGXCPU>, killedBy(SIGXCPU)},
                    WayOut{"Sigxfsz", false, signalFromOutside<SIGXFSZ>, killedBy(SIGXFSZ)},
                    WayOut{"Sigpoll", false, signalFromOutside<SIGPOLL>, killedBy(SIGPOLL)},
                    WayOut{"Sigsegv", false, signalFromOutside<SIGSEGV>, killedBy(SIGSEGV)},
                    WayOut{"Sigbus", false, signalFromOutside<SIGBUS>, killedBy(SIGBUS)},
                    WayOut{"Sigfpe", false, signalFromOutside<SIGFPE>, killedBy(SIGFPE)},
                    WayOut{"Sigill", false, signalFromOutside<SIGILL>, killedBy(SIGILL)},
                    WayOut{"Sigabrt", false, signalFromOutside<SIGABRT>, killedBy(SIGABRT)},
                    WayOut{"Sigsys", false, signalFromOutside<SIGSYS>, killedBy(SIGSYS)},
                    WayOut{"Sigrtmin", false, realTimeSignal, killedBy(SIGRTMIN)},
                    WayOut{"OutputClosed", true, outputClosed, exitedWith(0)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Stopped from outside and continued --------------------------------------

TEST(E2eLifecycleStop, StopGivesTheTerminalBackAndContinueRedrawsTheLineBeingTyped) {
  PtySession session;
  awaitFirstMenu(session);
  const std::string typing = choicePrompt(" 1") + "12";
  session.send("12");
  ASSERT_TRUE(session.waitForRows(11, {typing})) << session.dump();
  const std::vector<std::string> before = session.rows();

  kill(session.pid(), SIGTSTP);
  ASSERT_TRUE(session.waitFor([&] { return session.stopped(); })) << "the program did not stop";
  EXPECT_TRUE(terminalGivenBack(session));

  // The shell has the screen meanwhile and clears it.
  session.writeToTerminal("\x1b[2J\x1b[Hshell$ fg");
  kill(session.pid(), SIGCONT);
  ASSERT_TRUE(session.waitFor([&] { return !session.stopped(); }));
  ASSERT_TRUE(session.waitFor([&] { return rawModes(session.modesNow()); }))
      << "raw mode is not taken again: " << describeModes(session.modesNow());
  ASSERT_TRUE(session.waitFor([&] {
    return session.rows() == before && session.cursor() == CursorPosition{11, columnBehind(typing)};
  })) << "the screen is not drawn again as it stood\n"
      << session.dump();
  EXPECT_TRUE(session.cursorVisible());

  // The keys typed next go on with the same line.
  session.send("3\r");
  std::vector<std::string> expected = {typing + "3"};
  const std::vector<std::string> again = menuPass(" 5", " 123");
  expected.insert(expected.end(), again.begin(), again.end());
  EXPECT_TRUE(session.waitForRows(11, expected)) << session.dump();
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();
  EXPECT_TRUE(terminalGivenBack(session));
}

// ---- Changes of the window's size ---------------------------------------------

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// Waits until the text before the cursor ends with `tail` (blanks aside, so
// that a prompt wrapped over rows still reads as one) and the cursor is shown
// behind it.
::testing::AssertionResult waitingAfter(PtySession& session, const std::vector<std::string>& tail) {
  std::string wanted;
  for (const std::string& line : tail) wanted += withoutBlanks(line);
  const bool ok = session.waitFor([&] {
    const std::string text = withoutBlanks(session.textBeforeCursor());
    return session.cursorVisible() && text.size() >= wanted.size() &&
           text.compare(text.size() - wanted.size(), wanted.size(), wanted) == 0;
  });
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no prompt ending with \"" << tail.back() << "\"\n"
                                       << session.dump();
}

PtyOptions windowOf(int columns, int rows) {
  PtyOptions options;
  options.columns = columns;
  options.rows = rows;
  return options;
}

// Resizes the window; returns the offset in the output from which the
// program writes for the new size.
std::size_t resizeWindow(PtySession& session, int columns, int rows) {
  const std::size_t from = session.output().size();
  session.resize(columns, rows);
  return from;
}

// Rows as they stood, cut at `columns` and without the top rows that no
// longer fit above `textRow`.
std::vector<std::string> cutTo(const std::vector<std::string>& rows, int textRow, int columns,
                               int rowCount) {
  const int textRows = rowCount - 1;
  const int first = std::max(1, textRow - textRows + 1);
  std::vector<std::string> cut;
  for (int r = first; r < first + textRows; ++r) {
    const auto index = static_cast<std::size_t>(r - 1);
    std::string text = index < rows.size() ? rows[index] : "";
    cut.push_back(withoutTrailingBlanks(text.substr(0, static_cast<std::size_t>(columns))));
  }
  cut.emplace_back("");  // the last row holds no text
  return cut;
}

TEST(E2eLifecycleResize, ScreenIsCutToTheNewSizeAndTheNextOutputWrapsThere) {
  PtySession resized(windowOf(80, 25));
  awaitFirstMenu(resized);
  const std::vector<std::string> before = resized.rows();
  const std::size_t from = resizeWindow(resized, 40, 25);
  ASSERT_TRUE(resized.waitFor([&] { return resized.rows() == cutTo(before, 11, 40, 25); }))
      << "the screen is not drawn again cut at 40 columns\n"
      << resized.dump();

  // Choice 3 clears the screen and writes its prompt, which no longer fits
  // on one row; a program started at 40 columns writes it the same way.
  PtySession started(windowOf(40, 25));
  ASSERT_TRUE(waitingAfter(started, {choicePrompt(" 1")}));
  const std::vector<std::pair<std::string, std::string>> steps = {{"3\r", placesPrompt(" 5")},
                                                                  {"7\r", choicePrompt(" 3")}};
  for (const auto& [typed, prompt] : steps) {
    resized.send(typed);
    started.send(typed);
    ASSERT_TRUE(waitingAfter(resized, {prompt}));
    ASSERT_TRUE(waitingAfter(started, {prompt}));
    EXPECT_EQ(resized.rows(), started.rows()) << resized.dump() << started.dump();
    EXPECT_EQ(resized.cursor(), started.cursor());
    if (prompt == placesPrompt(" 5")) {
      EXPECT_NE(resized.row(2), "") << "the prompt is not wrapped at 40 columns\n"
                                    << resized.dump();
    }
  }
  resized.send("4\r");
  started.send("4\r");
  EXPECT_EQ(resized.waitForExit(), exitedWith(0));
  EXPECT_EQ(started.waitForExit(), exitedWith(0));
  EXPECT_EQ(addressesOutside(std::string_view(resized.output()).substr(from), 40, 25), "");
}

struct SmallWindow {
  int columns;
  int rows;
};

void PrintTo(const SmallWindow& c, std::ostream* out) { *out << c.columns << 'x' << c.rows; }

class E2eLifecycleSmallWindow : public testing::TestWithParam<SmallWindow> {};

// The program is shrunk to the size at its first menu and walks through the
// function table and the inverse path; once it has cleared the screen, it
// shows what a program started at that size shows.
TEST_P(E2eLifecycleSmallWindow, ShrunkProgramShowsWhatOneStartedAtTheSizeShows) {
  const SmallWindow& size = GetParam();
  PtySession resized(windowOf(80, 25));
  awaitFirstMenu(resized);
  const std::vector<std::string> before = resized.rows();
  const std::size_t from = resizeWindow(resized, size.columns, size.rows);
  // The prompt's row stays the last one shown: a window too narrow for the
  // prompt and "? " takes the line being typed on the row below it, but
  // makes room for it only once something is typed.
  ASSERT_TRUE(resized.waitFor([&] {
    return resized.rows() == cutTo(before, 11, size.columns, size.rows);
  })) << "the screen is not drawn again cut to the new size\n"
      << resized.dump();

  PtySession started(windowOf(size.columns, size.rows));
  ASSERT_TRUE(waitingAfter(started, {choicePrompt(" 1")}));

  struct Step {
    const char* typed;
    std::vector<std::string> tail;  // what the next prompt ends with
    bool cleared;                   // the screen has been cleared since the resize
  };
  const std::string press(kPressEnter);
  const std::string choice(kInverseChoicePrompt);
  const std::vector<Step> steps = {
      {"1\r", {degreesPrompt(" 30")}, false},
      {"\r", {minutesPrompt(" 0")}, false},
      {"\r", {press}, true},
      {"\r", {" 4 = EXIT", "", choicePrompt(" 1")}, true},
      {"2\r", {std::string(kNumberPrompt)}, true},
      {"0.5\r", {"TABULAR FORM TYPE", "", choice}, true},
      {"1\r", {" 7 = COSINE", "", choice}, true},
      {"2\r", {press}, true},
      {"\r", {" 4 = EXIT", "", choicePrompt(" 2")}, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tail.back());
    resized.send(step.typed);
    started.send(step.typed);
    ASSERT_TRUE(waitingAfter(resized, step.tail));
    ASSERT_TRUE(waitingAfter(started, step.tail));
    if (!step.cleared) continue;
    EXPECT_EQ(resized.rows(), started.rows()) << resized.dump() << started.dump();
    EXPECT_EQ(resized.cursor(), started.cursor());
  }
  resized.send("4\r");
  started.send("4\r");
  EXPECT_EQ(resized.waitForExit(), exitedWith(0)) << resized.dump();
  EXPECT_EQ(started.waitForExit(), exitedWith(0)) << started.dump();
  EXPECT_EQ(
      addressesOutside(std::string_view(resized.output()).substr(from), size.columns, size.rows),
      "");
  EXPECT_EQ(addressesOutside(started.output(), size.columns, size.rows), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, E2eLifecycleSmallWindow,
                         testing::Values(SmallWindow{30, 8}, SmallWindow{20, 5}),
                         [](const auto& info) {
                           return std::to_string(info.param.columns) + "x" +
                                  std::to_string(info.param.rows);
                         });

// Typing goes on where the line stood when the window narrows under it.
TEST(E2eLifecycleResize, LineBeingTypedFollowsTheNewWidth) {
  PtySession resized(windowOf(80, 25));
  awaitFirstMenu(resized);
  resized.send("12");
  ASSERT_TRUE(resized.waitForRows(11, {choicePrompt(" 1") + "12"})) << resized.dump();
  const std::size_t from = resizeWindow(resized, 20, 5);
  resized.send("3");
  // The prompt loses what stood past the new right edge; the whole line
  // typed so far follows what is left, wrapped at 20 columns.
  ASSERT_TRUE(waitingAfter(resized, {"ENTER CHOICE  [ 1 ]", "123"}));
  resized.send("\r");
  ASSERT_TRUE(waitingAfter(resized, {choicePrompt(" 123")}));
  resized.send("4\r");
  EXPECT_EQ(resized.waitForExit(), exitedWith(0)) << resized.dump();
  EXPECT_EQ(addressesOutside(std::string_view(resized.output()).substr(from), 20, 5), "");
}

// ---- Terminals without cursor addressing ------------------------------------

struct PlainTerminal {
  const char* name;
  const char* term;  // empty: TERM unset
};

void PrintTo(const PlainTerminal& c, std::ostream* out) { *out << c.name; }

class E2eLifecyclePlainTerminal : public testing::TestWithParam<PlainTerminal> {};

// Waits for `text` in the raw output from `from` on and moves past it.
::testing::AssertionResult rawOutputShows(PtySession& session, std::string_view text,
                                          std::size_t& from) {
  std::size_t at = std::string::npos;
  const bool ok = session.waitFor([&] {
    at = session.output().find(text, from);
    return at != std::string::npos;
  });
  if (!ok) {
    return ::testing::AssertionFailure() << "no \"" << text << "\" in the output\n"
                                         << session.dump();
  }
  from = at + text.size();
  return ::testing::AssertionSuccess();
}

TEST_P(E2eLifecyclePlainTerminal, OutputIsThePlainStreamAndKeysStillWork) {
  PtyOptions options;
  options.term = GetParam().term;
  PtySession session(options);
  PipeSession piped;

  std::size_t from = 0;
  ASSERT_TRUE(rawOutputShows(session, choicePrompt(" 1"), from));
  ASSERT_TRUE(rawModes(session.modesNow())) << describeModes(session.modesNow());
  // The typed line is shown as it is typed, and a key of the line editor
  // works on it.
  session.send("3x");
  ASSERT_TRUE(session.waitForText(choicePrompt(" 1") + "3x")) << session.dump();
  session.send(std::string(keys::kBackspace) + "\r");
  ASSERT_TRUE(rawOutputShows(session, placesPrompt(" 5"), from));
  session.send("7\r");
  ASSERT_TRUE(rawOutputShows(session, choicePrompt(" 3"), from));
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();

  // The same dialogue with the standard streams redirected.
  for (const auto& [prompt, answer] : std::vector<std::pair<std::string, const char*>>{
           {choicePrompt(" 1"), "3\r"}, {placesPrompt(" 5"), "7\r"}, {choicePrompt(" 3"), "4\r"}}) {
    ASSERT_TRUE(piped.expect(prompt)) << piped.output();
    piped.send(answer);
  }
  EXPECT_EQ(piped.waitForExit(), exitedWith(0));

  const std::string& raw = session.output();
  EXPECT_EQ(raw.find('\x1b'), std::string::npos) << "an escape sequence is written";
  EXPECT_EQ(unexpectedControls(raw), "");
  for (std::size_t at = raw.find('\n'); at != std::string::npos; at = raw.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && raw[at - 1] == '\r')
        << "a line feed without a carriage return at byte " << at;
  }
  EXPECT_EQ(printedLines(raw), printedLines(piped.output()));
  EXPECT_TRUE(terminalGivenBack(session));
}

// Neither stream is redirected, so a stop still waits for a key before the
// shell takes the terminal back.
TEST_P(E2eLifecyclePlainTerminal, AStopWaitsForAKey) {
  PtyOptions options;
  options.term = GetParam().term;
  PtySession session(options);
  std::size_t from = 0;
  ASSERT_TRUE(rawOutputShows(session, choicePrompt(" 1"), from));
  session.send("256\r");
  ASSERT_TRUE(rawOutputShows(session, "Hit any key to return to system", from)) << session.dump();
  EXPECT_EQ(session.sendUntilExit(" "), exitedWith(5)) << session.dump();
  EXPECT_TRUE(terminalGivenBack(session));
}

// "unknown" is what a system sets when it does not know the terminal; a
// name without a description is no better known.
INSTANTIATE_TEST_SUITE_P(Terms, E2eLifecyclePlainTerminal,
                         testing::Values(PlainTerminal{"Dumb", "dumb"},
                                         PlainTerminal{"Unknown", "unknown"},
                                         PlainTerminal{"MadeUp", "nonexistent-terminal"},
                                         PlainTerminal{"Unset", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brasswick::e2e
