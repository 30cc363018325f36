// The pages of a book of tables: what stands where on a page, the values at
// the four angles of a row, the rows at 0 and 90 degrees, the widths, and
// every number beside the function page's own for the same angle.
#include "book/book_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/one_shot.h"
#include "support/page_value.h"

namespace brasswick {
namespace {

constexpr std::string_view kDegree = "\xF8";
constexpr std::string_view kInfinity = "\xEC";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// A page taken apart: the lines, and each cell found under the column name
// it is right-aligned with.
class PageText {
 public:
  PageText(const BookLayout& layout, int degree, int part = 0, int pageNumber = 7) {
    std::string text;
    appendBookPage(text, layout, degree, part, pageNumber);
    lines_ = linesOf(text);
  }

  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& names() const { return lines_[1]; }
  std::string rowLine(int row) const { return lines_[2 + static_cast<std::size_t>(row)]; }

  // The cell of `row` (0 to 60) under the `nth` column named `name`.
  std::string cell(int row, std::string_view name, int nth = 0) const {
    std::size_t at = 0;
    for (int n = 0; n <= nth; ++n) {
      at = names().find(" " + std::string(name) + " ", n == 0 ? 0 : at + 1);
      if (at == std::string::npos) return "(no column " + std::string(name) + ")";
    }
    const std::size_t end = at + 1 + name.size();
    const std::string line = rowLine(row);
    std::size_t begin = line.rfind(' ', end - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return line.substr(begin, end - begin);
  }

  // The minutes at the two ends of a row.
  std::string leftMinutes(int row) const { return firstWord(rowLine(row)); }
  std::string rightMinutes(int row) const {
    const std::string line = rowLine(row);
    return line.substr(line.rfind(' ') + 1);
  }

 private:
  std::vector<std::string> lines_;

  static std::string firstWord(const std::string& line) {
    const std::size_t begin = line.find_first_not_of(' ');
    return line.substr(begin, line.find(' ', begin) - begin);
  }
};

BookLayout logTrig(int places = 5) {
  BookLayout layout;
  layout.functions = logTrigFunctions();
  layout.places = places;
  return layout;
}

// Every 0.2' across, as the book command has it unless asked.
BookLayout haversine() {
  BookLayout layout;
  layout.functions = {TrigFunction::kHaversine};
  layout.tenthsPerStep = 2;
  return layout;
}

std::string degrees(int value) { return std::to_string(value) + std::string(kDegree); }

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = line.find(' ', at);
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

TEST(BookPageTest, HeadingsAndFootingsNameTheFourDegreesOfALogTrigPage) {
  const PageText page(logTrig(), 37, 0, 41);
  const auto& lines = page.lines();
  // Degrees and running head, names, 61 rows, names, degrees: a text page
  // fits 66 lines, Letter at 6 lines an inch.
  ASSERT_EQ(lines.size(), 65U);
  EXPECT_EQ(wordsOf(lines[0]),
            (std::vector<std::string>{degrees(37), "Logarithms", "of", "the", "trigonometric",
                                      "functions", "\xFA", "41", degrees(217)}));
  EXPECT_EQ(lines[0].size(), lines[1].size());
  EXPECT_EQ(lines[64].substr(0, 4), degrees(142));
  EXPECT_EQ(lines[64].substr(lines[64].size() - 4), degrees(322));
  EXPECT_NE(lines[64].find("Diff.: for 1', in units of the 5th place"), std::string::npos);
}

// In print, rules set the names apart and guide the eye every five rows,
// the columns stand two blanks apart, and the degree lines are bold. The
// words are those of the text page.
TEST(BookPageTest, InPrintRulesSetTheNamesApartAndEveryFiveRows) {
  BookLayout layout = logTrig();
  layout.print = true;
  std::string text;
  appendBookPage(text, layout, 37, 0, 41);
  const std::vector<std::string> lines = linesOf(text);
  const PageText plain(logTrig(), 37, 0, 41);
  ASSERT_EQ(lines.size(), 65U + 4 + 12);
  const std::string bold =
      "\x1f"
      "bold ";
  ASSERT_EQ(lines[0].substr(0, bold.size()), bold);
  EXPECT_EQ(wordsOf(lines[0].substr(bold.size())), wordsOf(plain.lines()[0]));
  const std::string rule(lines[2].size(), '-');
  EXPECT_EQ(lines[1], rule);
  EXPECT_EQ(wordsOf(lines[2]), wordsOf(plain.names()));
  EXPECT_EQ(lines[3], rule);
  std::size_t at = 4;
  for (int row = 0; row <= 60; ++row) {
    const std::string thinRule = "\x1frule";
    if (row > 0 && row % 5 == 0) {
      EXPECT_EQ(lines[at++], thinRule) << row;
    }
    const std::string& line = lines[at++];
    EXPECT_EQ(wordsOf(line), wordsOf(plain.rowLine(row)));
    for (std::size_t c = 1; c + 1 < line.size(); ++c) {
      EXPECT_FALSE(line[c] == ' ' && line[c - 1] != ' ' && line[c + 1] != ' ') << line;
    }
  }
  EXPECT_EQ(lines[at], rule);
  EXPECT_EQ(lines.back().substr(0, bold.size()), bold);
}

// A haversine page: the minutes down, the tenths across, a log and a
// natural for each. mpmath, 50 digits: at 100 25.0' log10 hav + 10 =
// 9.7711482786, hav = 0.5904026235; at 100 25.4' 9.7711903657 and
// 0.5904598417.
TEST(BookPageTest, AHaversinePageHasTheMinutesDownAndTheTenthsAcross) {
  std::string text;
  appendBookPage(text, haversine(), 100, 0, 9);
  const std::vector<std::string> lines = linesOf(text);
  ASSERT_EQ(lines.size(), 66U);
  EXPECT_EQ(wordsOf(lines[0]).front(), degrees(100));
  EXPECT_EQ(wordsOf(lines[0]).back(), "9");
  EXPECT_EQ(wordsOf(lines[1]), (std::vector<std::string>{"'", ".0'", ".2'", ".4'", ".6'", ".8'"}));
  EXPECT_EQ(wordsOf(lines[2]).size(), 10U);
  const std::vector<std::string> row = wordsOf(lines[3 + 25]);
  ASSERT_EQ(row.size(), 11U);
  EXPECT_EQ(row[0], "25");
  EXPECT_EQ(row[1], "9.77115");
  EXPECT_EQ(row[2], "0.59040");
  EXPECT_EQ(row[5], "9.77119");
  EXPECT_EQ(row[6], "0.59046");
  EXPECT_EQ(wordsOf(lines[3 + 59]).front(), "59");
  // The names again below, then how 359 - D is read.
  EXPECT_EQ(lines[63], lines[2]);
  EXPECT_EQ(lines[64], lines[1]);
  EXPECT_NE(lines[65].find(degrees(259)), std::string::npos);
}

TEST(BookPageTest, HaversineTenthsGoAcrossAsManyPagesAsTheyNeed) {
  struct Case {
    int places;
    int tenthsPerStep;
    int pages;
  };
  for (const Case& c :
       {Case{5, 2, 1}, Case{5, 1, 1}, Case{11, 2, 1}, Case{11, 1, 2}, Case{11, 10, 1}}) {
    BookLayout layout = haversine();
    layout.places = c.places;
    layout.tenthsPerStep = c.tenthsPerStep;
    ASSERT_EQ(pagesPerDegree(layout), c.pages) << c.places << " " << c.tenthsPerStep;
    std::vector<std::string> tenths;
    for (int part = 0; part < c.pages; ++part) {
      std::string text;
      appendBookPage(text, layout, 0, part, 3);
      const std::vector<std::string> lines = linesOf(text);
      for (const std::string& line : lines) EXPECT_LE(line.size(), 175U);
      const std::vector<std::string> names = wordsOf(lines[1]);
      tenths.insert(tenths.end(), names.begin() + 1, names.end());
    }
    EXPECT_EQ(tenths.size(), static_cast<std::size_t>(10 / c.tenthsPerStep));
    EXPECT_EQ(tenths.back(), "." + std::to_string(10 - c.tenthsPerStep) + "'");
  }
}

TEST(BookPageTest, TheColumnNamesReadTheSameFromBelow) {
  const PageText page(logTrig(), 12);
  const auto& lines = page.lines();
  EXPECT_EQ(lines[1], lines[63]);
  // A function and its reciprocal share a column of differences.
  EXPECT_EQ(lines[1],
            " '      Sine Diff.   Cosec.     Tan. Diff.   Cotan.   Secant Diff.   Cosine   '");
}

// The differences stand between the logarithms they serve, the naturals
// outside: mpmath gives log10 sin 30 01' - log10 sin 30 00' = 21.87 units of
// the 5th place, where the natural sines differ by 25.2 units.
TEST(BookPageTest, DifferencesStandBesideTheLogarithmsTheyServe) {
  BookLayout layout = logTrig();
  layout.functions = {TrigFunction::kSine, TrigFunction::kCosecant};
  layout.natural = true;
  const PageText page(layout, 30);
  EXPECT_EQ(page.names(), " '  Nat.Sine     Sine Diff.   Cosec.  Nat.Cosec.   '");
  EXPECT_EQ(page.cell(0, "Diff."), "22");
  EXPECT_EQ(page.cell(0, "Nat.Sine"), "0.50000");
}

// One row serves 37 12', 217 12', 142 48' and 322 48', where each function
// has the same magnitude. References from mpmath at 50 digits, computed at
// 142 48' (sin, csc, tan, cot, sec, cos of 142.8 degrees, log10 of the
// magnitude plus 10) and rounded to the places shown.
TEST(BookPageTest, OneRowHoldsTheValuesOfItsFourAngles) {
  struct Case {
    int places;
    std::vector<std::pair<std::string_view, std::string_view>> cells;
  };
  const Case cases[] = {
      {5,
       {{"Sine", "9.78147"},
        {"Cosec.", "10.21853"},
        {"Tan.", "9.88027"},
        {"Cotan.", "10.11973"},
        {"Secant", "10.09880"},
        {"Cosine", "9.90120"},
        {"Nat.Sine", "0.60460"},
        {"Nat.Cosec.", "1.65399"},
        {"Nat.Tan.", "0.75904"},
        {"Nat.Cotan.", "1.31745"},
        {"Nat.Secant", "1.25545"},
        {"Nat.Cosine", "0.79653"}}},
      {11,
       {{"Sine", "9.78146750703"},
        {"Cosec.", "10.21853249297"},
        {"Tan.", "9.88026541429"},
        {"Cotan.", "10.11973458571"},
        {"Secant", "10.09879790726"},
        {"Cosine", "9.90120209274"},
        {"Nat.Sine", "0.60459911486"},
        {"Nat.Cosec.", "1.65398852796"},
        {"Nat.Tan.", "0.75904131305"},
        {"Nat.Cotan.", "1.31745134659"},
        {"Nat.Secant", "1.25544562404"},
        {"Nat.Cosine", "0.79652991802"}}},
  };
  for (const Case& c : cases) {
    BookLayout layout = logTrig(c.places);
    layout.natural = true;
    std::vector<PageText> sheets;
    for (int part = 0; part < pagesPerDegree(layout); ++part) sheets.emplace_back(layout, 37, part);
    for (const auto& [name, expected] : c.cells) {
      std::string found;
      for (const PageText& sheet : sheets) {
        if (sheet.names().find(" " + std::string(name) + " ") != std::string::npos) {
          found = sheet.cell(12, name);
          EXPECT_EQ(sheet.leftMinutes(12), "12");
          EXPECT_EQ(sheet.rightMinutes(12), "48");
        }
      }
      EXPECT_EQ(found, expected) << name << " at " << c.places << " places";
    }
  }
}

TEST(BookPageTest, ZeroAndNinetyDegreesAreInfiniteAndExact) {
  const PageText zero(logTrig(), 0);
  const std::string minusInfinity = "-" + std::string(kInfinity);
  EXPECT_EQ(zero.leftMinutes(0), "0");
  EXPECT_EQ(zero.cell(0, "Sine"), minusInfinity);
  EXPECT_EQ(zero.cell(0, "Cosec."), kInfinity);
  EXPECT_EQ(zero.cell(0, "Tan."), minusInfinity);
  EXPECT_EQ(zero.cell(0, "Cotan."), kInfinity);
  EXPECT_EQ(zero.cell(0, "Secant"), "10.00000");
  EXPECT_EQ(zero.cell(0, "Cosine"), "10.00000");
  // No difference from or to an infinite logarithm.
  EXPECT_EQ(zero.cell(0, "Diff."), "");

  const PageText ninety(logTrig(), 89);
  EXPECT_EQ(ninety.rightMinutes(60), "0");  // 90 00', read from the bottom
  EXPECT_EQ(ninety.cell(60, "Sine"), "10.00000");
  EXPECT_EQ(ninety.cell(60, "Cosec."), "10.00000");
  EXPECT_EQ(ninety.cell(60, "Tan."), kInfinity);
  EXPECT_EQ(ninety.cell(60, "Cotan."), minusInfinity);
  EXPECT_EQ(ninety.cell(60, "Secant"), kInfinity);
  EXPECT_EQ(ninety.cell(60, "Cosine"), minusInfinity);

  std::string haversineZero;
  appendBookPage(haversineZero, haversine(), 0, 0, 3);
  EXPECT_EQ(wordsOf(linesOf(haversineZero)[3])[1], minusInfinity);
}

TEST(BookPageTest, WithoutTheInfinitySignTheRowsSayInf) {
  BookLayout layout = logTrig();
  layout.infinitySign = false;
  layout.natural = true;
  const PageText sineAndCosecant(layout, 0, 0);
  EXPECT_EQ(sineAndCosecant.cell(0, "Sine"), "-inf");
  EXPECT_EQ(sineAndCosecant.cell(0, "Nat.Sine"), "0.00000");
  EXPECT_EQ(sineAndCosecant.cell(0, "Cosec."), "inf");
  EXPECT_EQ(sineAndCosecant.cell(0, "Nat.Cosec."), "inf");
}

// The difference for one minute, in units of the last place, of the values
// printed: mpmath gives log10 sin 30 00' + 10 = 9.6989700043 and 30 01'
// 9.6991887428 (22 units); 3 00.0' 8.7188001637 and 3 00.1' 8.7190411508
// (24 units a tenth, 240 a minute).
TEST(BookPageTest, DifferencesAreForOneMinuteOfThePrintedValues) {
  const PageText thirty(logTrig(), 30);
  EXPECT_EQ(thirty.cell(0, "Sine"), "9.69897");
  EXPECT_EQ(thirty.cell(1, "Sine"), "9.69919");
  EXPECT_EQ(thirty.cell(0, "Diff."), "22");
  EXPECT_EQ(thirty.cell(60, "Diff."), "");  // no next row on the page

  BookLayout tenths = logTrig(7);
  tenths.functions = {TrigFunction::kSine};
  tenths.tenthsPerStep = 1;
  const PageText three(tenths, 3);
  EXPECT_EQ(three.cell(0, "Sine"), "8.7188002");
  EXPECT_EQ(three.cell(1, "Sine"), "8.7190412");
  EXPECT_EQ(three.cell(0, "Diff."), "24100");
}

TEST(BookPageTest, FinerStepsAndNaturalColumnsTakeMorePagesADegree) {
  struct Case {
    int tenthsPerStep;
    bool natural;
    bool haversine;
    int pages;
  };
  for (const Case& c :
       {Case{10, false, false, 1}, Case{5, false, false, 2}, Case{1, false, false, 10},
        Case{10, true, false, 3}, Case{1, true, false, 30}, Case{2, true, true, 1}}) {
    BookLayout layout = c.haversine ? haversine() : logTrig();
    layout.tenthsPerStep = c.tenthsPerStep;
    layout.natural = c.natural;
    EXPECT_EQ(pagesPerDegree(layout), c.pages) << c.tenthsPerStep << " " << c.natural;
  }
  BookLayout halves = logTrig();
  halves.tenthsPerStep = 5;
  const PageText second(halves, 7, 1);
  EXPECT_EQ(second.leftMinutes(0), "30.0");
  EXPECT_EQ(second.leftMinutes(60), "60.0");
  EXPECT_EQ(second.rightMinutes(60), "0.0");
}

TEST(BookPageTest, AtFivePlacesNoLogTrigPageIsWiderThanATerminalOrAnyLongerThanASheet) {
  for (int tenths : {10, 5, 2, 1}) {
    for (bool natural : {false, true}) {
      for (bool isHaversine : {false, true}) {
        if (tenths == 2 && !isHaversine) continue;
        BookLayout layout = isHaversine ? haversine() : logTrig();
        layout.tenthsPerStep = tenths;
        layout.natural = natural;
        for (int part = 0; part < pagesPerDegree(layout); ++part) {
          const PageText page(layout, 0, part);
          for (const std::string& line : page.lines()) {
            // The degree sign and the infinity sign are one column each.
            if (!isHaversine) {
              EXPECT_LE(line.size(), 80U) << line;
            }
          }
          EXPECT_LE(page.lines().size(), 66U);
        }
      }
    }
  }
}

// Every number of a whole page is the function page's for the same angle:
// the same code makes both.
TEST(BookPageTest, EveryNumberIsTheFunctionPagesOwn) {
  struct Column {
    std::string_view name;
    std::string_view pageLabel;
  };
  const Column columns[] = {
      {"Sine", "LOG  SINE"},         {"Nat.Sine", "NAT. SINE"},     {"Cosec.", "LOG  COSEC."},
      {"Nat.Cosec.", "NAT. COSEC."}, {"Tan.", "LOG  TAN."},         {"Nat.Tan.", "NAT. TAN."},
      {"Cotan.", "LOG  COTAN."},     {"Nat.Cotan.", "NAT. COTAN."}, {"Secant", "LOG  SECANT"},
      {"Nat.Secant", "NAT. SECANT"}, {"Cosine", "LOG  COSINE"},     {"Nat.Cosine", "NAT. COSINE"},
  };
  for (int places : {5, 11}) {
    BookLayout layout = logTrig(places);
    layout.natural = true;
    for (int degree : {1, 44, 88}) {
      std::size_t columnsSeen = 0;
      for (int part = 0; part < pagesPerDegree(layout); ++part) {
        const PageText sheet(layout, degree, part);
        for (const Column& column : columns) {
          columnsSeen +=
              sheet.names().find(" " + std::string(column.name) + " ") != std::string::npos;
        }
        for (int row = 0; row <= 60; ++row) {
          const std::string page =
              pageText(AngleArgument{decimalOf(degree), decimalOf(row)}, places);
          for (const Column& column : columns) {
            if (sheet.names().find(" " + std::string(column.name) + " ") == std::string::npos) {
              continue;
            }
            EXPECT_EQ(sheet.cell(row, column.name), pageValue(page, column.pageLabel))
                << degree << " " << row << "' " << column.name << " at " << places;
          }
        }
      }
      EXPECT_EQ(columnsSeen, std::size(columns));
    }
  }
  BookLayout hav = haversine();
  hav.places = 11;
  std::string text;
  appendBookPage(text, hav, 133, 0, 3);
  const std::vector<std::string> lines = linesOf(text);
  for (int minute = 0; minute < 60; ++minute) {
    const std::vector<std::string> row = wordsOf(lines[3 + static_cast<std::size_t>(minute)]);
    ASSERT_EQ(row.size(), 11U);
    for (int tenth = 0; tenth < 10; tenth += 2) {
      const std::string page =
          pageText(AngleArgument{decimalOf(133),
                                 makeDecimal(false, std::to_string(10 * minute + tenth), -1)},
                   11);
      const auto at = static_cast<std::size_t>(1 + tenth);
      EXPECT_EQ(row[at], pageValue(page, "LOG  HAVERSINE")) << minute << "." << tenth;
      EXPECT_EQ(row[at + 1], pageValue(page, "NAT. HAVERSINE")) << minute << "." << tenth;
    }
  }
}

}  // namespace
}  // namespace brasswick
