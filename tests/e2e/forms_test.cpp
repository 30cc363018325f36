// The sight and track commands from end to end: the worked sight line for
// line on redirected output and on a terminal, the comma-separated form,
// the below-horizon and undefined-azimuth lines, the angles refused and
// each command's own usage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"
#include "support/text_lines.h"

namespace brasswick::e2e {
namespace {

// The worked sight: L 50°12.3' N, d 20°05.1' S, LHA 310°12.0', tables to 5
// places. Each row is what the line begins with and the values on it, from
// a reference worked by hand and checked in 50-digit arithmetic. The
// difference 0.67171 - 0.13476 is 0.53695: the sum of the lines written
// above it, as the true difference 0.536947 also rounds.
struct Row {
  // The start of the line; expectRows adds a blank to it, so "Z" matches neither the "ZD" nor the
  // "Zn" line.
  std::string label;
  // Substrings looked for anywhere on the line, in no particular order. Other text on the line
  // does not fail the check, so a remark that matters has to be listed here.
  std::vector<std::string> values;
};

// The order is part of the check: expectRows takes these as consecutive lines. The figures hang
// together and have to change together: 0.10656 + 0.33137 = 0.43793, ZD 82°52.1' and Hc 7°07.9'
// make 90°, and 9.72993 + 10.19379 + 10.00337 = 29.92709, written 9.92709. The intercept is Ho
// 7°12.0' less Hc 7°07.9', 4.1'.
const std::vector<Row> kWorkedSight = {
    {"log hav LHA", {"310\u00b012.0'", "9.24864"}},
    {"log cos L", {"50\u00b012.3'", "9.80621"}},
    {"log cos d", {"20\u00b005.1'", "9.97275"}},
    {"log hav \u0398", {"9.02760"}},
    {"nat hav \u0398", {"0.10656"}},
    {"L ~ d", {"70\u00b017.4'", "contrary name"}},
    {"nat hav (L ~ d)", {"0.33137"}},
    {"nat hav ZD", {"0.43793"}},
    {"ZD", {"82\u00b052.1'"}},
    {"Hc", {"7\u00b007.9'"}},
    {"p = 90\u00b0 - d", {"110\u00b005.1'"}},
    {"nat hav p", {"0.67171"}},
    {"L ~ Hc", {"43\u00b004.4'", "same sign: difference"}},
    {"nat hav (L ~ Hc)", {"0.13476"}},
    {"difference", {"0.53695"}},
    {"log difference", {"9.72993"}},
    {"log sec L", {"50\u00b012.3'", "10.19379"}},
    {"log sec Hc", {"7\u00b007.9'", "10.00337"}},
    {"log hav Z", {"9.92709"}},
    {"Z", {"133\u00b042.1'", "from north"}},
    {"Zn", {"133.7\u00b0", "Z (LHA > 180\u00b0)"}},
    {"Intercept", {"4.1 nm", "toward"}},
};

// The arguments without the program's path, as runWords takes them; the terminal tests put
// calculatorPath() before them. The minute marks are apostrophes, which matters where the words
// pass through a shell.
const std::vector<std::string> kWorkedWords = {
    "sight", "50\u00b012.3'N", "20\u00b005.1'S", "--lha", "310\u00b012.0'", "--ho", "7\u00b012.0'"};

// The rows of the form in order, from its first working line, each
// beginning with its label and holding its values.
void expectRows(const std::vector<std::string>& lines, const std::vector<Row>& rows) {
  // Lines before the form are skipped by the first label alone, without the blank that is demanded
  // later, so a first label must not also begin an earlier line. `rows` must not be empty. If the
  // label is nowhere, `at` ends at the line count and the first row reports it missing.
  std::size_t at = 0;
  while (at < lines.size() && !lines[at].starts_with(rows.front().label)) ++at;
  // Each row takes the very next line, so rows given in one call must stand next to each other in
  // the output. Rows that lie apart need a call each.
  for (const Row& row : rows) {
    // Guards the index below when the output ends early. A failed ASSERT leaves this function
    // only; the calling test goes on with its next check.
    ASSERT_LT(at, lines.size()) << "no line for " << row.label;
    const std::string& line = lines[at++];
    EXPECT_TRUE(line.starts_with(row.label + " ")) << line;
    for (const std::string& value : row.values) {
      EXPECT_NE(line.find(value), std::string::npos) << line << " lacks " << value;
    }
  }
}

// The whole path on redirected output: the exit status, a silent standard error, the form row by
// row, then the closing line.
TEST(E2eSight, TheWorkedSightLineForLine) {
  const RunResult run = runWords(kWorkedWords);
  EXPECT_EQ(run.status, exitedWith(0));
  EXPECT_EQ(run.errors, "");
  const std::vector<std::string> lines = linesOf(run.output);
  expectRows(lines, kWorkedSight);
  // Compared whole, blanks included, since this line sums up the result computed without the
  // rounded table values. At this precision it agrees with the form above it.
  EXPECT_EQ(lines.back(),
            "Straight through: Hc    7\u00b007.9'   Zn 133.7\u00b0   intercept 4.1 nm toward");
}

TEST(E2eSight, TheWorkedSightOnATerminal) {
  PtyOptions options;
  // The rows are read back from the screen and not from the stream, so the whole form has to fit
  // at once; lines scrolled off the top would be reported as missing.
  options.rows = 40;
  options.argv = {calculatorPath()};
  options.argv.insert(options.argv.end(), kWorkedWords.begin(), kWorkedWords.end());
  PtySession session(std::move(options));
  // The exit is awaited before any row is read, so that the screen holds the finished form.
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  std::vector<std::string> rows;
  // Screen rows count from 1. Blank rows below the form do no harm, because expectRows stops after
  // its last row.
  for (int r = 1; r <= 40; ++r) rows.push_back(session.row(r));
  expectRows(rows, kWorkedSight);
}

// The form inside tmux and GNU screen: a shell runs the command and waits,
// so that the multiplexer's window stays while its screen is read.
class E2eSightMultiplexed : public testing::TestWithParam<std::string> {};

// Runs the command inside a multiplexer that itself runs in the test's terminal, then checks the
// form as the multiplexer redraws it. The order matters: wait for the text, copy the rows, end the
// multiplexer, and only then assert.
TEST_P(E2eSightMultiplexed, TheWorkedSightOnTheOuterScreen) {
  const std::string& multiplexer = GetParam();
  const std::string path = "/usr/bin/" + multiplexer;
  // A machine without this multiplexer skips the case instead of failing it.
  if (::access(path.c_str(), X_OK) != 0) GTEST_SKIP() << multiplexer;
  // The process id gives each test process its own server or session name, so that the quit
  // command below ends this one and not another run's or the user's own.
  const std::string id = "brasswick-forms-" + std::to_string(::getpid());
  // The path stands in single quotes, but the words need double ones: they contain apostrophes as
  // minute marks, which would end a single-quoted string.
  std::string command = "'" + calculatorPath() + "'";
  for (const std::string& word : kWorkedWords) command += " \"" + word + "\"";
  // Keeps the window open after the calculator ends; without it the multiplexer would close and
  // the form vanish before it is read. The quit command normally cuts the wait short.
  command += "; sleep 30";

  PtyOptions options;
  options.rows = 40;
  if (multiplexer == "tmux") {
    // -u makes tmux write UTF-8, which the degree signs need, and /dev/null keeps the user's
    // configuration out. The lone ";" is an argument of its own that separates two tmux commands;
    // the second turns the status line off, so that it takes no row from the form.
    options.argv = {path, "-u", "-L",    id,  "-f",         "/dev/null", "new-session",
                    "sh", "-c", command, ";", "set-option", "status",    "off"};
  } else {
    // The same for screen: -U for UTF-8, -S for the session's name and an empty configuration
    // file.
    options.argv = {path, "-U", "-S", id, "-c", "/dev/null", "sh", "-c", command};
  }
  PtySession session(std::move(options));
  // Kept in a variable and not asserted here, since leaving the test now would skip the quit
  // command. The text waited for begins the form's last line, so the rows above it have been
  // written by then.
  const bool shown = session.waitForText("Straight through:");
  // Copied before the quit command, which takes the form off the screen.
  std::vector<std::string> rows;
  for (int r = 1; r <= 40; ++r) rows.push_back(session.row(r));
  const std::string quit =
      multiplexer == "tmux" ? "tmux -L " + id + " kill-server" : "screen -S " + id + " -X quit";
  // Expecting status 0 also shows that the session was still running under its name; the
  // multiplexer's own messages are dropped.
  EXPECT_EQ(std::system((quit + " 2>/dev/null").c_str()), 0);
  ASSERT_TRUE(shown) << session.dump();
  expectRows(rows, kWorkedSight);
}

// Each value is both the program's name under /usr/bin and the choice of its arguments. Anything
// other than "tmux" is started with screen's options, so a third multiplexer needs branches of its
// own.
INSTANTIATE_TEST_SUITE_P(Multiplexers, E2eSightMultiplexed, testing::Values("tmux", "screen"));

// The hour angle is derived here instead of given, with west longitude subtracted: 314°42.0' -
// 4°30.0' = 310°12.0'. That is the worked sight's LHA, so from there on the same rows must follow.
TEST(E2eSight, GhaAndLongitudeGiveTheHourAngle) {
  // GHA 314°42.0' and longitude 4°30.0' W: LHA 310°12.0'.
  const RunResult run = runWords(
      {"sight", "50:12.3N", "20:05.1S", "--gha", "314:42", "--lon", "004:30.0W", "--ho", "7:12"});
  EXPECT_EQ(run.status, exitedWith(0));
  // "log hav LHA" is listed again to show that the form starts directly below the derived LHA.
  expectRows(linesOf(run.output), {{"GHA", {"314\u00b042.0'"}},
                                   {"longitude", {"4\u00b030.0'W"}},
                                   {"LHA", {"310\u00b012.0'", "GHA - long. W"}},
                                   {"log hav LHA", {"310\u00b012.0'", "9.24864"}}});
  // The search begins at "log hav LHA", so the three added lines above it are passed over.
  expectRows(linesOf(run.output), kWorkedSight);
  // Across 360: GHA 350° and 20° E make LHA 10°.
  const RunResult across = runWords({"sight", "50N", "20S", "--gha", "350", "--lon", "20E"});
  // East longitude is added: 350° + 20° = 370°, brought back below 360° as 10°, and the remark has
  // to name that step.
  expectRows(linesOf(across.output), {{"LHA", {"10\u00b000.0'", "GHA + long. E - 360\u00b0"}}});
}

// The value of each field of a comma-separated form, by its name.
class CsvFields {
 public:
  // Expects one line of names and one of values. With any other number of lines both lists stay
  // empty, and size() gives 0.
  explicit CsvFields(const std::string& output) {
    const std::vector<std::string> lines = linesOf(output);
    if (lines.size() != 2) return;
    names_ = split(lines[0]);
    values_ = split(lines[1]);
  }
  // 0 also when names and values differ in number, so a single ASSERT_GT(csv.size(), 0u) covers
  // both a malformed output and a shifted field. Tests make that check before they read fields.
  std::size_t size() const { return names_.size() == values_.size() ? names_.size() : 0; }
  // An absent name gives "missing", while a field that is there but blank gives "". The two stay
  // distinct in EXPECT_EQ, and std::stod throws on either.
  std::string operator[](std::string_view name) const {
    for (std::size_t i = 0; i < names_.size() && i < values_.size(); ++i) {
      if (names_[i] == name) return values_[i];
    }
    return "missing";
  }

