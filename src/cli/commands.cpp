#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/book_command.h"
#include "cli/fix_command.h"
#include "cli/items.h"
#include "cli/notations.h"
#include "cli/one_shot.h"
#include "cli/options.h"
#include "cli/sight_command.h"
#include "cli/table.h"
#include "cli/track_command.h"
#include "dialogue/fraction_pattern.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

#ifndef BRASSWICK_VERSION
#error "BRASSWICK_VERSION is set by the build"
#endif

namespace brasswick {
namespace {

constexpr std::string_view kUsage =
    "Usage: brasswick                      the calculator's dialogue\n"
    "       brasswick page [-p PLACES] ANGLE...\n"
    "       brasswick arc [-n NOTATION] [-p PLACES] [--csv] FUNCTION VALUE...\n"
    "       brasswick table [-s STEP] [-p PLACES] [--csv] FUNCTION FROM TO\n"
    "       brasswick book [FROM [TO]] [-f FUNCTIONS | --haversine] [-p PLACES]\n"
    "                      [-s 1|0.5|0.1] [--natural] [--pdf FILE [--paper a4|letter]]\n"
    "       brasswick sight LAT DEC (--lha LHA | --gha GHA --lon LON)\n"
    "                       [--ho HO | --hs HS ...] [-p PLACES] [--csv]\n"
    "       brasswick track LAT1 LON1 LAT2 LON2 [--waypoints DEGREES] [-p PLACES]\n"
    "                       [--csv]\n"
    "       brasswick fix [FILE|-] [-p PLACES] [--csv] [--pdf FILE [--paper a4|letter]]\n"
    "       brasswick --batch < ANSWERS\n"
    "       brasswick --help | --version\n"
    "\n"
    "Commands:\n"
    "  page     the natural values and logarithms of the seven functions of ANGLE\n"
    "  arc      the angles up to 360 degrees at which FUNCTION has VALUE\n"
    "  table    FUNCTION from FROM to TO every STEP minutes (default 1)\n"
    "  book     pages of printed tables, a degree a page, from FROM to TO degrees\n"
    "           (default 0 89, haversines 0 179); --pdf writes them as a PDF\n"
    "  sight    a sight reduced by haversines, line by line as the tables give it\n"
    "  track    the great-circle distance and initial course, line by line, and\n"
    "           the whole track\n"
    "  fix      a fix from lines of position, LAT LON ZN INTERCEPT a line\n"
    "  --batch  the dialogue, its answers read from standard input in order\n"
    "\n"
    "Options, before or after the operands; -- ends them:\n"
    "  -p, --places=PLACES      decimal places, 5 to 11 (default 5)\n"
    "  -n, --notation=NOTATION  VALUE is natural (default), log (-1.69897),\n"
    "                           tabular (9.69897) or log10 (-0.30103); the\n"
    "                           page's forms \"-1. .69897\" and \"(9) .69897\"\n"
    "                           are read in theirs\n"
    "  -s, --step=MINUTES       the step of a table\n"
    "      --csv                comma-separated values: for a table decimal\n"
    "                           degrees, the natural value and its common\n"
    "                           logarithm; for arc the angles in decimal degrees\n"
    "  -h, --help               this usage\n"
    "      --version            the version\n"
    "\n"
    "Several ANGLEs or VALUEs give one result each; \"-\" reads one a line from\n"
    "standard input. ANGLE, FROM and TO: degrees (47, 47.2233) or degrees and\n"
    "minutes (47:13.4, 47"
    "\xF8"
    "13.4' or \"47 13.4\"); a negative one after --. FUNCTION:\n"
    "haversine (hav), sine (sin), cosecant (csc, cosec), tangent (tan),\n"
    "cotangent (cot, cotan), secant (sec), cosine (cos). LAT, DEC and LON: an\n"
    "angle with its name after it (50:12.3N, 004"
    "\xF8"
    "30.0'W) or a sign (north and east\n"
    "positive).\n";

constexpr KnownOption kHelp{'h', "help", false};
constexpr KnownOption kPlaces{'p', "places", true};
constexpr KnownOption kNotation{'n', "notation", true};
constexpr KnownOption kStep{'s', "step", true};
constexpr KnownOption kCsv{0, "csv", false};
constexpr KnownOption kFunctions{'f', "functions", true};
constexpr KnownOption kHaversine{0, "haversine", false};
constexpr KnownOption kNatural{0, "natural", false};
constexpr KnownOption kPdf{0, "pdf", true};
constexpr KnownOption kPaper{0, "paper", true};
constexpr KnownOption kLha{0, "lha", true};
constexpr KnownOption kGha{0, "gha", true};
constexpr KnownOption kLongitude{0, "lon", true};
constexpr KnownOption kObserved{0, "ho", true};
constexpr KnownOption kSextant{0, "hs", true};
constexpr KnownOption kIndex{0, "ic", true};
constexpr KnownOption kEye{0, "eye", true};
constexpr KnownOption kLimb{0, "limb", true};
constexpr KnownOption kSemiDiameter{0, "sd", true};
constexpr KnownOption kParallax{0, "hp", true};
constexpr KnownOption kTemperature{0, "temp", true};
constexpr KnownOption kPressure{0, "pressure", true};
constexpr KnownOption kWaypoints{0, "waypoints", true};

int writeText(const std::string& text, const CommandStreams& streams) {
  BlockOutput out(streams.encode, streams.out);
  out.write(text);
  return out.finish();
}

int runPage(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 1, kMany, "page", "an ANGLE");
  const int places = placesOf(words);
  BlockOutput out(streams.encode, streams.out);
  const int items = writeItems(words.operands, streams, out, "\n", [places](std::string_view item) {
    return pageText(readAngle(item, "the angle"), places);
  });
  out.finish();
  return items;
}

int runArc(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 2, kMany, "arc", "a FUNCTION and a VALUE");
  const TrigFunction function = readFunction(words.operands[0]);
  std::optional<ValueNotation> given;
  if (words.has("notation")) given = readNotation(words.option("notation", ""));
  const int places = placesOf(words);
  const bool csv = words.has("csv");
  const std::string plainText = "###" + fractionPatternFor(places);  // 0 to 360 degrees
  const Pattern plainAngle(plainText);
  BlockOutput out(streams.encode, streams.out);
  const auto values = std::span(words.operands).subspan(1);
  const int items = writeItems(values, streams, out, csv ? "" : "\n", [&](std::string_view item) {
    const NotatedValue value = readNotatedValue(item, given);
    const InverseEntry entry = inverseEntryFor(value);
    const auto noAngle = [&] {
      return NoAngle{"no angle has a " + std::string(namesOf(function).longName) + " of " +
                     std::string(item)};
    };
    if (!csv) {
      ArcResult result = arcText(entry, notationName(value.notation), function, places);
      if (!result.hasAngle) throw noAngle();
      return result.text;
    }
    const std::vector<long double> angles = arcAngles(entry, function);
    if (angles.empty()) throw noAngle();
    std::string line;
    for (const long double angle : angles) {
      if (!line.empty()) line += ',';
      appendPlainDecimal(line, plainAngle, angle);
    }
    return line + '\n';
  });
  out.finish();
  return items;
}

