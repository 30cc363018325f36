// brasswick-pdf: the pages of `brasswick book` on standard input (UTF-8, a
// form feed between pages) as a PDF, one PDF page to a page, in a
// monospaced face as large as the paper allows inside margins a binder can
// use. A line of '-' alone is drawn as a rule.
//
//   brasswick-pdf [--paper a4|letter] FILE    (FILE "-": standard output)
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kBindingMargin = 25 * kPointsPerMillimetre;
constexpr double kMargin = 12 * kPointsPerMillimetre;
constexpr double kLineSpacing = 1.2;  // of the face's size
constexpr double kRuleWidth = 0.6;

struct Paper {
  double width;
  double height;
};

cairo_status_t writeToStandardOutput(void*, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, stdout) == length ? CAIRO_STATUS_SUCCESS
                                                        : CAIRO_STATUS_WRITE_ERROR;
}

std::size_t charactersOf(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool isRule(std::string_view line) {
  return !line.empty() && line.find_first_not_of('-') == std::string_view::npos;
}

std::vector<std::string_view> linesOf(std::string_view page) {
  std::vector<std::string_view> lines;
  while (!page.empty()) {
    const std::size_t end = page.find('\n');
    lines.push_back(page.substr(0, end));
    if (end == std::string_view::npos) break;
    page.remove_prefix(end + 1);
  }
  return lines;
}

void drawPage(cairo_t* cr, const Paper& paper, std::string_view page) {
  const std::vector<std::string_view> lines = linesOf(page);
  if (lines.empty()) return;
  std::size_t columns = 1;
  for (std::string_view line : lines) columns = std::max(columns, charactersOf(line));

  // The face's advance and height at a size of 1, then the size that fills
  // the paper's width or height, whichever is reached first.
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t digit;
  cairo_text_extents(cr, "0", &digit);
  const double usableWidth = paper.width - kBindingMargin - kMargin;
  const double usableHeight = paper.height - 2 * kMargin;
  const double size = std::min(usableWidth / (static_cast<double>(columns) * digit.x_advance),
                               usableHeight / (static_cast<double>(lines.size()) * kLineSpacing));
  cairo_set_font_size(cr, size);
  cairo_font_extents_t face;
  cairo_font_extents(cr, &face);
  const double advance = digit.x_advance * size;
  const double lineHeight = size * kLineSpacing;
  const double left = kBindingMargin;
  const double top = kMargin + (usableHeight - static_cast<double>(lines.size()) * lineHeight) / 2;

  cairo_set_line_width(cr, kRuleWidth);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double lineTop = top + static_cast<double>(i) * lineHeight;
    if (isRule(lines[i])) {
      const double y = lineTop + lineHeight / 2;
      cairo_move_to(cr, left, y);
      cairo_line_to(cr, left + static_cast<double>(charactersOf(lines[i])) * advance, y);
      cairo_stroke(cr);
      continue;
    }
    const std::string text(lines[i]);
    cairo_move_to(cr, left, lineTop + (lineHeight - face.height) / 2 + face.ascent);
    cairo_show_text(cr, text.c_str());
  }
  cairo_show_page(cr);
}

int usage() {
  std::fprintf(stderr, "usage: brasswick-pdf [--paper a4|letter] FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Paper paper{595.2756, 841.8898};  // A4, 210 by 297 mm
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--paper" && i + 1 < argc) {
      const std::string_view name = argv[++i];
      if (name == "letter") {
        paper = {612, 792};
      } else if (name != "a4") {
        return usage();
      }
    } else if (file == nullptr) {
      file = argv[i];
    } else {
      return usage();
    }
  }
  if (file == nullptr) return usage();

  const bool toStandardOutput = std::strcmp(file, "-") == 0;
  cairo_surface_t* surface = toStandardOutput
                                 ? cairo_pdf_surface_create_for_stream(
                                       writeToStandardOutput, nullptr, paper.width, paper.height)
                                 : cairo_pdf_surface_create(file, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "brasswick book");
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0, 0, 0);

  // Each page is drawn as soon as its form feed or the end arrives.
  std::string pending;
  std::vector<char> buffer(1 << 16);
  while (true) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin);
    pending.append(buffer.data(), got);
    std::size_t feed;
    while ((feed = pending.find('\f')) != std::string::npos) {
      drawPage(cr, paper, std::string_view(pending).substr(0, feed));
      pending.erase(0, feed + 1);
    }
    if (got == 0) break;
  }
  drawPage(cr, paper, pending);

  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // The font caches go too, so that a leak checker sees none left.
  cairo_debug_reset_static_data();
  FcFini();
  if (toStandardOutput && std::fflush(stdout) != 0) {
    std::fprintf(stderr, "brasswick-pdf: standard output: %s\n", std::strerror(errno));
    return 1;
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "brasswick-pdf: %s: %s\n", toStandardOutput ? "standard output" : file,
                 cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
