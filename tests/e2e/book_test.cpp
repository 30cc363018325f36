// `brasswick book` from end to end: the text pages on redirected output and
// on a terminal, and the PDF read back with poppler's tools beside the text
// pages. Its refused command lines are among every command's.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/book_runs.h"
#include "e2e/pty_session.h"
#include "support/page_value.h"

namespace brasswick::e2e {
namespace {

// The words of a page in reading order, the rules left out: what a PDF's
// text holds of it.
std::vector<std::string> pageWords(std::string_view page) {
  std::vector<std::string> words;
  for (const std::string& line : split(page, '\n')) {
    if (!line.empty() && line.find_first_not_of('-') == std::string::npos) continue;
    for (std::string& word : wordsOf(line)) words.push_back(std::move(word));
  }
  return words;
}

TEST(BookTest, PagesAreSeparatedByFormFeedsAndMatchThePageCommand) {
  const RunResult book = runBook({"29", "31", "-f", "sin", "--natural", "-p", "11"});
  ASSERT_EQ(book.status, exitedWith(0)) << book.errors;
  EXPECT_EQ(book.errors, "");
  const std::vector<std::string> pages = split(book.output, '\f');
  ASSERT_EQ(pages.size(), 3U);
  const std::vector<std::string> lines = split(pages[1], '\n');
  EXPECT_EQ(wordsOf(lines[0]), (std::vector<std::string>{"30°", "210°"}));
  EXPECT_EQ(wordsOf(lines.end()[-2]), (std::vector<std::string>{"149°", "329°"}));
  struct Row {
    int minutes;
    std::string angle;
  };
  for (const Row& row : {Row{0, "30"}, Row{12, "30:12"}, Row{59, "30:59"}, Row{60, "31"}}) {
    const std::vector<std::string> cells =
        wordsOf(lines[4 + static_cast<std::size_t>(row.minutes)]);
    ASSERT_GE(cells.size(), 4U);
    EXPECT_EQ(cells.front(), std::to_string(row.minutes));
    EXPECT_EQ(cells.back(), std::to_string(60 - row.minutes));
    const RunResult page = run({calculatorPath(), "page", row.angle, "-p", "11"});
    EXPECT_EQ(cells[1], pageValue(page.output, "LOG  SINE")) << row.angle;
    EXPECT_EQ(cells[2], pageValue(page.output, "NAT. SINE")) << row.angle;
  }
}

TEST(BookTest, TheWholeBookHasAPageADegree) {
  const RunResult logTrig = runBook({});
  ASSERT_EQ(logTrig.status, exitedWith(0)) << logTrig.errors;
  EXPECT_EQ(split(logTrig.output, '\f').size(), 90U);
  EXPECT_EQ(logTrig.output.rfind("0°", 0), 0U);
  EXPECT_EQ(split(logTrig.output, '\f').back().rfind("89°", 0), 0U);
  const RunResult haversines = runBook({"--haversine", "-s", "0.5"});
  ASSERT_EQ(haversines.status, exitedWith(0)) << haversines.errors;
  EXPECT_EQ(split(haversines.output, '\f').size(), 360U);
}

TEST(BookTest, OnATerminalThePageEndsWithItsFootings) {
  PtyOptions options;
  options.argv = {calculatorPath(), "book", "45", "45", "-f", "sin,csc"};
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  bool footings = false;
  bool lastRow = false;
  for (const std::string& row : session.rows()) {
    const std::vector<std::string> words = wordsOf(row);
    footings = footings || words == std::vector<std::string>{"134°", "314°"};
    // 45 60' (46 00'), read from the bottom 134 00'; mpmath: log10 sin 46
    // + 10 = 9.8569341, log10 csc 46 + 10 = 10.1430659.
    lastRow = lastRow || words == std::vector<std::string>{"60", "9.85693", "10.14307", "0"};
  }
  EXPECT_TRUE(footings && lastRow) << session.rows().size();
}

TEST(BookTest, ThePdfHoldsTheTextPagesOnA4OrLetter) {
  if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
  TemporaryFolder folder;
  const std::string a4 = (folder.path() / "book.pdf").string();
  const RunResult made = runBook({"--pdf", a4});
  ASSERT_EQ(made.status, exitedWith(0)) << made.errors;
  EXPECT_EQ(made.output, "");
  const RunResult info = run({"/usr/bin/pdfinfo", a4});
  EXPECT_NE(info.output.find("Pages:           90\n"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info.output;

  const std::vector<std::string> text = split(runBook({}).output, '\f');
  for (int page : {1, 31, 90}) {
    const RunResult read = run({"/usr/bin/pdftotext", "-layout", "-f", std::to_string(page), "-l",
                                std::to_string(page), a4, "-"});
    EXPECT_EQ(pageWords(read.output), pageWords(text[static_cast<std::size_t>(page - 1)]))
        << "page " << page;
  }

  // A page to look at, in the build folder.
  const std::string picture = (buildFolder() / "book-page").string();
  const RunResult rendered = run({"/usr/bin/pdftoppm", "-png", "-r", "100", "-f", "31", "-l", "31",
                                  "-singlefile", a4, picture});
  EXPECT_EQ(rendered.status, exitedWith(0)) << rendered.errors;
  EXPECT_GT(std::filesystem::file_size(picture + ".png"), 10000U);

  const std::string letter = (folder.path() / "letter.pdf").string();
  ASSERT_EQ(runBook({"0", "2", "--haversine", "--paper", "letter", "--pdf", letter}).status,
            exitedWith(0));
  const RunResult letterInfo = run({"/usr/bin/pdfinfo", letter});
  EXPECT_NE(letterInfo.output.find("Pages:           3\n"), std::string::npos);
  EXPECT_NE(letterInfo.output.find("612 x 792 pts (letter)"), std::string::npos);
}

TEST(BookTest, ThePdfGoesToStandardOutputForADash) {
  if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
  const RunResult made = runBook({"10", "11", "--pdf", "-"});
  ASSERT_EQ(made.status, exitedWith(0)) << made.errors;
  EXPECT_EQ(made.output.rfind("%PDF-", 0), 0U);
  TemporaryFolder folder;
  const std::string copy = (folder.path() / "out.pdf").string();
  std::ofstream(copy, std::ios::binary) << made.output;
  EXPECT_NE(run({"/usr/bin/pdfinfo", copy}).output.find("Pages:           2\n"), std::string::npos);
}

}  // namespace
}  // namespace brasswick::e2e
