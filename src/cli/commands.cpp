/*
 * Turns the words after the program's name into one run of one command and its exit status. The
 * line is read twice: once with the options of the program and of the commands together, to find
 * the command word, then without that word and with only that command's options. The command found
 * is a row of a constant table, whose function pointer runs it with the parsed words and the
 * streams. Refusals travel as exceptions up to the entry point, which writes the report and picks
 * the status.
 */
#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/book_command.h"
#include "cli/command_help.h"
#include "cli/fix_command.h"
#include "cli/items.h"
#include "cli/notations.h"
#include "cli/one_shot.h"
#include "cli/options.h"
#include "cli/sight_command.h"
#include "cli/table.h"
#include "cli/track_command.h"
#include "dialogue/fraction_pattern.h"
#include "inverse/true_angles.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

#ifndef BRASSWICK_VERSION
#error "BRASSWICK_VERSION is set by the build"
#endif

namespace brasswick {
namespace {

// The fields are the short letter, 0 where there is only a long name, then the long name, then
// whether a value follows.
constexpr KnownOption kHelp{'h', "help", false};
constexpr KnownOption kVersion{0, "version", false};
// Stands in kProgramOptions only, so the second reading, with a command's own options, does not
// know it.
constexpr KnownOption kBatch{0, "batch", false};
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

// Operands and places are checked before the output is opened, so a bad command line writes
// nothing. Each angle is read inside the callback, which makes a bad one the refusal of that item
// and not of the command.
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

// The first operand is the function and the rest are values: of three operands, the span from 1
// holds two items.
int runArc(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 2, kMany, "arc", "a FUNCTION and a VALUE");
  const TrigFunction function = readFunction(words.operands[0]);
  // Stays empty without --notation, which leaves readNotatedValue to go by the item itself.
  std::optional<ValueNotation> given;
  if (words.has("notation")) given = readNotation(words.option("notation", ""));
  const int places = placesOf(words);
  const bool csv = words.has("csv");
  BlockOutput out(streams.encode, streams.out);
  const auto values = std::span(words.operands).subspan(1);
  const int items = writeItems(values, streams, out, csv ? "" : "\n", [&](std::string_view item) {
    const NotatedValue value = readNotatedValue(item, given);
    const ExactInverse inverse{function, value.exact};
    // Must come before trueAngles: front() below needs a list that is not empty.
    if (!hasAngle(function, value.exact)) {
      // A logarithm's notation is named: the value read is not the number.
      std::string message = "no angle has a " + std::string(namesOf(function).longName) + " of " +
                            shownText(trimmed(item));
      if (value.notation != ValueNotation::kNatural)
        message += " (" + std::string(notationName(value.notation)) + ")";
      throw NoAngle{message, csv ? "\n" : ""};
    }
    const std::vector<TrueValue> angles = trueAngles(inverse);
    if (!csv) {
      InverseEntry entry = inverseEntryFor(value);
      entry.angleFound = true;
      entry.principalAngle = angles.front().approximation;
      return arcText(entry, notationName(value.notation), function, places);
    }
    // A CSV row holds each angle found, while the text form shows the first alone. The comma goes
    // in only once the line has content, so two angles give "a,b" and one gives "a".
    std::string line;
    for (const TrueValue& angle : angles) {
      if (!line.empty()) line += ',';
      appendPlainValue(line, angle, false, places);
    }
    return line + '\n';
  });
  out.finish();
  return items;
}

// The request is filled in and checked as a whole before the output is opened, so each refusal
// leaves standard output empty.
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
  // A view of one of the arrays below, which are constants at namespace scope and so outlive each
  // Command.
  std::span<const KnownOption> options;
  int (*run)(const ParsedWords& words, const CommandStreams& streams);
};

// Every command takes --help and --version too, wherever they stand.
constexpr std::array<KnownOption, 3> kPageOptions = {kHelp, kVersion, kPlaces};
// The array sizes are written by hand: one too small does not compile, but one too large adds an
// entry with no name. An option added to a command belongs in kProgramOptions too, or the first
// reading will not know it in front of the command word and could take its value for the command.
constexpr std::array<KnownOption, 5> kArcOptions = {kHelp, kVersion, kPlaces, kNotation, kCsv};
constexpr std::array<KnownOption, 5> kTableOptions = {kHelp, kVersion, kPlaces, kStep, kCsv};
constexpr std::array<KnownOption, 9> kBookOptions = {
    kHelp, kVersion, kPlaces, kStep, kFunctions, kHaversine, kNatural, kPdf, kPaper};
constexpr std::array<KnownOption, 16> kSightOptions = {
    kHelp,    kVersion, kPlaces, kCsv,  kLha,          kGha,      kLongitude,   kObserved,
    kSextant, kIndex,   kEye,    kLimb, kSemiDiameter, kParallax, kTemperature, kPressure};
constexpr std::array<KnownOption, 5> kTrackOptions = {kHelp, kVersion, kPlaces, kCsv, kWaypoints};
constexpr std::array<KnownOption, 6> kFixOptions = {kHelp, kVersion, kPlaces, kCsv, kPdf, kPaper};