 private:
  // Keeps empty fields: "a,,b" gives "a", "" and "b", and a trailing comma gives a last empty
  // field. Quoting is not understood, so a value must not contain a comma.
  static std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = line.find(',', from);
      // At the last field `comma` is npos; the count is then far larger than the rest of the line,
      // and substr stops at its end.
      out.push_back(line.substr(from, comma - from));
      if (comma == std::string::npos) return out;
      from = comma + 1;
    }
  }
  std::vector<std::string> names_;
  std::vector<std::string> values_;
};

// The declination is given by sign, -20:05.1, where the worked sight names it S. Both mean the
// same position, so the values are those of the worked sight.
TEST(E2eSight, CsvHasOneFieldForEveryName) {
  const RunResult run = runWords({"sight", "50:12.3N", "-20:05.1", "--lha", "310:12", "--csv"});
  EXPECT_EQ(run.status, exitedWith(0));
  const std::vector<std::string> lines = linesOf(run.output);
  ASSERT_EQ(lines.size(), 2u) << run.output;
  // Cuts like CsvFields::split, but here both lists stay in the test, so that a difference in
  // their lengths is reported with its numbers.
  auto fields = [](const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = line.find(',', from);
      out.push_back(line.substr(from, comma - from));
      if (comma == std::string::npos) return out;
      from = comma + 1;
    }
  };
  const std::vector<std::string> names = fields(lines[0]);
  const std::vector<std::string> values = fields(lines[1]);
  // Has to stop the test: the lookup below uses an index into `names` to read `values`.
  ASSERT_EQ(names.size(), values.size());
  auto value = [&](std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return values[i];
    }
    return std::string("missing");
  };
  // Angles come out in decimal degrees: 50 + 12.3/60 = 50.205 and 310 + 12/60 = 310.2. South is
  // negative.
  EXPECT_EQ(value("lat"), "50.205");
  EXPECT_EQ(value("dec"), "-20.085");
  // The hour angle was given directly, so the GHA field is present but empty.
  EXPECT_EQ(value("gha"), "");
  EXPECT_EQ(value("lha"), "310.2");
  EXPECT_EQ(value("resolved"), "yes");
  EXPECT_EQ(value("log_hav_theta"), "9.02760");
  EXPECT_EQ(value("name"), "contrary");
  // Straight through, 50-digit reference: Hc 7.1309691017750, Zn 133.70249304166.
  EXPECT_NEAR(std::stod(value("hc_straight")), 7.1309691017750, 1e-12);
  EXPECT_NEAR(std::stod(value("zn_straight")), 133.70249304166, 1e-10);
}

