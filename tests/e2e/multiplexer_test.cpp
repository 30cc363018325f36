// The calculator inside real tmux and real GNU screen, each in a
// pseudo-terminal read by libvterm: what the multiplexer shows (drawn on the
// outer terminal) and what it keeps in its history.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "e2e/dialogue_text.h"
#include "e2e/multiplexed.h"
#include "e2e/pty_session.h"
#include "e2e/screens.h"
#include "support/thirty_degree_page.h"

namespace brasswick::e2e {
namespace {

using support::kThirtyDegreePage;

struct Setting {
  Multiplexer multiplexer;
  int rows;
};

void PrintTo(const Setting& s, std::ostream* out) { *out << nameOf(s.multiplexer) << s.rows; }

// Each multiplexer at 24 and 25 rows, the tests named after them ("tmux24").
const auto kEverySetting =
    testing::Values(Setting{Multiplexer::kTmux, 24}, Setting{Multiplexer::kTmux, 25},
                    Setting{Multiplexer::kScreen, 24}, Setting{Multiplexer::kScreen, 25});

std::string settingName(const testing::TestParamInfo<Setting>& info) {
  return nameOf(info.param.multiplexer) + std::to_string(info.param.rows);
}

class E2eMultiplexer : public testing::TestWithParam<Setting> {
 protected:
  void SetUp() override {
    if (!installed(GetParam().multiplexer)) GTEST_SKIP() << nameOf(GetParam().multiplexer);
  }
};

// Where `page` stands whole in `lines`, from `from` on; npos when nowhere.
std::size_t findPage(const std::vector<std::string>& lines, std::size_t from) {
  for (std::size_t at = from; at + kThirtyDegreePage.size() <= lines.size(); ++at) {
    if (std::equal(kThirtyDegreePage.begin(), kThirtyDegreePage.end() - 1, lines.begin() + at))
      return at;
  }
  return std::string::npos;
}

TEST_P(E2eMultiplexer, FirstScreenIsTheBannerAndTheMenuWithNothingPassedOn) {
  Multiplexed m(GetParam().multiplexer, 80, GetParam().rows);
  ASSERT_TRUE(showsFirstMenu(m.outer())) << m.outer().dump();
  std::vector<std::string> rows = m.outer().rows();
  std::vector<std::string> expected = kBannerHead;
  expected.push_back(" Trigonometric functions and their logarithms for navigators");
  for (const std::string& line : menuPass(" 5", " 1"))
    expected.push_back(withoutTrailingBlanks(line));
  expected.resize(rows.size());
  EXPECT_EQ(rows, expected) << m.outer().dump();
  EXPECT_FALSE(m.outer().screenContains("$q")) << m.outer().dump();
}

class E2eMultiplexerHistory : public E2eMultiplexer {};

TEST_P(E2eMultiplexerHistory, SevenPagesInARowAreAllInTheHistoryWholeAndInOrder) {
  Multiplexed m(GetParam().multiplexer, 80, GetParam().rows);
  PtySession& s = m.outer();
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  for (int page = 0; page < 7; ++page) {
    s.send("1\r");
    ASSERT_TRUE(s.waitForText("(DEG)")) << s.dump();
    s.send("\r");
    ASSERT_TRUE(s.waitForText("(MIN)")) << s.dump();
    s.send("\r");
    ASSERT_TRUE(s.waitForText(withoutTrailingBlanks(std::string(kPressEnter)))) << s.dump();
    s.send("\r");
    ASSERT_TRUE(s.waitFor([&] { return !s.screenContains("PRESS ENTER"); })) << s.dump();
    ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  }
  std::vector<std::string> kept = m.kept();
  std::size_t at = 0;
  for (int page = 0; page < 7; ++page) {
    at = findPage(kept, at);
    ASSERT_NE(at, std::string::npos) << "page " << page + 1 << " is not kept whole\n"
                                     << testing::PrintToString(kept);
    ++at;
  }
  // The menu the program started with is kept too, above the first page.
  EXPECT_NE(std::find(kept.begin(), kept.end(), " BRASSWICK v1.3"), kept.end());
}

// The first clear pushes into the history only the rows in use above the
// program: what the shell wrote, a line left without its end included (on
// the last row too), and no blank rows below it; also when the window
// changes size as the calculator starts.
TEST_P(E2eMultiplexerHistory, TheFirstClearKeepsOnlyTheRowsInUse) {
  std::vector<std::string> numbersThenPartial;
  for (int n = 1; n <= 30; ++n) numbersThenPartial.push_back(std::to_string(n));
  numbersThenPartial.push_back("PARTIAL");
  const struct {
    const char* before;  // what the shell runs before the calculator
    std::vector<std::string> above;
    int rowsAtStartUp = 0;  // the window's rows as the calculator starts, if it changes
  } cases[] = {
      {"", {}},
      {"seq 1 3; ", {"1", "2", "3"}},
      {"printf PARTIAL; ", {"PARTIAL"}},
      {"seq 1 30; printf PARTIAL; ", numbersThenPartial},
      {"seq 1 30; printf PARTIAL; ", numbersThenPartial, GetParam().rows - 1},
  };
  // The shell's rows as the multiplexer keeps them through the resize, with
  // no calculator started.
  auto shellRowsResized = [&](const std::string& before, int rows) {
    Multiplexed m(GetParam().multiplexer, 80, GetParam().rows, before + "exec sleep 30");
    EXPECT_TRUE(m.outer().waitForText("PARTIAL")) << m.outer().dump();
    m.outer().resize(80, rows);
    waitForQuiet(m.outer());
    return m.kept();
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected = c.above;
    if (c.rowsAtStartUp > 0) expected = shellRowsResized(c.before, c.rowsAtStartUp);
    Multiplexed m(GetParam().multiplexer, 80, GetParam().rows,
                  std::string(c.before) + "exec " + calculatorPath());
    if (c.rowsAtStartUp > 0) {
      // The shell's last line shows as the calculator starts (or the
      // calculator has drawn already).
      m.outer().waitFor(
          [&] { return m.outer().screenContains("PARTIAL") || m.outer().screenContains("BRASS"); });
      m.outer().resize(80, c.rowsAtStartUp);
    }
    ASSERT_TRUE(showsFirstMenu(m.outer())) << m.outer().dump();
    expected.insert(expected.end(), kBannerHead.begin(), kBannerHead.end());
    // The program may still be drawing for the size the window ends with.
    std::vector<std::string> whole;
    // Resized as it starts, it may leave a blank row more above the banner.
    auto kept = [&] {
      whole = m.kept();
      std::vector<std::string> rows = c.rowsAtStartUp > 0 ? textRowsOf(whole) : whole;
      rows.resize(std::min(rows.size(), expected.size()));
      return rows;
    };
    if (c.rowsAtStartUp > 0) expected = textRowsOf(expected);
    EXPECT_TRUE(m.outer().waitFor([&] { return kept() == expected; }))
        << c.before << c.rowsAtStartUp << "\n"
        << joined(whole);
  }
}

// A window narrowed or shortened for a moment shows the page whole again.
// Straight in the terminal the program's drawing for a size shows by that
// size's scroll region; through a multiplexer, by the cursor shown again.
void roundTripsGiveThePageBack(PtySession& s, int rows, bool straight) {
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  s.send("1\r");
  ASSERT_TRUE(s.waitForText("(DEG)")) << s.dump();
  s.send("\r");
  ASSERT_TRUE(s.waitForText("(MIN)")) << s.dump();
  s.send("\r");
  ASSERT_TRUE(s.waitForText(withoutTrailingBlanks(std::string(kPressEnter)))) << s.dump();
  const std::vector<std::string> page = s.rows();
  const struct {
    int columns;
    int rows;
  } trips[] = {{30, rows}, {80, 10}};
  for (const auto& trip : trips) {
    const std::string mark =
        straight ? "\x1b[1;" + std::to_string(trip.rows - 1) + "r" : std::string("\x1b[?25h");
    const std::size_t drawn = s.outputCount(mark);
    s.resize(trip.columns, trip.rows);
    // The narrow window shows the page cut, its prompt on the last text row,
    // and the program has drawn it.
    ASSERT_TRUE(s.waitFor([&] {
      if (s.outputCount(mark) == drawn) return false;
      for (const std::string& row : s.rows())
        if (row.size() > static_cast<std::size_t>(trip.columns)) return false;
      return s.row(trip.rows - 1).starts_with("PRESS ENTER");
    })) << s.dump();
    s.resize(80, rows);
    EXPECT_TRUE(s.waitFor([&] { return s.rows() == page; }))
        << trip.columns << "x" << trip.rows << "\n"
        << s.dump();
  }
}

class E2eResizeRoundTrip : public testing::TestWithParam<int> {};

TEST_P(E2eResizeRoundTrip, NarrowingAndShorteningForAMomentGiveThePageBack) {
  PtyOptions options;
  options.rows = GetParam();
  PtySession s(options);
  roundTripsGiveThePageBack(s, GetParam(), true);
}

TEST_P(E2eMultiplexer, NarrowingAndShorteningForAMomentGiveThePageBack) {
  Multiplexed m(GetParam().multiplexer, 80, GetParam().rows);
  roundTripsGiveThePageBack(m.outer(), GetParam().rows, false);
}

INSTANTIATE_TEST_SUITE_P(, E2eMultiplexer, kEverySetting, settingName);

INSTANTIATE_TEST_SUITE_P(, E2eMultiplexerHistory, kEverySetting, settingName);

INSTANTIATE_TEST_SUITE_P(, E2eResizeRoundTrip, testing::Values(24, 25));

class E2eWrappedEntry : public testing::TestWithParam<Where> {
 protected:
  void SetUp() override {
    if (!installed(GetParam())) GTEST_SKIP() << whereName(GetParam());
  }
};

// A refused line that wraps, ended with the cursor on its first row: the
// messages follow its last row and leave its text whole.
TEST_P(E2eWrappedEntry, RedoFromStartFollowsTheLastRowOfTheTypedLine) {
  AnyTerminal terminal(GetParam());
  PtySession& s = terminal.session();
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  const std::string typed = "1," + std::string(200, '7');
  s.send(typed);
  ASSERT_TRUE(s.waitFor([&] {
    return s.textBeforeCursor().find(std::string(200, '7')) != std::string::npos;
  })) << s.dump();
  s.send("\x1b[H\r");
  const std::string prompt = choicePrompt(" 1");
  // The prompt (22 columns) and 202 characters fill rows 11 to 13.
  std::vector<std::string> expected = {prompt + typed.substr(0, 80 - prompt.size()),
                                       typed.substr(80 - prompt.size(), 80),
                                       typed.substr(80 - prompt.size() + 80),
                                       "",
                                       "Redo from start",
                                       "?"};
  EXPECT_TRUE(s.waitForRows(11, expected)) << s.dump();
}

// Widened while the typed line wraps, the line is laid out again on one row
// and its old second row cleared; the entry then goes on below it.
TEST_P(E2eWrappedEntry, WideningLaysTheLineOutAgainAndClearsTheRowItLeft) {
  AnyTerminal terminal(GetParam(), 40, 20);
  PtySession& s = terminal.session();
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  const std::string typed = "7" + std::string(25, ' ') + "xxxxxx";
  s.send(typed);
  // The banner's long row wrapped at 40 columns: the prompt stands on row 12.
  ASSERT_TRUE(s.waitFor([&] { return s.row(13) == "        xxxxxx"; })) << s.dump();
  s.resize(80, 25);
  // GNU screen, grown five rows with nothing in its history, puts five
  // blank rows of its own at the top, and the program's rows stand below.
  const int line = GetParam() == Where::kScreen ? 17 : 12;
  const std::string prompt = choicePrompt(" 1");
  ASSERT_TRUE(s.waitFor([&] { return s.row(line) == prompt + typed && s.row(line + 1).empty(); }))
      << s.dump();
  s.send("\r");
  // The choice is 7 (what follows the number is not looked at): the menu again.
  std::vector<std::string> expected = {prompt + typed};
  for (const std::string& menuLine : menuPass(" 5", " 7")) expected.push_back(menuLine);
  EXPECT_TRUE(s.waitForRows(line, expected)) << s.dump();
  for (int row = line + 1; row <= 25; ++row)
    EXPECT_EQ(s.row(row).find("xxxxxx"), std::string::npos) << row;
}

// A break with the cursor at the start of a wrapped line: the report follows
// the typed text.
TEST_P(E2eWrappedEntry, BreakFollowsTheLastRowOfTheTypedLine) {
  AnyTerminal terminal(GetParam());
  PtySession& s = terminal.session();
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  const std::string typed(100, 'a');
  s.send(typed);
  ASSERT_TRUE(s.waitFor([&] { return s.row(12) == typed.substr(58); })) << s.dump();
  s.send("\x1b[H\x03");
  const std::string prompt = choicePrompt(" 1");
  EXPECT_TRUE(s.waitForRows(
      11, {prompt + typed.substr(0, 58), typed.substr(58) + "*Break*", std::string(kHitAnyKey)}))
      << s.dump();
  EXPECT_EQ(s.sendUntilExit("x"), exitedWith(0));
}

// Narrowed below the prompt's width, the typed text goes on the row below
// and the prompt keeps its "? "; widened, the line stands behind it again.
// A multiplexer lays the prompt's row out again on two rows itself, and the
// text follows the prompt there.
TEST_P(E2eWrappedEntry, NarrowingBelowThePromptKeepsThePrompt) {
  AnyTerminal terminal(GetParam());
  PtySession& s = terminal.session();
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  s.send("12");
  const std::string prompt = choicePrompt(" 1");
  ASSERT_TRUE(s.waitFor([&] { return s.row(11) == prompt + "12"; })) << s.dump();
  s.resize(15, 25);
  const bool rewraps = GetParam() != Where::kPlain;
  // The rows that show the prompt's end and the typed text.
  auto shows = [&](const std::string& typed) {
    if (!rewraps) return s.row(11) == prompt.substr(0, 15) && s.row(12) == typed;
    const int row = s.cursor().row;
    return s.row(row - 1) == prompt.substr(0, 15) && s.row(row) == prompt.substr(15) + typed;
  };
  ASSERT_TRUE(s.waitFor([&] { return shows("12"); })) << s.dump();
  s.send("3");
  ASSERT_TRUE(s.waitFor([&] { return shows("123"); })) << s.dump();
  s.resize(80, 25);
  EXPECT_TRUE(s.waitFor([&] { return s.row(11) == prompt + "123" && s.row(12).empty(); }))
      << s.dump();
}

// A paste longer than the line holds keeps all that fits, however the
// terminal delivers it, and one bell stands for the rest.
TEST_P(E2eWrappedEntry, APasteKeepsAllThatFitsWithOneBell) {
  AnyTerminal terminal(GetParam());
  PtySession& s = terminal.session();
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  // GNU screen, as Debian sets it up, flashes the window for a bell.
  auto bells = [&] { return s.bells() + static_cast<int>(s.outputCount("\x1b[?5h")); };
  const int bellsBefore = bells();
  std::string pasted = "7";
  while (pasted.size() < 300) pasted += static_cast<char>('a' + pasted.size() % 26);
  s.send(pasted);
  const std::string prompt = choicePrompt(" 1");
  const std::string line = prompt + pasted.substr(0, 255);
  // The prompt (22 columns) and 255 characters fill rows 11 to 14.
  std::vector<std::string> rows = {line.substr(0, 80), line.substr(80, 80), line.substr(160, 80),
                                   line.substr(240)};
  ASSERT_TRUE(s.waitForRows(11, rows)) << s.dump();
  s.send("\r");
  ASSERT_TRUE(s.waitForRows(15, {"", menuPass(" 5", " 7")[1]})) << s.dump();
  EXPECT_EQ(bells() - bellsBefore, 1) << s.dump();
}

INSTANTIATE_TEST_SUITE_P(, E2eWrappedEntry,
                         testing::Values(Where::kPlain, Where::kTmux, Where::kScreen),
                         [](const auto& info) { return whereName(info.param); });

}  // namespace
}  // namespace brasswick::e2e
