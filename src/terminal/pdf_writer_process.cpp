/*
 * Finds a helper program, starts it with its standard input on a pipe, feeds it bytes and collects
 * its exit status. A successful start comes first, then write as often as needed, then finish,
 * which closes the pipe before it waits, since the child may run until its input ends. input_
 * holds the pipe's write end and pid_ the child, -1 in either meaning there is none.
 */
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

bool isExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace

std::string findPdfWriter() {
  std::array<char, 4096> self{};
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  // readlink adds no terminating null, so the string is built from the length it returns.
  if (length <= 0) return {};
  std::string folder(self.data(), static_cast<std::size_t>(length));
  folder.erase(folder.rfind('/') + 1);
  for (std::string path : {folder, folder + BRASSWICK_LIBEXEC_FROM_BIN "/"}) {
    path += kWriterName;
    if (isExecutable(path)) return path;
  }
  return {};
}

PdfWriterProcess::~PdfWriterProcess() {
  if (pid_ > 0) finish();
}

bool PdfWriterProcess::start(const std::string& program,
                             const std::vector<std::string>& arguments) {
  std::array<int, 2> ends{};
  // Both ends close on exec, leaving the child just the copy on its standard input. If it
  // inherited the write end too, it would never see its input end.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  if (failed != 0) {
    close(ends[1]);
    pid_ = -1;
    return false;
  }
  input_ = ends[1];
  // A writer that stops early reports why itself; the pages then have
  // nowhere to go, which is no reason to die of SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  return true;
}

bool PdfWriterProcess::write(std::string_view bytes) {
  while (!bytes.empty() && input_ >= 0) {
    const ssize_t written = ::write(input_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A pipe may take part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return input_ >= 0;
}

int PdfWriterProcess::finish() {
  if (input_ >= 0) close(input_);
  input_ = -1;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      pid_ = -1;
      return 1;
    }
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace brasswick
