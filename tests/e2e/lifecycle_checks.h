// Checks shared by the lifecycle tests: the program's hold on the terminal,
// and how it ended.
#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <string>

#include "e2e/child_process.h"
#include "e2e/dialogue_text.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {

inline void awaitFirstMenu(PtySession& session) {
  ASSERT_TRUE(session.waitForRows(5, menuPass(" 5", " 1"))) << session.dump();
}

inline bool rawModes(const termios& modes) { return (modes.c_lflag & (ICANON | ECHO | ISIG)) == 0; }

// The modes are the shell's again, the cursor is shown, and no scroll
// region is left: a line feed on the last row scrolls the whole screen.
inline ::testing::AssertionResult terminalGivenBack(PtySession& session) {
  session.settle();  // what was written last
  if (!sameModes(session.modesBefore(), session.modesNow())) {
    return ::testing::AssertionFailure() << "modes before: " << describeModes(session.modesBefore())
                                         << "\nmodes now:    " << describeModes(session.modesNow());
  }
  if (!session.cursorVisible()) {
    return ::testing::AssertionFailure() << "the cursor is left hidden\n" << session.dump();
  }
  const int last = session.rowCount();
  session.writeToTerminal("\x1b[" + std::to_string(last) + ";1Hscroll probe\n");
  if (session.row(last - 1) != "scroll probe") {
    return ::testing::AssertionFailure() << "a scroll region is left set\n" << session.dump();
  }
  return ::testing::AssertionSuccess();
}

inline ExitStatus killedBy(int signalNumber) {
  ExitStatus status;
  status.signal = signalNumber;
  return status;
}

}  // namespace brasswick::e2e