TEST(E2eSight, BelowTheHorizonIsSaid) {
  // Reference: by the tables ZD 148°58.1', Hc -58°58.1'; straight through
  // Hc -58.964602 degrees, -58°57.9'.
  const RunResult run = runWords({"sight", "50N", "20S", "--lha", "170"});
  EXPECT_EQ(run.status, exitedWith(0));
  // The tables and the direct computation differ by 0.2' here: -58°57.9' against -58°58.1' on the
  // form. Each is compared with its own reference.
  EXPECT_NE(run.output.find("Straight through: Hc  -58\u00b057.9'"), std::string::npos)
      << run.output;
  expectRows(linesOf(run.output), {{"Hc", {"-58\u00b058.1'", "below the horizon"}}});
  // The line breaks on both sides demand a line of its own, apart from the remark in the Hc row.
  EXPECT_NE(run.output.find("\nThe body is below the horizon.\n"), std::string::npos) << run.output;
}

// West longitude is negative in the fields, so 314.7 and -4.5 add up to the LHA 310.2.
TEST(E2eSight, GhaAndLongitudeInTheCommaSeparatedForm) {
  const RunResult run =
      runWords({"sight", "50:12.3N", "20:05.1S", "--gha", "314:42", "--lon", "4:30W", "--csv"});
  EXPECT_EQ(run.status, exitedWith(0));
  const std::vector<std::string> lines = linesOf(run.output);
  ASSERT_EQ(lines.size(), 2u);
  // The closing comma ends the last name, as the one below ends 310.2, so that longer text there
  // would not pass.
  EXPECT_TRUE(lines[0].starts_with("lat,dec,gha,lon,lha,")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("50.205,-20.085,314.7,-4.5,310.2,")) << lines[1];
}

TEST(E2eSight, AnInterceptAwayIsWrittenWithoutASign) {
  // Hc 7°07.9': Ho 6°36.7' is 31.2 nm away.
  const RunResult run =
      runWords({"sight", "50:12.3N", "20:05.1S", "--lha", "310:12", "--ho", "6:36.7"});
  // Both blanks before "away" belong to the expected text on the form; the closing line has one.
  expectRows(linesOf(run.output), {{"Intercept Ho - Hc", {"31.2 nm  away"}}});
  EXPECT_NE(run.output.find("intercept 31.2 nm away\n"), std::string::npos) << run.output;
  // The direction is carried by the word, so the signed number must appear nowhere, neither on the
  // form nor in the closing line.
  EXPECT_EQ(run.output.find("-31.2"), std::string::npos) << run.output;
}

