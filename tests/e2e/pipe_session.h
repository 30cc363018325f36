// A program whose standard streams are redirected: input from a regular file
// or from a pipe fed as the dialogue goes on, output and errors into pipes.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/child_process.h"

namespace brasswick::e2e {

enum class InputKind {
  kPipe,  // fed with send() and closed with closeInput()
  kFile,  // a regular file holding `fileInput`, read from its start
  kPath,  // the file at `inputPath` as it is (a directory, say)
};

struct PipeOptions {
  InputKind input = InputKind::kPipe;
  std::string fileInput;
  std::string inputPath;
  // Closed streams and ignored signals the program starts with.
  Inheritance inheritance;
  // The reading end of the output pipe is closed at once, as by a reader
  // that quits before the program writes.
  bool outputClosed = false;
  // The output pipe's writing end is non-blocking, as another program may
  // leave it, and the pipe holds a page (4096 bytes): a large write finds
  // it full.
  bool nonBlockingOutput = false;
  // Standard output goes to this file (/dev/full, say) instead of a pipe.
  std::string outputPath;
  Locale locale;
  std::vector<std::string> argv;  // empty runs the calculator
};

class PipeSession {
 public:
  explicit PipeSession(PipeOptions options = {});
  ~PipeSession();
  PipeSession(const PipeSession&) = delete;
  PipeSession& operator=(const PipeSession&) = delete;

  void send(std::string_view bytes);
  void closeInput();
  // Sends the program `number` (SIGTERM, say).
  void sendSignal(int number);
  // The reader quits: the reading end of the output pipe is closed.
  void closeOutput();

  // Waits until `text` appears in the output after the end of the last
  // match, and moves past it: a dialogue expects a prompt, then answers it.
  bool expect(std::string_view text, Milliseconds timeout = kDefaultTimeout);

  // Waits for the end, collecting the rest of the output; a program still
  // running at the deadline is killed.
  ExitStatus waitForExit(Milliseconds timeout = kDefaultTimeout);

  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

 private:
  bool pump(Milliseconds wait);

  int input_ = -1;
  int output_fd_ = -1;
  int errors_fd_ = -1;
  pid_t pid_ = -1;
  std::optional<ExitStatus> exitStatus_;
  std::string output_;
  std::string errors_;
  std::size_t matched_ = 0;
};

struct RunResult {
  ExitStatus status;
  std::string output;
  std::string errors;
};

// Runs a session to its end.
RunResult runToTheEnd(PipeOptions options, Milliseconds timeout = kDefaultTimeout);

// Runs the calculator with standard input from a regular file of `input`.
RunResult runWithFileInput(std::string_view input, Milliseconds timeout = kDefaultTimeout);

// Runs the calculator with `words` after its name, standard input from a
// regular file of `input`.
RunResult runWords(const std::vector<std::string>& words, std::string_view input = "",
                   Milliseconds timeout = kDefaultTimeout);

}  // namespace brasswick::e2e
