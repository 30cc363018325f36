/*
 * Starts a PDF writer as a process of its own and returns the PdfPages that feeds it.
 * startPdfPages looks for brasswick-pdf and hands over to startWriterPages, which replaces the
 * caller's encoder only once the process has started. Pages then go through write, and endBook
 * turns the way the process ended into a status and, where the writer may have said nothing
 * itself, a message.
 */
#include "pdf_pages.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cli/refusals.h"
#include "terminal/glyph_encoding.h"
#include "terminal/pdf_writer_process.h"

namespace brasswick {
namespace {

class ProcessPages : public PdfPages {
 public:
  explicit ProcessPages(std::string_view name) : name_(name) {}
  int start(const std::string& program, std::vector<std::string> arguments) {
    return process_.start(program, std::move(arguments));
  }
  bool write(std::string_view utf8) override {
    // The first failed write sticks: later pages no longer reach the process, and endBook passes
    // the result on to finish.
    written_ = written_ && process_.write(utf8);
    return written_;
  }
  int endBook(std::string& failure) override {
    const WriterEnd end = process_.finish(written_);
    if (end.signal != 0) {
      failure = "brasswick: " + name_ + " was killed by signal " + std::to_string(end.signal);
      return 1;
    }
    // A writer that failed has said why.
    if (end.status != 0) return 1;
    // Status 0 alone is not success; the end must also be marked as written.
    if (!end.written) {
      failure = "brasswick: " + name_ + " ended without writing the PDF";
      return 1;
    }
    return 0;
  }

 private:
  std::string name_;
  PdfWriterProcess process_;
  bool written_ = true;
};

}  // namespace

std::unique_ptr<PdfPages> startPdfPages(std::string_view paper, std::string_view file,
                                        Encoder& encode, std::string& failure) {
  // Tested before the search, so a terminal is refused even where no writer is installed.
  if (file == "-" && isatty(STDOUT_FILENO) == 1) {
    throw UsageError{"a PDF is not written to a terminal: name a file, or redirect the output"};
  }
  const PdfWriterSearch search = findPdfWriter();
  if (search.path.empty()) {
    failure = "brasswick: no PDF writer: brasswick-pdf is not in ";
    for (std::size_t i = 0; i < search.looked.size(); ++i) {
      // The last of several places is joined differently: a, b and c read "a, b nor in c", and a
      // single place stands alone.
      if (i > 0) failure += i + 1 == search.looked.size() ? " nor in " : ", ";
      failure += search.looked[i];
    }
    return nullptr;
  }
  return startWriterPages(search.path, "brasswick-pdf", paper, file, encode, failure);
}

std::unique_ptr<PdfPages> startWriterPages(const std::string& program, std::string_view name,
                                           std::string_view paper, std::string_view file,
                                           Encoder& encode, std::string& failure) {
  auto pages = std::make_unique<ProcessPages>(name);
  const int failed = pages->start(program, {"--paper", std::string(paper), std::string(file)});
  if (failed != 0) {
    failure = "brasswick: " + program + ": " + std::strerror(failed);
    return nullptr;
  }
  // The lambda holds its own GlyphEncoding, so `encode` stays usable after this function returns.
  encode = [utf8 = GlyphEncoding()](std::string& out, std::string_view cp437) {
    utf8.appendLines(out, cp437);
  };
  return pages;
}

}  // namespace brasswick
