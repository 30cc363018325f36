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

// Sizes from a single cell to 300 x 100, the same every run of a seed.
std::vector<std::pair<int, int>> storm(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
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

class E2eResizeFlood : public testing::TestWithParam<Where> {
 protected:
  void SetUp() override {
    if (!installed(GetParam())) GTEST_SKIP() << whereName(GetParam());
  }

  // The storm of a seed at `stage`: the rows compared with a run without
  // it.
  void weatherTheStorm(const char* name, Stage stage, unsigned seed) {
    SCOPED_TRACE(name);
    std::vector<std::string> reference;
    {
      AnyTerminal calm(GetParam(), kColumns, kRows);
      reach(calm.session(), stage);
      if (HasFatalFailure()) return;
      waitForQuiet(calm.session());
      reference = calm.kept();
    }
    AnyTerminal stormy(GetParam(), kColumns, kRows);
    PtySession& s = stormy.session();
    reach(s, stage);
    if (HasFatalFailure()) return;
    for (auto [columns, rows] : storm(300, seed)) {
      s.resize(columns, rows);
      // What has arrived is read, so that nothing backs up; nothing is
      // waited for.
      s.waitFor([] { return true; }, Milliseconds(0));
    }
    s.resize(kColumns, kRows);
    waitForQuiet(s);
    std::vector<std::string> kept;
    const bool same = s.waitFor([&] {
      kept = stormy.kept();
      return textRowsOf(kept) == textRowsOf(reference);
    });
    EXPECT_TRUE(same) << s.dump() << joined(kept) << "but without the storm\n" << joined(reference);
    // The program still answers: Enter takes what was typed, or ends the
    // page, and the cursor waits behind the next prompt. (What stands right
    // of it is not looked at: in GNU screen a piece of another line can.)
    s.send("\r");
    const std::string next = stage == Stage::kTyping ? minutesPrompt(" 0") : choicePrompt(" 1");
    EXPECT_TRUE(s.waitFor([&] { return s.textBeforeCursor().ends_with(next); })) << s.dump();
  }
};

// Everywhere the history and the screen end as without the storm, and the
// program still answers. Inside tmux the storm is told to the program a
// size at most every quarter of a second, long after tmux has laid its
// screen out for the next: the program draws for none but the size tmux's
// screen has.
TEST_P(E2eResizeFlood, TheHistoryAndTheScreenEndAsWithoutTheStorm) {
  weatherTheStorm("while a long angle is typed", Stage::kTyping, 20041018);
  weatherTheStorm("while the page waits for Enter", Stage::kPage, 20041018);
  // A storm whose sizes have GNU screen cut the page's last line inside the
  // row the program drew it on.
  weatherTheStorm("another storm while the page waits", Stage::kPage, 8);
}

INSTANTIATE_TEST_SUITE_P(, E2eResizeFlood,
                         testing::Values(Where::kPlain, Where::kTmux, Where::kScreen),
                         [](const auto& info) { return whereName(info.param); });

}  // namespace
}  // namespace brasswick::e2e