// The size matters: at 10^17 a double can no longer hold every whole number, though it holds this
// one exactly. The remainder after whole turns must still be exactly 280.
TEST(E2eSight, AHugeHourAngleIsReducedAlikeOnTheFormAndStraightThrough) {
  // 100000000000000000 = 360 x 277777777777777 + 280.
  const RunResult run = runWords({"sight", "50N", "20S", "--lha", "100000000000000000"});
  EXPECT_EQ(run.status, exitedWith(0));
  expectRows(linesOf(run.output), {{"log hav LHA", {"280\u00b000.0'"}}});
  const RunResult plain = runWords({"sight", "50N", "20S", "--lha", "280"});
  // Equal as a whole: the form shows the reduced angle, and nothing of how it was typed.
  EXPECT_EQ(run.output, plain.output);
}

// Each angle the forms cannot read: status 2, one line quoting the whole
// argument, nothing on standard output.
TEST(E2eForms, AnglesThatAreNotAnglesAreRefused) {
  // The command line, then the message without its "brasswick: " prefix and line end. The cases
  // cover stray characters, exponents, words and marks without digits, a fraction before minutes,
  // minutes of exactly 60 and above, an altitude past 90°, seconds as a third part, and a letter
  // that names no latitude.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refusals = {
      {{"sight", "50!N", "20S", "--lha", "310"}, "the latitude \"50!N\" is not an angle"},
      {{"sight", "50%N", "20S", "--lha", "310"}, "the latitude \"50%N\" is not an angle"},
      {{"sight", "50#N", "20S", "--lha", "310"}, "the latitude \"50#N\" is not an angle"},
      {{"sight", "50&N", "20S", "--lha", "310"}, "the latitude \"50&N\" is not an angle"},
      {{"sight", "1e1N", "20S", "--lha", "310"}, "the latitude \"1e1N\" is not an angle"},
      {{"sight", "1e999N", "20S", "--lha", "310"}, "the latitude \"1e999N\" is not an angle"},
      {{"sight", "NaN", "20S", "--lha", "310"}, "the latitude \"NaN\" is not an angle"},
      {{"sight", "-", "20S", "--lha", "310"}, "the latitude \"-\" is not an angle"},
      {{"sight", ".", "20S", "--lha", "310"}, "the latitude \".\" is not an angle"},
      {{"sight", "50.5:10N", "20S", "--lha", "310"},
       "the latitude \"50.5:10N\" has a fraction of a degree before its minutes"},
      {{"sight", "50:75N", "20S", "--lha", "310"},
       "the latitude \"50:75N\" has minutes of 60 or more"},
      {{"sight", "50N", "20S", "--lha", "10:60"}, "the LHA \"10:60\" has minutes of 60 or more"},
      {{"sight", "50N", "20S", "--lha", "310", "--ho", "95"}, "Ho \"95\" lies beyond 90 degrees"},
      {{"track", "50N", "4:30W", "40N", "73:50:10W"},
       "the second longitude \"73:50:10W\" is not an angle"},
      {{"sight", "50\u00b012.3\u2032X", "20S", "--lha", "310"},
       "the latitude \"50\u00b012.3\u2032X\" is named N or S"},
  };
  for (const auto& [words, message] : refusals) {
    const RunResult run = runWords(words);
    EXPECT_EQ(run.status, exitedWith(2)) << message;
    EXPECT_EQ(run.output, "");
    // Equality, not a search: a second message or a usage text after the first would fail.
    EXPECT_EQ(run.errors, "brasswick: " + message + "\n");
  }
}

TEST(E2eForms, ThePrimeAndTheOrdinalAreTheMinuteAndDegreeMarks) {
  // The latitude and the LHA use the ordinal sign U+00BA and the declination the true degree sign
  // U+00B0; all three use the prime U+2032 for minutes.
  const RunResult typed = runWords(
      {"sight", "50\u00ba12.3\u2032N", "20\u00b005.1\u2032S", "--lha", "310\u00ba12.0\u2032"});
  EXPECT_EQ(typed.status, exitedWith(0)) << typed.errors;
  // Comparing whole outputs shows that the marks change how the angle is typed and nothing that is
  // printed.
  EXPECT_EQ(typed.output, runWords({"sight", "50:12.3N", "20:05.1S", "--lha", "310:12"}).output);
}

// Each help has to open with its own command, list its own options and leave out the page
// command's usage.
TEST(E2eForms, EachCommandsHelpIsItsOwn) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> helps = {
      {"sight",
       {"--lha", "--gha", "--lon", "--ho", "--hs", "--ic", "--eye", "--limb", "--sd", "--hp",
        "--temp", "--pressure", "--places", "--csv", "--help"}},
      {"track", {"LAT1 LON1 LAT2 LON2", "--waypoints", "--places", "--csv", "--help"}},
      {"fix", {"LAT LON ZN INTERCEPT", "--run", "--places", "--csv", "--help"}},
  };
  for (const auto& [command, options] : helps) {
    const RunResult run = runWords({command, "--help"});
    EXPECT_EQ(run.status, exitedWith(0));
    // The blank after the command keeps a longer word with the same beginning from passing.
    EXPECT_TRUE(run.output.starts_with("Usage: brasswick " + command + " ")) << run.output;
    EXPECT_EQ(run.output.find("brasswick page"), std::string::npos) << run.output;
    for (const std::string& option : options) {
      EXPECT_NE(run.output.find(option), std::string::npos) << command << " lacks " << option;
    }
  }
}

// At the pole every direction is the same, so no azimuth exists. In the second sight latitude and
// declination are equal at LHA 0, the zenith distance is 0 and the body lies in no direction. The
// form must give the reason for each.
TEST(E2eSight, AnAzimuthWithoutValueIsSaid) {
  const RunResult pole = runWords({"sight", "90N", "20N", "--lha", "40"});
  EXPECT_NE(pole.output.find("Z and Zn undefined: the observer is at a pole"), std::string::npos)
      << pole.output;
  const RunResult zenith = runWords({"sight", "20N", "20N", "--lha", "0"});
  EXPECT_NE(zenith.output.find("Z and Zn undefined: the body is at the zenith"), std::string::npos)
      << zenith.output;
}

