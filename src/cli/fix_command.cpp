/*
 * Reads lines of position from a file or standard input, works a fix from them and writes it as a
 * form or CSV, with a plotting sheet on request. LineReader turns each input line into numbers,
 * typed by hand or taken from a sight's CSV, and goes on after a line it has to refuse. runFix
 * passes the lines that were read to workFix, writes the form, then the sheet, and only then
 * settles the exit status. The sheet's writer is shared by the whole process and has to be
 * provided before a run that draws one.
 */
#include "cli/fix_command.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "angle/exact_angle.h"
#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "cli/items.h"
#include "forms/form_text.h"
#include "forms/plotting_sheet.h"
#include "forms/position_fix.h"

namespace brasswick {
namespace {

// The refusal in interceptOf spells this bound out as "5400 nm", so the two change together.
constexpr long double kLongestIntercept = 5400;  // 90 degrees
constexpr long double kLongestRun = 1000;

// Commas keep empty fields, so that values stay in step with their names: "a,,b" gives three words
// and "a," gives two. Other separators drop them, so a run of blanks counts as one. The words are
// views into `text` and last no longer than it does.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = text.find_first_of(separators, at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? end : end - at);
    if (!word.empty() || separators == ",") words.push_back(word);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return words;
}

long double directionOf(std::string_view text, std::string_view what) {
  const long double degrees = degreesNear(readSignedAngle(text, what, 360));
  if (degrees < 0) throw UsageError{std::string(what) + " " + quoted(text) + " is below 0"};
  // North has one value only: 360 becomes 0, and the result lies from 0 up to below 360.
  return degrees == 360 ? 0 : degrees;
}

// "5.0T", "2.5A", "+5.0", "-2.5", "5.0": miles, toward positive.
long double interceptOf(std::string_view text) {
  const DecimalWithUnit given = readDecimalWithUnit(text, "the intercept", {"T", "A", "t", "a"});
  const std::string_view number = trimmed(text);
  const bool sign = !number.empty() && (number[0] == '-' || number[0] == '+');
  if (given.unit >= 0 && sign) {
    throw UsageError{"the intercept " + quoted(text) + " has both a sign and T or A"};
  }
  if (std::fabs(given.value) > kLongestIntercept) {
    throw UsageError{"the intercept " + quoted(text) + " lies beyond 5400 nm"};
  }
  // The units stand in the order T, A, t, a, so an odd index means away: "2.5A" has index 1 and
  // gives -2.5. Without a unit the index is -1, and -1 % 2 is -1 in C++, so a signed number keeps
  // its own sign.
  return given.unit % 2 == 1 ? -given.value : given.value;
}

// At a pole the longitude, and with it an azimuth, has no meaning. The readers let exactly 90
// degrees through, so the test is made here.
Position atSea(const Position& p) {
  if (std::fabs(p.latitude) == 90) throw UsageError{"the assumed position is at a pole"};
  return p;
}

// Named (40N 70W) or signed, north and east positive.
Position assumedOf(std::string_view latitude, std::string_view longitude) {
  return atSea({degreesNear(readNamedAngle(latitude, "the latitude", 'N', 'S', 90)),
                degreesNear(readNamedAngle(longitude, "the longitude", 'E', 'W', 180))});
}

// Takes all the words after --run, so anything behind the distance is refused as well.
Run runOf(const std::vector<std::string_view>& words) {
  if (words.size() != 2) throw UsageError{"--run needs a COURSE and a DISTANCE"};
  return {directionOf(words[0], "the run's course"),
          readDecimal(words[1], "the run's distance", 0, kLongestRun)};
}

// A line as `brasswick sight --csv` writes it, read by the names of
// `header`.
LineOfPosition sightLine(std::string_view text, const std::vector<std::string_view>& header) {
  const std::vector<std::string_view> values = split(text, ",");
  if (values.size() != header.size()) {
    throw UsageError{"the sight has " + std::to_string(values.size()) + " fields, its names " +
                     std::to_string(header.size())};
  }
  // Finds a value by its name in the header, not by a fixed place, so the order of the columns
  // does not matter. A name the header lacks is refused like an empty field.
  auto field = [&](std::string_view name) -> std::string_view {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return values[i];
    }
    throw UsageError{"the sight has no field \"" + std::string(name) + "\""};
  };
  if (field("lon").empty()) {
    throw UsageError{"the sight has no longitude: work it with --gha and --lon"};
  }
  if (field("zn").empty()) throw UsageError{"the sight has no azimuth"};
  if (field("intercept_nm").empty()) {
    throw UsageError{"the sight has no intercept: work it with --ho or --hs"};
  }
  LineOfPosition line;
  // Signed decimal degrees.
  line.assumed = atSea({degreesNear(readSignedAngle(field("lat"), "the latitude", 90)),
                        degreesNear(readSignedAngle(field("lon"), "the longitude", 180))});
  line.azimuth = directionOf(field("zn"), "the azimuth");
  line.intercept = interceptOf(field("intercept_nm"));
  return line;
}

