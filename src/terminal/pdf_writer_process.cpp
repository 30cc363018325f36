#include "terminal/pdf_writer_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#ifndef BRASSWICK_LIBEXEC_FROM_BIN
#error "BRASSWICK_LIBEXEC_FROM_BIN is set by the build"
#endif

extern char** environ;

namespace brasswick {
namespace {

constexpr std::string_view kWriterName = "brasswick-pdf";
// What the writer takes for the end of the book (its own source says so).
constexpr char kBookEnd = '\x04';
// What it answers once the PDF is whole and in its place.
constexpr char kWritten = '\x06';

bool isExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// A pipe's end moved above the standard streams: with standard output
// closed, the pipe would otherwise take descriptor 1 and become the
// writer's output.
int aboveStandardStreams(int fd) {
  if (fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  return moved;
}

}  // namespace

PdfWriterSearch findPdfWriter() {
  PdfWriterSearch search;
  std::array<char, 4096> self{};
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) return search;
  std::string folder(self.data(), static_cast<std::size_t>(length));
  folder.erase(folder.rfind('/') + 1);
  for (const std::string& place : {folder, folder + BRASSWICK_LIBEXEC_FROM_BIN "/"}) {
    search.looked.push_back(place);
    const std::string path = place + std::string(kWriterName);
    if (isExecutable(path)) {
      search.path = path;
      break;
    }
  }
  return search;
}

PdfWriterProcess::~PdfWriterProcess() {
  if (pid_ > 0) finish(false);
}

int PdfWriterProcess::start(const std::string& program, std::vector<std::string> arguments) {
  std::array<int, 2> pages{};
  std::array<int, 2> done{};
  if (pipe2(pages.data(), O_CLOEXEC) != 0) return errno;
  if (pipe2(done.data(), O_CLOEXEC) != 0) {
    const int failure = errno;
    for (int end : pages) close(end);
    return failure;
  }
  for (int* end : {&pages[0], &pages[1], &done[0], &done[1]}) *end = aboveStandardStreams(*end);
  int failed = 0;
  for (int end : {pages[0], pages[1], done[0], done[1]}) {
    if (end < 0) failed = EMFILE;
  }
  if (failed == 0) {
    // The end that tells of the PDF written is the one descriptor the
    // writer keeps beside its standard streams.
    fcntl(done[1], F_SETFD, 0);
    arguments.insert(arguments.begin(), {"--done", std::to_string(done[1])});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pages[0], STDIN_FILENO);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
  }
  for (int end : {pages[0], done[1]}) {
    if (end >= 0) close(end);
  }
  if (failed != 0) {
    for (int end : {pages[1], done[0]}) {
      if (end >= 0) close(end);
    }
    pid_ = -1;
    return failed;
  }
  input_ = pages[1];
  done_ = done[0];
  // A writer that stops early reports why itself; the pages then have
  // nowhere to go, which is no reason to die of SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  return 0;
}

bool PdfWriterProcess::write(std::string_view bytes) {
  while (!bytes.empty() && input_ >= 0) {
    const ssize_t written = ::write(input_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      close(input_);
      input_ = -1;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return input_ >= 0;
}

WriterEnd PdfWriterProcess::finish(bool whole) {
  if (whole) write(std::string_view(&kBookEnd, 1));
  if (input_ >= 0) close(input_);
  input_ = -1;
  int status = 0;
  WriterEnd end;
  while (waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  pid_ = -1;
  if (status == -1) {
    end.status = 1;
  } else if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  } else {
    end.status = WEXITSTATUS(status);
  }
  char done = 0;
  ssize_t got = 0;
  while ((got = read(done_, &done, 1)) < 0 && errno == EINTR) {
  }
  end.written = got == 1 && done == kWritten;
  close(done_);
  done_ = -1;
  return end;
}

}  // namespace brasswick
