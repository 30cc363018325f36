/*
 * Puts the PDF writer process behind the PdfPages interface and hands it to the caller, who owns
 * it, along with the encoder that its input needs.
 */
#include "pdf_pages.h"

#include <string>
#include <vector>

#include "terminal/glyph_encoding.h"
#include "terminal/pdf_writer_process.h"

namespace brasswick {
namespace {

class ProcessPages : public PdfPages {
 public:
  bool start(const std::string& program, std::vector<std::string> arguments) {
    return process_.start(program, arguments);
  }
  bool write(std::string_view utf8) override { return process_.write(utf8); }
  int finish() override { return process_.finish(); }

 private:
  PdfWriterProcess process_;
};

}  // namespace

std::unique_ptr<PdfPages> startPdfPages(std::string_view paper, std::string_view file,
                                        Encoder& encode) {
  const std::string program = findPdfWriter();
  if (program.empty()) return nullptr;
  auto pages = std::make_unique<ProcessPages>();
  // Returning here destroys the unstarted pages and leaves the caller's encoder untouched; it is
  // replaced only once the process has started.
  if (!pages->start(program, {"--paper", std::string(paper), std::string(file)})) return nullptr;
  // The lambda owns its GlyphEncoding, so the encoder outlives this call.
  encode = [utf8 = GlyphEncoding()](std::string& out, std::string_view cp437) {
    utf8.appendLines(out, cp437);
  };
  return pages;
}

}  // namespace brasswick
