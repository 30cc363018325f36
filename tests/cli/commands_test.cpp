#include "cli/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brasswick {
namespace {

// A command run on memory streams: what it wrote on each, and its status.
struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Code page 437 as it is; an output without the infinity sign gets "?" for
// every byte beyond ASCII, as the encoders do for what they cannot write.
const Encoder kPlain = [](std::string& text, std::string_view cp437) { text += cp437; };
const Encoder kAscii = [](std::string& text, std::string_view cp437) {
  for (const char c : cp437) text += static_cast<unsigned char>(c) < 0x80 ? c : '?';
};

CommandRun run(std::vector<std::string_view> words, std::string input = "",
               const Encoder& encode = kPlain) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  input += '\0';  // fmemopen wants a buffer of at least one byte
  std::FILE* in = fmemopen(input.data(), input.size() - 1, "r");
  CommandRun result;
  result.status = runCommand(words, {encode, out, err, in});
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
  EXPECT_EQ(refused.err,
            "brasswick: page needs an ANGLE\n"
            "Try 'brasswick page --help' for more information.\n");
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
            "brasswick: line 2: the value \"nope\" is not a number\n");
  EXPECT_TRUE(run1.out.starts_with("NAT. NUMBER =      0.50000  (natural)\n")) << run1.out;
}

// The references: log10 sin 30 degrees + 10 = 9.698970004, log10 hav 10
// degrees + 10 = 7.880592017 (mpmath, 30 digits), at 7 places.
TEST(Commands, BookSightAndTrackTakeTheOptionFormsOfEveryCommand) {
  const std::vector<std::vector<std::string_view>> books = {
      {"book", "30", "30", "-p", "7"},
      {"-p", "7", "book", "30", "30"},
      {"book", "--places=7", "30", "30"},
      {"book", "30", "-p7", "--", "30"},
  };
  const std::vector<std::vector<std::string_view>> sights = {
      {"sight", "50N", "20S", "--lha", "10", "-p", "7"},
      {"sight", "--places=7", "--lha=10", "50N", "20S"},
      {"--places", "7", "sight", "--lha", "10", "--", "50N", "20S"},
      {"sight", "+50", "-20", "--lha", "10", "-p7"},
  };
  const std::vector<std::vector<std::string_view>> tracks = {
      {"track", "50S", "4W", "40N", "70W"},
      {"track", "--", "-50", "-4", "40N", "-70"},
      {"track", "-50", "-4", "40N", "70W", "-p", "5"},
  };
  for (const auto& [forms, expected] :
       {std::pair{books, "  9.6989700 "}, std::pair{sights, "     7.8805920\n"},
        std::pair{tracks,
                  "From   50\xF8"
                  "00.0'S    4\xF8"
                  "00.0'W   to   40\xF8"
                  "00.0'N"}}) {
    const CommandRun first = run(forms[0]);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find(expected), std::string::npos) << first.out;
    for (const auto& words : forms) {
      const CommandRun same = run(words);
      EXPECT_EQ(same.status, 0) << same.err;
      EXPECT_EQ(same.out, first.out) << words[0] << " " << words[1];
    }
  }
}

TEST(Commands, BookSightAndTrackRefuseAsEveryCommandDoes) {
  struct Refusal {
    std::vector<std::string_view> words;
    std::string_view lines;
  };
  for (const Refusal& refusal : {
           Refusal{{"book", "--pdf"},
                   "option '--pdf' requires an argument\n"
                   "Try 'brasswick book --help' for more information.\n"},
           Refusal{{"book", "0", "--natural=yes"},
                   "option '--natural' doesn't allow an argument\n"
                   "Try 'brasswick book --help' for more information.\n"},
           Refusal{{"book", "-5"},
                   "FROM must be a whole number of degrees from 0 to 89, not \"-5\"\n"},
           Refusal{{"sight", "50N", "20S", "--lha", "10", "-x"},
                   "invalid option -- 'x'\n"
                   "Try 'brasswick sight --help' for more information.\n"},
           Refusal{{"track", "50N", "4W", "40N", "70W", "--lha", "3"},
                   "unrecognized option '--lha'\n"
                   "Try 'brasswick track --help' for more information.\n"},
       }) {
    const CommandRun refused = run(refusal.words);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "brasswick: " + std::string(refusal.lines));
  }
  for (const std::vector<std::string_view>& words :
       {std::vector<std::string_view>{"book", "30", "--help"},
        {"sight", "-x", "--help"},
        {"track", "--help"}}) {
    const CommandRun help = run(words);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: brasswick " + std::string(words[0]) + " "))
        << help.out;
  }
}

TEST(Commands, BookPagesAreSeparatedByFormFeedsWithTheInfinityTheOutputHas) {
  // Row 0' of degree 0: log sin 0 is minus infinity; log sin 0.1' + 10 is
  // 5.463726111 (mpmath).
  const CommandRun book = run({"book", "0", "1", "-f", "sin", "-s", "0.1"});
  ASSERT_EQ(book.status, 0) << book.err;
  EXPECT_EQ(std::count(book.out.begin(), book.out.end(), '\f'), 19);
  EXPECT_TRUE(book.out.starts_with("0\xF8")) << book.out;
  EXPECT_NE(book.out.find("\n 0.0        -\xEC "), std::string::npos) << book.out;
  EXPECT_NE(book.out.find("\n 0.1   5.46373 "), std::string::npos) << book.out;
  const CommandRun ascii = run({"book", "0", "0", "-f", "sin", "-s", "0.1"}, "", kAscii);
  EXPECT_NE(ascii.out.find("\n 0.0      -inf "), std::string::npos) << ascii.out;

  // This run has no PDF writer: the refusal goes to the error stream.
  const CommandRun pdf = run({"book", "--pdf", "-"});
  EXPECT_EQ(pdf.status, 1);
  EXPECT_EQ(pdf.out, "");
  EXPECT_EQ(pdf.err, "brasswick: this build has no PDF output\n");
}

// Names are read in either case, the notations' and papers' as the
// functions'.
TEST(Commands, NamesAreReadInEitherCase) {
  struct Same {
    std::vector<std::string_view> words;
    std::vector<std::string_view> lower;
  };
  for (const Same& same : {
           Same{{"arc", "SINE", "-0.30103", "-n", "LOG10"},
                {"arc", "sine", "-0.30103", "-n", "log10"}},
           Same{{"arc", "sin", "9.69897", "--notation=Tabular"},
                {"arc", "sin", "9.69897", "-n", "tabular"}},
           Same{{"arc", "Cos", "0.5", "-n", "NATURAL", "--csv"}, {"arc", "cos", "0.5", "--csv"}},
       }) {
    const CommandRun given = run(same.words);
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, run(same.lower).out);
  }
  // This run has no PDF writer: a paper it takes gets that far.
  for (const std::string_view paper : {"A4", "Letter", "LETTER"}) {
    const CommandRun book = run({"book", "--paper", paper, "--pdf", "-"});
    EXPECT_EQ(book.status, 1) << paper;
    EXPECT_EQ(book.err, "brasswick: this build has no PDF output\n");
  }
  EXPECT_EQ(run({"book", "--paper", "A5", "--pdf", "-"}).status, 2);
}

}  // namespace
}  // namespace brasswick
