/*
 * Derives the plot writer's path from the one found for brasswick-pdf, checks that it can be run,
 * and leaves the start to startWriterPages. On failure `encode` is left as it was.
 */
#include "plot_sheet.h"

#include <unistd.h>

#include <string>

#include "cli/refusals.h"
#include "pdf_pages.h"
#include "terminal/pdf_writer_process.h"

namespace brasswick {
namespace {

constexpr std::string_view kPlotWriterName = "brasswick-plot";

}  // namespace

std::unique_ptr<PdfPages> startPlotSheet(std::string_view paper, std::string_view file,
                                         Encoder& encode, std::string& failure) {
  if (file == "-" && isatty(STDOUT_FILENO) == 1) {
    throw UsageError{"a PDF is not written to a terminal: name a file, or redirect the output"};
  }
  // brasswick-plot lives in the folder that holds brasswick-pdf.
  std::string program = findPdfWriter().path;
  if (!program.empty()) {
    // Keeps the slash: /opt/bin/brasswick-pdf becomes /opt/bin/, ready for the name. Without a
    // slash, npos + 1 is 0 and the whole path goes.
    program.erase(program.rfind('/') + 1);
    program += kPlotWriterName;
  }
  if (program.empty() || access(program.c_str(), X_OK) != 0) {
    failure = "brasswick: no plotting sheet: brasswick-plot is not beside brasswick-pdf";
    return nullptr;
  }
  return startWriterPages(program, kPlotWriterName, paper, file, encode, failure);
}

}  // namespace brasswick