// The worked case of the almanac's corrections: Hs 41°22.8', I +0.5',
// 2.4 m, upper limb SD 15.9', HP 0.1'. Reference (50 digits): dip 2.73',
// R 1.13', PA 0.075'; by the lines Ho 41°03.7', straight through 41°03.6'.
const std::vector<std::string> kCorrectedWords = {
    "sight", "50:12.3N", "20:05.1S", "--lha", "310:12", "--hs", "41:22.8", "--ic", "+0.5",
    "--eye", "2.4",      "--limb",   "upper", "--sd",   "15.9", "--hp",    "0.1"};

// The lines add up as printed: 41°22.8' + 0.5' - 2.7' = 41°20.6', then - 1.1' - 15.9' + 0.1' =
// 41°03.7'. Unrounded corrections give 41°03.6', which is why the last line differs from the form
// by a tenth.
TEST(E2eSight, FromTheSextantAltitudeToTheIntercept) {
  const RunResult run = runWords(kCorrectedWords);
  EXPECT_EQ(run.status, exitedWith(0)) << run.errors;
  const std::vector<std::string> lines = linesOf(run.output);
  expectRows(lines, {{"Hs", {"41\u00b022.8'", "sextant altitude"}},
                     {"I", {"+0.5'", "index correction"}},
                     {"dip", {"-2.7'", "height of eye 2.4 m"}},
                     {"H", {"41\u00b020.6'", "apparent altitude"}},
                     {"refraction", {"-1.1'", "f 0.999 (10\u00b0C, 1010 hPa)"}},
                     {"SD", {"-15.9'", "upper limb"}},
                     {"parallax", {"+0.1'", "HP 0.1' cos H"}},
                     {"Ho", {"41\u00b003.7'", "the lines added"}}});
  // Ho 41°03.7' - Hc 7°07.9' = 33°55.8', 2035.8 nm toward.
  expectRows(lines, {{"Intercept Ho - Hc", {"2035.8 nm", "toward"}}});
  EXPECT_TRUE(lines.back().starts_with("Straight through: Ho   41\u00b003.6'   Hc    7\u00b007.9'"))
      << lines.back();
}

// By the lines: 3°15.0' - 3.1' = 3°11.9', then - 13.2' + 15.2' + 56.3' = 4°10.2'. The lower limb
// adds the semi-diameter where the upper one took it away.
TEST(E2eSight, FeetLowAltitudesAndTheCorrectionsInTheCommaSeparatedForm) {
  // Reference: Hs 3°15.0', 10 ft (dip 3.07'), lower limb 15.2', HP 56.4',
  // 25 °C 1020 hPa: H 3°11.9', R 13.2', PA 56.3', Ho 4°10.2' by the lines.
  std::vector<std::string> words = {
      "sight", "50N",  "20S",   "--lha", "300",  "--hs",   "3:15", "--eye",      "10ft", "--limb",
      "lower", "--sd", "15.2'", "--hp",  "56.4", "--temp", "25",   "--pressure", "1020"};
  const RunResult run = runWords(words);
  EXPECT_EQ(run.status, exitedWith(0)) << run.errors;
  expectRows(linesOf(run.output), {{"dip", {"-3.1'", "height of eye 10 ft"}},
                                   {"H", {"3\u00b011.9'", "below 5\u00b0"}},
                                   {"refraction", {"-13.2'", "(25\u00b0C, 1020 hPa)"}},
                                   {"SD", {"+15.2'", "lower limb"}},
                                   {"parallax", {"+56.3'"}},
                                   {"Ho", {"4\u00b010.2'"}}});
  EXPECT_NE(run.output.find("is below 5\u00b0: refraction there is uncertain"), std::string::npos)
      << run.output;
  // The same sight again as fields, so the two outputs can be held against each other.
  words.push_back("--csv");
  const CsvFields csv(runWords(words).output);
  // Comes before the std::stod below, which would throw on "missing".
  ASSERT_GT(csv.size(), 0u);
  EXPECT_EQ(csv["hs"], "3.25");
  // The height keeps the number as typed, with its unit in a field of its own.
  EXPECT_EQ(csv["eye"], "10");
  EXPECT_EQ(csv["eye_unit"], "ft");
  EXPECT_EQ(csv["limb"], "lower");
  EXPECT_EQ(csv["dip"], "-3.1");
  EXPECT_EQ(csv["refraction"], "-13.2");
  EXPECT_EQ(csv["sd_corr"], "15.2");
  EXPECT_EQ(csv["parallax"], "56.3");
  EXPECT_EQ(csv["low_altitude"], "yes");
  // No --ic was given: the field is empty, not 0.
  EXPECT_EQ(csv["index_corr"], "");
  // This is the sum of the rounded lines, 4°10.2' or 4.17°, not the straight-through altitude.
  EXPECT_NEAR(std::stod(csv["ho"]), 4 + 10.2 / 60, 1e-12);
}

