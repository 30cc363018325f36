// Starting a program under test and collecting its end: the environment it
// gets, the exit status, and killing it when it overstays its deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brasswick::e2e {

using Milliseconds = std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Long enough for a loaded machine, short enough to fail fast.
inline constexpr Milliseconds kDefaultTimeout{5000};

// The calculator built by this tree.
std::string calculatorPath();

struct ExitStatus {
  bool exited = false;  // ended through exit() with `code`
  int code = -1;
  int signal = 0;         // the signal that ended it, or 0
  bool timedOut = false;  // still running at the deadline, then killed
};

bool operator==(const ExitStatus& a, const ExitStatus& b);
std::ostream& operator<<(std::ostream& out, const ExitStatus& status);

// What a normal end with `code` looks like, for comparisons.
ExitStatus exitedWith(int code);

struct Locale {
  // LANG for the child; nullopt leaves LANG and every LC_ variable unset.
  std::optional<std::string> lang = "C.UTF-8";
};

// The test's own environment without the terminal and locale variables,
// then TERM (when not empty) and LANG as given.
std::vector<std::string> childEnvironment(const std::string& term, const Locale& locale);

// How a parent may leave things for the program it starts, beyond the
// defaults.
struct Inheritance {
  // Standard descriptors (0, 1, 2) left closed.
  std::vector<int> closedStreams;
  // Signals the program starts with ignored (as nohup leaves SIGHUP, and a
  // shell without job control SIGINT and SIGQUIT for a background job).
  std::vector<int> ignoredSignals;
};

// Argument and environment arrays prepared before fork, so that the child
// only has to call execve.
class ExecImage {
 public:
  ExecImage(std::vector<std::string> argv, std::vector<std::string> environment,
            Inheritance inheritance = {});
  // In the child: default signal dispositions but the ignored ones, an
  // empty signal mask, the closed streams closed, then execve; exits with
  // 127 when that fails.
  [[noreturn]] void exec() const;

 private:
  Inheritance inheritance_;
  std::vector<std::string> argvStrings_;
  std::vector<std::string> environmentStrings_;
  std::vector<char*> argv_;
  std::vector<char*> environment_;
};

// Reaps `pid` if it ends before `deadline`; nullopt while it still runs.
std::optional<ExitStatus> reapBefore(pid_t pid, Clock::time_point deadline);

// Kills and reaps `pid`; the result says it timed out.
ExitStatus killAndReap(pid_t pid);

// What readReady found on a non-blocking descriptor.
struct ReadyRead {
  bool any = false;    // bytes were read
  bool ended = false;  // the writing end is closed
};

// Appends to `into` everything that is ready on the non-blocking `fd`.
ReadyRead readReady(int fd, std::string& into);

}  // namespace brasswick::e2e
