// The PDF writer runs as a program of its own, brasswick-pdf, so that the
// calculator never loads the drawing library: the pages go to its standard
// input through a pipe, and it writes the PDF.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace brasswick {

// brasswick-pdf beside the running program, else in the libexec folder of
// the prefix it is installed under (../libexec/brasswick from its bin);
// empty when neither holds it (a build without PDF output).
std::string findPdfWriter();

class PdfWriterProcess {
 public:
  PdfWriterProcess() = default;
  PdfWriterProcess(const PdfWriterProcess&) = delete;
  PdfWriterProcess& operator=(const PdfWriterProcess&) = delete;
  ~PdfWriterProcess();

  // Runs `program` with `arguments` after its name, standard output and
  // error shared with this process. False when it cannot be started.
  bool start(const std::string& program, const std::vector<std::string>& arguments);

  // False once the writer has stopped reading.
  bool write(std::string_view bytes);

  // Ends its input and waits for it: its exit status, 1 when it was killed.
  int finish();

 private:
  int input_ = -1;
  pid_t pid_ = -1;
};

}  // namespace brasswick
