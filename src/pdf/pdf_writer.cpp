// brasswick-pdf: the pages of `brasswick book` on standard input as a PDF,
// one PDF page to a page (see page_drawing.h for what a page's lines hold).
//
//   brasswick-pdf [--done FD] [--paper a4|letter] FILE
//
// The input is UTF-8 text, a form feed between pages, taken as
// writer_protocol.h says: the book ends with an end-of-transmission
// character after its last page, and the file is whole or not there. A
// failure is reported at its first failed write. SOURCE_DATE_EPOCH in the
// environment sets the PDF's creation date, so that the same pages make
// the same bytes.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "page_drawing.h"
#include "whole_file.h"
#include "writer_protocol.h"

namespace {

using namespace brasswick::pdf;

constexpr char kPageEnd = '\f';

// SOURCE_DATE_EPOCH as cairo takes a date; empty when it is not set or not
// a number of seconds.
std::string sourceDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return {};
  char* end = nullptr;
  errno = 0;
  const long long seconds = std::strtoll(epoch, &end, 10);
  if (errno != 0 || *end != '\0' || seconds < 0) return {};
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Reads the pages and draws each as its end arrives: true at the book's
// end, false when the input ends before it or a write fails.
bool drawBook(PageDrawing& drawing, const WholeFile& file, std::string& readFailure) {
  std::string pending;
  while (readMore(pending, readFailure)) {
    std::size_t start = 0;
    for (std::size_t end = start; end < pending.size(); ++end) {
      if (pending[end] != kPageEnd && pending[end] != kInputEnd) continue;
      drawing.draw(std::string_view(pending).substr(start, end - start));
      if (!file.failure().empty()) return false;
      if (pending[end] == kInputEnd) return true;
      start = end + 1;
    }
    pending.erase(0, start);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  WriterArguments arguments;
  if (!readWriterArguments(argc, argv, "brasswick-pdf", arguments)) return 2;
  const char* name = arguments.name;
  const Paper paper = arguments.paper;

  installCleanupOnSignals();
  WholeFile file;
  if (!file.open(name)) return failWith(file.failure());

  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(writeToWholeFile, &file, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "brasswick book");
  const std::string date = sourceDate();
  if (!date.empty()) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
  }
  std::string readFailure;
  bool whole = false;
  {
    PageDrawing drawing(surface, paper);
    whole = drawBook(drawing, file, readFailure);
  }
  if (whole) cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // The font caches go too, so that a leak checker sees none left.
  cairo_debug_reset_static_data();
  FcFini();

  if (!file.failure().empty()) return failWith(file.failure());
  if (!readFailure.empty()) return failWith(readFailure);
  // Broken off by its maker, which has said why or was ended.
  if (!whole) return 1;
  if (status != CAIRO_STATUS_SUCCESS) {
    return failWith(std::string("brasswick: ") + name + ": " + cairo_status_to_string(status));
  }
  if (!file.commit()) return failWith(file.failure());
  tellWritten(arguments);
  return 0;
}
