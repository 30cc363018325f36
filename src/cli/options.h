// The options of a command, read with getopt_long as GNU tools read theirs:
// "--places=7", "--places 7", "--pl 7", "-p7", "-p 7", options anywhere
// among the operands, and "--" to end them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/refusals.h"

namespace brasswick {

// One option a command takes, as data.
struct KnownOption {
  char shortName;             // 'p' for "-p"; 0 for a long name alone
  std::string_view longName;  // "places" for "--places"; a literal, read as a C string
  bool takesValue;
};

// A command line of the wrong shape: an unknown or ambiguous option, a
// missing value, a missing or extra operand, an unknown command. Its line
// is followed by the one that points to the usage.
struct CommandLineError : UsageError {};

struct ParsedWords {
  std::vector<std::string_view> operands;                         // in the order given
  std::vector<std::pair<std::string_view, std::string>> options;  // long name, value
  std::optional<std::size_t> firstOperandAt;  // the place of the first operand among the words
  std::optional<CommandLineError> refused;    // the first option refused, if any

  // The value of the last use of an option, or `otherwise`.
  std::string_view option(std::string_view longName, std::string_view otherwise) const;
  bool has(std::string_view longName) const;
};

// True for a word that is an operand although it starts with "-": "-"
// itself, and "-" followed by a digit or a point (a negative number). Any
// other operand that starts with "-" follows "--".
bool isOperandWord(std::string_view word);

// The options of `known` whose long name the name of `word` ("--pl",
// "--pl=7") is, or, failing that, begins: one for an exact name or a unique
// abbreviation, several for an ambiguous one.
std::vector<const KnownOption*> longMatches(std::string_view word,
                                            std::span<const KnownOption> known);

// Whether the word after `word` is the value of an option of `known` that
// `word` ends with ("-p", "--places", "--pl", "-xp"; not "-p7" or
// "--places=7"): a negative number there is a value, not an operand.
bool wantsNextWord(std::string_view word, std::span<const KnownOption> known);

// Refuses fewer than `least` operands ("page needs an ANGLE", `names` being
// "an ANGLE") and more than `most` ("table: unexpected argument \"5\"").
inline constexpr std::size_t kMany = std::size_t(-1);
void expectOperands(const ParsedWords& words, std::size_t least, std::size_t most,
                    std::string_view command, std::string_view names);

// The decimal places of "-p", 5 to 11, or 5.
int placesOf(const ParsedWords& words);

// Reads the words as getopt_long does; an unknown or ambiguous option, a
// missing value or a value given to an option that takes none is kept in
// `refused` (the first of them), and the rest is still read.
ParsedWords readWords(std::span<const std::string_view> words, std::span<const KnownOption> known);

// readWords, with what it refused thrown, unless "--help" or "--version" is
// among the options: then the result has it and the rest is not checked.
ParsedWords parseWords(std::span<const std::string_view> words, std::span<const KnownOption> known);

}  // namespace brasswick
