// Runs a program a number of times, standard input from a file and standard
// output to /dev/null, and prints the peak resident size (ru_maxrss, KiB) of
// each run on one line.
//
//   peak_rss RUNS TIMEOUT_SECONDS INPUT_FILE PROGRAM [ARGUMENT...]
//
// The child is made with fork, not vfork: the kernel folds the high-water
// mark of the memory a process had before exec into its ru_maxrss, and after
// fork that is only this small program's own pages, where after vfork it
// would be the parent's whole image. A run that outlives the timeout is
// killed; a run that fails makes the whole measurement fail.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

volatile sig_atomic_t runningChild = 0;

void killOnAlarm(int) {
  if (runningChild > 0) ::kill(runningChild, SIGKILL);
}

// The peak resident size of one run, or -1 when it did not exit with 0.
long measureOnce(const char* input, char* const* argv, unsigned timeoutSeconds) {
  pid_t child = ::fork();
  if (child < 0) {
    std::perror("peak_rss: fork");
    return -1;
  }
  if (child == 0) {
    int in = ::open(input, O_RDONLY);
    int out = ::open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0)
      _exit(126);
    ::close(in);
    ::close(out);
    ::execv(argv[0], argv);
    _exit(127);
  }
  runningChild = child;
  ::alarm(timeoutSeconds);
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("peak_rss: wait4");
      return -1;
    }
  }
  ::alarm(0);
  runningChild = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "peak_rss: %s ended with %s %d\n", argv[0],
                 WIFEXITED(status) ? "status" : "signal",
                 WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    return -1;
  }
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s RUNS TIMEOUT_SECONDS INPUT_FILE PROGRAM [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  int runs = std::atoi(argv[1]);
  int timeoutSeconds = std::atoi(argv[2]);
  if (runs < 1 || timeoutSeconds < 1) {
    std::fprintf(stderr, "peak_rss: RUNS and TIMEOUT_SECONDS must be positive\n");
    return 2;
  }
  struct sigaction onAlarm {};
  onAlarm.sa_handler = killOnAlarm;
  sigemptyset(&onAlarm.sa_mask);
  ::sigaction(SIGALRM, &onAlarm, nullptr);

  for (int run = 0; run < runs; ++run) {
    long kib = measureOnce(argv[3], argv + 4, static_cast<unsigned>(timeoutSeconds));
    if (kib < 0) return 1;
    std::printf(run == 0 ? "%ld" : " %ld", kib);
  }
  std::printf("\n");
  return 0;
}
