// Signals that do not end the program: a stop by any of the stop signals,
// after which the shell has the terminal until a continue, the signals a
// parent had the program ignore from the start, and the signal keys of a
// paste that goes on while the program ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/lifecycle_checks.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

struct Stop {
  const char* name;
  int signal;
  bool givesBack;  // the program can see the stop coming (SIGSTOP it cannot)
};

void PrintTo(const Stop& c, std::ostream* out) { *out << c.name; }

class E2eLifecycleStops : public testing::TestWithParam<Stop> {};

TEST_P(E2eLifecycleStops, ContinuedAfterTheShellHadTheTerminalItWorksAgain) {
  const Stop& c = GetParam();
  PtySession session;
  awaitFirstMenu(session);
  const std::vector<std::string> before = session.rows();
  const CursorPosition cursor = session.cursor();

  kill(session.pid(), c.signal);
  ASSERT_TRUE(session.waitFor([&] { return session.stopped(); })) << "the program did not stop";
  if (c.givesBack) {
    EXPECT_TRUE(terminalGivenBack(session));
  }

  // The shell takes the terminal: its own modes, a cleared screen, its
  // prompt; then it sends the job on.
  session.setModes(session.modesBefore());
  session.writeToTerminal("\x1b[2J\x1b[Hshell$ fg");
  kill(session.pid(), SIGCONT);
  ASSERT_TRUE(session.waitFor([&] { return !session.stopped(); }));
  ASSERT_TRUE(session.waitFor([&] { return rawModes(session.modesNow()); }))
      << "raw mode is not taken again: " << describeModes(session.modesNow());
  ASSERT_TRUE(session.waitFor([&] {
    return session.rows() == before && session.cursor() == cursor && session.cursorVisible();
  })) << "the screen is not drawn again as it stood\n"
      << session.dump();

  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();
  EXPECT_TRUE(terminalGivenBack(session));
}

INSTANTIATE_TEST_SUITE_P(Signals, E2eLifecycleStops,
                         testing::Values(Stop{"Sigstop", SIGSTOP, false},
                                         Stop{"Sigttin", SIGTTIN, true},
                                         Stop{"Sigttou", SIGTTOU, true},
                                         Stop{"Sigtstp", SIGTSTP, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Started as nohup starts it (SIGHUP ignored) and as a shell without job
// control starts a background job (SIGINT ignored): neither signal does
// anything, while Ctrl-C, a key in raw mode, still breaks.
TEST(E2eLifecycleInheritedIgnores, HangUpAndInterruptStayIgnoredAndCtrlCStillBreaks) {
  PtyOptions options;
  options.inheritance.ignoredSignals = {SIGHUP, SIGINT};
  PtySession session(options);
  awaitFirstMenu(session);

  // A signal that is ignored is dropped as it is sent; one that is not
  // would act before the keys typed next are read.
  kill(session.pid(), SIGHUP);
  kill(session.pid(), SIGINT);
  session.send("3\r");
  ASSERT_TRUE(session.waitForRows(1, {placesPrompt(" 5")})) << session.dump();
  EXPECT_FALSE(session.screenContains("*Break*")) << session.dump();

  session.send("\x03");
  ASSERT_TRUE(session.waitForRows(1, {placesPrompt(" 5") + "*Break*", std::string(kHitAnyKey)}))
      << session.dump();
  EXPECT_EQ(session.sendUntilExit("\r"), exitedWith(0)) << session.dump();
  EXPECT_TRUE(terminalGivenBack(session));
}

// ---- Keys still arriving as the program ends -----------------------------------

struct Ending {
  const char* name;
  const char* typed;  // before the flood; the flood itself breaks at the menu
};

void PrintTo(const Ending& c, std::ostream* out) { *out << c.name; }

class E2eLifecycleEnding : public testing::TestWithParam<Ending> {};

// A paste of signal keys goes on while the program ends: once it has given
// the terminal back they are signal keys again, and must not stop or kill it
// on its way out.
TEST_P(E2eLifecycleEnding, SignalKeysPastedMeanwhileActOnNothing) {
  PtySession session;
  awaitFirstMenu(session);
  session.send(GetParam().typed);
  const std::string flood = [] {
    std::string keys;
    for (int i = 0; i < 1000; ++i) keys += "\x1c\x1a\x03";
    return keys;
  }();
  const auto deadline = Clock::now() + kDefaultTimeout;
  std::optional<ExitStatus> status;
  while (!(status = session.exitBefore(Milliseconds(0))) && Clock::now() < deadline) {
    session.sendWhatFits(flood);
  }
  if (!status) status = session.waitForExit(Milliseconds(0));
  EXPECT_EQ(*status, exitedWith(0)) << (session.stopped() ? "stopped\n" : "") << session.dump();
  // A signal key in the shell's modes also flushes the output the terminal
  // has not shown yet, the program's last included: only the modes can be
  // checked here.
  EXPECT_TRUE(sameModes(session.modesBefore(), session.modesNow()))
      << describeModes(session.modesNow());
}

INSTANTIATE_TEST_SUITE_P(Ways, E2eLifecycleEnding,
                         testing::Values(Ending{"ExitChoice", "4\r"}, Ending{"BreakStop", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brasswick::e2e
