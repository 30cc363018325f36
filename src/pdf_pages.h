// The book command's PDF pages on their way to the PDF writer process: the
// command line's side and the POSIX side meet here, beside main.
#pragma once

#include <memory>
#include <string_view>

#include "cli/book_command.h"

namespace brasswick {

// Starts brasswick-pdf for the paper and the file, its input in UTF-8; null
// when this build or installation has none.
std::unique_ptr<PdfPages> startPdfPages(std::string_view paper, std::string_view file,
                                        Encoder& encode);

}  // namespace brasswick
