// The window's size changed through a sequence of sizes, each drawn before
// the next, at a stage of the dialogue: the history and the screen end with
// the same rows, in the same order, as a run without the resizes. One test
// for each sequence, inside tmux and GNU screen at 24 and 25 rows, and
// straight in a terminal that takes rows back from its history as its window
// grows, as most do.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/multiplexed.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

struct ResizeCase {
  const char* name;
  const char* before;  // what the shell runs before the calculator
  Stage stage;
  std::vector<std::pair<int, int>> sizes;  // columns and rows, 0 rows for the first height
  std::size_t typed = kTypedLength;        // the sevens typed while typing
  // What GNU screen still loses or tears of the rows in this case; such a
  // case is run inside tmux only.
  const char* tornInsideScreen = nullptr;
};

// Dragged a row at a time from `rows` down to 18 rows and back.
std::vector<std::pair<int, int>> dragged(int rows) {
  std::vector<std::pair<int, int>> drag;
  for (int r = rows - 1; r >= 18; --r) drag.push_back({80, r});
  for (int r = 19; r <= rows; ++r) drag.push_back({80, r});
  return drag;
}

// Both multiplexers lay their lines out again at every change of width,
// their history too; the program follows them. GNU screen puts blank rows of
// its own at the top where a window grows, so the rows with text are
// compared.
std::vector<ResizeCase> multiplexerCases(int rows) {
  const std::vector<std::pair<int, int>> drag = dragged(rows);
  return {
      {"grown", "", Stage::kMenuAfterPage, {{80, 40}, {80, 0}}},
      {"shortened by one", "", Stage::kMenuAfterPage, {{80, rows - 1}, {80, 0}}},
      {"dragged", "", Stage::kMenuAfterPage, drag},
      {"a single cell at the menu", "", Stage::kMenu, {{1, 1}, {80, 0}}},
      {"a single cell, then two columns, at the menu", "", Stage::kMenu, {{1, 1}, {2, 0}, {80, 0}}},
      {"a column two rows high at the menu", "", Stage::kMenu, {{1, 2}, {80, 0}}},
      {"a tall column, then a row high, at the menu",
       "",
       Stage::kMenu,
       {{1, 36}, {83, 1}, {80, 0}}},
      {"a column between two widths at the menu",
       "",
       Stage::kMenu,
       {{40, 12}, {1, 0}, {200, 60}, {80, 0}}},
      {"a row between narrow windows at the menu",
       "",
       Stage::kMenu,
       {{8, 2}, {61, 1}, {7, 11}, {80, 0}}},
      {"three columns, then eleven and four rows, at the menu",
       "",
       Stage::kMenu,
       {{3, 28}, {11, 4}, {57, 2}, {80, 0}}},
      {"seven columns four rows high, then a column, at the menu",
       "",
       Stage::kMenu,
       {{7, 4}, {1, 19}, {80, 0}}},
      {"two columns, then 34x12 and 119x7, at the menu",
       "",
       Stage::kMenu,
       {{2, 0}, {34, 12}, {119, 7}, {80, 0}}},
      {"a column high with the page shown", "", Stage::kPage, {{1, 0}, {80, 0}}},
      {"narrowed below the prompt with the page shown", "", Stage::kPage, {{10, 0}, {80, 0}}},
      {"narrowed and shortened at once with the page shown",
       "",
       Stage::kPage,
       {{30, 0}, {7, 3}, {120, 40}, {80, 0}}},
      {"narrowed to two rows, then a row, with the page shown",
       "",
       Stage::kPage,
       {{7, 2}, {6, 1}, {80, 0}}},
      {"a few columns, a row, then back, with the page shown",
       "",
       Stage::kPage,
       {{6, 4}, {92, 1}, {79, 18}, {80, 0}}},
      {"taller, then two rows and eight, with the page shown",
       "",
       Stage::kPage,
       {{65, 54}, {7, 2}, {10, 8}, {80, 0}}},
      {"narrowed while typing", "", Stage::kTyping, {{40, 0}, {20, 0}, {80, 0}}},
      {"a single cell while typing", "", Stage::kTyping, {{1, 1}, {80, 0}}},
      {"a column two rows high while typing", "", Stage::kTyping, {{1, 2}, {80, 0}}},
      {"a column while typing", "", Stage::kTyping, {{1, 0}, {80, 0}}},
      {"two columns while typing", "", Stage::kTyping, {{2, 0}, {80, 0}}},
      {"five columns five rows high while typing", "", Stage::kTyping, {{5, 5}, {80, 0}}},
      {"five columns while typing", "", Stage::kTyping, {{5, 0}, {80, 0}}},
      {"eight columns while typing", "", Stage::kTyping, {{8, 0}, {80, 0}}},
      {"20x5 while typing", "", Stage::kTyping, {{20, 5}, {80, 0}}},
      {"one text row while typing", "", Stage::kTyping, {{80, 2}, {80, 0}}},
      {"two text rows while typing", "", Stage::kTyping, {{40, 3}, {80, 0}}},
      {"narrowed, then two text rows, while typing",
       "",
       Stage::kTyping,
       {{40, 0}, {80, 3}, {80, 0}}},
      {"tiny while typing", "", Stage::kTyping, {{1, 1}, {1, 2}, {2, 0}, {5, 5}, {8, 0}, {80, 0}}},
      {"wider, seven columns, then a tall column, while typing",
       "",
       Stage::kTyping,
       {{97, 0}, {7, 16}, {1, 46}, {80, 0}}},
      {"very wide and eight rows high, then 109x12, while typing",
       "",
       Stage::kTyping,
       {{226, 8}, {109, 12}, {80, 0}}},
      {"very wide and five rows high, then seven columns 61 rows high, while typing",
       "",
       Stage::kTyping,
       {{126, 5}, {7, 61}, {80, 0}}},
      {"nine columns, then 23x10 and four columns 38 rows high, while typing",
       "",
       Stage::kTyping,
       {{9, 19}, {23, 10}, {4, 38}, {80, 0}}},
      {"two columns, then 50x35, a row and 38x11, while typing",
       "",
       Stage::kTyping,
       {{2, 5}, {50, 35}, {7, 1}, {38, 11}, {80, 0}}},
      {"two columns, then 22x4, 8x4 and 45x12, while typing",
       "",
       Stage::kTyping,
       {{2, 6}, {22, 4}, {8, 4}, {45, 12}, {80, 0}}},
      {"31x38, then two rows and 10x8, while typing",
       "",
       Stage::kTyping,
       {{31, 38}, {7, 2}, {10, 8}, {80, 0}}},
      {"a row high with the page shown", "", Stage::kPage, {{80, 1}, {80, 0}}},
      {"grown, then a row high, with the page shown",
       "",
       Stage::kPage,
       {{150, 60}, {80, 1}, {80, 0}}},
      {"five sizes with a shell's output above",
       "seq 1 30; ",
       Stage::kMenu,
       {{40, 12}, {20, 5}, {1, 1}, {200, 60}, {80, 0}}},
      // GNU screen cuts the prompt's line between two rows above the window.
      {"a column three rows high, a row, and the column again, at the menu",
       "",
       Stage::kMenu,
       {{1, 3}, {24, 1}, {1, 3}, {80, 0}}},
      {"20x25, a row and 20x25 at the menu after the page",
       "",
       Stage::kMenuAfterPage,
       {{20, 25}, {20, 1}, {20, 25}, {80, 0}},
       kTypedLength,
       "the page's rows come back joined in pairs, its prompt torn"},
      {"seven columns 47 rows high, then a row, at the menu after the page",
       "",
       Stage::kMenuAfterPage,
       {{7, 47}, {7, 1}, {80, 0}},
       kTypedLength,
       "the page's prompt is lost"},
      {"five columns 47 rows high, then a row, at the menu after the page",
       "",
       Stage::kMenuAfterPage,
       {{5, 47}, {5, 1}, {80, 0}},
       kTypedLength,
       "the page's prompt is lost"},
      {"20x47, then a row, at the menu after the page",
       "",
       Stage::kMenuAfterPage,
       {{20, 47}, {20, 1}, {80, 0}},
       kTypedLength,
       "the page's prompt is lost"},
      {"140x12, then eleven columns 27 rows high, while typing a shorter angle",
       "",
       Stage::kTyping,
       {{140, 12}, {11, 27}, {80, 0}},
       74,
       "the typed line is torn"},
      {"109x2, then three columns 60 rows high, while typing a shorter angle",
       "",
       Stage::kTyping,
       {{109, 2}, {3, 60}, {80, 0}},
       74,
       "the typed line is torn"},
      {"very wide and five rows high, then seven columns 61 rows high, while typing after the page",
       "",
       Stage::kTypingAfterPage,
       {{126, 5}, {7, 61}, {80, 0}}},
  };
}