// Each command line of corrections that cannot be run: status 2, one
// line, nothing written.
TEST(E2eSight, CorrectionsThatCannotBeWorkedAreRefused) {
  // A sight that is complete on its own, so each refusal comes from the options added to it.
  const std::vector<std::string> sight = {"sight", "50N", "20S", "--lha", "300"};
  // Options that need another one, options that exclude each other, and values that are unreadable
  // or out of range. A semi-diameter is refused with the centre as well as without any limb, since
  // only an edge of the disc needs it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refusals = {
      {{"--hs", "30", "--limb", "lower"}, "--limb lower needs --sd, the semi-diameter"},
      {{"--hs", "30", "--sd", "16"}, "--sd needs --limb lower or upper"},
      {{"--hs", "30", "--limb", "centre", "--sd", "16"}, "--sd needs --limb lower or upper"},
      {{"--hs", "30", "--ho", "30"}, "sight takes --ho or --hs, not both"},
      {{"--ic", "0.5"}, "--ic needs --hs"},
      {{"--eye", "3"}, "--eye needs --hs"},
      {{"--hs", "30", "--eye", "10yd"}, "the height of eye \"10yd\" is not a number"},
      {{"--hs", "30", "--eye", "-2"}, "the height of eye \"-2\" is not from 0 to 1000 m"},
      {{"--hs", "30", "--limb", "left"}, "the limb \"left\" is not lower, upper or centre"},
      {{"--hs", "-1"}, "Hs \"-1\" is below 0 degrees"},
      {{"--hs", "30", "--ic", "1e1"}, "the index correction \"1e1\" is not a number"},
      {{"--hs", "30", "--temp", "100"}, "the temperature \"100\" is not from -60 to 60"},
  };
  for (const auto& [extra, message] : refusals) {
    // A fresh copy for each case, so that options do not pile up from one to the next.
    std::vector<std::string> words = sight;
    words.insert(words.end(), extra.begin(), extra.end());
    const RunResult run = runWords(words);
    EXPECT_EQ(run.status, exitedWith(2)) << message;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "brasswick: " + message + "\n");
  }
}

// The longitudes run from 175° through 180° to 170° W, 15° eastward; a plain difference of the
// signed values would be 345° the other way.
TEST(E2eTrack, AcrossTheDateLine) {
  // Reference: 35°S 175°E to 20°S 170°W, D 19.9992341 degrees (1199.95 nm),
  // initial course 45.3265711 degrees; by the tables D 19°59.9', Z 45°19.5'.
  const RunResult run = runWords({"track", "35S", "175E", "20S", "170W"});
  EXPECT_EQ(run.status, exitedWith(0));
  // The tables' 19°59.9' is 1199.9 nm, while the closing line has 19.9992341 x 60 = 1199.954,
  // which rounds to 1200.0.
  EXPECT_NE(run.output.find("1199.9 nm"), std::string::npos) << run.output;
  expectRows(linesOf(run.output), {{"Course", {"45.3\u00b0", "Z (eastward)"}}});
  EXPECT_NE(run.output.find("Straight through: distance 1200.0 nm   course 45.3\u00b0"),
            std::string::npos)
      << run.output;
}

// A step of 5° over 15° of longitude gives two points between the ends: four waypoints and three
// legs.
TEST(E2eTrack, TheWholeTrackAcrossTheDateLine) {
  // Reference (50 digits, by vectors): final course 38.309°, the vertex
  // 54.372°S 115.120°E behind the first position; waypoints 30.6404°S at
  // 180° and 25.6404°S at 175°W, legs 43.93° 363.22 nm, 41.39° 399.89 nm,
  // 39.24° 436.93 nm; rhumb line 41.447° 1200.699 nm, 0.745 nm longer.
  std::vector<std::string> words = {"track", "35S", "175E", "20S", "170W", "--waypoints", "5"};
  const RunResult run = runWords(words);
  EXPECT_EQ(run.status, exitedWith(0)) << run.errors;
  const std::vector<std::string> lines = linesOf(run.output);
  expectRows(lines, {{"Final course", {"38.3\u00b0", "reverse course + 180\u00b0"}},
                     {"Vertex latitude", {"54\u00b022.3'S"}},
                     {"Vertex longitude", {"115\u00b007.2'E"}}});
  EXPECT_NE(run.output.find("\nThe vertex lies behind the first position.\n"), std::string::npos);
  // Course and distance belong to the leg that ends at the waypoint, so the first row has neither.
  // The 180° meridian is written as east.
  const std::vector<std::string> waypoints = {
      "   0    35\u00b000.0'S    175\u00b000.0'E",
      "   1    30\u00b038.4'S    180\u00b000.0'E     43.9\u00b0     363.2 nm",
      "   2    25\u00b038.4'S    175\u00b000.0'W     41.4\u00b0     399.9 nm",
      "   3    20\u00b000.0'S    170\u00b000.0'W     39.2\u00b0     436.9 nm"};
  // The table is found by its first row and then read line by line, so the four rows have to
  // follow one another without a gap.
  auto at = std::find(lines.begin(), lines.end(), waypoints[0]);
  ASSERT_NE(at, lines.end()) << run.output;
  for (const std::string& waypoint : waypoints) {
    // Checked before each step, because the output could end inside the table and the iterator
    // must not be read at its end.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*at++, waypoint);
  }
  // The excess 0.745 nm shows as 0.7 nm, and as 0.06% of the track it rounds to 0.1%.
  expectRows(lines, {{"Rhumb line course", {"41.4\u00b0", "Mercator sailing"}},
                     {"Rhumb line distance", {"1200.7 nm"}},
                     {"Rhumb line longer by", {"0.7 nm", "0.1% longer"}}});

  words.push_back("--csv");
  const CsvFields csv(runWords(words).output);
  ASSERT_GT(csv.size(), 0u);
  EXPECT_NEAR(std::stod(csv["final_course"]), 38.309184503637025, 1e-9);
  EXPECT_NEAR(std::stod(csv["vertex_lat"]), -54.372018928884120, 1e-9);
  EXPECT_NEAR(std::stod(csv["vertex_lon"]), 115.12026931287307, 1e-9);
  EXPECT_EQ(csv["vertex_place"], "behind");
  EXPECT_NEAR(std::stod(csv["rhumb_distance_nm"]), 1200.6989340616705, 1e-7);
  // Lists share one field, parted by semicolons, so they do not disturb the commas. Past the date
  // line the longitudes turn negative.
  EXPECT_TRUE(csv["waypoint_lons"].starts_with("175;180;-175;-170")) << csv["waypoint_lons"];
  const std::string legs = csv["leg_distances_nm"];
  // Two semicolons part three distances, one for each leg and none for the starting point.
  EXPECT_EQ(std::count(legs.begin(), legs.end(), ';'), 2) << legs;
}

