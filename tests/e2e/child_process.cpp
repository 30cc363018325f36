/*
 * Prepares programs for execve, polls or kills them, drains their output and turns their wait
 * status into an ExitStatus. childEnvironment supplies strings that ExecImage can keep beside the
 * pointers execve wants; its exec() belongs in the forked child, as it never returns. The parent
 * polls with reapBefore and, after a nullopt, ends the child with killAndReap, since a child left
 * unreaped stays a zombie.
 */
#include "e2e/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>

extern char** environ;

namespace brasswick::e2e {

std::string calculatorPath() { return BRASSWICK_BINARY; }

bool operator==(const ExitStatus& a, const ExitStatus& b) {
  return a.exited == b.exited && a.code == b.code && a.signal == b.signal &&
         a.timedOut == b.timedOut;
}

std::ostream& operator<<(std::ostream& out, const ExitStatus& status) {
  if (status.timedOut) return out << "still running at the deadline (killed)";
  if (status.exited) return out << "exit status " << status.code;
  if (status.signal != 0) return out << "killed by signal " << status.signal;
  return out << "no exit status";
}

ExitStatus exitedWith(int code) {
  ExitStatus status;
  status.exited = true;
  status.code = code;
  return status;
}

namespace {

bool isTerminalOrLocaleVariable(std::string_view entry) {
  // The LC_ variables take precedence over LANG, so they must go too; an entry without '=' counts
  // as all name.
  const std::string_view name = entry.substr(0, entry.find('='));
  return name == "TERM" || name == "LANG" || name == "LANGUAGE" || name == "COLUMNS" ||
         name == "LINES" || name.substr(0, 3) == "LC_";
}

ExitStatus fromWaitStatus(int waitStatus) {
  ExitStatus status;
  if (WIFEXITED(waitStatus)) {
    status.exited = true;
    status.code = WEXITSTATUS(waitStatus);
  } else if (WIFSIGNALED(waitStatus)) {
    status.signal = WTERMSIG(waitStatus);
  }
  return status;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  // Points into the strings' own buffers, so the vector must outlive the result and stay
  // unchanged; execve needs the closing nullptr.
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::vector<std::string> childEnvironment(const std::string& term, const Locale& locale) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!isTerminalOrLocaleVariable(*entry)) environment.emplace_back(*entry);
  }
  if (!term.empty()) environment.push_back("TERM=" + term);
  if (locale.lang) environment.push_back("LANG=" + *locale.lang);
  return environment;
}

ExecImage::ExecImage(std::vector<std::string> argv, std::vector<std::string> environment,
                     Inheritance inheritance)
    : inheritance_(std::move(inheritance)),
      argvStrings_(std::move(argv)),
      environmentStrings_(std::move(environment)) {
  argv_ = pointersTo(argvStrings_);
  environment_ = pointersTo(environmentStrings_);
}

void ExecImage::exec() const {
  // Ignored signals survive exec; the test process ignores SIGPIPE.
  for (int sig :
       {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGWINCH}) {
    signal(sig, SIG_DFL);
  }
  for (int sig : inheritance_.ignoredSignals) signal(sig, SIG_IGN);
  sigset_t none;
  sigemptyset(&none);
  // The signal mask survives exec as well, so a signal blocked in the parent would stay blocked in
  // the program.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int fd : inheritance_.closedStreams) close(fd);
  execve(argv_[0], argv_.data(), environment_.data());
  // Reached only when execve fails; _exit skips the exit handlers and stdio buffers that fork
  // copied from the parent.
  _exit(127);
}

std::optional<ExitStatus> reapBefore(pid_t pid, Clock::time_point deadline) {
  for (;;) {
    int waitStatus = 0;
    const pid_t reaped = waitpid(pid, &waitStatus, WNOHANG);
    if (reaped == pid) return fromWaitStatus(waitStatus);
    if (reaped < 0 && errno != EINTR) return ExitStatus{};
    // Checked after waitpid, so a child that has already ended is reaped even when the deadline
    // has passed.
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(Milliseconds(2));
  }
}

ExitStatus killAndReap(pid_t pid) {
  kill(pid, SIGKILL);
  int waitStatus = 0;
  while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  // The wait status is dropped: a child that ended just before the kill still counts as timed out.
  ExitStatus status;
  status.timedOut = true;
  return status;
}

ReadyRead readReady(int fd, std::string& into) {
  ReadyRead result;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      into.append(buffer, static_cast<std::size_t>(n));
      result.any = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Only a read of 0 bytes is the end; an error leaves `ended` false.
    result.ended = n == 0;
    return result;  // EAGAIN: all read for now
  }
}

}  // namespace brasswick::e2e