int runTable(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 3, 3, "table", "a FUNCTION, FROM and TO");
  TableRequest request;
  request.function = readFunction(words.operands[0]);
  request.places = placesOf(words);
  request.stepMinutes = readExactNumber(words.option("step", "1"), "the step");
  request.csv = words.has("csv");
  request.from = readAngle(words.operands[1], "FROM");
  request.to = readAngle(words.operands[2], "TO");
  tableRows(request);  // refuses a bad range before anything is written
  BlockOutput out(streams.encode, streams.out);
  writeTable(request, out);
  return out.finish();
}

// A command: its name, the options it takes and what runs it.
struct Command {
  std::string_view name;
  std::span<const KnownOption> options;
  int (*run)(const ParsedWords& words, const CommandStreams& streams);
  std::string_view (*usage)() = nullptr;  // what --help after its name writes, if not kUsage
};

constexpr std::array<KnownOption, 2> kPageOptions = {kHelp, kPlaces};
constexpr std::array<KnownOption, 4> kArcOptions = {kHelp, kPlaces, kNotation, kCsv};
constexpr std::array<KnownOption, 4> kTableOptions = {kHelp, kPlaces, kStep, kCsv};
constexpr std::array<KnownOption, 8> kBookOptions = {kHelp,      kPlaces,  kStep, kFunctions,
                                                     kHaversine, kNatural, kPdf,  kPaper};
