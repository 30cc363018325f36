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
    folder_ = fs::temp_directory_path() / ("brasswick-terminfo-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "m");
    fs::create_directories(folder_ / "6e");
    std::ofstream(folder_ / "m" / "mlterm");
    std::ofstream(folder_ / "6e" / "nsterm");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> folders() const { return {folder_.string()}; }

  fs::path folder_;
};

TEST_F(TerminalKindTest, PlainTerminalsGetNoEscapeSequences) {
  for (const char* term : {"", "dumb", "unknown", "nonexistent-terminal", "../m/mlterm", "."})
    EXPECT_FALSE(addressesCursor(term, folders())) << term;
}

TEST_F(TerminalKindTest, KnownFamiliesAndDescribedTerminalsAddressTheCursor) {
  for (const char* term : {"xterm-256color", "screen.xterm-256color", "tmux-256color", "linux",
                           "rxvt-unicode", "vt100", "alacritty", "mlterm", "nsterm"})
    EXPECT_TRUE(addressesCursor(term, folders())) << term;
  EXPECT_FALSE(addressesCursor("mlterm", {}));
}

}  // namespace
}  // namespace brasswick