// Straight in a terminal the rows a long typed line pushes off the top of a
// narrow window stay out of its history (it keeps no line whole that it
// showed cut) and come back when the window widens.
std::vector<ResizeCase> straightCases(int rows) {
  const std::vector<std::pair<int, int>> drag = dragged(rows);
  return {
      {"grown", "", Stage::kMenuAfterPage, {{80, 40}, {80, rows}}},
      {"shortened by one", "", Stage::kMenuAfterPage, {{80, rows - 1}, {80, rows}}},
      {"dragged", "", Stage::kMenuAfterPage, drag},
      {"100x5 at the menu after the page", "", Stage::kMenuAfterPage, {{100, 5}, {80, rows}}},
      {"20x5 while typing", "", Stage::kTyping, {{20, 5}, {80, rows}}},
      {"one text row while typing", "", Stage::kTyping, {{80, 2}, {80, rows}}},
      {"a column two rows high while typing", "", Stage::kTyping, {{1, 2}, {80, rows}}},
      {"a row high with the page shown", "", Stage::kPage, {{80, 1}, {80, rows}}},
      {"a column while typing", "", Stage::kTyping, {{1, rows}, {80, rows}}},
      {"two columns while typing", "", Stage::kTyping, {{2, rows}, {80, rows}}},
      {"eight columns while typing", "", Stage::kTyping, {{8, rows}, {80, rows}}},
      {"two columns, then forty, while typing",
       "",
       Stage::kTyping,
       {{2, rows}, {40, rows}, {80, rows}}},
      {"narrowed below the prompt with the page shown", "", Stage::kPage, {{10, rows}, {80, rows}}},
  };
}

