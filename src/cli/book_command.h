// `brasswick book`: the pages of a book of printed tables, as text with a
// form feed between pages or, through the PDF writer, as a PDF.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cli/command_streams.h"
#include "cli/options.h"

namespace brasswick {

// A PDF writer running and reading pages: UTF-8 text, a form feed between
// pages, lines of '-' alone drawn as rules, lines that start with 0x1F its
// directives (a thin rule, bold type, the title, a bookmark). It writes the
// PDF only when the book is ended: one given up before its end (the pages
// were not all made) leaves no PDF.
class PdfPages {
 public:
  virtual ~PdfPages() = default;                  // gives the book up
  virtual bool write(std::string_view utf8) = 0;  // false once it has stopped reading
  // Ends the book and waits for the writer: 0 when the PDF is written;
  // else 1, with `failure` the line that says why (empty when the writer
  // has said it).
  virtual int endBook(std::string& failure) = 0;
};

// Starts a PDF writer for `paper` ("a4" or "letter") writing to `file` ("-"
// for standard output); null, with `failure` the line that says why, when
// none can be run. Code page 437 goes to it through `encode`, which it
// sets.
using PdfWriterStart = std::function<std::unique_ptr<PdfPages>(
    std::string_view paper, std::string_view file, Encoder& encode, std::string& failure)>;

// Given once by the program's start, before any command runs; without it
// `book --pdf` has no PDF output.
void providePdfWriter(PdfWriterStart start);

// The words after "book", its options read as every command's are. The exit
// status: 0; 1 when the output fails or no PDF can be written; a command
// line that cannot be run is UsageError.
int runBook(const ParsedWords& words, const CommandStreams& streams);

}  // namespace brasswick
