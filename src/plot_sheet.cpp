#include "plot_sheet.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "terminal/glyph_encoding.h"
#include "terminal/pdf_writer_process.h"

namespace brasswick {
namespace {

constexpr std::string_view kPlotWriterName = "brasswick-plot";

class PlotProcess : public PdfPages {
 public:
  bool start(const std::string& program, std::vector<std::string> arguments) {
    return process_.start(program, arguments);
  }
  bool write(std::string_view utf8) override { return process_.write(utf8); }
  int finish() override { return process_.finish(); }

 private:
  PdfWriterProcess process_;
};

// brasswick-plot in the folder that holds brasswick-pdf.
std::string findPlotWriter() {
  std::string path = findPdfWriter();
  if (path.empty()) return {};
  path.erase(path.rfind('/') + 1);
  path += kPlotWriterName;
  return access(path.c_str(), X_OK) == 0 ? path : std::string();
}

}  // namespace

std::unique_ptr<PdfPages> startPlotSheet(std::string_view paper, std::string_view file,
                                         Encoder& encode) {
  const std::string program = findPlotWriter();
  if (program.empty()) return nullptr;
  auto sheet = std::make_unique<PlotProcess>();
  if (!sheet->start(program, {"--paper", std::string(paper), std::string(file)})) return nullptr;
  encode = [utf8 = GlyphEncoding()](std::string& out, std::string_view cp437) {
    utf8.appendLines(out, cp437);
  };
  return sheet;
}

}  // namespace brasswick
