#include "terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "terminal/terminal_restore.h"

namespace brasswick {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the flags are set in signal handlers");

std::atomic<bool> interrupted{false};
std::atomic<bool> continued{false};
std::atomic<bool> resized{false};

// The self-pipe: a handler writes one byte, a wait polls the read end.
int wakeRead = -1;
int wakeWrite = -1;

void wake() {
  int saved = errno;
  if (wakeWrite >= 0) {
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(wakeWrite, &byte, 1);
  }
  errno = saved;
}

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
  retakeTerminal();
  errno = saved;
  continued.store(true);
  wake();
}

void onStop(int) {
  int saved = errno;
  giveTerminalBack();
  raise(SIGSTOP);
  errno = saved;
}

void onEnd(int signalNumber) {
  releaseTerminal();
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);  // delivered with its own action when the handler returns
}

void handle(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signalNumber, &action, nullptr);
}

bool makeWakePipe() {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  for (int fd : fds) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  wakeRead = fds[0];
  wakeWrite = fds[1];
  return true;
}

}  // namespace

void installSignalHandlers() {
  if (wakeRead < 0 && !makeWakePipe()) return;
  handle(SIGINT, onInterrupt);
  handle(SIGWINCH, onResize);
  handle(SIGCONT, onContinue);
  handle(SIGTSTP, onStop);
  for (int s : {SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) handle(s, onEnd);
  signal(SIGPIPE, SIG_IGN);
}

bool takeInterrupt() { return interrupted.exchange(false); }
bool takeContinued() { return continued.exchange(false); }
bool takeResized() { return resized.exchange(false); }

WaitResult waitForInput(int fd, int timeoutMs) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
  nfds_t count = wakeRead >= 0 ? 2 : 1;
  int n = ::poll(fds, count, timeoutMs);
  if (n < 0) return errno == EINTR ? WaitResult::kSignal : WaitResult::kInput;
  if (n == 0) return WaitResult::kTimeout;
  bool signalled = count == 2 && (fds[1].revents & POLLIN) != 0;
  if (signalled) drainWake();
  return fds[0].revents != 0 || !signalled ? WaitResult::kInput : WaitResult::kSignal;
}

}  // namespace brasswick
