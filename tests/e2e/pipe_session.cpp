/*
 * Starts a program with its standard streams redirected and gathers what it writes. The
 * constructor prepares the descriptors, forks and keeps the parent's ends. From then on output
 * arrives only through pump(), which expect() and waitForExit() call in a loop until their
 * deadlines. A descriptor of -1 means closed throughout, and a filled exitStatus_ means the
 * process has been reaped and its pid must not be used again.
 */
#include "e2e/pipe_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace brasswick::e2e {

namespace {

// Reads errno, so it has to be called straight after the failing call, before anything else can
// change it.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void makePipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) fail("pipe2");
}

// An unlinked temporary file holding `content`, positioned at its start.
int fileWith(std::string_view content) {
  char name[] = "/tmp/brasswick-e2e-XXXXXX";
  const int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0) fail("mkostemp");
  // Only the name goes; the file lives on until its last descriptor is closed, so nothing has to
  // be cleaned up later.
  unlink(name);
  while (!content.empty()) {
    const ssize_t n = write(fd, content.data(), content.size());
    if (n < 0) fail("write to the input file");
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  // The child shares this file offset; left after the last byte written, its first read would find
  // the end of the file.
  lseek(fd, 0, SEEK_SET);
  return fd;
}

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Reads what is ready on `fd` into `into`; closes it at its end.
bool takeReady(int& fd, std::string& into) {
  ReadyRead read = readReady(fd, into);
  if (read.ended) closeFd(fd);
  return read.any;
}

}  // namespace

PipeSession::PipeSession(PipeOptions options) {
  // Without this, writing to a program that has closed its input would kill the test process;
  // send() gets an error from write() instead.
  signal(SIGPIPE, SIG_IGN);
  // in[1] stays -1 unless the input is a pipe, which turns send() and closeInput() into no-ops.
  int in[2] = {-1, -1};
  int out[2];
  int err[2];
  if (options.input == InputKind::kPipe) {
    makePipe(in);
  } else if (options.input == InputKind::kFile) {
    in[0] = fileWith(options.fileInput);
  } else {
    in[0] = open(options.inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in[0] < 0) fail("open the input");
  }
  if (options.outputPath.empty()) {
    makePipe(out);
  } else {
    out[0] = -1;
    out[1] = open(options.outputPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (out[1] < 0) fail("open the output");
  }
  if (options.nonBlockingOutput) {
    if (fcntl(out[1], F_SETPIPE_SZ, 4096) < 0) fail("shrink the output pipe");
    // The flag belongs to the open file description, so the child's descriptor 1, a duplicate, has
    // it too.
    fcntl(out[1], F_SETFL, fcntl(out[1], F_GETFL) | O_NONBLOCK);
  }
  makePipe(err);
  // A reader gone before the child starts: its first write fails, whenever
  // it comes.
  if (options.outputClosed) closeFd(out[0]);

  std::vector<std::string> argv = options.argv;
  if (argv.empty()) argv.push_back(calculatorPath());
  const ExecImage image(std::move(argv), childEnvironment("xterm-256color", options.locale),
                        options.inheritance);

  pid_ = fork();
  if (pid_ < 0) fail("fork");
  if (pid_ == 0) {
    setsid();  // no controlling terminal to fall back on
    // The copies made by dup2 lack O_CLOEXEC and survive the exec, while the originals close
    // there.
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    image.exec();
  }
  close(in[0]);
  // While the parent held a writing end, reading the pipe would never reach its end.
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  output_fd_ = out[0];
  errors_fd_ = err[0];
  for (int fd : {output_fd_, errors_fd_}) {
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
}

PipeSession::~PipeSession() {
  if (pid_ > 0 && !exitStatus_) killAndReap(pid_);
  closeFd(input_);
  closeFd(output_fd_);
  closeFd(errors_fd_);
}

void PipeSession::send(std::string_view bytes) {
  while (!bytes.empty() && input_ >= 0) {
    const ssize_t n = write(input_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the program has stopped reading
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PipeSession::closeInput() { closeFd(input_); }

void PipeSession::sendSignal(int number) {
  if (pid_ > 0 && !exitStatus_) kill(pid_, number);
}

void PipeSession::closeOutput() { closeFd(output_fd_); }

bool PipeSession::pump(Milliseconds wait) {
  pollfd fds[2];
  nfds_t count = 0;
  for (int fd : {output_fd_, errors_fd_}) {
    if (fd >= 0) fds[count++] = pollfd{fd, POLLIN, 0};
  }
  if (count == 0) return false;
  // A timeout and an interrupted poll both count as nothing read; the callers loop on their own
  // deadlines.
  if (poll(fds, count, static_cast<int>(wait.count())) <= 0) return false;
  bool any = false;
  // Both streams are tried even if poll reported only one, which relies on the descriptors being
  // non-blocking.
  if (output_fd_ >= 0) any |= takeReady(output_fd_, output_);
  if (errors_fd_ >= 0) any |= takeReady(errors_fd_, errors_);
  return any;
}

bool PipeSession::expect(std::string_view text, Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // With "> 5\n> " collected, expecting "> " twice matches at 0, then searches from 2 and
    // matches at 4.
    const std::size_t found = output_.find(text, matched_);
    if (found != std::string::npos) {
      matched_ = found + text.size();
      return true;
    }
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    if (output_fd_ < 0 && errors_fd_ < 0) return false;  // nothing more can come
    pump(std::min(left, Milliseconds(20)));
  }
}

ExitStatus PipeSession::waitForExit(Milliseconds timeout) {
  if (exitStatus_) return *exitStatus_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Reading while waiting keeps a program with much output from blocking on a full pipe and
    // never exiting.
    pump(Milliseconds(10));
    exitStatus_ = reapBefore(pid_, Clock::now());
    if (exitStatus_) break;
    if (Clock::now() >= deadline) {
      exitStatus_ = killAndReap(pid_);
      break;
    }
  }
  // The program has gone; what it wrote is in the pipes up to their ends
  // (unless something it started still holds them).
  const auto drainDeadline = Clock::now() + Milliseconds(1000);
  while ((output_fd_ >= 0 || errors_fd_ >= 0) && Clock::now() < drainDeadline) {
    pump(Milliseconds(50));
  }
  return *exitStatus_;
}

// Nothing here closes a kPipe input, so a program that reads to the end of its input would run
// until the timeout and be killed.
RunResult runToTheEnd(PipeOptions options, Milliseconds timeout) {
  PipeSession session(std::move(options));
  RunResult result;
  result.status = session.waitForExit(timeout);
  result.output = session.output();
  result.errors = session.errors();
  return result;
}

RunResult runWithFileInput(std::string_view input, Milliseconds timeout) {
  PipeOptions options;
  options.input = InputKind::kFile;
  options.fileInput = std::string(input);
  return runToTheEnd(std::move(options), timeout);
}

RunResult runWords(const std::vector<std::string>& words, std::string_view input,
                   Milliseconds timeout) {
  PipeOptions options;
  options.input = InputKind::kFile;
  options.fileInput = std::string(input);
  // A non-empty argv replaces the default, so the calculator's path has to be put in front of the
  // words.
  options.argv = {calculatorPath()};
  options.argv.insert(options.argv.end(), words.begin(), words.end());
  return runToTheEnd(std::move(options), timeout);
}

}  // namespace brasswick::e2e
