// The PDF's file, whole or not there. The bytes go to a temporary file;
// only a book that ends whole takes the name asked for: renamed over a
// regular file (or to a new one) in its own folder, or, for standard output
// and the files that are not regular (a device, a FIFO), copied there once
// complete. Until then the file of that name is left as it was, and a
// signal that ends the writer takes the temporary file with it.
#pragma once

#include <cstddef>
#include <string>

namespace brasswick::pdf {

class WholeFile {
 public:
  WholeFile() = default;
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;
  ~WholeFile();  // discards what was not committed

  // Readies the temporary file for `name` ("-": standard output). False,
  // with failure() set, when `name` cannot be written.
  bool open(const std::string& name);

  // False once a write has failed, with failure() set.
  bool write(const unsigned char* data, std::size_t length);

  // The book is whole: `name` takes it. False, with failure() set, when
  // that fails; a reader of standard output that has gone is no failure.
  bool commit();

  // Empty, or the line that says why the file was not written:
  // "brasswick: book.pdf: File too large".
  const std::string& failure() const { return failure_; }

 private:
  bool fail(int errorNumber);
  bool nameTemporary();
  void discard();

  std::string name_;         // as given, for messages
  std::string destination_;  // renamed to; empty when copied to target_
  int target_ = -1;          // standard output or the opened device
  int temporary_ = -1;
  std::string failure_;
};

// Signals that end the writer (SIGINT, SIGTERM, SIGHUP, SIGQUIT, and the
// one sent when its parent ends) remove the temporary file first. SIGXFSZ
// and SIGPIPE become failed writes, reported as such.
void installCleanupOnSignals();

}  // namespace brasswick::pdf
