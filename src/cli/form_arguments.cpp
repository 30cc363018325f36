#include "cli/form_arguments.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "cli/arguments.h"

namespace brasswick {
namespace {

// Stands in for the minus sign of a negative operand while getopt_long
// reads the words, so that it is not taken for an option.
constexpr char kHiddenMinus = '\x1F';

bool looksNegative(std::string_view word) {
  return word.size() >= 2 && word[0] == '-' &&
         (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

// Whether `word` is an option whose argument is the next word.
bool takesNextWord(std::string_view word, const char* shortOptions, const option* longOptions) {
  if (word.size() == 2 && word[0] == '-' && word[1] != '-') {
    const char* at = std::strchr(shortOptions, word[1]);
    return at != nullptr && at[1] == ':';
  }
  if (word.size() > 2 && word.substr(0, 2) == "--" && word.find('=') == std::string_view::npos) {
    for (const option* o = longOptions; o->name != nullptr; ++o) {
      if (word.substr(2) == o->name) return o->has_arg == required_argument;
    }
  }
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string restored(std::string word) {
  if (!word.empty() && word[0] == kHiddenMinus) word[0] = '-';
  return word;
}

}  // namespace

FormWords readFormWords(std::span<const std::string_view> words, const char* shortOptions,
                        const option* longOptions) {
  std::vector<std::string> texts{"brasswick"};
  bool argumentNext = false;
  for (const std::string_view word : words) {
    std::string text(word);
    if (!argumentNext && looksNegative(word)) text[0] = kHiddenMinus;
    argumentNext = !argumentNext && takesNextWord(word, shortOptions, longOptions);
    texts.push_back(std::move(text));
  }
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  // A leading ":" makes a missing argument ':', told apart from an unknown
  // option; 0 starts getopt_long afresh.
  const std::string options = std::string(":") + shortOptions;
  FormWords read;
  opterr = 0;
  optind = 0;
  const int count = static_cast<int>(texts.size());
  for (;;) {
    const int got = getopt_long(count, argv.data(), options.c_str(), longOptions, nullptr);
    if (got == -1) break;
    const std::string_view word = argv[optind - 1];
    if (got == '?') throw UsageError{"unknown option " + quoted(word)};
    if (got == ':') throw UsageError{"option " + quoted(word) + " needs a value"};
    read.options.emplace_back(got, optarg != nullptr ? restored(optarg) : std::string());
  }
  for (int i = optind; i < count; ++i) read.operands.push_back(restored(argv[i]));
  return read;
}

int formPlaces(const FormWords& words) {
  int places = 5;
  for (const auto& [key, value] : words.options) {
    if (key == 'p') places = readPlaces(value);
  }
  return places;
}

long double readNamedAngle(std::string_view text, std::string_view what, char positive,
                           char negative, long double limit) {
  std::string_view angle = text;
  while (!angle.empty() && angle.back() == ' ') angle.remove_suffix(1);
  int named = 0;
  if (!angle.empty()) {
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(angle.back())));
    if (last == positive || last == negative) {
      named = last == positive ? 1 : -1;
      angle.remove_suffix(1);
    } else if (std::isalpha(static_cast<unsigned char>(last))) {
      throw UsageError{std::string(what) + " " + quoted(text) + " is named " + positive + " or " +
                       negative};
    }
  }
  const long double degrees = readSignedAngle(angle, what);
  const bool signed_ = !angle.empty() && (angle.front() == '-' || angle.front() == '+');
  if (named != 0 && signed_) {
    throw UsageError{std::string(what) + " " + quoted(text) + " has both a sign and a name"};
  }
  if (named == 0 && !signed_ && degrees != 0) {
    throw UsageError{std::string(what) + " " + quoted(text) + " needs its name, " + positive +
                     " or " + negative};
  }
  if (std::fabs(degrees) > limit) {
    throw UsageError{std::string(what) + " " + quoted(text) + " lies beyond " +
                     std::to_string(static_cast<int>(limit)) + " degrees"};
  }
  return named < 0 ? -degrees : degrees;
}

long double readSignedAngle(std::string_view text, std::string_view what) {
  const AngleArgument angle = readAngle(text, what);
  // The sign in front is the sign of the whole angle, whichever of the
  // degrees and the minutes readAngle gives it to.
  const long double magnitude = std::fabs(static_cast<long double>(angle.degrees)) +
                                std::fabs(static_cast<long double>(angle.minutes)) / 60;
  const std::size_t first = text.find_first_not_of(' ');
  const bool negative = first != std::string_view::npos && text[first] == '-';
  return negative ? -magnitude : magnitude;
}

}  // namespace brasswick
