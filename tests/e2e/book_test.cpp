// `brasswick book` from end to end: the text pages on redirected output and
// on a terminal, and the PDF read back with poppler's tools beside the text
// pages: where the words stand on the paper, and a page of each kind
// rendered to an image in the build folder. Its refused command lines are
// among every command's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/book_runs.h"
#include "e2e/pty_session.h"
#include "support/page_value.h"

namespace brasswick::e2e {
namespace {

// The words of a page in reading order: what a PDF's text holds of it.
std::vector<std::string> pageWords(std::string_view page) {
  // Line breaks and the width of gaps are dropped, so a text page and pdftotext's layout of the
  // same page compare equal when their words and their order agree.
  std::vector<std::string> words;
  for (const std::string& line : split(page, '\n')) {
    for (std::string& word : wordsOf(line)) words.push_back(std::move(word));
  }
  return words;
}

TEST(BookTest, TitleAndContentsComeBeforeTheTables) {
  const RunResult book = runBook({"8", "21", "-p", "7"});
  ASSERT_EQ(book.status, exitedWith(0)) << book.errors;
  const std::vector<std::string> pages = split(book.output, '\f');
  // 8 to 21 counts both ends, so 14 degrees at a page each, behind the title and the contents.
  ASSERT_EQ(pages.size(), 16U);
  EXPECT_NE(pages[0].find("Logarithms of the trigonometric functions"), std::string::npos);
  EXPECT_NE(pages[0].find("to 7 places of decimals, every minute of arc"), std::string::npos);
  EXPECT_NE(pages[0].find("8° to 21°"), std::string::npos);
  EXPECT_NE(pages[0].find("Made by brasswick "), std::string::npos);
  // Each ten degrees and its pages: 8 and 9 on 3 and 4, 10 to 19 on 5 to 14.
  const std::vector<std::string> contents = split(pages[1], '\n');
  // True when one line holds `start` and its last word is the page range; whatever fills the space
  // between does not matter. back() is reached only after `start` was found, so the line has at
  // least one word. The parameter `pages` hides the book's pages inside the lambda.
  const auto has = [&contents](const std::string& start, const std::string& pages) {
    return std::any_of(contents.begin(), contents.end(), [&](const std::string& line) {
      const std::vector<std::string> words = wordsOf(line);
      return line.find(start) != std::string::npos && words.back() == pages;
    });
  };
  EXPECT_TRUE(has("Logarithms of the trigonometric functions", "3-16")) << pages[1];
  EXPECT_TRUE(has("8° to 9°", "3-4"));
  EXPECT_TRUE(has("10° to 19°", "5-14"));
  EXPECT_TRUE(has("20° to 21°", "15-16"));
  // Every table page carries its number.
  for (std::size_t page = 2; page < pages.size(); ++page) {
    // The number is the last word but one of the heading, because the angle for the right-hand
    // side follows it, as in "· 4 210°".
    const std::vector<std::string> top = wordsOf(split(pages[page], '\n')[0]);
    EXPECT_EQ(top.end()[-2], std::to_string(page + 1));
  }
}

TEST(BookTest, PagesAreSeparatedByFormFeedsAndMatchThePageCommand) {
  const RunResult book = runBook({"29", "31", "-f", "sin", "--natural", "-p", "11"});
  ASSERT_EQ(book.status, exitedWith(0)) << book.errors;
  EXPECT_EQ(book.errors, "");
  const std::vector<std::string> pages = split(book.output, '\f');
  ASSERT_EQ(pages.size(), 5U);
  // Index 3 is the table of 30°: title, contents and 29° come before it.
  const std::vector<std::string> lines = split(pages[3], '\n');
  EXPECT_EQ(wordsOf(lines[0]),
            (std::vector<std::string>{"30°", "Log.", "and", "natural", "sines", "·", "4", "210°"}));
  // The page ends with a line feed, so the last piece is empty and the footings are one before it.
  // They are the degrees read from the bottom: 179 - 30 = 149 and 359 - 30 = 329.
  EXPECT_EQ(wordsOf(lines.end()[-2]).front(), "149°");
  EXPECT_EQ(wordsOf(lines.end()[-2]).back(), "329°");
  EXPECT_EQ(wordsOf(lines[1]), (std::vector<std::string>{"'", "Nat.Sine", "Sine", "Diff.", "'"}));
  struct Row {
    int minutes;
    std::string angle;
  };
  // The first and last rows, one between, and 59. Row 60 of the 30° page is 31° itself, so it is
  // compared with the page command's answer for "31".
  for (const Row& row : {Row{0, "30"}, Row{12, "30:12"}, Row{59, "30:59"}, Row{60, "31"}}) {
    // Two heading lines come first and no blank line parts the rows, so minute 12 is at index 14.
    const std::vector<std::string> cells =
        wordsOf(lines[2 + static_cast<std::size_t>(row.minutes)]);
    // The least a row holds is its minute, two values and the minute from the other side; a
    // difference is not asked for. The check also guards the indexing below.
    ASSERT_GE(cells.size(), 4U);
    EXPECT_EQ(cells.front(), std::to_string(row.minutes));
    // The right-hand minutes run upwards from the foot of the page: row 12 ends with 48.
    EXPECT_EQ(cells.back(), std::to_string(60 - row.minutes));
    // The page command works out the same angle in a run of its own, so the book is held to its
    // values and not to numbers written here.
    const RunResult page = run({calculatorPath(), "page", row.angle, "-p", "11"});
    EXPECT_EQ(cells[1], pageValue(page.output, "NAT. SINE")) << row.angle;
    EXPECT_EQ(cells[2], pageValue(page.output, "LOG  SINE")) << row.angle;
  }
}

TEST(BookTest, TheWholeBookHasAPageADegreeOfAtMost66Lines) {
  struct Case {
    std::vector<std::string> words;
    std::size_t tablePages;
  };
  // With no words the book runs from 0° to 89°, 90 pages. Natural values at 11 places take three
  // pages a degree, 270. A step of .1 makes ten pages a degree, so 0 to 9 gives 100.
  for (const Case& c : {Case{{}, 90}, Case{{"--haversine", "-s", "0.5"}, 180},
                        Case{{"--haversine", "-s", "0.1", "-p", "11"}, 360},
                        Case{{"-p", "11", "--natural"}, 270}, Case{{"0", "9", "-s", ".1"}, 100}}) {
    const RunResult book = runBook(c.words);
    ASSERT_EQ(book.status, exitedWith(0)) << book.errors;
    const std::vector<std::string> pages = split(book.output, '\f');
    // The title and the contents are one page each, however long the book is.
    EXPECT_EQ(pages.size(), c.tablePages + 2);
    // rfind from position 0 can match only at the start, so this asks whether the first table
    // begins with 0°.
    EXPECT_EQ(pages[2].rfind("0°", 0), 0U);
    for (const std::string& page : pages) {
      // The last page ends with its line feed, the others before the feed.
      EXPECT_LE(std::count(page.begin(), page.end(), '\n'), 66);
    }
  }
}

TEST(BookTest, OnATerminalThePageEndsWithItsFootings) {
  PtyOptions options;
  options.argv = {calculatorPath(), "book", "45", "45", "-f", "sin,csc"};
  PtySession session(options);
  // Waiting for the end first means the rows are looked at when the program has written
  // everything.
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  bool footings = false;
  bool lastRow = false;
  for (const std::string& row : session.rows()) {
    const std::vector<std::string> words = wordsOf(row);
    // The footings of 45° are 179 - 45 = 134 and 359 - 45 = 314. Both flags gather over all rows,
    // so the test does not depend on where the terminal shows them.
    footings = footings || (!words.empty() && words.front() == "134°" && words.back() == "314°");
    // 45 60' (46 00'), read from the bottom 134 00'; mpmath: log10 sin 46
    // + 10 = 9.8569341, log10 csc 46 + 10 = 10.1430659.
    lastRow = lastRow || words == std::vector<std::string>{"60", "9.85693", "10.14307", "0"};
  }
  EXPECT_TRUE(footings && lastRow) << session.rows().size();
}

// A word of `pdftotext -bbox`, in points from the page's top left.
struct Word {
  // Distances grow downwards, so bottom is greater than top and bottom - top is the height of the
  // box.
  double left;
  double top;
  double right;
  double bottom;
  std::string text;
};

// Stays at width 0 without words when pdftotext prints nothing that matches, which the callers'
// checks then report.
struct BoxedPage {
  double width = 0;
  std::vector<Word> words;
};

BoxedPage boxedPage(const std::string& pdf, int page) {
  // The same number for -f and -l reads just that page, and "-" sends the result to standard
  // output.
  const RunResult read = run({"/usr/bin/pdftotext", "-bbox", "-f", std::to_string(page), "-l",
                              std::to_string(page), pdf, "-"});
  BoxedPage boxed;
  std::smatch match;
  // The raw strings need the delimiter rx because the pattern itself contains )" which would end a
  // plain raw string.
  if (std::regex_search(read.output, match, std::regex(R"rx(<page width="([0-9.]+)")rx"))) {
    boxed.width = std::stod(match[1]);
  }
  // The iterator below keeps a pointer to the expression, so it must be a named object that
  // outlives the loop. The text is kept as it stands in the markup, with any entities undecoded.
  const std::regex word(
      R"rx(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)rx");
  for (auto it = std::sregex_iterator(read.output.begin(), read.output.end(), word);
       it != std::sregex_iterator(); ++it) {
    boxed.words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                           std::stod((*it)[4]), (*it)[5]});
  }
  return boxed;
}

