// The book command's PDF pages on their way to the PDF writer process: the
// command line's side and the POSIX side meet here, beside main.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/book_command.h"

namespace brasswick {

// Starts brasswick-pdf for the paper and the file, its input in UTF-8; null,
// with `failure` set, when there is none to run. A PDF for standard output
// on a terminal is a UsageError: it is not text.
std::unique_ptr<PdfPages> startPdfPages(std::string_view paper, std::string_view file,
                                        Encoder& encode, std::string& failure);

// Starts `program`, a writer that takes its pages as brasswick-pdf does,
// for the paper and the file; `name` names it in a failure's line. Null,
// with `failure` set, when it cannot run.
std::unique_ptr<PdfPages> startWriterPages(const std::string& program, std::string_view name,
                                           std::string_view paper, std::string_view file,
                                           Encoder& encode, std::string& failure);

}  // namespace brasswick
