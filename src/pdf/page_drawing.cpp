/*
 * Turns a page of text into cairo calls in two passes. The first pass splits the page into lines,
 * acts on the title and outline directives at once, and adds up the widest line and the total
 * height. From those two sums it picks the type size, the cell grid and upright or turned paper,
 * and the second pass draws the collected lines down that grid. The page number and the outline
 * parents last from one call of draw to the next, so pages have to be drawn in book order, one
 * call for each.
 */
#include "page_drawing.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace brasswick::pdf {
namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kBindingMargin = 25 * kPointsPerMillimetre;
constexpr double kMargin = 12 * kPointsPerMillimetre;
constexpr double kSmallestType = 7;     // points: below it the page turns
constexpr double kTightSpacing = 1.05;  // lines apart, of the type's size
constexpr double kLooseSpacing = 1.5;
// Caps how far characters are spread when height, not width, limits the type.
constexpr double kWidestCell = 1.3;  // of the face's own advance
constexpr double kRuleWidth = 0.6;
constexpr double kThinRuleWidth = 0.3;
// Of a line's height: the space a rule takes.
constexpr double kRuleSpace = 0.5;
constexpr double kThinRuleSpace = 0.3;
constexpr std::string_view kFace = "DejaVu Sans Mono";
constexpr char kDirective = '\x1f';

enum class Kind { kText, kBold, kRule, kThinRule };

// The text is a view into the page given to draw, so a Line is good only during that call.
struct Line {
  Kind kind;
  std::string_view text;
  double height;  // in lines
};

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "é" is two bytes but one
// column.
std::size_t charactersOf(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool isRule(std::string_view line) {
  return !line.empty() && line.find_first_not_of('-') == std::string_view::npos;
}

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

struct Box {
  double left;
  double top;
  double width;
  double height;
};

struct Grid {
  double size;  // of the type
  double cell;  // a character's width
  double line;  // a line's height
};

Grid gridFor(const Box& box, std::size_t columns, double lines, double advance) {
  const double byWidth = box.width / (static_cast<double>(columns) * advance);
  const double byHeight = box.height / (lines * kTightSpacing);
  const double size = std::min(byWidth, byHeight);
  return {size, std::min(box.width / static_cast<double>(columns), advance * size * kWidestCell),
          std::min(box.height / lines, size * kLooseSpacing)};
}

// Both margins come off the width whichever side binds, so facing pages get boxes of equal size
// and only the left edge moves.
Box usableBox(double width, double height, bool bindingOnLeft) {
  return {bindingOnLeft ? kBindingMargin : kMargin, kMargin, width - kBindingMargin - kMargin,
          height - 2 * kMargin};
}

}  // namespace

PageDrawing::PageDrawing(cairo_surface_t* surface, Paper paper)
    : surface_(surface),
      cr_(cairo_create(surface)),
      regular_(cairo_toy_font_face_create(kFace.data(), CAIRO_FONT_SLANT_NORMAL,
                                          CAIRO_FONT_WEIGHT_NORMAL)),
      bold_(cairo_toy_font_face_create(kFace.data(), CAIRO_FONT_SLANT_NORMAL,
                                       CAIRO_FONT_WEIGHT_BOLD)),
      paper_(paper) {
  cairo_set_source_rgb(cr_, 0, 0, 0);
}

// The surface is not released here: it stays the caller's, who destroys it after this object is
// gone.
PageDrawing::~PageDrawing() {
  cairo_destroy(cr_);
  cairo_font_face_destroy(regular_);
  cairo_font_face_destroy(bold_);
}

// Entry depth - 1 holds the last bookmark at that depth. Resizing drops deeper entries, so after
// levels 1, 2, 1 the next level 2 hangs under the second level 1. A level with no parent yet goes
// to the root.
void PageDrawing::addOutline(int level, std::string_view text) {
  const std::string link = "page=" + std::to_string(pageNumber_);
  const std::string title(text);
  const auto depth = static_cast<std::size_t>(std::max(level, 1));
  const int parent = depth == 1 || outlineParents_.size() < depth - 1 ? CAIRO_PDF_OUTLINE_ROOT
                                                                      : outlineParents_[depth - 2];
  const int id = cairo_pdf_surface_add_outline(surface_, parent, title.c_str(), link.c_str(),
                                               static_cast<cairo_pdf_outline_flags_t>(0));
  outlineParents_.resize(depth);
  outlineParents_[depth - 1] = id;
}

