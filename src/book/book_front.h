// The pages before the tables, and the marks that let a PDF reader find its
// way through a book: a title page (what the tables are, their places,
// range and step, the build that made them), a contents page (each ten
// degrees and its page), and in print the document's title and bookmarks.
// Code page 437 text, as the table pages are.
#pragma once

#include <string>
#include <string_view>

#include "book/book_page.h"

namespace brasswick {

struct BookRange {
  int from = 0;  // whole degrees, both in the book
  int to = 0;
};

// The title page and the contents page come first: the tables start on
// page 3.
inline constexpr int kFirstTablePage = 3;

// `build` names the program that made the book ("brasswick 1.2.0").
void appendTitlePage(std::string& out, const BookLayout& layout, BookRange range,
                     std::string_view build);
void appendContentsPage(std::string& out, const BookLayout& layout, BookRange range);

// The table page that starts degree `degree`'s part `part` is where a
// bookmark goes: to the tables at their first page, and to each ten
// degrees. Appends the PDF writer's marks for them (nothing unless
// layout.print).
void appendTableMarks(std::string& out, const BookLayout& layout, BookRange range, int degree,
                      int part);

}  // namespace brasswick
