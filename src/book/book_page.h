// One page of a book of printed tables: a degree (or a part of one) of the
// logarithms, and on request the natural values, of the chosen functions,
// as code page 437 text with LF line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/calculator.h"
#include "dialogue/trig_functions.h"

namespace brasswick {

// What starts a line that is a directive to the PDF writer, not text, and
// the directives a book's pages give it.
inline constexpr char kWriterDirective = '\x1f';
inline constexpr std::string_view kBoldDirective =
    "\x1f"
    "bold ";
inline constexpr std::string_view kThinRuleDirective =
    "\x1f"
    "rule\n";
inline constexpr std::string_view kTitleDirective =
    "\x1f"
    "title ";
inline constexpr std::string_view kOutlineDirective =
    "\x1f"
    "outline ";

struct BookLayout {
  // Log-trig pages: any of sine to cosine, written in the page's order
  // whatever their order here. Haversine pages: the haversine alone.
  std::vector<TrigFunction> functions;
  bool natural = false;  // a natural column beside each log column
  int places = 5;        // 5 to 11
  // The step in tenths of a minute: 10, 5 or 1 down a log-trig page; 10,
  // 5, 2 or 1 across a haversine page.
  int tenthsPerStep = 10;
  bool infinitySign = true;  // the output's character set has the sign
  // Marks for the PDF writer (cli/book_command.h): rules about the column
  // names, a thin rule every five rows, the degree lines in bold.
  bool print = false;
};

// The six functions of a log-trig page; whether a layout is of haversine
// pages.
std::vector<TrigFunction> logTrigFunctions();
bool isHaversinePage(const BookLayout& layout);

// Pages a degree. A page has 61 rows, so a degree takes 1 stretch of
// minutes at a step of 1', 2 at 0.5', 10 at 0.1'. The functions that do not
// fit 80 columns together at 5 places (natural columns beside all six do
// not) share out over pages of their own for each stretch, a function and
// its reciprocal on the same page: sine and cosecant, tangent and
// cotangent, secant and cosine.
int pagesPerDegree(const BookLayout& layout);

// The highest degree a book can hold: 89 for log-trig pages, 179 for
// haversines.
int lastBookDegree(const BookLayout& layout);

// Appends page `part` (0 to pagesPerDegree - 1) of degree `degree`, page
// `pageNumber` of the book: the pages of one stretch of minutes, then those
// of the next. Log-trig pages: headings D and 180+D, the minutes of those
// down the left; footings 179-D and 359-D, the minutes of those up the
// right; every function has the same magnitude at the four angles of a
// row. Haversine pages: D on top, 359-D at the bottom, the natural beside
// the log. Between the headings a running head and the page number,
// between the footings what the differences count. The column names are
// repeated above the footings. A text page has 65 lines.
void appendBookPage(std::string& out, const BookLayout& layout, int degree, int part,
                    int pageNumber);

}  // namespace brasswick
