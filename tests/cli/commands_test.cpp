/*
 * Runs whole commands on memory streams and checks their status, output and error text. The tests
 * go through run, which hands the words and the input to runCommand and returns a CommandRun.
 * Expected output is in code page 437, where \xF8 is the degree sign and \xEC the infinity sign.
 * Some tests compare with fixed reference values, others with a second run, and one feeds a
 * table's output into arc. The statuses met here are 0 for success, 1 for PDF output without a
 * writer, 2 for wrong usage, 3 for a value without an angle and 6 for an overflow.
 */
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
  // Where char is signed, \xF8 is negative and would pass for ASCII without the cast.
  for (const char c : cp437) text += static_cast<unsigned char>(c) < 0x80 ? c : '?';
};

// Takes input by value because it appends a byte to it. The default encoder leaves code page 437
// bytes as they are, so expected texts can name them directly.
CommandRun run(std::vector<std::string_view> words, std::string input = "",
               const Encoder& encode = kPlain) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  // The pointer and size are dependable only after a flush or close, and the buffer is the
  // caller's to free.
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  input += '\0';  // fmemopen wants a buffer of at least one byte
  // The length leaves out the byte just added: for "abc" the buffer has 4 bytes and the command
  // reads 3.
  std::FILE* in = fmemopen(input.data(), input.size() - 1, "r");
  CommandRun result;
  result.status = runCommand(words, {encode, out, err, in});
  // Closing writes out what is still buffered and sets outText and outSize, so it has to come
  // before the copies below.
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
  // hav 30 = (1 - cos 30) / 2 = 0.0669873, shown to five places. The literal breaks after \xF8
  // because the zeros that follow are hex digits and would join the escape.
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

// The "-" stands for the lines of standard input, so the piped value comes first and the typed one
// second. The typed one starts with a minus sign, yet has to be taken as a value and not as an
// option.
TEST(Commands, ArcWritesOneScreenAnItemAndNamesTheNotation) {
  // hav 60 degrees = 0.25, whose common logarithm is -0.60206; hav 90 = 0.5.
  const CommandRun arc = run({"arc", "hav", "-n", "log10", "-", "-0.301029995664"}, "-0.60206\n");
  EXPECT_EQ(arc.status, 0) << arc.err;
  // A blank line parts the screens. The first keeps its own closing newline through second + 1,
  // and the next starts past both newlines at second + 2.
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
  // A sine's row is A, 180 + A, 180 - A, 360 - A, so 30 gives 30, 210, 150, 330. The options after
  // "-" still apply to the lines it reads.
  const CommandRun sine = run({"arc", "sine", "--csv", "-p", "6", "-", "-n", "log10"},
                              "-0.301029995664\n-0.150514997832\n");
  EXPECT_EQ(sine.status, 0) << sine.err;
  EXPECT_EQ(sine.out,
            "30.000000,210.000000,150.000000,330.000000\n"
            "45.000000,225.000000,135.000000,315.000000\n");
}

TEST(Commands, ArcDecidesOnTheValueAsWritten) {
  // A hair beyond the end of each range has no angle; the end itself has.
  struct Case {
    std::string_view function, value, notation;
    int status;
  };
  // As a double, 1.0000000000000001 rounds to 1 and would pass as in range, so the decimal itself
  // has to be compared. In logarithms the limit of 1 becomes 0, and in the tabular form, which
  // adds 10, it becomes 10: cos 10 is allowed and sin 10.0000000000000001 is not.
  const Case cases[] = {
      {"sin", "1.0000000000000001", "natural", 3},
      {"sin", "-1.00000000000000000000000001", "natural", 3},
      {"sec", "0.99999999999999999", "natural", 3},
      {"csc", "-0.99999999999999999999999", "natural", 3},
      {"sin", "10.0000000000000001", "tabular", 3},
      {"cos", "1e-20", "log10", 3},
      {"hav", "0.00000000000000000000001", "log", 3},
      {"sec", "-1e-30", "log10", 3},
      {"sin", "1", "natural", 0},
      {"sin", "0.99999999999999999999999999", "natural", 0},
      {"sec", "1.000000000000000000000001", "natural", 0},
      {"cos", "10", "tabular", 0},
      {"hav", "0", "log10", 0},
      {"sec", "1e-30", "log10", 0},
  };
  for (const Case& c : cases) {
    const CommandRun arc = run({"arc", c.function, "-n", c.notation, "--csv", c.value});
    EXPECT_EQ(arc.status, c.status) << c.function << " " << c.value << ": " << arc.err;
    // A value without an angle has an empty row.
    EXPECT_EQ(arc.out == "\n", c.status != 0) << c.function << " " << c.value;
    if (c.status == 3) {
      EXPECT_TRUE(arc.err.starts_with("brasswick: no angle has a ")) << arc.err;
    }
  }
}

