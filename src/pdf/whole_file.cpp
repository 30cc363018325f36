#include "whole_file.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace brasswick::pdf {
namespace {

// The temporary file's path, for the signal handler: set while the file
// exists under it.
std::array<char, PATH_MAX> temporaryPath{};

void removeTemporaryAndEnd(int signal) {
  if (temporaryPath[0] != '\0') unlink(temporaryPath.data());
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void rememberTemporary(const std::string& path) {
  std::memcpy(temporaryPath.data(), path.c_str(), path.size() + 1);
}

void forgetTemporary() { temporaryPath[0] = '\0'; }

bool writeAll(int fd, const unsigned char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A file nobody names, for the bytes on their way to standard output or a
// device.
int unnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern =
      std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/brasswick-pdf-XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) unlink(pattern.c_str());
  return fd;
}

}  // namespace

void installCleanupOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction old {};
    sigaction(signal, nullptr, &old);
    if (old.sa_handler != SIG_IGN) std::signal(signal, removeTemporaryAndEnd);
  }
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  // The writer ends with the program that sends it the pages; a parent that
  // has already gone has closed the pages' pipe, which ends the book too.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
}

WholeFile::~WholeFile() { discard(); }

bool WholeFile::fail(int errorNumber) {
  if (failure_.empty()) {
    failure_ = "brasswick: " + (name_ == "-" ? std::string("standard output") : name_) + ": " +
               std::strerror(errorNumber);
  }
  return false;
}

bool WholeFile::open(const std::string& name) {
  name_ = name;
  if (name == "-") {
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) return fail(errno);
    target_ = STDOUT_FILENO;
  } else {
    std::string path = name;
    struct stat status {};
    const bool exists = stat(name.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return fail(errno);
    if (exists && S_ISDIR(status.st_mode)) return fail(EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
      target_ = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
      if (target_ < 0) return fail(errno);
    } else {
      // Through a symbolic link to the file it names, which keeps its mode.
      if (exists) {
        std::array<char, PATH_MAX> real{};
        if (realpath(name.c_str(), real.data()) != nullptr) path = real.data();
        if (access(path.c_str(), W_OK) != 0) return fail(errno);
      }
      const std::string folder = folderOf(path);
      destination_ = path;
      const mode_t mask = umask(0);
      umask(mask);
      const mode_t mode = exists ? status.st_mode & 07777 : 0666 & ~mask;
      // A file without a name until it is whole, so that even SIGKILL leaves
      // nothing behind; a named one where the file system has none such.
      temporary_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (temporary_ >= 0) {
        fchmod(temporary_, mode);
        return true;
      }
      if (errno != EOPNOTSUPP && errno != EISDIR) return fail(errno);
      std::string temporary = folder + "/." + path.substr(path.rfind('/') + 1) + ".XXXXXX";
      if (temporary.size() >= temporaryPath.size()) return fail(ENAMETOOLONG);
      temporary_ = mkostemp(temporary.data(), O_CLOEXEC);
      if (temporary_ < 0) return fail(errno);
      rememberTemporary(temporary);
      fchmod(temporary_, mode);
      return true;
    }
  }
  temporary_ = unnamedFile();
  return temporary_ >= 0 || fail(errno);
}

bool WholeFile::write(const unsigned char* data, std::size_t length) {
  if (!failure_.empty()) return false;
  return writeAll(temporary_, data, length) || fail(errno);
}

bool WholeFile::commit() {
  if (!failure_.empty()) return false;
  if (!destination_.empty()) {
    if (temporaryPath[0] == '\0' && !nameTemporary()) return false;
    const std::string temporary = temporaryPath.data();
    const int fd = temporary_;
    temporary_ = -1;
    if (close(fd) != 0 || rename(temporary.c_str(), destination_.c_str()) != 0) {
      fail(errno);
      unlink(temporary.c_str());
      forgetTemporary();
      return false;
    }
    forgetTemporary();
    return true;
  }
  if (lseek(temporary_, 0, SEEK_SET) != 0) return fail(errno);
  std::array<unsigned char, 1 << 16> buffer{};
  while (true) {
    const ssize_t got = read(temporary_, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno);
    if (got == 0) return true;
    if (!writeAll(target_, buffer.data(), static_cast<std::size_t>(got))) {
      // A reader that has gone wanted no more of it.
      return errno == EPIPE || fail(errno);
    }
  }
}

bool WholeFile::nameTemporary() {
  // Linked in beside the file it replaces, then renamed over it: a name
  // that cannot already be taken, and the same file system.
  const std::string self = "/proc/self/fd/" + std::to_string(temporary_);
  const std::string stem =
      folderOf(destination_) + "/." + destination_.substr(destination_.rfind('/') + 1) + ".";
  for (int attempt = 0;; ++attempt) {
    const std::string temporary = stem + std::to_string(getpid()) + "." + std::to_string(attempt);
    if (temporary.size() >= temporaryPath.size()) return fail(ENAMETOOLONG);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      rememberTemporary(temporary);
      return true;
    }
    if (errno != EEXIST) return fail(errno);
  }
}

void WholeFile::discard() {
  if (temporary_ >= 0) close(temporary_);
  temporary_ = -1;
  if (temporaryPath[0] != '\0') unlink(temporaryPath.data());
  forgetTemporary();
  if (target_ > STDOUT_FILENO) close(target_);
  target_ = -1;
}

}  // namespace brasswick::pdf
