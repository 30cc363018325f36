#include "cli/commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace brasswick {
namespace {

// A command run on memory streams: what it wrote on each, and its status.
struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

CommandRun run(std::vector<std::string_view> words, std::string input = "") {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  input += '\0';  // fmemopen wants a buffer of at least one byte
  std::FILE* in = fmemopen(input.data(), input.size() - 1, "r");
  const Encoder plain = [](std::string& text, std::string_view cp437) { text += cp437; };
  CommandRun result;
  result.status = runCommand(words, {plain, out, err, in});
  std::fclose(out);
  std::fclose(err);
  std::fclose(in);
  result.out.assign(outText, outSize);
  result.err.assign(errText, errSize);
  std::free(outText);
  std::free(errText);
  return result;
}

TEST(Commands, WriteToTheStreamsTheyAreGiven) {
  const CommandRun page = run({"page", "30"});
  EXPECT_EQ(page.status, 0);
  EXPECT_EQ(page.err, "");
  EXPECT_TRUE(
      page.out.starts_with("ANGLE =  30\xF8"
                           "00.0'\n\nNAT. HAVERSINE =    0.06699\n"))
      << page.out;

  const CommandRun refused = run({"page"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "brasswick: page needs an ANGLE; see 'brasswick --help'\n");
}

TEST(Commands, ArcWritesOneScreenAnItemAndNamesTheNotation) {
  // hav 60 degrees = 0.25, whose common logarithm is -0.60206; hav 90 = 0.5.
  const CommandRun arc = run({"arc", "hav", "-n", "log10", "-", "-0.301029995664"}, "-0.60206\n");
  EXPECT_EQ(arc.status, 0) << arc.err;
  const std::size_t second = arc.out.find("\n\nLOG NUMBER =");
  ASSERT_NE(second, std::string::npos) << arc.out;
  const std::string first = arc.out.substr(0, second + 1);
  const std::string next = arc.out.substr(second + 2);
  for (const std::string& screen : {first, next}) {
    EXPECT_TRUE(screen.starts_with("LOG NUMBER =")) << screen;
    EXPECT_NE(screen.find("  (log10)\n\nARC-HAVERSINE =\n"), std::string::npos) << screen;
  }
  EXPECT_NE(first.find(" 60\xF8"
                       "00.0', PAGE TOP\n 300\xF8"
                       "00.0', PAGE BOTTOM\n"),
            std::string::npos)
      << first;
  EXPECT_NE(next.find(" 90\xF8"
                      "00.0', PAGE TOP\n 270\xF8"
                      "00.0', PAGE BOTTOM\n"),
            std::string::npos)
      << next;
}

TEST(Commands, ArcCsvIsTheAnglesOfEachValueInDecimalDegrees) {
  // The haversine runs to 180 degrees: two angles; the sine four. 0.25 is
  // hav 60; log10 sin 30 = -0.301029995664, log10 sin 45 = -0.150514997832
  // (mpmath, 12 places).
  const CommandRun hav = run({"arc", "hav", "--csv", "0.25", "-n", "natural"});
  EXPECT_EQ(hav.out, "60.00000,300.00000\n");
  const CommandRun sine = run({"arc", "sine", "--csv", "-p", "6", "-", "-n", "log10"},
                              "-0.301029995664\n-0.150514997832\n");
  EXPECT_EQ(sine.status, 0) << sine.err;
  EXPECT_EQ(sine.out,
            "30.000000,210.000000,150.000000,330.000000\n"
            "45.000000,225.000000,135.000000,315.000000\n");
}

TEST(Commands, TheFirstRefusedItemSetsTheStatus) {
  const CommandRun run1 = run({"arc", "sine", "-", "0.5"}, "1e999\nnope\n");
  EXPECT_EQ(run1.status, 6);  // "Overflow" came first
  EXPECT_EQ(run1.err,
            "brasswick: line 1: Overflow\n"
            "brasswick: line 2: the value \"nope\" is not a number; see 'brasswick --help'\n");
  EXPECT_TRUE(run1.out.starts_with("NAT. NUMBER =      0.50000  (natural)\n")) << run1.out;
}

}  // namespace
}  // namespace brasswick