constexpr std::array<KnownOption, 15> kSightOptions = {
    kHelp,  kPlaces, kCsv,  kLha,          kGha,      kLongitude,   kObserved, kSextant,
    kIndex, kEye,    kLimb, kSemiDiameter, kParallax, kTemperature, kPressure};
constexpr std::array<KnownOption, 4> kTrackOptions = {kHelp, kPlaces, kCsv, kWaypoints};
constexpr std::array<KnownOption, 5> kFixOptions = {kHelp, kPlaces, kCsv, kPdf, kPaper};

constexpr std::array<Command, 7> kCommands = {{
    {"page", kPageOptions, runPage},
    {"arc", kArcOptions, runArc},
    {"table", kTableOptions, runTable},
    {"book", kBookOptions, runBook},
    {"sight", kSightOptions, runSight, sightUsage},
    {"track", kTrackOptions, runTrack, trackUsage},
    {"fix", kFixOptions, runFix, fixUsage},
}};

const Command* findCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// Whether `word` is an option of any command whose value is the next word.
bool wantsNextWordOfAnyCommand(std::string_view word) {
  return std::any_of(kCommands.begin(), kCommands.end(), [word](const Command& command) {
    return wantsNextWord(word, command.options);
  });
}

// "brasswick -p 7 page 47": the options in front of a command are the
// command's, as if they followed its name. Returns the words with the
// command first, or `words` as they are when no command follows options.
std::vector<std::string_view> commandFirst(std::span<const std::string_view> words) {
  std::vector<std::string_view> reordered(words.begin(), words.end());
  bool valueNext = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (valueNext) {
      valueNext = false;
      continue;
    }
    if (word == "--" || word.empty() || word[0] != '-') {
      if (findCommand(word) == nullptr) break;
      reordered.erase(reordered.begin() + static_cast<std::ptrdiff_t>(i));
      reordered.insert(reordered.begin(), word);
      break;
    }
    valueNext = wantsNextWordOfAnyCommand(word);
  }
  return reordered;
}

int runWords(std::span<const std::string_view> given, const CommandStreams& streams) {
  if (given.empty()) throw UsageError{"no command"};
  const std::vector<std::string_view> words = commandFirst(given);
  const std::string_view name = words[0];
  const auto rest = std::span(words).subspan(1);
  if (const Command* command = findCommand(name)) {
    const ParsedWords parsed = parseWords(rest, command->options);
    if (parsed.has("help"))
      return writeText(std::string(command->usage ? command->usage() : kUsage), streams);
    return command->run(parsed, streams);
  }
  if (name == "--help" || name == "-h") return writeText(std::string(kUsage), streams);
  if (name == "--version") {
    if (!rest.empty()) throw UsageError{"--version takes no arguments"};
    return writeText("brasswick " BRASSWICK_VERSION "\n", streams);
  }
  if (name == "--batch") throw UsageError{"--batch takes no arguments"};
  if (!name.empty() && name[0] == '-') {
    throw UsageError{"unknown option \"" + std::string(name) + "\""};
  }
  throw UsageError{"unknown command \"" + std::string(name) + "\""};
}

}  // namespace

bool asksForBatch(std::span<const std::string_view> words) {
  return words.size() == 1 && words[0] == "--batch";
}

int runCommand(std::span<const std::string_view> words, const CommandStreams& streams) {
  try {
    return runWords(words, streams);
  } catch (const UsageError& error) {
    return reportUsage(streams.err, "", error.message);
  } catch (const RunError& error) {
    std::fprintf(streams.err, "brasswick: %s\n", std::string(error.message()).c_str());
    return error.code();
  } catch (const OutputLost& lost) {
    std::fputs(failureLine(lost).c_str(), streams.err);
    return statusOf(lost);
  }
}

}  // namespace brasswick
