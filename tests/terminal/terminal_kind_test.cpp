/*
 * Checks how a TERM name and the multiplexer flags are sorted into a terminal family, and which
 * cursor traits each family gets. The fixture builds a small terminfo tree in the temporary
 * directory and hands its path to terminalFamily, so the expected families rest on two known
 * entries.
 */
#include "terminal/terminal_kind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace brasswick {
namespace {

namespace fs = std::filesystem;

class TerminalKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one folder.
    folder_ = fs::temp_directory_path() / ("brasswick-terminfo-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "m");
    // Terminfo trees file an entry under its first letter or, on some systems such as macOS, under
    // that letter's hex code; 6e is n.
    fs::create_directories(folder_ / "6e");
    // An empty file is enough, as these tests need the entry to exist, not to describe anything.
    std::ofstream(folder_ / "m" / "mlterm");
    std::ofstream(folder_ / "6e" / "nsterm");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> folders() const { return {folder_.string()}; }

  fs::path folder_;
};

TEST_F(TerminalKindTest, PlainTerminalsGetNoEscapeSequences) {
  // "." names a folder that exists in any tree, and "../m/mlterm" carries path parts; neither may
  // pass for a described terminal.
  for (const char* term : {"", "dumb", "unknown", "nonexistent-terminal", "../m/mlterm", "."})
    EXPECT_EQ(terminalFamily({term}, folders()), TerminalFamily::kPlain) << term;
  // A multiplexer's variable does not make a dumb terminal address its cursor.
  EXPECT_EQ(terminalFamily({"dumb", true, true}, folders()), TerminalFamily::kPlain);
}

TEST_F(TerminalKindTest, FamiliesByNameAndByTheMultiplexersVariables) {
  // The flags after the name are insideTmux, then insideScreen. Either one outranks the name, and
  // insideScreen wins when both are set.
  const struct {
    TerminalNames names;
    TerminalFamily family;
  } cases[] = {
      {{"xterm-256color"}, TerminalFamily::kXterm},
      {{"alacritty"}, TerminalFamily::kXterm},
      {{"tmux-256color"}, TerminalFamily::kTmux},
      {{"screen"}, TerminalFamily::kScreen},
      {{"screen.xterm-256color"}, TerminalFamily::kScreen},
      {{"screen-256color", false, true}, TerminalFamily::kScreen},
      {{"xterm-256color", false, true}, TerminalFamily::kScreen},  // STY set
      {{"screen", true, false}, TerminalFamily::kTmux},            // tmux's old default TERM
      {{"screen", true, true}, TerminalFamily::kScreen},           // screen inside tmux
      {{"xterm", true, false}, TerminalFamily::kTmux},
      {{"linux"}, TerminalFamily::kLinux},
      {{"rxvt-unicode"}, TerminalFamily::kRxvt},
      {{"vt100"}, TerminalFamily::kBasic},
      {{"mlterm"}, TerminalFamily::kBasic},  // described in the folder
      {{"nsterm"}, TerminalFamily::kBasic},  // described under its hex folder
  };
  for (const auto& c : cases)
    EXPECT_EQ(terminalFamily(c.names, folders()), c.family)
        << c.names.term << " TMUX " << c.names.insideTmux << " STY " << c.names.insideScreen;
  // With no folder to search, the name that was kBasic above becomes kPlain: the entry makes the
  // difference, not the name.
  EXPECT_EQ(terminalFamily({"mlterm"}, {}), TerminalFamily::kPlain);
}

TEST(TerminalTraits, EachFamilyGetsOnlyWhatItUnderstands) {
  const struct {
    TerminalFamily family;
    CursorShapes shapes;
    // Expected value of answersCursorStyle, true for kXterm alone in this table.
    bool asked;
  } cases[] = {
      {TerminalFamily::kXterm, CursorShapes::kDecscusr, true},
      {TerminalFamily::kTmux, CursorShapes::kDecscusr, false},
      // GNU screen passes a device-control string on to the outer terminal.
      {TerminalFamily::kScreen, CursorShapes::kNone, false},
      {TerminalFamily::kLinux, CursorShapes::kLinux, false},
      {TerminalFamily::kRxvt, CursorShapes::kDecscusr, false},
      {TerminalFamily::kBasic, CursorShapes::kNone, false},
  };
  for (const auto& c : cases) {
    FamilyTraits traits = traitsOf(c.family);
    EXPECT_EQ(traits.shapes, c.shapes) << static_cast<int>(c.family);
    EXPECT_EQ(traits.answersCursorStyle, c.asked) << static_cast<int>(c.family);
  }
}

}  // namespace
}  // namespace brasswick