TEST(Commands, ArcCsvWritesARowForEveryValue) {
  // sin 30 = 0.5; 2 has no angle; asin 0.6 = 36.869897645844 degrees
  // (mpmath).
  const CommandRun arc = run({"arc", "sin", "0.5", "2", "0.6", "--csv"});
  // The 3 comes from the value 2 alone; the values around it still get their rows. The empty row
  // keeps rows and values in step, so the third row belongs to 0.6.
  EXPECT_EQ(arc.status, 3);
  EXPECT_EQ(arc.out,
            "30.00000,210.00000,150.00000,330.00000\n"
            "\n"
            "36.86990,216.86990,143.13010,323.13010\n");
  EXPECT_EQ(arc.err, "brasswick: no angle has a sine of 2\n");
  // The sine read is 10^0.5, not 0.5: the message says so.
  const CommandRun log = run({"arc", "sin", "-n", "log10", "0.5"});
  EXPECT_EQ(log.status, 3);
  // Without --csv there is no empty row to hold the place, so nothing is written.
  EXPECT_EQ(log.out, "");
  EXPECT_EQ(log.err, "brasswick: no angle has a sine of 0.5 (log10)\n");
}

TEST(Commands, ArcCsvAnglesAreTheTrueOnesCorrectlyRounded) {
  // Made once with mpmath at 60 digits (asin, acos, atan of the value, or of
  // 10^log, in degrees; then 180 + A, 180 - A, 360 - A; halves up). Near the
  // flat ends a long double 1 - value keeps only a few of these digits.
  struct Case {
    std::string_view function, value, notation;
    std::string_view places, angles;
  };
  // Take sin 0.99999999999999999, which is 1 - 1e-17: the angle lies sqrt(2e-17) = 4.4721e-9
  // radians short of 90 degrees, or 0.00000025623 degrees, hence 89.99999974377. The minus sign of
  // sin -0.5 does not change the row, which is that of 0.5. In the log notation only the
  // characteristic is negative: -1.69897 is -1 + 0.69897 = -0.30103.
  const Case cases[] = {
      {"cos", "9.999999999954499", "tabular", "11",
       "0.00082938456,180.00082938456,179.99917061544,359.99917061544"},
      {"sin", "0.99999999999999999", "natural", "11",
       "89.99999974377,269.99999974377,90.00000025623,270.00000025623"},
      {"sec", "1.00000000000000001", "natural", "11",
       "0.00000025623,180.00000025623,179.99999974377,359.99999974377"},
      {"csc", "1.0000000000000000000001", "natural", "11",
       "89.99999999919,269.99999999919,90.00000000081,270.00000000081"},
      {"hav", "0.99999999999999999999", "natural", "11", "179.99999998854,180.00000001146"},
      {"hav", "1e-30", "natural", "11", "0.00000000000,360.00000000000"},
      {"cos", "-1e-25", "log10", "11",
       "0.00000000004,180.00000000004,179.99999999996,359.99999999996"},
      {"sin", "-0.00000000000000000001", "log10", "11",
       "89.99999998770,269.99999998770,90.00000001230,270.00000001230"},
      {"sec", "0.00000000000000001", "log10", "9",
       "0.000000389,180.000000389,179.999999611,359.999999611"},
      {"cot", "1e-25", "natural", "11",
       "90.00000000000,270.00000000000,90.00000000000,270.00000000000"},
      {"tan", "123456.789", "natural", "11",
       "89.99953590418,269.99953590418,90.00046409582,270.00046409582"},
      {"sin", "-1.69897", "log", "11",
       "29.99999966973,209.99999966973,150.00000033027,330.00000033027"},
      {"cos", "9.69897", "tabular", "7", "60.0000003,240.0000003,119.9999997,299.9999997"},
      {"hav", "0.5", "natural", "11", "90.00000000000,270.00000000000"},
      {"sin", "-0.5", "natural", "11",
       "30.00000000000,210.00000000000,150.00000000000,330.00000000000"},
  };
  for (const Case& c : cases) {
    // The value arrives without a newline at its end, so a last line that just stops still has to
    // count.
    const CommandRun arc = run({"arc", c.function, "-n", c.notation, "-p", c.places, "--csv", "-"},
                               std::string(c.value));
    EXPECT_EQ(arc.status, 0) << arc.err;
    EXPECT_EQ(arc.out, std::string(c.angles) + "\n") << c.function << " " << c.value;
  }
}

