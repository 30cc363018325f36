// A storm of window sizes, as a drag or a tiling window manager sends them:
// hundreds of sizes one after another, with no wait for the program to draw
// any of them, and then the size it started at. The history and the screen
// end as they were without the storm, and the program still answers.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/multiplexed.h"
#include "e2e/pty_session.h"
#include "e2e/screens.h"

namespace brasswick::e2e {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// Sizes from a single cell to 300 x 100, the same every run.
std::vector<std::pair<int, int>> storm(std::size_t count) {
  std::mt19937 random(20041018);
  std::uniform_int_distribution<int> columns(1, 300);
  std::uniform_int_distribution<int> rows(1, 100);
  std::vector<std::pair<int, int>> sizes;
  for (std::size_t i = 0; i < count; ++i) {
    // Drawn one after the other, so that every compiler makes the same sizes.
    const int width = columns(random);
    sizes.emplace_back(width, rows(random));
  }
  return sizes;
}

struct FloodCase {
  const char* name;
  Stage stage;
  bool plain;  // rows compared straight in the pseudo-terminal, in tmux, in GNU screen
  bool tmux;
  bool screen;
};

class E2eResizeFlood : public testing::TestWithParam<Where> {
 protected:
  void SetUp() override {
    if (!installed(GetParam())) GTEST_SKIP() << whereName(GetParam());
  }

  // The storm at the stage of `c`; the rows compared with a run without it
  // where `compareRows`.
  void weatherTheStorm(const FloodCase& c, bool compareRows) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> reference;
    {
      AnyTerminal calm(GetParam(), kColumns, kRows);
      reach(calm.session(), c.stage);
      if (HasFatalFailure()) return;
      waitForQuiet(calm.session());
      reference = calm.kept();
    }
    AnyTerminal stormy(GetParam(), kColumns, kRows);
    PtySession& s = stormy.session();
    reach(s, c.stage);
    if (HasFatalFailure()) return;
    for (auto [columns, rows] : storm(300)) {
      s.resize(columns, rows);
      // What has arrived is read, so that nothing backs up; nothing is
      // waited for.
      s.waitFor([] { return true; }, Milliseconds(0));
    }
    s.resize(kColumns, kRows);
    waitForQuiet(s);
    if (compareRows) {
      std::vector<std::string> kept;
      const bool same = s.waitFor([&] {
        kept = stormy.kept();
        return textRowsOf(kept) == textRowsOf(reference);
      });
      EXPECT_TRUE(same) << s.dump() << joined(kept) << "but without the storm\n"
                        << joined(reference);
    }
    // The program still answers: Enter takes what was typed, or ends the
    // page, and the cursor waits behind the next prompt. (What stands right
    // of it is not looked at: in GNU screen a piece of another line can.)
    s.send("\r");
    const std::string next = c.stage == Stage::kTyping ? minutesPrompt(" 0") : choicePrompt(" 1");
    EXPECT_TRUE(s.waitFor([&] { return s.textBeforeCursor().ends_with(next); })) << s.dump();
  }
};

// The program answers after the storm everywhere, and straight in the
// pseudo-terminal the history and the screen are kept whole. Not yet kept
// whole, and so not compared, here:
// - in tmux, both: whole in most runs, but in a slow build (the sanitizers)
//   under load about one run in two loses or doubles a row. tmux lays its
//   lines out for each new size at once, but tells the program of one at
//   most every quarter of a second: the program draws for a size tmux has
//   already left.
// - in GNU screen, both: its storm moves the cursor's row down or lays the
//   typed line out anew, and the program, seeing the size it began with,
//   draws its rows where they were.
TEST_P(E2eResizeFlood, TheHistoryAndTheScreenEndAsWithoutTheStorm) {
  const FloodCase cases[] = {
      {"while a long angle is typed", Stage::kTyping, true, false, false},
      {"while the page waits for Enter", Stage::kPage, true, false, false},
  };
  for (const FloodCase& c : cases) {
    weatherTheStorm(c, GetParam() == Where::kPlain  ? c.plain
                       : GetParam() == Where::kTmux ? c.tmux
                                                    : c.screen);
  }
}

INSTANTIATE_TEST_SUITE_P(, E2eResizeFlood,
                         testing::Values(Where::kPlain, Where::kTmux, Where::kScreen),
                         [](const auto& info) { return whereName(info.param); });

}  // namespace
}  // namespace brasswick::e2e
