// brasswick-plot: the plotting sheet of `brasswick fix` on standard input
// (UTF-8, one drawing command a line, lengths in nautical miles; see
// forms/plotting_sheet.h) as a one-page PDF, the sheet as large as the paper
// allows at one scale for both axes.
//
//   brasswick-plot [--done FD] [--paper a4|letter] FILE
//
// It takes its input as writer_protocol.h says: the drawing ends with an
// end-of-transmission character, and the file is whole or not there.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "whole_file.h"
#include "writer_protocol.h"

namespace {

using namespace brasswick::pdf;

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kMargin = 15 * kPointsPerMillimetre;
constexpr double kTitleHeight = 12 * kPointsPerMillimetre;
constexpr double kLabelSize = 8;
constexpr double kTitleSize = 12;
constexpr double kPi = 3.14159265358979323846;

// The sheet's miles on the page: the square of the area drawn fitted into
// the paper below the title, y upward.
class Scale {
 public:
  Scale(const Paper& paper, double x0, double y0, double x1, double y1) : x0_(x0), y1_(y1) {
    const double width = paper.width - 2 * kMargin;
    const double height = paper.height - 2 * kMargin - kTitleHeight;
    pointsPerMile_ = std::min(width / (x1 - x0), height / (y1 - y0));
    left_ = kMargin + (width - (x1 - x0) * pointsPerMile_) / 2;
    top_ = kMargin + kTitleHeight;
    right_ = left_ + (x1 - x0) * pointsPerMile_;
    bottom_ = top_ + (y1 - y0) * pointsPerMile_;
  }
  double x(double miles) const { return left_ + (miles - x0_) * pointsPerMile_; }
  double y(double miles) const { return top_ + (y1_ - miles) * pointsPerMile_; }
  double length(double miles) const { return miles * pointsPerMile_; }
  double left() const { return left_; }
  double right() const { return right_; }
  double top() const { return top_; }
  double bottom() const { return bottom_; }

 private:
  double x0_, y1_;
  double pointsPerMile_ = 1;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

void label(cairo_t* cr, double x, double y, const std::string& text, double size = kLabelSize) {
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

std::string restOf(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  const std::size_t first = rest.find_first_not_of(' ');
  return first == std::string::npos ? "" : rest.substr(first);
}

// A label beside a mark at (x, y): to its right, or to its left where it
// would leave the sheet.
void labelBeside(cairo_t* cr, const Scale& s, double x, double y, const std::string& text,
                 double size) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double gap = 8;
  const double left =
      x + gap + extents.x_advance > s.right() ? x - gap - extents.x_advance : x + gap;
  label(cr, left, y, text, size);
}

void segment(cairo_t* cr, const Scale& s, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, s.x(x0), s.y(y0));
  cairo_line_to(cr, s.x(x1), s.y(y1));
  cairo_stroke(cr);
}

void rose(cairo_t* cr, const Scale& s, double x, double y, double radius) {
  const double cx = s.x(x);
  const double cy = s.y(y);
  const double r = s.length(radius);
  cairo_set_line_width(cr, 0.5);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  for (int degrees = 0; degrees < 360; degrees += 10) {
    const double a = degrees * kPi / 180;
    const double inner = degrees % 90 == 0 ? 0.75 : degrees % 30 == 0 ? 0.85 : 0.92;
    cairo_move_to(cr, cx + inner * r * std::sin(a), cy - inner * r * std::cos(a));
    cairo_line_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
    cairo_stroke(cr);
  }
  label(cr, cx - 3, cy - r - 3, "N");
}

// Draws the sheet; false for a drawing that cannot be read.
bool drawSheet(cairo_t* cr, const Paper& paper, std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return false;
  std::istringstream first(line);
  std::string command;
  double x0, y0, x1, y1;
  if (!(first >> command >> x0 >> y0 >> x1 >> y1) || command != "sheet" || x1 <= x0 || y1 <= y0) {
    return false;
  }
  const Scale s(paper, x0, y0, x1, y1);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, s.left(), s.top(), s.right() - s.left(), s.bottom() - s.top());
  cairo_stroke(cr);

