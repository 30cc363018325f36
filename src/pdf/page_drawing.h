// One page of the book's text drawn on a PDF page, in a monospaced face on
// a grid that fills the width between the margins: the binding margin on
// the inner side (the left of an odd page, the right of an even one), the
// page turned to landscape where upright type would come out smaller than
// 7 pt.
//
// A page's lines are text, except:
//   a line of '-' alone          a rule as wide as the line, in a line's space
//   "\x1f" "rule"                a thin rule across the table, in half a line
//   "\x1f" "bold " TEXT          TEXT in bold
//   "\x1f" "title " TEXT         the document's title; takes no space
//   "\x1f" "outline N " TEXT     a bookmark to this page at level N (1, 2);
//                                takes no space
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "writer_protocol.h"

namespace brasswick::pdf {

class PageDrawing {
 public:
  PageDrawing(cairo_surface_t* surface, Paper paper);
  PageDrawing(const PageDrawing&) = delete;
  PageDrawing& operator=(const PageDrawing&) = delete;
  ~PageDrawing();

  // Draws the next page, numbered from 1.
  void draw(std::string_view page);

 private:
  void addOutline(int level, std::string_view text);

  cairo_surface_t* surface_;
  cairo_t* cr_;
  cairo_font_face_t* regular_;
  cairo_font_face_t* bold_;
  Paper paper_;
  int pageNumber_ = 0;
  std::vector<int> outlineParents_;  // the last bookmark of each level
};

}  // namespace brasswick::pdf