// In front of the command word any command's option may stand, and those of
// the program itself: the words there are read with all of them, so that
// the word that names the command is found wherever getopt_long finds it.
constexpr std::array<KnownOption, 25> kProgramOptions = {
    kHelp,      kVersion,     kBatch,    kPlaces,   kNotation, kStep, kCsv,
    kFunctions, kHaversine,   kNatural,  kPdf,      kPaper,    kLha,  kLongitude,
    kGha,       kObserved,    kSextant,  kIndex,    kEye,      kLimb, kSemiDiameter,
    kParallax,  kTemperature, kPressure, kWaypoints};

// The names are also the keys of commandHelp, which gives "" for a name it does not know, so a new
// row needs its help text as well.
constexpr std::array<Command, 7> kCommands = {{
    {"page", kPageOptions, runPage},
    {"arc", kArcOptions, runArc},
    {"table", kTableOptions, runTable},
    {"book", kBookOptions, runBook},
    {"sight", kSightOptions, runSight},
    {"track", kTrackOptions, runTrack},
    {"fix", kFixOptions, runFix},
}};

// The name must match exactly, case included. The pointer leads into kCommands and stays valid for
// the whole run.
const Command* findCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// What the command line asks for: a command with its words, or, with none,
// what the program's own options ask.
struct CommandLine {
  // Null both for a missing command word and for an unknown one; `words` then holds the reading
  // with the program's options, whose operands tell the two apart.
  const Command* command = nullptr;
  ParsedWords words;
};

// The first operand getopt_long finds is the command word; the words before
// and after it are the command's, read together as if they all followed it
// ("brasswick -p 7 page 47", "brasswick -- page 30").
CommandLine readCommandLine(std::span<const std::string_view> given) {
  const ParsedWords front = readWords(given, kProgramOptions);
  const Command* command = front.operands.empty() ? nullptr : findCommand(front.operands[0]);
  if (command == nullptr) return {nullptr, front};
  std::vector<std::string_view> rest(given.begin(), given.end());
  // Takes out the command word alone. For "-p 7 page 47" firstOperandAt is 2, and "-p 7 47" is
  // left to be read with the options of `page`. The index is there to use because a command was
  // found among the operands.
  rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*front.firstOperandAt));
  return {command, readWords(rest, command->options)};
}

// Reads the line again for the error report, since the reading made in runWords is gone once it
// has thrown.
std::string_view commandNamed(std::span<const std::string_view> given) {
  const CommandLine line = readCommandLine(given);
  return line.command != nullptr ? line.command->name : std::string_view();
}

// "--help" or "--version", whichever comes first, or "".
std::string_view firstHelpOrVersion(const ParsedWords& words) {
  for (const auto& [name, value] : words.options) {
    if (name == "help" || name == "version") return name;
  }
  return {};
}

int runWords(std::span<const std::string_view> given, const CommandStreams& streams) {
  const CommandLine line = readCommandLine(given);
  const ParsedWords& words = line.words;
  // Looked up before the refusal is thrown, so a --help or --version that was read is answered
  // even when another word on the line is wrong.
  const std::string_view asked = firstHelpOrVersion(words);
  if (asked == "version") return writeText("brasswick " BRASSWICK_VERSION "\n", streams);
  if (asked == "help") {
    return writeText(
        std::string(line.command != nullptr ? commandHelp(line.command->name) : programHelp()),
        streams);
  }
  if (words.refused) throw *words.refused;
  if (line.command != nullptr) return line.command->run(words, streams);
  // Without a command, an operand can only be a name that findCommand did not know.
  if (!words.operands.empty()) {
    throw CommandLineError{{"unknown command " + quoted(words.operands[0])}};
  }
  // Reached when --batch stands with another option, as in "--batch -p 7": asksForBatch turns that
  // line down, and it ends here.
  if (words.has("batch")) throw CommandLineError{{"--batch takes no arguments"}};
  throw CommandLineError{{"missing command"}};
}

}  // namespace

bool asksForBatch(std::span<const std::string_view> words) {
  const CommandLine line = readCommandLine(words);
  const ParsedWords& read = line.words;
  // all_of holds for an empty list as well, so the last test is what keeps a bare "brasswick" from
  // starting the batch dialogue. A repeated --batch still counts as --batch alone.
  return line.command == nullptr && !read.refused && read.operands.empty() &&
         std::all_of(read.options.begin(), read.options.end(),
                     [](const auto& option) { return option.first == "batch"; }) &&
         !read.options.empty();
}

// Only these four kinds of exception become a status; others pass through to the caller. A
// CommandLineError is reported with the command's name, or with an empty one if no command was
// found.
int runCommand(std::span<const std::string_view> words, const CommandStreams& streams) {
  try {
    return runWords(words, streams);
  } catch (const CommandLineError& error) {
    return reportCommandLine(streams.err, commandNamed(words), error.message);
  } catch (const UsageError& error) {
    return reportUsage(streams.err, "", error.message);
  } catch (const RunError& error) {
    return reportRunError(streams.err, "", error);
  } catch (const OutputLost& lost) {
    return reportStop(streams.err, lost);
  }
}

}  // namespace brasswick