TEST(E2eTrack, WaypointStepsThatCannotBeUsedAreRefused) {
  // The step and its message. 0:00.1 is a tenth of a minute: the 15° of this track are 900', which
  // would make about 9000 waypoints.
  const std::vector<std::pair<std::string, std::string>> refusals = {
      {"0", "the waypoints' step \"0\" is not above 0"},
      {"-5", "the waypoints' step \"-5\" is not above 0"},
      {"0:00.1", "the waypoints' step \"0:00.1\" makes more than 1000 waypoints"},
      {"5x", "the waypoints' step \"5x\" is not an angle"},
  };
  for (const auto& [step, message] : refusals) {
    const RunResult run = runWords({"track", "35S", "175E", "20S", "170W", "--waypoints", step});
    EXPECT_EQ(run.status, exitedWith(2)) << message;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "brasswick: " + message + "\n");
  }
}

// The almanac's worked fix: three lines from 41°N 50°W. Reference (50
// digits): A 1.5, B 0, C 1.5, D 5.25, E 2.16506, G 2.25; DLat 3.5' N, DLo
// 1.912' E; fix 41°03.5'N 49°58.1'W, 1.0 nm from each line.
TEST(E2eFix, TheWorkedFixFromStandardInput) {
  // The input mixes a comment, a blank line and three ways to write an intercept: 4.0T, "2.5 A"
  // with a blank, and +1.5 for toward.
  const RunResult run = runWords(
      {"fix"}, "# three sights\n41N 50W 060 4.0T\n41N 50W 180 2.5 A\n\n41N 50W 300 +1.5\n");
  EXPECT_EQ(run.status, exitedWith(0)) << run.errors;
  EXPECT_EQ(run.errors, "");
  const std::vector<std::string> lines = linesOf(run.output);
  expectRows(lines, {{"A = \u03a3 cos\u00b2 Zn", {"1.50000"}},
                     {"B = \u03a3 sin Zn cos Zn", {"0.00000"}},
                     {"C = \u03a3 sin\u00b2 Zn", {"1.50000"}},
                     {"D = \u03a3 p cos Zn", {"5.25000"}},
                     {"E = \u03a3 p sin Zn", {"2.16506"}},
                     {"G = A\u00b7C - B\u00b2", {"2.25000"}},
                     {"DLat", {"3.5' N"}},
                     {"DLo", {"1.9' E"}},
                     {"Fix latitude", {"41\u00b003.5'N"}},
                     {"Fix longitude", {"49\u00b058.1'W"}},
                     {"Fix from line 2", {"1.0 nm"}},
                     {"Fix from line 3", {"1.0 nm"}},
                     {"Fix from line 5", {"1.0 nm"}},
                     {"Largest", {"1.0 nm"}}});
  // The distance takes the eastward part in miles, not in minutes of longitude: 1.912' x cos 41° =
  // 1.443 nm, and with 3.5 nm north that makes 3.8 nm.
  EXPECT_EQ(lines.back(), "Fix 41\u00b003.5'N 49\u00b058.1'W, 3.8 nm from the reference");
  const CsvFields csv(runWords({"fix", "--csv"},
                               "41N 50W 060 4.0T\n41N 50W 180 2.5A\n"
                               "41N 50W 300 1.5T\n")
                          .output);
  ASSERT_GT(csv.size(), 0u);
  EXPECT_EQ(csv["fix"], "yes");
  EXPECT_EQ(csv["lines"], "3");
  EXPECT_NEAR(std::stod(csv["dlon_min"]), 1.9124915209742201, 1e-12);
  EXPECT_NEAR(std::stod(csv["fix_lon"]), -49.968125141317096, 1e-12);
  // The same three sights without the comment and the blank line, so they are numbered 1 to 3
  // here.
  EXPECT_EQ(csv["line_numbers"], "1;2;3");
}

// Sights worked from 41°N 50°W with the altitudes a navigator at 41°05'N
// 49°55'W observes (50 digits: 56°53.6', 27°04.7', 26°17.2'), piped as the
// sight command writes them: the fix is that position.
TEST(E2eFix, SightsPipedFromTheSightCommand) {
  // Each output brings its own line of names, so the joined text has one before each sight, and
  // the fix command has to accept them between the values.
  std::string sights;
  // Declination, GHA and observed altitude of each body. With longitude 50° W the hour angles are
  // 30°, 320° and 280°.
  for (const auto& [dec, gha, ho] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"20N", "80", "56:53.6"}, {"10S", "10", "27:04.7"}, {"30N", "330", "26:17.2"}}) {
    const RunResult sight =
        runWords({"sight", "41N", dec, "--gha", gha, "--lon", "50W", "--ho", ho, "--csv"});
    ASSERT_EQ(sight.status, exitedWith(0));
    sights += sight.output;
  }
  const RunResult run = runWords({"fix", "-"}, sights);
  EXPECT_EQ(run.status, exitedWith(0)) << run.errors;
  // The longitude expected is what the worked lines give, a tenth of a minute from the true
  // 49°55.0' W.
  expectRows(linesOf(run.output),
             {{"Fix latitude", {"41\u00b005.0'N"}}, {"Fix longitude", {"49\u00b055.1'W"}}});
}