  while (std::getline(in, line)) {
    std::istringstream words(line);
    if (!(words >> command)) continue;
    if (command == "title") {
      label(cr, s.left(), s.top() - kTitleHeight / 2, restOf(words), kTitleSize);
      continue;
    }
    // Everything else stays on the sheet.
    cairo_save(cr);
    cairo_rectangle(cr, s.left(), s.top(), s.right() - s.left(), s.bottom() - s.top());
    cairo_clip(cr);
    double a = 0, b = 0, c = 0, d = 0;
    if (command == "parallel" && words >> a) {
      cairo_set_line_width(cr, 0.3);
      cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
      segment(cr, s, x0, a, x1, a);
      cairo_set_source_rgb(cr, 0, 0, 0);
      label(cr, s.left() + 2, s.y(a) - 2, restOf(words));
    } else if (command == "meridian" && words >> a) {
      cairo_set_line_width(cr, 0.3);
      cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
      segment(cr, s, a, y0, a, y1);
      cairo_set_source_rgb(cr, 0, 0, 0);
      label(cr, s.x(a) + 2, s.bottom() - 2, restOf(words));
    } else if (command == "rose" && words >> a >> b >> c) {
      rose(cr, s, a, b, c);
    } else if (command == "position" && words >> a >> b) {
      cairo_set_line_width(cr, 0.8);
      cairo_arc(cr, s.x(a), s.y(b), 2.5, 0, 2 * kPi);
      cairo_stroke(cr);
      labelBeside(cr, s, s.x(a) - 4, s.y(b) + 10, restOf(words), kLabelSize);
    } else if (command == "azimuth" && words >> a >> b >> c >> d) {
      cairo_set_line_width(cr, 0.5);
      segment(cr, s, a, b, c, d);
      cairo_arc(cr, s.x(c), s.y(d), 1.5, 0, 2 * kPi);
      cairo_fill(cr);
      label(cr, (s.x(a) + s.x(c)) / 2 + 3, (s.y(b) + s.y(d)) / 2 - 3, restOf(words));
    } else if ((command == "lop" || command == "advanced") && words >> a >> b >> c >> d) {
      cairo_set_line_width(cr, 1.2);
      if (command == "advanced") {
        const double dashes[] = {6, 4};
        cairo_set_dash(cr, dashes, 2, 0);
      }
      segment(cr, s, a, b, c, d);
      // The label where the line leaves the sheet toward its first end.
      const std::string text = restOf(words);
      cairo_set_font_size(cr, kLabelSize + 2);
      cairo_text_extents_t extents;
      cairo_text_extents(cr, text.c_str(), &extents);
      const double fx = std::clamp(s.x(a), s.left() + 4, s.right() - 4 - extents.x_advance);
      const double fy = std::clamp(s.y(b), s.top() + 12, s.bottom() - 14);
      label(cr, fx, fy, text, kLabelSize + 2);
    } else if (command == "fix" && words >> a >> b) {
      cairo_set_line_width(cr, 1);
      cairo_arc(cr, s.x(a), s.y(b), 5, 0, 2 * kPi);
      cairo_stroke(cr);
      cairo_arc(cr, s.x(a), s.y(b), 1.5, 0, 2 * kPi);
      cairo_fill(cr);
      labelBeside(cr, s, s.x(a), s.y(b) - 8, restOf(words), kLabelSize + 2);
    } else {
      cairo_restore(cr);
      return false;
    }
    cairo_restore(cr);
  }
  cairo_show_page(cr);
  return true;
}

// The drawing up to the sheet's end (0x04); false when the input ends
// before it: its maker broke it off.
bool readSheet(std::string& drawing, std::string& readFailure) {
  while (readMore(drawing, readFailure)) {
    const std::size_t end = drawing.find(kInputEnd);
    if (end != std::string::npos) {
      drawing.resize(end);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  WriterArguments arguments;
  if (!readWriterArguments(argc, argv, "brasswick-plot", arguments)) return 2;
  const char* name = arguments.name;
  const Paper paper = arguments.paper;

  installCleanupOnSignals();
  std::string drawing;
  std::string readFailure;
  // Broken off by its maker, which has said why or was ended.
  if (!readSheet(drawing, readFailure)) return readFailure.empty() ? 1 : failWith(readFailure);
  WholeFile file;
  if (!file.open(name)) return failWith(file.failure());

  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(writeToWholeFile, &file, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "brasswick fix");
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  std::istringstream in(drawing);
  const bool drawn = drawSheet(cr, paper, in);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // The font caches go too, so that a leak checker sees none left.
  cairo_debug_reset_static_data();
  FcFini();

  if (!file.failure().empty()) return failWith(file.failure());
  if (!drawn) return failWith("brasswick-plot: the drawing cannot be read");
  if (status != CAIRO_STATUS_SUCCESS) {
    return failWith(std::string("brasswick: ") + name + ": " + cairo_status_to_string(status));
  }
  if (!file.commit()) return failWith(file.failure());
  tellWritten(arguments);
  return 0;
}