// An inch is 72 points or 25.4 mm, so 25 mm is about 70.9 points and 12 mm about 34.0.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// The table fills the width between a 25 mm binding margin on the inner
// side and a 12 mm margin on the outer; a thin rule stands after every
// five rows, in 0.3 of a line.
void expectPageLayout(const std::string& pdf, int page, std::size_t rowCount = 61) {
  const BoxedPage boxed = boxedPage(pdf, page);
  // A failed ASSERT leaves only this function; the calling test goes on to its next page.
  ASSERT_FALSE(boxed.words.empty()) << page;
  // Both start at the opposite edge, so the first word replaces them and the loop ends with the
  // outermost edges of the text.
  double left = boxed.width;
  double right = 0;
  for (const Word& word : boxed.words) {
    left = std::min(left, word.left);
    right = std::max(right, word.right);
  }
  // Odd pages are bound on the left, even ones on the right: page 3 has 25 mm on the left and 12
  // mm on the right, page 4 the reverse.
  const bool odd = page % 2 == 1;
  const double inner = 25 * kPointsPerMillimetre;
  const double outer = 12 * kPointsPerMillimetre;
  const double leftMargin = odd ? inner : outer;
  const double rightMargin = odd ? outer : inner;
  // Within a character's cell of the margins (the glyphs sit inside theirs).
  EXPECT_GE(left, leftMargin - 0.01) << "page " << page;
  EXPECT_LE(left, leftMargin + 3) << "page " << page;
  EXPECT_LE(right, boxed.width - rightMargin + 0.01) << "page " << page;
  EXPECT_GE(right, boxed.width - rightMargin - 3) << "page " << page;

  // The tops of the minutes down the left, from 0'.
  std::vector<double> rows;
  for (const Word& word : boxed.words) {
    // rows.size() is also the next minute looked for, so the minutes must come in order from 0 and
    // a missing one leaves the count short. The 20 points keep out the minutes on the right-hand
    // side and equal numbers inside the table.
    if (word.left < left + 20 && word.text == std::to_string(rows.size())) {
      rows.push_back(word.top);
    }
  }
  // Must stop here on a wrong count, since the next line needs the first two rows.
  ASSERT_EQ(rows.size(), rowCount) << "page " << page;
  const double line = rows[1] - rows[0];
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Row 5 is the first after a rule, so the step from row 4 to row 5 is 1.3 lines. The tolerance
    // of 0.05 is well under the 0.3 that tells the two steps apart.
    const double expected = r % 5 == 0 ? 1.3 * line : line;
    EXPECT_NEAR(rows[r] - rows[r - 1], expected, 0.05 * line) << "page " << page << " row " << r;
  }
}