TEST(E2eFix, ARunningFixFromAFileWithABadLine) {
  // An array and not a string literal, because mkstemp writes the file's real name over the X's.
  char path[] = "/tmp/brasswick-fix-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  const std::string lines =
      "41N 50W 060 4.0T\n"
      "41N 50W 400 2.5A\n"
      "41:05N 50:10W 170 3.0A --run 090 12\n"
      "41N 50W 300 1.5T\n";
  // The whole text has to be in the file before the command reads it; a short write would test
  // other input.
  ASSERT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ::close(fd);
  const RunResult run = runWords({"fix", path});
  ::unlink(path);
  // The second line is refused and the others kept; the third is moved
  // -6.23 nm to 41°N 50°W and advanced 12 cos(90° - 170°) = +2.08 nm.
  EXPECT_EQ(run.status, exitedWith(2));
  EXPECT_EQ(run.errors, "brasswick: line 2: the azimuth \"400\" lies beyond 360 degrees\n");
  // The columns show the intercept, the move, the run and the result: -3.0 - 6.23 + 2.08 = -7.15,
  // written 7.2 A. The rounded columns would add up to 7.1, so the sum is taken before rounding.
  EXPECT_NE(run.output.find("   3  41\u00b005.0'N   50\u00b010.0'W  170.0\u00b0      3.0 A     -6.2"
                            "      +2.1      7.2 A\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Line 3 advanced by the run 90.0\u00b0 12.0 nm."), std::string::npos);
  EXPECT_NE(run.output.find("Fix from line 4"), std::string::npos);
}

TEST(E2eFix, NoFixAndNoInput) {
  // Azimuths 060° and 245° are 5° from being opposite, so the lines would cross, but at too small
  // an angle to give a fix; they are reported as parallel.
  const RunResult parallel = runWords({"fix"}, "41N 50W 060 4.0T\n41N 50W 245 2.5A\n");
  EXPECT_EQ(parallel.status, exitedWith(3));
  EXPECT_NE(parallel.output.find("No fix: the lines of position are parallel"), std::string::npos);
  // The reason goes to standard error too, so it is seen when the output is redirected.
  EXPECT_EQ(parallel.errors, "brasswick: no fix: the lines of position are parallel\n");
  // A single line of position cannot be crossed with another: status 3, as for parallel lines.
  const RunResult one = runWords({"fix"}, "41N 50W 060 4.0T\n");
  EXPECT_EQ(one.status, exitedWith(3));
  // A file that cannot be opened has status 1, apart from 2 for refused input and 3 for no fix.
  const RunResult missing = runWords({"fix", "/nonexistent/lines"});
  EXPECT_EQ(missing.status, exitedWith(1));
  EXPECT_EQ(missing.errors, "brasswick: /nonexistent/lines: No such file or directory\n");
  // A name that is not text is shown escaped, never sent to the terminal.
  const RunResult escaped = runWords({"fix", "/nonexistent/\x1B[2J"});
  // The doubled backslash makes the expected text the four visible characters \x1B, not the escape
  // byte.
  EXPECT_EQ(escaped.errors, "brasswick: /nonexistent/\\x1B[2J: No such file or directory\n");
  // One input line and its message, without the prefix. The last case is well formed, but at a
  // pole a longitude and an azimuth have no meaning.
  const std::vector<std::pair<std::string, std::string>> refusals = {
      {"41 50W 060 4.0T", "the latitude \"41\" needs its name, N or S"},
      {"41N 50W 060 4.0X", "the intercept \"4.0X\" is not a number"},
      {"41N 50W 060 -4.0T", "the intercept \"-4.0T\" has both a sign and T or A"},
      {"41N 50W 060", "a line of position is LAT LON ZN INTERCEPT"},
      {"41N 50W 060 4.0T 5", "unexpected \"5\""},
      {"41N 50W 060 4.0T --run 090", "--run needs a COURSE and a DISTANCE"},
      {"90N 50W 060 4.0T", "the assumed position is at a pole"},
  };
  for (const auto& [line, message] : refusals) {
    const RunResult run = runWords({"fix"}, line + "\n");
    // The only line is refused, so there is no fix either, yet the status stays 2 and no second
    // message about the fix follows.
    EXPECT_EQ(run.status, exitedWith(2)) << line;
    EXPECT_EQ(run.errors, "brasswick: line 1: " + message + "\n");
  }
}

// A line whose number overflows is reported as that line, with the
// error's status, and the other lines still give their fix.
TEST(E2eFix, ALineThatOverflowsIsReportedAsThatLine) {
  // A 1 and 400 zeros, far beyond the largest double of about 1.8 x 10^308, so it is digits
  // throughout and still cannot be held.
  const std::string huge = "1" + std::string(400, '0') + "N";
  const RunResult run =
      runWords({"fix"}, huge + " 50W 060 4.0T\n41N 50W 060 4.0T\n41N 50W 180 2.5A\n");
  // Overflow has its own status, 6, apart from the 2 of a line that cannot be read.
  EXPECT_EQ(run.status, exitedWith(6));
  EXPECT_EQ(run.errors, "brasswick: line 1: Overflow\n");
  // The remark speaks of two lines, so the overflowing one was left out of the fix and not counted
  // as zero.
  EXPECT_NE(run.output.find("Two lines: the fix is where they cross."), std::string::npos)
      << run.output;
}

// The second position is the first with its latitude reversed and its longitude turned by 180°.
// Every great circle through one passes through the other, so no course stands out, but the
// distance is still known: 180° x 60 = 10800 nm. Hence status 0.
TEST(E2eTrack, OppositePointsHaveNoCourse) {
  const RunResult run = runWords({"track", "30N", "20W", "30S", "160E"});
  EXPECT_EQ(run.status, exitedWith(0));
  EXPECT_NE(run.output.find("Course undefined: the positions are antipodal"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("10800.0 nm"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace brasswick::e2e