// LAT LON ZN INTERCEPT, the intercept's T or A perhaps a word of its own.
LineOfPosition typedLine(const std::vector<std::string_view>& words) {
  std::vector<std::string_view> w = words;
  std::string intercept;
  // Five words are accepted only when the last is the letter: "5.0 T" is joined to "5.0T", which
  // interceptOf can read, and four words remain. Another fifth word is refused below as
  // unexpected.
  if (w.size() == 5 && (w[4] == "T" || w[4] == "A" || w[4] == "t" || w[4] == "a")) {
    intercept = std::string(w[3]) + std::string(w[4]);
    w.pop_back();
  } else if (w.size() == 4) {
    intercept = w[3];
  }
  if (w.size() < 4) throw UsageError{"a line of position is LAT LON ZN INTERCEPT"};
  if (w.size() > 4) throw UsageError{"unexpected " + quoted(w[4])};
  LineOfPosition line;
  line.assumed = assumedOf(w[0], w[1]);
  line.azimuth = directionOf(w[2], "the azimuth");
  line.intercept = interceptOf(intercept);
  return line;
}

// Gathers the lines of position from the input, one call of read for each line. A refused line
// leaves nothing in the list, only its report and perhaps the status.
class LineReader {
 public:
  explicit LineReader(std::FILE* err) : err_(err) {}

  void read(std::string_view text, long number) {
    text = trimmed(text);
    if (text.empty() || text.front() == '#') return;
    if (text.starts_with("lat,dec,")) {
      // Copied because `text` points into a buffer that the next line overwrites, while header_
      // keeps views into this copy. Such views may not survive a copy or move of the reader. A
      // later header replaces the earlier one, so several CSV outputs can follow each other.
      headerText_ = std::string(text);
      header_ = split(headerText_, ",");
      return;
    }
    // The line's report: a line that cannot be read is written here, and
    // the others are still worked.
    try {
      std::vector<std::string_view> words = split(text, " \t");
      std::optional<Run> run;
      // Splits off the run before the line itself is read. In "40N 70W 045 5.0T --run 090 12" the
      // option is word 4: runOf gets "090" and "12", and the four words in front remain.
      for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != "--run") continue;
        run = runOf({words.begin() + static_cast<std::ptrdiff_t>(i + 1), words.end()});
        words.resize(i);
        break;
      }
      LineOfPosition line;
      // A CSV line is one word with a comma, and it needs a header seen before it. Without one it
      // goes to typedLine, which refuses it for having too few words.
      if (!header_.empty() && words.size() == 1 && words[0].find(',') != std::string_view::npos) {
        line = sightLine(words[0], header_);
      } else {
        line = typedLine(words);
      }
      line.number = number;
      line.run = run;
      lines_.push_back(line);
    } catch (const UsageError& error) {
      refused(reportUsage(err_, where(number), error.message));
    } catch (const RunError& error) {
      refused(reportRunError(err_, where(number), error));
    }
  }

  const std::vector<LineOfPosition>& lines() const { return lines_; }
  // The status of the first line refused, kStatusDone for none.
  int refusal() const { return refusal_; }

 private:
  std::FILE* err_;
  std::string headerText_;
  std::vector<std::string_view> header_;
  std::vector<LineOfPosition> lines_;
  int refusal_ = kStatusDone;

  static std::string where(long number) { return "line " + std::to_string(number) + ": "; }
  void refused(int status) {
    // Later refusals are still reported, but the first one decides the status.
    if (refusal_ == kStatusDone) refusal_ = status;
  }
};

// A local static is built on first use, so providePlotWriter does not depend on the order in which
// globals are set up. It is empty until then, which writeSheet tests for.
PdfWriterStart& plotWriterStart() {
  static PdfWriterStart start;
  return start;
}

