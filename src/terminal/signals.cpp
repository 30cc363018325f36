/*
 * The handlers for SIGINT, SIGWINCH and SIGCONT set an atomic flag and write a byte into a pipe;
 * the main flow takes the flag later by exchanging it for false. Both waits poll the pipe's read
 * end, so a signal that lands between a look at the flags and the poll still ends the poll.
 * Stopping and ending signals are dealt with inside the handler, which gives the terminal back
 * before the signal takes effect. Until installSignalHandlers has made the pipe, the waits poll
 * without it.
 */
#include "terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <initializer_list>

#include "terminal/terminal_restore.h"

namespace brasswick {
namespace {

// A lock taken in a handler could be held by the very code it interrupted, which could then never
// release it.
static_assert(std::atomic<bool>::is_always_lock_free, "the flags are set in signal handlers");

std::atomic<bool> interrupted{false};
std::atomic<bool> continued{false};
std::atomic<bool> resized{false};

// The self-pipe: a handler writes one byte, a wait polls the read end.
int wakeRead = -1;
int wakeWrite = -1;

// A stack of its own for the handlers, so that a fault from running out of
// stack still gives the terminal back.
alignas(16) char handlerStack[64 * 1024];

// Keeps errno, since a handler may run between a failed call and the look at its errno. A write
// into a full pipe fails, and may: the bytes already there wake the poll.
void wake() {
  int saved = errno;
  if (wakeWrite >= 0) {
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(wakeWrite, &byte, 1);
  }
  errno = saved;
}

// Reads until the non-blocking pipe is empty, so a burst of signals costs one wake. The flags stay
// set.
void drainWake() {
  char bytes[64];
  while (::read(wakeRead, bytes, sizeof bytes) > 0) {
  }
}

void onInterrupt(int) {
  interrupted.store(true);
  wake();
}

void onResize(int) {
  resized.store(true);
  wake();
}

void onContinue(int) {
  int saved = errno;
  if (retakeTerminal()) {
    continued.store(true);
    wake();
  }
  errno = saved;
}

void onStop(int) {
  int saved = errno;
  if (terminalInForeground()) giveTerminalBack();
  // The process stops inside this call, for SIGSTOP cannot be blocked. SIGCONT is blocked until
  // this handler returns, so onContinue runs after it.
  raise(SIGSTOP);
  errno = saved;
}

void onEnd(int signalNumber) {
  ignoreKeyboardSignals();
  releaseTerminal();
  // Must come after ignoreKeyboardSignals, which would otherwise leave SIGQUIT ignored and its
  // raise without effect.
  signal(signalNumber, SIG_DFL);
  // Every signal is blocked in here: this one is delivered with its own
  // action when the handler returns (a fault also strikes again there).
  raise(signalNumber);
}

bool ignoredAtStart(int signalNumber) {
  struct sigaction now {};
  return sigaction(signalNumber, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

void handle(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  sigaction(signalNumber, &action, nullptr);
}

void handleUnlessIgnored(int signalNumber, void (*handler)(int)) {
  if (!ignoredAtStart(signalNumber)) handle(signalNumber, handler);
}

bool makeWakePipe() {
  int fds[2];
  // Blocking ends would hang a handler on a full pipe and drainWake on an empty one.
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  wakeRead = fds[0];
  wakeWrite = fds[1];
  return true;
}

// The signals whose default action ends the process, SIGINT and SIGPIPE
// aside.
constexpr std::initializer_list<int> kEndingSignals = {
    SIGHUP,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

}  // namespace

void installSignalHandlers() {
  // Without a pipe no handler is installed and the signals keep the actions they had.
  if (wakeRead < 0 && !makeWakePipe()) return;
  stack_t stack{};
  stack.ss_sp = handlerStack;
  stack.ss_size = sizeof handlerStack;
  sigaltstack(&stack, nullptr);

  handle(SIGWINCH, onResize);
  handle(SIGCONT, onContinue);
  handleUnlessIgnored(SIGINT, onInterrupt);
  for (int s : {SIGTSTP, SIGTTIN, SIGTTOU}) handleUnlessIgnored(s, onStop);
  for (int s : kEndingSignals) handleUnlessIgnored(s, onEnd);
  // SIGRTMIN need not be a compile-time constant, so these cannot stand in kEndingSignals.
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) handleUnlessIgnored(s, onEnd);
  ignoreBrokenPipes();
}

void ignoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

void ignoreKeyboardSignals() {
  for (int s : {SIGINT, SIGQUIT, SIGTSTP}) signal(s, SIG_IGN);
}

bool takeInterrupt() { return interrupted.exchange(false); }
bool takeContinued() { return continued.exchange(false); }
bool takeResized() { return resized.exchange(false); }
bool resizePending() { return resized.load(); }

bool waitForAnotherResize(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // The end is fixed once, so wakes do not lengthen the wait: with 50 ms given and a stale byte
  // read at 30, the next poll gets at most 20.
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (takeResized()) return true;
    if (interrupted.load() || continued.load()) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    pollfd wakeEnd{wakeRead, POLLIN, 0};
    if (::poll(&wakeEnd, wakeRead >= 0 ? 1 : 0, static_cast<int>(left.count())) > 0) drainWake();
  }
}

WaitResult waitForInput(int fd, int timeoutMs) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
  nfds_t count = wakeRead >= 0 ? 2 : 1;
  int n = ::poll(fds, count, timeoutMs);
  // An error other than EINTR counts as input, so that the caller's read meets it.
  if (n < 0) return errno == EINTR ? WaitResult::kSignal : WaitResult::kInput;
  if (n == 0) return WaitResult::kTimeout;
  bool signalled = count == 2 && (fds[1].revents & POLLIN) != 0;
  if (signalled) drainWake();
  return fds[0].revents != 0 || !signalled ? WaitResult::kInput : WaitResult::kSignal;
}

}  // namespace brasswick
