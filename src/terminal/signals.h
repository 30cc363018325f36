// The signals the console cares about, turned into flags that the main flow
// takes when it is ready, and a descriptor that wakes a wait for input.
//
//   SIGINT    a break request (takeInterrupt)
//   SIGWINCH  the window changed size (takeResized)
//   SIGCONT   the process goes on after a stop, whatever stopped it: when it
//             is the terminal's foreground, raw mode is taken again at once
//             (the shell put its own modes back meanwhile) and takeContinued
//             tells the screen end to redraw
//   SIGTSTP, SIGTTIN, SIGTTOU
//             the terminal is given back (in the foreground only: a
//             background job leaves the foreground's terminal alone), then
//             the process stops
//   every signal whose default action ends the process (SIGTERM, SIGHUP,
//   SIGQUIT, SIGUSR1, SIGALRM, ..., the real-time signals) and the faults
//   (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
//             the terminal is given back, then the signal does what it
//             would have done, a core dump included
//   SIGPIPE   ignored, in every mode (see ignoreBrokenPipes): a write into
//             a pipe whose reader has gone fails with EPIPE instead, which
//             ends the run quietly with status 0
//
// A signal that was ignored when the program started stays ignored (nohup
// ignores SIGHUP, a background job of a shell without job control SIGINT
// and SIGQUIT); only SIGWINCH and SIGCONT, whose default ends nothing, are
// handled whatever they were. No handler restarts an interrupted call, so a
// wait always wakes, and every signal waits while a handler runs.
#pragma once

namespace brasswick {

void installSignalHandlers();

// SIGPIPE only, for the one-shot commands, which take no other signal.
void ignoreBrokenPipes();

// The program is ending: from here on SIGINT, SIGQUIT and SIGTSTP, which
// keys typed at a terminal in its own modes raise, do nothing. Called before
// the terminal is given back for good, so that keys still arriving (a long
// paste) cannot stop or kill a process on its way out. Async-signal-safe.
void ignoreKeyboardSignals();

bool takeInterrupt();
bool takeContinued();
bool takeResized();
// Whether takeResized would be true, leaving it so.
bool resizePending();
// Waits at most `timeoutMs` milliseconds for the window to change size
// again, and takes that resize: true when it came. Another handled signal
// ends the wait at once.
bool waitForAnotherResize(int timeoutMs);

// What a wait for input ended with.
enum class WaitResult {
  kInput,   // `fd` is readable, at its end, or broken (also when a
            // signal arrived at the same time)
  kSignal,  // a handled signal arrived (look at the flags)
  kTimeout,
};

// Waits until `fd` has input or a handled signal arrives, at most
// `timeoutMs` milliseconds (-1: no limit, 0: only looks). Take the flags
// first, then wait: a signal that arrives in between still ends the wait.
WaitResult waitForInput(int fd, int timeoutMs);

}  // namespace brasswick