TEST(BookTest, ThePdfHoldsTheTextPagesFillingThePaper) {
  if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
  TemporaryFolder folder;
  const std::string a4 = (folder.path() / "book.pdf").string();
  const RunResult made = runBook({"--pdf", a4});
  ASSERT_EQ(made.status, exitedWith(0)) << made.errors;
  EXPECT_EQ(made.output, "");
  const RunResult info = run({"/usr/bin/pdfinfo", a4});
  EXPECT_NE(info.output.find("Pages:           92\n"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("Title:           Logarithms of the trigonometric functions, 5 "
                             "places, 0° to 89°\n"),
            std::string::npos)
      << info.output;

  // The same book as text is the measure for the PDF's words. Its pages count from 0, those of the
  // PDF from 1.
  const std::vector<std::string> text = split(runBook({}).output, '\f');
  // Title, contents, the first table (0°), that of 30° (30 + 3 = 33) and the last (89°).
  for (int page : {1, 2, 3, 33, 92}) {
    const RunResult read = run({"/usr/bin/pdftotext", "-layout", "-f", std::to_string(page), "-l",
                                std::to_string(page), a4, "-"});
    EXPECT_EQ(pageWords(read.output), pageWords(text[static_cast<std::size_t>(page - 1)]))
        << "page " << page;
  }
  // Odd and even pages are both needed, since the margins change sides.
  for (int page : {3, 4, 33}) expectPageLayout(a4, page);
  const std::string haversines = (folder.path() / "haversines.pdf").string();
  ASSERT_EQ(runBook({"0", "1", "--haversine", "--pdf", haversines}).status, exitedWith(0));
  // The haversine table has 60 rows on a page, where the others have 61.
  for (int page : {3, 4}) expectPageLayout(haversines, page, 60);

  // The bookmarks: the contents, the tables, and each ten degrees.
  const RunResult toc = run({"/bin/sh", "-c", "pdftohtml -q -stdout -xml -i \"$0\"", a4});
  EXPECT_NE(toc.output.find("<outline>"), std::string::npos);
  for (const std::string title :
       {"Contents", "Logarithms of the trigonometric functions", "0° to 9°", "80° to 89°"}) {
    // The mark before and the tag behind make the title match to its end, and as a bookmark, not
    // as words on a page.
    EXPECT_NE(toc.output.find(">" + title + "</item>"), std::string::npos) << title;
  }
}

TEST(BookTest, APageOfEachKindIsRenderedInTheBuildFolder) {
  if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
  TemporaryFolder folder;
  struct Kind {
    std::string name;
    std::vector<std::string> words;
    int page;
  };
  // Tables begin on page 3, so a single degree is enough to show each kind of them.
  for (const Kind& kind :
       {Kind{"title", {"30", "32"}, 1}, Kind{"contents", {}, 2}, Kind{"log-trig", {"30", "30"}, 3},
        Kind{"natural", {"30", "30", "--natural"}, 3},
        Kind{"eleven-places", {"30", "30", "-p", "11"}, 3},
        Kind{"haversine", {"30", "30", "--haversine"}, 3}}) {
    const std::string pdf = (folder.path() / (kind.name + ".pdf")).string();
    std::vector<std::string> words = kind.words;
    words.insert(words.end(), {"--pdf", pdf});
    ASSERT_EQ(runBook(words).status, exitedWith(0)) << kind.name;
    // The pictures go to the build folder and stay there after the test, while the PDFs go with
    // the temporary folder.
    const std::string picture = (buildFolder() / ("book-" + kind.name)).string();
    const std::string page = std::to_string(kind.page);
    // With -singlefile pdftoppm adds only ".png" to the name given, with no page number, so the
    // file's name is known below.
    const RunResult rendered = run({"/usr/bin/pdftoppm", "-png", "-r", "100", "-f", page, "-l",
                                    page, "-singlefile", pdf, picture});
    EXPECT_EQ(rendered.status, exitedWith(0)) << rendered.errors;
    // file_size throws when there is no picture, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(picture + ".png"), 10000U) << kind.name;
  }
}

TEST(BookTest, ElevenPlacesTurnTheTableAcrossThePaperAtSevenPointsOrMore) {
  if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
  TemporaryFolder folder;
  struct Case {
    std::string paper;
    double across;  // the paper's width turned, in points
    std::vector<std::string> words;
  };
  for (const Case& c :
       {Case{"letter", 792, {}}, Case{"a4", 841.89, {}}, Case{"a4", 841.89, {"--haversine"}}}) {
    // Each case writes over the same file. The ASSERT on the run's status keeps a failed run from
    // being judged by the PDF of the case before.
    const std::string pdf = (folder.path() / "eleven.pdf").string();
    std::vector<std::string> words = {"30", "30", "-p", "11", "--paper", c.paper, "--pdf", pdf};
    words.insert(words.end(), c.words.begin(), c.words.end());
    ASSERT_EQ(runBook(words).status, exitedWith(0));
    const BoxedPage page = boxedPage(pdf, 3);
    // The width must be the paper's longer side: 11 inches are 792 points for letter, and 297 mm
    // are 841.89 for A4.
    EXPECT_NEAR(page.width, c.across, 0.5) << c.paper;
    // Stays 0 when no "59" is found, so a page without its minutes fails the check below.
    double size = 0;
    for (const Word& word : page.words) {
      // pdftotext gives a word the face's ascent and descent, 1.17 of its
      // size.
      if (word.text == "59") size = (word.bottom - word.top) / 1.17;
    }
    EXPECT_GE(size, 6.95) << c.paper << " " << c.words.size();  // about 7 pt
  }
}

TEST(BookTest, ThePdfGoesToStandardOutputForADashAndIsTheSameEachTime) {
  if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
  TemporaryFolder folder;
  const std::string file = (folder.path() / "out.pdf").string();
  // The second between the two runs would show up any time of day taken from the clock. The pipe's
  // status is that of cmp, so "same" is printed only when the first run succeeded and the second
  // gave the same bytes.
  const std::string script =
      "SOURCE_DATE_EPOCH=1700000000 \"$1\" book 10 11 --paper letter --pdf - > \"$2\" && sleep 1 "
      "&& SOURCE_DATE_EPOCH=1700000000 \"$1\" book 10 11 --paper letter --pdf - | cmp - \"$2\" "
      "&& echo same";
  const RunResult twice = runScript(script, {file});
  EXPECT_EQ(twice.output, "same\n") << twice.errors;
  const RunResult info = run({"/usr/bin/pdfinfo", file});
  // 10° and 11° are two tables, and the title and contents make four pages.
  EXPECT_NE(info.output.find("Pages:           4\n"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("612 x 792 pts (letter)"), std::string::npos) << info.output;
  // This is 1700000000 as a date, so the PDF took its time from SOURCE_DATE_EPOCH and not from the
  // clock.
  EXPECT_NE(info.output.find("CreationDate:    Tue Nov 14 22:13:20 2023 UTC"), std::string::npos)
      << info.output;
}

}  // namespace
}  // namespace brasswick::e2e