TEST(Commands, ArcReadsBackEveryFormThatIsPrinted) {
  // The page's forms: a logarithm whose characteristic is too wide for its
  // field, natural values marked as too wide, the exponent form; the
  // table's infinities. References made once with mpmath as above.
  struct Case {
    std::string_view function, value, places, angles;
  };
  // No -n is given, so the form itself has to tell a logarithm from a natural value. "(%-1)
  // .27963" is -1 + 0.27963 - 10 = -10.72037, the logarithm of hav 0.0005 degrees; "-3. .94084" is
  // -3 + 0.94084 = -2.05916, that of sin 0.5 degrees.
  const Case cases[] = {
      {"hav", "(%-1) .27963475252", "11", "0.00050000000,359.99950000000"},
      {"hav", "(%-1) .27963", "5", "0.00050,359.99950"},
      {"sin", "-3. .94084", "5", "0.50000,180.50000,179.50000,359.50000"},
      {"csc", "%114591.55903", "11",
       "0.00050000000,180.00050000000,179.99950000000,359.99950000000"},
      {"tan", "% 5729.57795D+11", "11",
       "90.00000000000,270.00000000000,90.00000000000,270.00000000000"},
      {"cot", "%-34377467.70785", "9", "0.000001667,180.000001667,179.999998333,359.999998333"},
      {"tan", "inf", "5", "90.00000,270.00000,90.00000,270.00000"},
      {"cot", "-inf", "5", "0.00000,180.00000,180.00000,360.00000"},
      {"csc", "\u221E", "5", "0.00000,180.00000,180.00000,360.00000"},
  };
  for (const Case& c : cases) {
    const CommandRun arc =
        run({"arc", c.function, "-p", c.places, "--csv", "-"}, std::string(c.value));
    EXPECT_EQ(arc.status, 0) << c.value << ": " << arc.err;
    EXPECT_EQ(arc.out, std::string(c.angles) + "\n") << c.function << " " << c.value;
  }
  // A logarithm of minus infinity is the natural value 0.
  EXPECT_EQ(run({"arc", "cos", "-n", "log10", "--csv", "-"}, "-inf\n").out,
            "90.00000,270.00000,90.00000,270.00000\n");
  // The natural value is 0 again, but a secant is at least 1 in size, so no angle has it.
  EXPECT_EQ(run({"arc", "sec", "-n", "tabular", "-"}, "-\u221E\n").status, 3);
  // The echo shows the decimal as written, its half rounded up.
  EXPECT_TRUE(
      run({"arc", "tan", "9.000015"}).out.starts_with("NAT. NUMBER =      9.00002  (natural)\n"));
}

TEST(Commands, ATablesLogarithmsReadBackIntoArc) {
  // The third field of each row after the header, the 0 degree row's -inf
  // included.
  const CommandRun table = run({"table", "sine", "0", "0:03", "--csv"});
  ASSERT_EQ(table.status, 0) << table.err;
  std::string logarithms;
  // Starts after the header line. The loop relies on a newline at the end of the last row: without
  // one, end would be npos and end + 1 would wrap to 0, back at the header.
  std::size_t at = table.out.find('\n') + 1;
  while (at < table.out.size()) {
    const std::size_t end = table.out.find('\n', at);
    const std::string row = table.out.substr(at, end - at);
    logarithms += row.substr(row.rfind(',') + 1) + "\n";
    at = end + 1;
  }
  const CommandRun arc = run({"arc", "sine", "-n", "log10", "--csv", "-"}, logarithms);
  EXPECT_EQ(arc.status, 0) << arc.err;
  // The range 0 to 0:03 has rows for 0, 1, 2 and 3 minutes, and 1 / 60 degree is 0.01667. The -inf
  // of the first row comes back as 0 degrees.
  EXPECT_EQ(arc.out,
            "0.00000,180.00000,180.00000,360.00000\n"
            "0.01667,180.01667,179.98333,359.98333\n"
            "0.03333,180.03333,179.96667,359.96667\n"
            "0.05000,180.05000,179.95000,359.95000\n");
}

