// The signals the console cares about, turned into flags that the main flow
// takes when it is ready, and a descriptor that wakes a wait for input.
//
//   SIGINT    a break request (takeInterrupt)
//   SIGWINCH  the window changed size (takeResized)
//   SIGCONT   the process goes on after a stop: raw mode is taken again at
//             once, and takeContinued tells the screen end to redraw
//   SIGTSTP   the terminal is given back, then the process stops
//   SIGTERM, SIGHUP, SIGQUIT, SIGABRT
//             the terminal is given back, then the signal does what it
//             would have done
//   SIGPIPE   ignored: a failed write says the same
//
// No handler restarts an interrupted call, so a wait always wakes.
#pragma once

namespace brasswick {

void installSignalHandlers();

bool takeInterrupt();
bool takeContinued();
bool takeResized();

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
