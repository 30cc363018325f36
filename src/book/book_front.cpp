/*
 * Builds the text that leads into a book of tables and the bookmarks that go with its pages, all
 * appended to the caller's string. Page numbers are not passed in but computed from the layout's
 * pages per degree, so they hold only if the tables follow in order from the first degree.
 * Contents lines and bookmarks cut the range into the same blocks of ten degrees.
 */
#include "book/book_front.h"

#include <algorithm>
#include <vector>

#include "console/code_page.h"

namespace brasswick {
namespace {

constexpr std::size_t kWidth = 64;

std::string degrees(int value) { return std::to_string(value) + kDegreeSign; }

std::string rangeText(int from, int to) {
  return from == to ? degrees(from) : degrees(from) + " to " + degrees(to);
}

// Centres by bytes, which are columns in code page 437: "TABLES" gets (64 - 6) / 2 = 29 blanks.
// The bold mark is left out of the count, and a line of 64 or more starts at the left edge.
void appendCentred(std::string& out, std::string_view line, bool bold = false) {
  if (bold) out += kBoldDirective;
  if (line.size() < kWidth) out.append((kWidth - line.size()) / 2, ' ');
  out.append(line);
  out += '\n';
}

std::string tableName(const BookLayout& layout) {
  if (isHaversinePage(layout)) return "Haversines, logarithmic and natural";
  return layout.natural ? "Logarithms and natural values of the trigonometric functions"
                        : "Logarithms of the trigonometric functions";
}

std::string stepText(const BookLayout& layout) {
  switch (layout.tenthsPerStep) {
    case 1:
      return "every tenth of a minute of arc";
    case 5:
      return "every half minute of arc";
    default:
      return "every minute of arc";
  }
}

// At 2 pages a degree from 0, degree 9 ends on page 3 + 10 * 2 - 1 = 22, and degree 10 starts on
// 23.
int lastPageOf(const BookLayout& layout, int from, int degree) {
  return kFirstTablePage + (degree - from + 1) * pagesPerDegree(layout) - 1;
}

int firstPageOf(const BookLayout& layout, int from, int degree) {
  return kFirstTablePage + (degree - from) * pagesPerDegree(layout);
}

// The level is written as a single digit, so it must stay within 0 to 9.
void appendOutline(std::string& out, int level, std::string_view text) {
  out += kOutlineDirective;
  out += static_cast<char>('0' + level);
  out += ' ';
  out += text;
  out += '\n';
}

// The ten degrees from `degree` on that a bookmark and a contents line
// stand for, cut to the book's range.
int blockEnd(BookRange range, int degree) { return std::min(range.to, degree / 10 * 10 + 9); }

}  // namespace

void appendTitlePage(std::string& out, const BookLayout& layout, BookRange range,
                     std::string_view build) {
  const std::string places = std::to_string(layout.places) + " places of decimals";
  if (layout.print) {
    out += kTitleDirective;
    out += tableName(layout) + ", " + std::to_string(layout.places) + " places, " +
           rangeText(range.from, range.to) + '\n';
  }
  for (int blank = 0; blank < 12; ++blank) out += '\n';
  appendCentred(out, "TABLES", layout.print);
  out += '\n';
  appendCentred(out, "of the");
  out += '\n';
  appendCentred(out, tableName(layout), layout.print);
  out += '\n';
  appendCentred(out, "to " + places + ", " + stepText(layout));
  out += '\n';
  if (isHaversinePage(layout)) {
    appendCentred(out, rangeText(range.from, range.to) + ", with 359" + kDegreeSign +
                           " less each degree at the foot of its page");
  } else {
    // Minutes read backwards give the supplements: 180 degrees less 30 degrees 20' is 149 degrees
    // 40', hence 179 - D and not 180 - D.
    appendCentred(out, rangeText(range.from, range.to) + ", each page serving D, 180" +
                           kDegreeSign + " + D, 179" + kDegreeSign + " - D and 359" + kDegreeSign +
                           " - D");
  }
  for (int blank = 0; blank < 12; ++blank) out += '\n';
  appendCentred(out, "The logarithms are tabular: 10 is added to each.");
  appendCentred(out, "Diff.: the change for 1' from a row to the next,");
  appendCentred(out, "in units of the last place.");
  out += '\n';
  appendCentred(out, std::string("Made by ") + std::string(build));
}

void appendContentsPage(std::string& out, const BookLayout& layout, BookRange range) {
  if (layout.print) appendOutline(out, 1, "Contents");
  out += '\n';
  appendCentred(out, "CONTENTS", layout.print);
  out += "\n\n";
  const auto appendEntry = [&out](std::string_view what, int first, int last) {
    std::string pages = std::to_string(first);
    if (last != first) pages += "-" + std::to_string(last);
    std::string line = "  ";
    line += what;
    line += ' ';
    // Dots fill the line so that the page numbers end at column 63. The test also keeps the
    // unsigned count from wrapping below zero when a long table name leaves no room; such a line
    // gets no dots.
    if (line.size() + pages.size() + 3 < kWidth) {
      line.append(kWidth - 2 - line.size() - pages.size(), '.');
    }
    line += ' ' + pages + '\n';
    out += line;
  };
  // These two numbers are fixed and must agree with kFirstTablePage.
  appendEntry("Title", 1, 1);
  appendEntry("Contents", 2, 2);
  out += '\n';
  appendEntry(tableName(layout), kFirstTablePage, lastPageOf(layout, range.from, range.to));
  // Only the first and last blocks can be short: 5 to 23 gives 5-9, 10-19 and 20-23.
  for (int degree = range.from; degree <= range.to; degree = blockEnd(range, degree) + 1) {
    const int end = blockEnd(range, degree);
    appendEntry("    " + rangeText(degree, end), firstPageOf(layout, range.from, degree),
                lastPageOf(layout, range.from, end));
  }
}

void appendTableMarks(std::string& out, const BookLayout& layout, BookRange range, int degree,
                      int part) {
  // A degree may fill several pages; only its first carries marks.
  if (!layout.print || part != 0) return;
  if (degree == range.from) appendOutline(out, 1, tableName(layout));
  // The first degree opens a block even when it is no multiple of ten, below the table's own
  // bookmark written just before.
  if (degree == range.from || degree % 10 == 0) {
    appendOutline(out, 2, rangeText(degree, blockEnd(range, degree)));
  }
}

}  // namespace brasswick
