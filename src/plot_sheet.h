// The fix's plotting sheet on its way to the plot writer process,
// brasswick-plot, installed beside the PDF writer: the command line's side
// and the POSIX side meet here, beside main.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/book_command.h"

namespace brasswick {

// Starts brasswick-plot for the paper and the file, its input in UTF-8, as
// the book's pages go to brasswick-pdf; null, with `failure` set, when this
// build or installation has none. A PDF for standard output on a terminal
// is a UsageError: it is not text.
std::unique_ptr<PdfPages> startPlotSheet(std::string_view paper, std::string_view file,
                                         Encoder& encode, std::string& failure);

}  // namespace brasswick