// The plotting sheet through the plot writer: its exit status, 1 when there
// is none.
int writeSheet(const PositionFix& fix, std::string_view paper, std::string_view file,
               std::FILE* err) {
  Encoder encode;
  // The message for a missing writer; a writer that fails to start can put its own reason here.
  std::string failure = "brasswick: this build has no PDF output";
  std::unique_ptr<PdfPages> sheet;
  // The start has to fill in `encode` as well as return the pages, since the sheet's text goes
  // through it below.
  if (plotWriterStart()) sheet = plotWriterStart()(paper, file, encode, failure);
  if (!sheet) {
    std::fprintf(err, "%s\n", failure.c_str());
    return kStatusFailed;
  }
  std::string utf8;
  encode(utf8, plottingSheet(fix));
  sheet->write(utf8);
  // Cleared so that the text set at the top is not printed after a sheet that went well.
  failure.clear();
  const int status = sheet->endBook(failure);
  if (!failure.empty()) std::fprintf(err, "%s\n", failure.c_str());
  return status;
}

// Every line of `in`; false when it cannot be read.
bool readLines(std::FILE* in, LineReader& reader) {
  char* buffer = nullptr;
  std::size_t capacity = 0;
  long number = 0;
  // getline allocates the buffer and enlarges it as needed, so it is freed once, after the loop.
  // It returns -1 both at the end and on an error, which is why ferror is asked afterwards.
  for (ssize_t length; (length = getline(&buffer, &capacity, in)) >= 0;) {
    std::string_view text(buffer, static_cast<std::size_t>(length));
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    // Blank and comment lines count too, so the number in a report is the line's place in the
    // file.
    reader.read(text, ++number);
  }
  const bool failed = std::ferror(in) != 0;
  std::free(buffer);
  return !failed;
}

}  // namespace

void providePlotWriter(PdfWriterStart start) { plotWriterStart() = std::move(start); }

int runFix(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 0, 1, "fix", "a FILE");
  const int places = placesOf(words);
  const std::string_view paper = words.option("paper", "a4");
  if (paper != "a4" && paper != "letter") {
    throw UsageError{"the paper " + quoted(paper) + " is not a4 or letter"};
  }
  if (words.has("paper") && !words.has("pdf")) throw UsageError{"--paper needs --pdf"};
  if (words.option("pdf", "") == "-" && words.has("csv")) {
    throw UsageError{"fix writes --csv or --pdf - to standard output, not both"};
  }
  const std::string name = words.operands.empty() ? "-" : std::string(words.operands[0]);
  LineReader reader(streams.err);
  std::FILE* in = name == "-" ? streams.in : std::fopen(name.c_str(), "r");
  if (in == nullptr) {
    std::fprintf(streams.err, "brasswick: %s: %s\n", shownText(name).c_str(), std::strerror(errno));
    return kStatusFailed;
  }
  const bool read = readLines(in, reader);
  // Kept before fclose, which may change errno.
  const int readError = errno;
  if (in != streams.in) std::fclose(in);
  if (!read) {
    const std::string shown = name == "-" ? "standard input" : shownText(name);
    std::fprintf(streams.err, "brasswick: %s: %s\n", shown.c_str(), std::strerror(readError));
    return kStatusFailed;
  }

  const PositionFix fix = workFix(reader.lines());
  const std::string_view sheetFile = words.option("pdf", "");
  // The form is left out only when the sheet itself goes to standard output, where the two would
  // mix.
  if (sheetFile != "-") {
    BlockOutput out(streams.encode, streams.out);
    out.write(words.has("csv") ? fixCsv(fix) : fixText(fix, places));
    const int written = out.finish();
    if (written != 0) return written;
  }
  if (words.has("pdf") && !fix.lines.empty()) {
    const int drawn = writeSheet(fix, paper, sheetFile, streams.err);
    if (drawn != 0) return drawn;
  }
  // Comes before the test for a fix: of two lines with one refused, the status is that of the
  // refusal, and the missing fix is not reported.
  if (reader.refusal() != kStatusDone) return reader.refusal();
  if (fix.noFix != NoFix::kNone) {
    std::fprintf(streams.err, "brasswick: no fix: %s\n",
                 fix.noFix == NoFix::kParallel ? "the lines of position are parallel"
                                               : "a fix needs two lines of position");
    return kStatusNoResult;
  }
  return kStatusDone;
}

}  // namespace brasswick
