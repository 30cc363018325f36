/*
 * Reads a command's words through getopt_long and collects operands, options and the first refusal
 * in a ParsedWords. readWords copies the words, hiding negative numbers from getopt_long, lets it
 * walk the copies and maps what it returns back to the caller's words. valueOf gives the number
 * that getopt_long reports an option by, both in the tables and in refusal. parseWords decides
 * whether a refusal is thrown. The operands are views of the caller's words, which must outlive
 * the result; getopt_long's state is global, so two readings must not overlap.
 */
#include "cli/options.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "cli/arguments.h"

namespace brasswick {
namespace {

constexpr int kOperand = 1;         // what getopt_long returns for an operand in order
// Above any char value, so that a long-only option at index 2, valued 258, cannot be mistaken for
// a letter.
constexpr int kLongOnlyBase = 256;  // getopt_long's value of a long name without a letter

const KnownOption* findLong(std::span<const KnownOption> known, std::string_view name) {
  const auto it = std::find_if(known.begin(), known.end(), [&](const KnownOption& candidate) {
    return candidate.longName == name;
  });
  return it == known.end() ? nullptr : &*it;
}

const KnownOption* findShort(std::span<const KnownOption> known, char name) {
  const auto it = std::find_if(known.begin(), known.end(), [&](const KnownOption& candidate) {
    return candidate.shortName == name;
  });
  return it == known.end() ? nullptr : &*it;
}

int valueOf(const KnownOption& described, std::size_t index) {
  return described.shortName != 0 ? described.shortName : kLongOnlyBase + static_cast<int>(index);
}

// The option getopt_long stopped at, in glibc's words: `got` is ':' for a
// missing value, '?' otherwise; optopt holds the option's value, or 0 for a
// long name it does not know; `lastWord` is the word it read last (a long
// option's own word).
CommandLineError refusal(int got, std::span<const KnownOption> known, std::string_view lastWord) {
  const KnownOption* refused = nullptr;
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (valueOf(known[i], i) == optopt) refused = &known[i];
  }
  const auto refuse = [](std::string message) { return CommandLineError{{std::move(message)}}; };
  // getopt_long gives 0 for an unknown and for an ambiguous name alike, so the matches are looked
  // up again to tell them apart: two or more mean ambiguous.
  if (optopt == 0) {
    const std::vector<const KnownOption*> matches = longMatches(lastWord, known);
    if (matches.size() < 2) return refuse("unrecognized option " + singleQuoted(lastWord));
    std::string message = "option " + singleQuoted(lastWord) + " is ambiguous; possibilities:";
    for (const KnownOption* match : matches) {
      message += " " + singleQuoted("--" + std::string(match->longName));
    }
    return refuse(message);
  }
  if (refused == nullptr) {
    return refuse("invalid option -- " + singleQuoted(std::string(1, char(optopt))));
  }
  // A known short option is refused only for a missing value, so got needs no look here.
  if (!lastWord.starts_with("--")) {
    return refuse("option requires an argument -- " +
                  singleQuoted(std::string(1, refused->shortName)));
  }
  const std::string name = singleQuoted("--" + std::string(refused->longName));
  return refuse("option " + name +
                (got == ':' ? " requires an argument" : " doesn't allow an argument"));
}

}  // namespace

std::string_view ParsedWords::option(std::string_view longName, std::string_view otherwise) const {
  // Searched from the end so that the last use wins: "-p 5 -p 7" gives 7. The view points into
  // options, so it is good only while this ParsedWords lives unchanged.
  for (auto it = options.rbegin(); it != options.rend(); ++it) {
    if (it->first == longName) return it->second;
  }
  return otherwise;
}

bool ParsedWords::has(std::string_view longName) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& option) { return option.first == longName; });
}

