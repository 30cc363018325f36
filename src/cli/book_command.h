// `brasswick book`: the pages of a book of printed tables, as text with a
// form feed between pages or, through the PDF writer, as a PDF.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "cli/command_streams.h"
#include "cli/options.h"

namespace brasswick {

// A PDF writer running and reading pages: UTF-8 text, a form feed between
// pages, lines of '-' alone drawn as rules.
class PdfPages {
 public:
  virtual ~PdfPages() = default;
  virtual bool write(std::string_view utf8) = 0;  // false once it has stopped reading
  virtual int finish() = 0;                       // its exit status
};

// Starts a PDF writer for `paper` ("a4" or "letter") writing to `file` ("-"
// for standard output); null in a build without one. Code page 437 goes to
// it through `encode`, which it sets.
using PdfWriterStart = std::function<std::unique_ptr<PdfPages>(
    std::string_view paper, std::string_view file, Encoder& encode)>;

// Given once by the program's start, before any command runs; without it
// `book --pdf` has no PDF output.
void providePdfWriter(PdfWriterStart start);

// The words after "book", its options read as every command's are. The exit
// status: 0; 1 when the output fails or there is no PDF output; a command
// line that cannot be run is UsageError.
int runBook(const ParsedWords& words, const CommandStreams& streams);

}  // namespace brasswick
