// brasswick-pdf: the pages of `brasswick book` on standard input as a PDF,
// one PDF page to a page (see page_drawing.h for what a page's lines hold).
//
//   brasswick-pdf [--done FD] [--paper a4|letter] FILE
//
// FILE "-" is standard output. With --done, 0x06 is written on descriptor
// FD once the PDF is whole and in its place: what its maker waits for.
//
// The input is UTF-8 text, a form feed between pages, and the book ends
// with an end-of-transmission character (0x04) after its last page. Input
// that ends without it is a book that was broken off (its maker ended):
// no PDF is written and the status is 1. The file is written whole or not
// at all (whole_file.h); a failure writes one line on standard error and
// gives status 1, at its first failed write. SOURCE_DATE_EPOCH in the
// environment sets the PDF's creation date, so that the same pages make
// the same bytes.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "page_drawing.h"
#include "whole_file.h"

namespace {

using namespace brasswick::pdf;

constexpr char kPageEnd = '\f';
constexpr char kBookEnd = '\x04';

cairo_status_t writeToFile(void* file, const unsigned char* data, unsigned int length) {
  return static_cast<WholeFile*>(file)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                            : CAIRO_STATUS_WRITE_ERROR;
}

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

int usage() {
  std::fprintf(stderr, "usage: brasswick-pdf [--done FD] [--paper a4|letter] FILE\n");
  return 2;
}

int fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

// Reads the pages and draws each as its end arrives: true at the book's
// end, false when the input ends before it or a write fails.
bool drawBook(PageDrawing& drawing, const WholeFile& file, std::string& readFailure) {
  std::string pending;
  std::vector<char> buffer(1 << 16);
  while (true) {
    const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      readFailure = std::string("brasswick: standard input: ") + std::strerror(errno);
      return false;
    }
    if (got == 0) return false;
    pending.append(buffer.data(), static_cast<std::size_t>(got));
    std::size_t start = 0;
    for (std::size_t end = start; end < pending.size(); ++end) {
      if (pending[end] != kPageEnd && pending[end] != kBookEnd) continue;
      drawing.draw(std::string_view(pending).substr(start, end - start));
      if (!file.failure().empty()) return false;
      if (pending[end] == kBookEnd) return true;
      start = end + 1;
    }
    pending.erase(0, start);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Paper paper{595.2756, 841.8898};  // A4, 210 by 297 mm
  const char* name = nullptr;
  int done = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--done" && i + 1 < argc) {
      done = std::atoi(argv[++i]);
      fcntl(done, F_SETFD, FD_CLOEXEC);
    } else if (word == "--paper" && i + 1 < argc) {
      const std::string_view paperName = argv[++i];
      if (paperName == "letter") {
        paper = {612, 792};
      } else if (paperName != "a4") {
        return usage();
      }
    } else if (name == nullptr) {
      name = argv[i];
    } else {
      return usage();
    }
  }
  if (name == nullptr) return usage();

  installCleanupOnSignals();
  WholeFile file;
  if (!file.open(name)) return fail(file.failure());

  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(writeToFile, &file, paper.width, paper.height);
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

  if (!file.failure().empty()) return fail(file.failure());
  if (!readFailure.empty()) return fail(readFailure);
  // Broken off by its maker, which has said why or was ended.
  if (!whole) return 1;
  if (status != CAIRO_STATUS_SUCCESS) {
    return fail(std::string("brasswick: ") + name + ": " + cairo_status_to_string(status));
  }
  if (!file.commit()) return fail(file.failure());
  if (done >= 0) {
    constexpr char kWritten = '\x06';
    while (write(done, &kWritten, 1) < 0 && errno == EINTR) {
    }
  }
  return 0;
}