bool isOperandWord(std::string_view word) {
  if (word == "-") return true;
  // The cast is needed because isdigit must not be given a negative value, which a byte above 127
  // can be as a plain char.
  return word.size() >= 2 && word[0] == '-' &&
         (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

std::vector<const KnownOption*> longMatches(std::string_view word,
                                            std::span<const KnownOption> known) {
  if (!word.starts_with("--")) return {};
  // "--pl=7" has its "=" at position 4, so 2 characters are taken, "pl". Without "=" the count is
  // huge and substr stops at the end of the word.
  const std::string_view name = word.substr(2, word.find('=') - 2);
  // An exact name wins even when it also begins a longer one.
  if (const KnownOption* exact = findLong(known, name)) return {exact};
  std::vector<const KnownOption*> matches;
  for (const KnownOption& candidate : known) {
    // An empty name, as in "--=7", would otherwise begin every option.
    if (!name.empty() && candidate.longName.starts_with(name)) matches.push_back(&candidate);
  }
  return matches;
}

bool wantsNextWord(std::string_view word, std::span<const KnownOption> known) {
  if (word.starts_with("--")) {
    if (word.find('=') != std::string_view::npos) return false;
    // An ambiguous name whose every reading takes a value takes the next
    // word whichever is meant.
    const std::vector<const KnownOption*> matches = longMatches(word, known);
    return !matches.empty() &&
           std::all_of(matches.begin(), matches.end(),
                       [](const KnownOption* match) { return match->takesValue; });
  }
  // Walks a cluster of letters up to the first that takes a value. In "-xp" the p is last and
  // wants the next word; in "-p7" the 7 is its value already.
  for (std::size_t i = 1; i < word.size(); ++i) {
    const KnownOption* found = findShort(known, word[i]);
    if (found == nullptr) return false;
    if (found->takesValue) return i + 1 == word.size();
  }
  return false;
}

void expectOperands(const ParsedWords& words, std::size_t least, std::size_t most,
                    std::string_view command, std::string_view names) {
  if (words.operands.size() < least) {
    throw CommandLineError{{std::string(command) + " needs " + std::string(names)}};
  }
  // With kMany as the limit this is never true, as no size is above it. operands[most] is the
  // first one too many.
  if (words.operands.size() > most) {
    throw CommandLineError{
        {std::string(command) + ": unexpected argument " + quoted(words.operands[most])}};
  }
}

// The default goes through readPlaces as text, just like a typed value.
int placesOf(const ParsedWords& words) { return readPlaces(words.option("places", "5")); }

ParsedWords readWords(std::span<const std::string_view> words, std::span<const KnownOption> known) {
  // getopt_long reads a C argument vector. A negative number is handed to it
  // as "0", so that it is not taken for options; every word is found again
  // by its position in `texts`.
  std::vector<std::string> texts;
  texts.reserve(words.size() + 1);
  texts.emplace_back("brasswick");
  bool valueNext = false;
  bool optionsEnded = false;
  for (const std::string_view word : words) {
    // After an option that wants a value, a word like "-1.2" is left alone, for getopt_long takes
    // it as the value whatever it looks like. After "--" nothing needs hiding.
    const bool negativeOperand = !optionsEnded && !valueNext && word != "-" && isOperandWord(word);
    texts.emplace_back(negativeOperand ? std::string_view("0") : word);
    if (optionsEnded || negativeOperand) continue;
    if (valueNext) {
      valueNext = false;
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word.size() > 1 && word[0] == '-') {
      valueNext = wantsNextWord(word, known);
    }
  }
  std::vector<char*> argv;
  // The pointers are taken once texts is full: a word added later could move the strings and leave
  // argv dangling.
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  // Compares addresses, not characters, since several operands may be the same "0". texts[0] is
  // the program's name, so texts[i] belongs to words[i - 1]; a pointer that is not found gives
  // words.size().
  const auto placeOf = [&](const char* text) {
    std::size_t i = 1;
    while (i < texts.size() && texts[i].data() != text) ++i;
    return i - 1;
  };
  const auto wordAt = [&](const char* text) {
    const std::size_t place = placeOf(text);
    return place < words.size() ? words[place] : std::string_view(text);
  };

  // "-" first: operands come back in order, whatever POSIXLY_CORRECT says;
  // ":" next: a missing value is told apart from an unknown option.
  std::string shortNames = "-:";
  std::vector<option> longOptions;
  for (std::size_t i = 0; i < known.size(); ++i) {
    const KnownOption& described = known[i];
    const int value = valueOf(described, i);
    if (described.shortName != 0) {
      shortNames += described.shortName;
      if (described.takesValue) shortNames += ':';
    }
    // The null flag makes getopt_long return the value itself instead of storing it.
    longOptions.push_back({described.longName.data(),
                           described.takesValue ? required_argument : no_argument, nullptr, value});
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  ParsedWords parsed;
  const int argc = static_cast<int>(argv.size()) - 1;
  optind = 0;  // glibc starts afresh: getopt_long keeps its place between calls
  // Keeps getopt_long from printing its own message; refusal words the error instead.
  opterr = 0;
  for (;;) {
    // Set anew for each call, because getopt_long writes it only for a long option.
    int index = -1;
    const int got = getopt_long(argc, argv.data(), shortNames.c_str(), longOptions.data(), &index);
    if (got == -1) break;
    if (got == kOperand) {
      if (parsed.operands.empty()) parsed.firstOperandAt = placeOf(optarg);
      parsed.operands.push_back(wordAt(optarg));
      continue;
    }
    if (got == ':' || got == '?') {
      // Only the first refusal is kept, but reading goes on, so that a later "--help" is still
      // found.
      if (!parsed.refused) parsed.refused = refusal(got, known, wordAt(argv[optind - 1]));
      continue;
    }
    // A letter that gets here is one of shortNames, built from known, so findShort does not return
    // null. An abbreviated long name is stored under its full name.
    const KnownOption& described =
        index >= 0 ? known[static_cast<std::size_t>(index)] : *findShort(known, char(got));
    // optarg is null for an option without a value and must not reach std::string.
    parsed.options.emplace_back(described.longName,
                                described.takesValue ? std::string(optarg) : "");
  }
  // The loop does not return the words behind "--"; optind stands at the first of them.
  for (int i = optind; i < argc; ++i) {
    if (parsed.operands.empty()) parsed.firstOperandAt = placeOf(argv[i]);
    parsed.operands.push_back(wordAt(argv[i]));
  }
  return parsed;
}

ParsedWords parseWords(std::span<const std::string_view> words,
                       std::span<const KnownOption> known) {
  ParsedWords parsed = readWords(words, known);
  if (parsed.refused && !parsed.has("help") && !parsed.has("version")) throw *parsed.refused;
  return parsed;
}

}  // namespace brasswick
