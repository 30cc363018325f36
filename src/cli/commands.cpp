#include "cli/commands.h"

#include <array>
#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/one_shot.h"
#include "cli/table.h"
#include "numeric/run_error.h"

#ifndef BRASSWICK_VERSION
#error "BRASSWICK_VERSION is set by the build"
#endif

namespace brasswick {
namespace {

constexpr int kUsageStatus = 2;

constexpr std::string_view kUsage =
    "Usage: brasswick                      the calculator's dialogue\n"
    "       brasswick page ANGLE [-p PLACES]\n"
    "       brasswick arc FUNCTION VALUE [-n natural|log|tabular] [-p PLACES]\n"
    "       brasswick table FUNCTION FROM TO [-s STEP] [-p PLACES] [--csv]\n"
    "       brasswick --batch < ANSWERS\n"
    "       brasswick --help | --version\n"
    "\n"
    "Commands:\n"
    "  page     the natural values and logarithms of the seven functions of ANGLE\n"
    "  arc      the angles up to 360 degrees at which FUNCTION has VALUE\n"
    "  table    FUNCTION from FROM to TO every STEP minutes (default 1)\n"
    "  --batch  the dialogue, its answers read from standard input in order\n"
    "\n"
    "Options:\n"
    "  -p, --places PLACES      decimal places, 5 to 11 (default 5)\n"
    "  -n, --notation KIND      VALUE is natural (default), log (-1.69897)\n"
    "                           or tabular (9.69897)\n"
    "  -s, --step MINUTES       the step of a table\n"
    "      --csv                comma-separated values: decimal degrees,\n"
    "                           the natural value and its common logarithm\n"
    "  -h, --help               this usage\n"
    "      --version            the version\n"
    "\n"
    "ANGLE, FROM and TO: degrees (47, 47.2233) or degrees and minutes (47:13.4,\n"
    "47"
    "\xF8"
    "13.4' or \"47 13.4\"). FUNCTION: haversine (hav), sine (sin), cosecant\n"
    "(csc, cosec), tangent (tan), cotangent (cot, cotan), secant (sec), cosine\n"
    "(cos).\n";

constexpr KnownOption kPlaces{"-p", "--places", true};
constexpr std::array<KnownOption, 1> kPageOptions = {kPlaces};
constexpr std::array<KnownOption, 2> kArcOptions = {kPlaces, KnownOption{"-n", "--notation", true}};
constexpr std::array<KnownOption, 3> kTableOptions = {kPlaces, KnownOption{"-s", "--step", true},
                                                      KnownOption{"", "--csv", false}};

void expectOperands(const ParsedWords& words, std::size_t count, std::string_view command,
                    std::string_view names) {
  if (words.operands.size() < count) {
    throw UsageError{std::string(command) + " needs " + std::string(names)};
  }
  if (words.operands.size() > count) {
    throw UsageError{std::string(command) + ": unexpected argument \"" +
                     std::string(words.operands[count]) + "\""};
  }
}

int placesOf(const ParsedWords& words) { return readPlaces(words.option("--places", "5")); }

int notationOf(const ParsedWords& words) {
  const std::string_view notation = words.option("--notation", "natural");
  if (notation == "natural") return 1;
  if (notation == "log") return 2;
  if (notation == "tabular") return 3;
  throw UsageError{"unknown notation \"" + std::string(notation) + "\" (natural, log or tabular)"};
}

int writeText(const std::string& text, const Encoder& encode) {
  BlockOutput out(encode);
  out.write(text);
  return out.finish();
}

int runPage(std::span<const std::string_view> rest, const Encoder& encode) {
  const ParsedWords words = parseWords(rest, kPageOptions);
  expectOperands(words, 1, "page", "an ANGLE");
  const AngleArgument angle = readAngle(words.operands[0], "the angle");
  return writeText(pageText(angle, placesOf(words)), encode);
}

int runArc(std::span<const std::string_view> rest, const Encoder& encode) {
  const ParsedWords words = parseWords(rest, kArcOptions);
  expectOperands(words, 2, "arc", "a FUNCTION and a VALUE");
  const TrigFunction function = readFunction(words.operands[0]);
  const int notation = notationOf(words);
  const int places = placesOf(words);
  const double value = readNumber(words.operands[1], "the value");
  const ArcResult result = arcText(value, notationOfChoice(notation), function, places);
  if (!result.hasAngle) {
    std::fprintf(stderr, "brasswick: no angle has a %s of %s\n",
                 std::string(namesOf(function).longName).c_str(),
                 std::string(words.operands[1]).c_str());
    return kNoAngleStatus;
  }
  return writeText(result.text, encode);
}

int runTable(std::span<const std::string_view> rest, const Encoder& encode) {
  const ParsedWords words = parseWords(rest, kTableOptions);
  expectOperands(words, 3, "table", "a FUNCTION, FROM and TO");
  TableRequest request;
  request.function = readFunction(words.operands[0]);
  request.places = placesOf(words);
  request.stepMinutes = readExactNumber(words.option("--step", "1"), "the step");
  request.csv = words.has("--csv");
  request.from = readAngle(words.operands[1], "FROM");
  request.to = readAngle(words.operands[2], "TO");
  tableRows(request);  // refuses a bad range before anything is written
  BlockOutput out(encode);
  writeTable(request, out);
  return out.finish();
}

int runWords(std::span<const std::string_view> words, const Encoder& encode) {
  if (words.empty()) throw UsageError{"no command"};
  const std::string_view command = words[0];
  const auto rest = words.subspan(1);
  if (command == "--help" || command == "-h") {
    if (!rest.empty()) throw UsageError{std::string(command) + " takes no arguments"};
    return writeText(std::string(kUsage), encode);
  }
  if (command == "--version") {
    if (!rest.empty()) throw UsageError{"--version takes no arguments"};
    return writeText("brasswick " BRASSWICK_VERSION "\n", encode);
  }
  if (command == "--batch") throw UsageError{"--batch takes no arguments"};
  if (command == "page") return runPage(rest, encode);
  if (command == "arc") return runArc(rest, encode);
  if (command == "table") return runTable(rest, encode);
  if (!command.empty() && command[0] == '-') {
    throw UsageError{"unknown option \"" + std::string(command) + "\""};
  }
  throw UsageError{"unknown command \"" + std::string(command) + "\""};
}

}  // namespace

bool asksForBatch(std::span<const std::string_view> words) {
  return words.size() == 1 && words[0] == "--batch";
}

int runCommand(std::span<const std::string_view> words, const Encoder& encode) {
  try {
    return runWords(words, encode);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "brasswick: %s; see 'brasswick --help'\n", error.message.c_str());
    return kUsageStatus;
  } catch (const RunError& error) {
    std::fprintf(stderr, "brasswick: %s\n", std::string(error.message()).c_str());
    return error.code();
  }
}

}  // namespace brasswick
