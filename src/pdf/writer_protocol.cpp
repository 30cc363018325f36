/*
 * Handles a writer program's side of the exchange with its maker: the command line, the input
 * taken chunk by chunk, cairo's output passed on to a WholeFile, and one byte sent back at the
 * end. tellWritten belongs after a successful commit, since its byte says that the file is in its
 * place.
 */
#include "writer_protocol.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "whole_file.h"

namespace brasswick::pdf {

bool readWriterArguments(int argc, char** argv, const char* program, WriterArguments& out) {
  bool read = true;
  for (int i = 1; i < argc && read; ++i) {
    const std::string_view word = argv[i];
    if (word == "--done" && i + 1 < argc) {
      out.done = std::atoi(argv[++i]);
      fcntl(out.done, F_SETFD, FD_CLOEXEC);
    } else if (word == "--paper" && i + 1 < argc) {
      const std::string_view paper = argv[++i];
      if (paper == "letter") {
        out.paper = {612, 792};
      } else if (paper != "a4") {
        // The word a4 gets past both tests and keeps the default size; any other ends the loop and
        // brings up the usage.
        read = false;
      }
    } else if (out.name == nullptr) {
      out.name = argv[i];
    } else {
      read = false;
    }
  }
  if (read && out.name != nullptr) return true;
  std::fprintf(stderr, "usage: %s [--done FD] [--paper a4|letter] FILE\n", program);
  return false;
}

cairo_status_t writeToWholeFile(void* file, const unsigned char* data, unsigned int length) {
  // cairo learns only that the write failed; the reason stays in the WholeFile's failure().
  return static_cast<WholeFile*>(file)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                            : CAIRO_STATUS_WRITE_ERROR;
}

bool readMore(std::string& input, std::string& failure) {
  char buffer[1 << 16];
  while (true) {
    // One read of at most 65536 bytes a call, so the caller can look for the end character between
    // reads.
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failure = std::string("brasswick: standard input: ") + std::strerror(errno);
    if (got <= 0) return false;
    input.append(buffer, static_cast<std::size_t>(got));
    return true;
  }
}

int failWith(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

void tellWritten(const WriterArguments& arguments) {
  if (arguments.done < 0) return;
  constexpr char kWritten = '\x06';
  while (write(arguments.done, &kWritten, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace brasswick::pdf