TEST(Commands, TheFirstRefusedItemSetsTheStatus) {
  // The lines of standard input are taken where the "-" stands, before 0.5. Later refusals are
  // reported but do not replace the status, and 0.5 is still printed.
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
  // The forms in one list mean the same command. Options may stand before the command name,
  // between the values or after them, and "--" ends them.
  const std::vector<std::vector<std::string_view>> books = {
      {"book", "30", "30", "-p", "7"},
      {"-p", "7", "book", "30", "30"},
      {"book", "--places=7", "30", "30"},
      {"book", "30", "-p7", "--", "30"},
  };
  // A sign can replace the letter: +50 is 50N and -20 is 20S.
  const std::vector<std::vector<std::string_view>> sights = {
      {"sight", "50N", "20S", "--lha", "10", "-p", "7"},
      {"sight", "--places=7", "--lha=10", "50N", "20S"},
      {"--places", "7", "sight", "--lha", "10", "--", "50N", "20S"},
      {"sight", "+50", "-20", "--lha", "10", "-p7"},
  };
  // South and west are negative, so -50 -4 is 50S 4W, and both are read as values even without
  // "--". Asking for 5 places must give the same text as not asking.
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
    // The first form is checked against the reference text and then serves as the model that the
    // forms below must match byte for byte.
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
  // A refused option ends with the Try line, a refused value does not. "-5" counts as a value: the
  // complaint is about FROM, not about an unknown option 5. A step that is a number but not on
  // offer, 0.25, gets the same message as one that is no number.
  for (const Refusal& refusal : {
           Refusal{{"book", "--pdf"},
                   "option '--pdf' requires an argument\n"
                   "Try 'brasswick book --help' for more information.\n"},
           Refusal{{"book", "0", "--natural=yes"},
                   "option '--natural' doesn't allow an argument\n"
                   "Try 'brasswick book --help' for more information.\n"},
           Refusal{{"book", "-5"},
                   "FROM must be a whole number of degrees from 0 to 89, not \"-5\"\n"},
           Refusal{{"book", "30:30"},
                   "FROM must be a whole number of degrees from 0 to 89, not \"30:30\"\n"},
           Refusal{{"book", "-s", "0.25"},
                   "the step of a book is 1, 0.5 or 0.1 minutes, not \"0.25\"\n"},
           Refusal{{"book", "-s", "half"},
                   "the step of a book is 1, 0.5 or 0.1 minutes, not \"half\"\n"},
           Refusal{{"book", "30", "--paper", "letter"},
                   "--paper is for a PDF: give --pdf FILE too\n"},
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
  // Help wins over a mistake earlier on the line: sight has the unknown -x and no positions, yet
  // the status is 0.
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

// Form feeds stand between the pages, not after the last one, so 2 + 20 pages have 21.
TEST(Commands, BookPagesAreSeparatedByFormFeedsWithTheInfinityTheOutputHas) {
  // Row 0' of degree 0: log sin 0 is minus infinity; log sin 0.1' + 10 is
  // 5.463726111 (mpmath).
  const CommandRun book = run({"book", "0", "1", "-f", "sin", "-s", "0.1"});
  ASSERT_EQ(book.status, 0) << book.err;
  // The title and contents pages, then 20 table pages.
  EXPECT_EQ(std::count(book.out.begin(), book.out.end(), '\f'), 21);
  EXPECT_NE(book.out.find("\f0\xF8 "), std::string::npos) << book.out;
  // The column is ten wide in both outputs: 8 blanks and the 2 characters of the sign here, 6
  // blanks and the 4 of -inf in the ASCII run below.
  EXPECT_NE(book.out.find("\n 0.0        -\xEC "), std::string::npos) << book.out;
  EXPECT_NE(book.out.find("\n 0.1   5.46373 "), std::string::npos) << book.out;
  // A step is a number: 1.0 and 0.50 are 1 and .5.
  for (const auto& [step, same] : {std::pair{"1.0", "1"}, std::pair{"0.50", ".5"}}) {
    const CommandRun given = run({"book", "3", "-s", step});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, run({"book", "3", "-s", same}).out) << step;
  }
  // kAscii turns \xEC into "?", so the book has to write -inf here rather than a meaningless "-?".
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
  // Both members hold one command, words with capitals and lower without. The last pair also
  // leaves out -n in lower, which holds only while natural is arc's default notation.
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
    // Equal output also means that a name echoed on the screen must not keep the case it was typed
    // in.
    EXPECT_EQ(given.out, run(same.lower).out);
  }
  // This run has no PDF writer: a paper it takes gets that far.
  for (const std::string_view paper : {"A4", "Letter", "LETTER"}) {
    // Status 1 shows that the paper's name was accepted, since an unknown one such as A5 is
    // refused earlier with status 2.
    const CommandRun book = run({"book", "--paper", paper, "--pdf", "-"});
    EXPECT_EQ(book.status, 1) << paper;
    EXPECT_EQ(book.err, "brasswick: this build has no PDF output\n");
  }
  EXPECT_EQ(run({"book", "--paper", "A5", "--pdf", "-"}).status, 2);
}

}  // namespace
}  // namespace brasswick
