// The PDF writer runs as a program of its own, brasswick-pdf, so that the
// calculator never loads the drawing library: the pages go to its standard
// input through a pipe, and it writes the PDF. It writes one only when the
// book's end comes down the pipe: a pipe that closes before (this process
// ended, or broke the book off) leaves no PDF, and the writer ends too.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace brasswick {

struct PdfWriterSearch {
  std::string path;                 // empty when none was found
  std::vector<std::string> looked;  // the folders looked in, in order
};

// brasswick-pdf beside the running program, else in the libexec folder of
// the prefix it is installed under (../libexec/brasswick from its bin).
PdfWriterSearch findPdfWriter();

// How the writer ended.
struct WriterEnd {
  int status = 0;        // its exit status, when signal is 0
  int signal = 0;        // the signal that ended it, or 0
  bool written = false;  // it said that the PDF is whole and in its place
};

class PdfWriterProcess {
 public:
  PdfWriterProcess() = default;
  PdfWriterProcess(const PdfWriterProcess&) = delete;
  PdfWriterProcess& operator=(const PdfWriterProcess&) = delete;
  ~PdfWriterProcess();  // breaks the book off

  // Runs `program` with "--done FD" and `arguments` after its name,
  // standard output and error shared with this process: 0, or the errno of
  // why it cannot run. The writer writes 0x06 on descriptor FD once the PDF
  // is whole and in its place.
  int start(const std::string& program, std::vector<std::string> arguments);

  // False once the writer has stopped reading.
  bool write(std::string_view bytes);

  // Sends the book's end when `whole`, ends its input and waits for it.
  WriterEnd finish(bool whole);

 private:
  int input_ = -1;
  int done_ = -1;
  pid_t pid_ = -1;
};

}  // namespace brasswick