// A case's name as a test's: its words joined, each capitalized.
std::string testNameOf(std::string_view name) {
  std::string out;
  bool wordStart = true;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      wordStart = true;
      continue;
    }
    out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return out;
}

// The cases are the same in number at every height.
std::vector<std::size_t> indices(std::size_t count) {
  std::vector<std::size_t> all(count);
  for (std::size_t i = 0; i < count; ++i) all[i] = i;
  return all;
}

// One run: the stage reached, the sizes gone through one by one (each drawn
// before the next), and at the menu or while typing one more character
// typed; the history and the screen as they end, their rows with text. A
// multiplexer may still be laying out what it was given: with `awaited`,
// the rows are read until they are those (or the wait is over).
std::vector<std::string> rowsOfARun(Where where, int rows, const ResizeCase& c, bool resized,
                                    const std::vector<std::string>* awaited = nullptr) {
  const bool alone = where == Where::kPlain && *c.before == '\0';
  const std::string shellLine = alone ? "" : std::string(c.before) + "exec " + calculatorPath();
  AnyTerminal terminal(where, 80, rows, shellLine, where == Where::kPlain);
  PtySession& s = terminal.session();
  reach(s, c.stage, c.typed);
  if (testing::Test::HasFatalFailure()) return {};
  if (resized) {
    for (auto [columns, height] : c.sizes)
      resizeAndWaitForTheDrawing(s, columns, height == 0 ? rows : height,
                                 [&terminal] { return terminal.programOutput(); });
  }
  if (c.stage != Stage::kPage && c.stage != Stage::kMenuAfterPage) {
    const char typed = c.stage == Stage::kMenu ? '1' : '8';
    s.send(std::string(1, typed));
    s.waitFor([&] { return s.textBeforeCursor().ends_with(typed); });
  }
  auto kept = [&] {
    if (where != Where::kPlain) return textRowsOf(terminal.kept());
    std::vector<std::string> all = s.history();
    for (const std::string& row : s.rows()) all.push_back(row);
    return textRowsOf(all);
  };
  std::vector<std::string> last = kept();
  if (awaited != nullptr) s.waitFor([&] { return (last = kept()) == *awaited; });
  return last;
}

using Run = std::tuple<Where, int, std::size_t>;  // where, rows, case

class E2eResize : public testing::TestWithParam<Run> {
 protected:
  void SetUp() override {
    if (!installed(std::get<0>(GetParam()))) GTEST_SKIP() << whereName(std::get<0>(GetParam()));
  }
  void keepsTheRowsOfARunWithoutResizes(const std::vector<ResizeCase>& cases) {
    const auto [where, rows, index] = GetParam();
    const ResizeCase& c = cases[index];
    if (where == Where::kScreen && c.tornInsideScreen != nullptr)
      GTEST_SKIP() << "inside GNU screen " << c.tornInsideScreen;
    const std::vector<std::string> reference = rowsOfARun(where, rows, c, false);
    if (HasFatalFailure()) return;
    std::vector<std::string> kept = rowsOfARun(where, rows, c, true, &reference);
    EXPECT_EQ(kept, reference) << c.name << "\n"
                               << joined(kept) << "but without the resizes\n"
                               << joined(reference);
  }
};

std::string runName(const testing::TestParamInfo<Run>& info,
                    std::vector<ResizeCase> (*cases)(int)) {
  const auto [where, rows, index] = info.param;
  return whereName(where) + std::to_string(rows) + "_" + testNameOf(cases(rows)[index].name);
}

class E2eMultiplexerResize : public E2eResize {};

TEST_P(E2eMultiplexerResize, KeepsEveryRowOfTheHistoryAndTheScreen) {
  keepsTheRowsOfARunWithoutResizes(multiplexerCases(std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(, E2eMultiplexerResize,
                         testing::Combine(testing::Values(Where::kTmux, Where::kScreen),
                                          testing::Values(24, 25),
                                          testing::ValuesIn(indices(multiplexerCases(25).size()))),
                         [](const auto& info) { return runName(info, multiplexerCases); });

class E2eStraightResize : public E2eResize {};

TEST_P(E2eStraightResize, KeepsEveryRowOfTheHistoryAndTheScreen) {
  keepsTheRowsOfARunWithoutResizes(straightCases(std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(, E2eStraightResize,
                         testing::Combine(testing::Values(Where::kPlain), testing::Values(24, 25),
                                          testing::ValuesIn(indices(straightCases(25).size()))),
                         [](const auto& info) { return runName(info, straightCases); });

}  // namespace
}  // namespace brasswick::e2e
