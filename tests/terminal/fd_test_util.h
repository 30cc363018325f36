// Pipes and pseudo-terminals for the tests of the platform ends.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace brasswick::support {

// A pipe whose ends close with it; the read end does not block.
struct Pipe {
  int read = -1;
  int write = -1;

  Pipe() {
    int fds[2];
    if (::pipe(fds) == 0) {
      read = fds[0];
      write = fds[1];
      ::fcntl(read, F_SETFL, ::fcntl(read, F_GETFL) | O_NONBLOCK);
    }
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  void closeRead() {
    if (read >= 0) ::close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) ::close(write);
    write = -1;
  }
  void put(const std::string& bytes) const {
    [[maybe_unused]] ssize_t n = ::write(write, bytes.data(), bytes.size());
  }
  // Everything written so far.
  std::string drain() const {
    std::string all;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(read, chunk, sizeof chunk)) > 0)
      all.append(chunk, static_cast<std::size_t>(n));
    return all;
  }
};

// Waits (up to a second) until `fd` has something to read.
inline bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 1000) == 1;
}

// A pseudo-terminal pair; what is typed at the master is read at the slave.
struct PseudoTerminal {
  int master = -1;
  int slave = -1;

  PseudoTerminal() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    closeMaster();
    if (slave >= 0) ::close(slave);
  }
  void closeMaster() {
    if (master >= 0) ::close(master);
    master = -1;
  }
  void type(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = ::write(master, bytes.data(), bytes.size());
    readable(slave);
  }
};

}  // namespace brasswick::support