void PageDrawing::draw(std::string_view page) {
  // Counted before parsing, because a bookmark on this page links to the number.
  ++pageNumber_;
  std::vector<Line> lines;
  std::size_t columns = 1;
  double height = 0;
  while (!page.empty()) {
    const std::size_t end = page.find('\n');
    std::string_view text = page.substr(0, end);
    page.remove_prefix(end == std::string_view::npos ? page.size() : end + 1);
    Line line{Kind::kText, text, 1};
    if (!text.empty() && text[0] == kDirective) {
      text.remove_prefix(1);
      if (text == "rule") {
        line = {Kind::kThinRule, {}, kThinRuleSpace};
      } else if (startsWith(text, "bold ")) {
        line = {Kind::kBold, text.substr(5), 1};
      } else if (startsWith(text, "title ")) {
        const std::string title(text.substr(6));
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
        continue;
      } else if (startsWith(text, "outline ") && text.size() > 10) {
        // In "outline 2 Angles" the level digit is at index 8 and the title starts at 10.
        addOutline(text[8] - '0', text.substr(10));
        continue;
      } else {
        // An unknown directive is dropped and takes no space.
        continue;
      }
    } else if (isRule(text)) {
      line = {Kind::kRule, text, kRuleSpace};
    }
    // A rule of dashes widens the table like text; a thin rule has no text and adds no column.
    columns = std::max(columns, charactersOf(line.text));
    height += line.height;
    lines.push_back(line);
  }
  // Keeps gridFor from dividing by zero on a page without lines.
  if (lines.empty()) height = 1;

  // The face's advance at a size of 1; upright paper unless the type would
  // be too small on it and is larger across.
  cairo_set_font_face(cr_, regular_);
  cairo_set_font_size(cr_, 1);
  cairo_text_extents_t digit;
  cairo_text_extents(cr_, "0", &digit);
  const bool bindingOnLeft = pageNumber_ % 2 == 1;
  double width = paper_.width;
  double tall = paper_.height;
  Box box = usableBox(width, tall, bindingOnLeft);
  Grid grid = gridFor(box, columns, height, digit.x_advance);
  // Turning can also shrink the type when a page has many lines: 6 upright against 5 across stays
  // upright.
  if (grid.size < kSmallestType) {
    const Box across = usableBox(tall, width, bindingOnLeft);
    const Grid turned = gridFor(across, columns, height, digit.x_advance);
    if (turned.size > grid.size) {
      std::swap(width, tall);
      box = across;
      grid = turned;
    }
  }
  // The size has to be set before anything is drawn on the page.
  cairo_pdf_surface_set_size(surface_, width, tall);

  const double tableWidth = grid.cell * static_cast<double>(columns);
  const double left = box.left + (box.width - tableWidth) / 2;
  double top = box.top + (box.height - height * grid.line) / 2;
  cairo_set_font_size(cr_, grid.size);
  cairo_font_extents_t face;
  cairo_font_extents(cr_, &face);
  // Centres a glyph in its cell: a cell of 7.8 around an advance of 6 leaves 0.9 on either side.
  const double inset = (grid.cell - digit.x_advance * grid.size) / 2;
  // Follows the face set on the context, which is still the regular one from measuring.
  bool bold = false;
  for (const Line& line : lines) {
    const double lineHeight = line.height * grid.line;
    switch (line.kind) {
      case Kind::kRule:
      case Kind::kThinRule: {
        const double y = top + lineHeight / 2;
        const double length = line.kind == Kind::kRule
                                  ? grid.cell * static_cast<double>(charactersOf(line.text))
                                  : tableWidth;
        cairo_set_line_width(cr_, line.kind == Kind::kRule ? kRuleWidth : kThinRuleWidth);
        cairo_move_to(cr_, left, y);
        cairo_line_to(cr_, left + length, y);
        cairo_stroke(cr_);
        break;
      }
      case Kind::kText:
      case Kind::kBold: {
        if (bold != (line.kind == Kind::kBold)) {
          bold = !bold;
          cairo_set_font_face(cr_, bold ? bold_ : regular_);
          cairo_set_font_size(cr_, grid.size);
        }
        // Bold lines use the regular face's extents too, so both kinds sit alike in their rows.
        const double baseline = top + (lineHeight - face.height) / 2 + face.ascent;
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
            cairo_get_scaled_font(cr_), left, baseline, line.text.data(),
            static_cast<int>(line.text.size()), &glyphs, &count, nullptr, nullptr, nullptr);
        // If the glyph count differs from the character count, the glyphs keep cairo's own
        // positions. On failure the line stays blank but still takes its height.
        if (status == CAIRO_STATUS_SUCCESS) {
          // A glyph a character, each in its cell of the grid.
          if (static_cast<std::size_t>(count) == charactersOf(line.text)) {
            for (int i = 0; i < count; ++i) glyphs[i].x = left + inset + grid.cell * i;
          }
          cairo_show_glyphs(cr_, glyphs, count);
          cairo_glyph_free(glyphs);
        }
        break;
      }
    }
    top += lineHeight;
  }
  // Runs for an empty page too, which keeps the PDF's pages in step with pageNumber_.
  cairo_show_page(cr_);
}

}  // namespace brasswick::pdf
