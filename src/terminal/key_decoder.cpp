#include "terminal/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "console/code_page.h"
#include "terminal/key_sequence_tables.h"

namespace brasswick {
namespace {

constexpr char kEsc = '\x1B';

// A sequence longer than this is nobody's key; what comes beyond it is
// dropped while its final byte is awaited, so garbage cannot pile up.
constexpr std::size_t kMaxSequenceBytes = 32;

// Keys not taken out yet are kept up to this many, like a type-ahead buffer
// that is full; one Ctrl-C is always kept so that a break is never lost.
constexpr std::size_t kMaxQueuedKeys = 4096;

Key unknownKey() { return scanKey(scan::kUnknown); }

// What one look at the front of the bytes found.
struct Step {
  enum Kind { kKey, kNoKey, kIncomplete } kind;
  std::size_t length = 0;
  Key key;
  std::optional<int> cursorStyle;  // the answer to the question for it
  std::optional<CursorReport> cursorReport;
};

Step keyStep(std::size_t length, Key key) { return {Step::kKey, length, std::move(key), {}, {}}; }
Step incomplete() { return {Step::kIncomplete, 0, {}, {}, {}}; }

// ---- Keys with modifiers -------------------------------------------------

using namespace key_tables;

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// Alt wins over Ctrl and Ctrl over Shift, as on the PC keyboard.
Key modifiedKey(int base, Modifiers m) {
  const ScanCodes& codes = kScanCodes[static_cast<std::size_t>(base)];
  if (m.alt) return scanKey(codes.alt);
  if (m.ctrl) return scanKey(codes.ctrl);
  if (m.shift) return scanKey(codes.shift);
  return scanKey(codes.plain);
}

// The xterm modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
// Higher bits (lock keys) are ignored.
std::optional<Modifiers> modifiersOf(int parameter) {
  if (parameter < 1 || parameter > 256) return std::nullopt;
  const int bits = parameter - 1;
  return Modifiers{(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

// ---- Parameters ------------------------------------------------------------

constexpr int kDefault = -1;  // a parameter left out
constexpr int kMaxParameter = 100000;

// The numbers of a parameter string "1;5", without sub-parameters (":..."),
// or nothing when it holds anything else.
std::optional<std::vector<int>> parametersOf(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  int value = kDefault;
  bool inSubParameter = false;
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(value);
      value = kDefault;
      inSubParameter = false;
    } else if (c == ':') {
      inSubParameter = true;
    } else if (c >= '0' && c <= '9') {
      if (inSubParameter) continue;
      value = std::min(kMaxParameter, (value == kDefault ? 0 : value * 10) + (c - '0'));
    } else {
      return std::nullopt;
    }
  }
  numbers.push_back(value);
  return numbers;
}

int orOne(int parameter) { return parameter == kDefault ? 1 : parameter; }

// ---- CSI and SS3 sequences -------------------------------------------------

// A key ending in a letter: nothing, "1;m" or (SS3 only) "m" in front.
Key letterKey(const std::vector<int>& p, char final, bool modifierAlone) {
  const std::optional<int> base = lookUp(kLetterKeys, final);
  if (!base) return unknownKey();
  int modifier = 1;
  if (p.size() == 1 && modifierAlone) {
    modifier = orOne(p[0]);
  } else if (p.size() == 1) {
    if (orOne(p[0]) != 1) return unknownKey();
  } else if (p.size() == 2) {
    if (orOne(p[0]) != 1) return unknownKey();
    modifier = orOne(p[1]);
  } else if (!p.empty()) {
    return unknownKey();
  }
  const std::optional<Modifiers> m = modifiersOf(modifier);
  return m ? modifiedKey(*base, *m) : unknownKey();
}

// "n~", "n;m~", and rxvt's "n^" (Ctrl), "n$" (Shift) and "n@" (Ctrl-Shift).
std::optional<Key> numberedKey(const std::vector<int>& p, char final) {
  if (p.empty() || p.size() > 2 || p[0] == kDefault) return unknownKey();
  const int n = p[0];
  // The brackets around a paste carry no key.
  if (p.size() == 1 && final == '~' && (n == 200 || n == 201)) return std::nullopt;
  std::optional<Modifiers> m = modifiersOf(p.size() == 2 ? orOne(p[1]) : 1);
  if (!m) return unknownKey();
  if (final == '^' || final == '@') m->ctrl = true;
  if (final == '$' || final == '@') m->shift = true;
  if (const std::optional<int> base = lookUp(kNumberedKeys, n)) return modifiedKey(*base, *m);
  const std::optional<int> shifted = lookUp(kShiftedFunctionKeys, n);
  if (shifted && p.size() == 1 && final == '~') {
    return modifiedKey(*shifted, Modifiers{true, false, false});
  }
  return unknownKey();
}

// The key of "ESC [ parameters final"; nothing for reports that carry none.
std::optional<Key> csiKey(std::string_view parameters, char final) {
  const std::optional<std::vector<int>> p = parametersOf(parameters);
  if (!p) return unknownKey();
  switch (final) {
    case '~':
    case '^':
    case '$':
    case '@':
      return numberedKey(*p, final);
    case 'Z':
      return p->empty() ? scanKey(scan::kShiftTab) : unknownKey();
    case 'I':
    case 'O':  // focus in, focus out
      if (p->empty()) return std::nullopt;
      return unknownKey();
    default:
      if (const std::optional<int> base = lookUp(kRxvtCursorKeys, final)) {  // with Shift
        if (!p->empty()) return unknownKey();
        return modifiedKey(*base, Modifiers{true, false, false});
      }
      return letterKey(*p, final, false);
  }
}

// The key of "ESC O parameters final".
Key ss3Key(std::string_view parameters, char final) {
  const std::optional<std::vector<int>> p = parametersOf(parameters);
  if (!p) return unknownKey();
  if (p->empty()) {
    if (const std::optional<char> c = lookUp(kKeypadCharacters, final)) return characterKey(*c);
    if (const std::optional<int> base = lookUp(kRxvtCursorKeys, final))  // with Ctrl
      return modifiedKey(*base, Modifiers{false, false, true});
  }
  return letterKey(*p, final, true);
}

bool isFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }

// Parameter and intermediate bytes; rxvt ends its Shift keys with '$', which
// is therefore taken as a final byte.
bool isCsiMiddleByte(char c) { return c >= 0x20 && c <= 0x3F && c != '$'; }
bool isSs3MiddleByte(char c) { return c >= 0x30 && c <= 0x3F; }

template <typename IsMiddle>
std::size_t middleEnd(std::string_view s, std::size_t from, IsMiddle isMiddle) {
  std::size_t i = from;
  while (i < s.size() && isMiddle(s[i])) ++i;
  return i;
}

Step csiStep(std::string_view s, bool reportAwaited) {
  if (s.size() < 3) return incomplete();
  if (s[2] == '[') {  // Linux console: F1 to F5
    if (s.size() < 4) return incomplete();
    const char c = s[3];
    if (c >= 'A' && c <= 'E') return keyStep(4, modifiedKey(kF1 + (c - 'A'), Modifiers{}));
    return keyStep(isFinalByte(c) ? 4 : 3, unknownKey());
  }
  const std::size_t end = middleEnd(s, 2, isCsiMiddleByte);
  if (end == s.size()) return incomplete();
  const char final = s[end];
  // Anything else ends a sequence that was cut short; that byte is a key of
  // its own.
  if (!isFinalByte(final) && final != '$') return keyStep(end, unknownKey());
  const std::string_view middle = s.substr(2, end - 2);
  if (middle.size() >= kMaxSequenceBytes) return keyStep(end + 1, unknownKey());
  // A cursor position report reads as a modified F3 (CSI 1;2R is Shift-F3):
  // it is taken for the report only while one is awaited.
  if (final == 'R' && reportAwaited) {
    const std::optional<std::vector<int>> p = parametersOf(middle);
    if (p && p->size() == 2 && (*p)[0] >= 1 && (*p)[1] >= 1)
      return {Step::kNoKey, end + 1, {}, {}, CursorReport{(*p)[0], (*p)[1]}};
  }
  const std::optional<Key> key = csiKey(middle, final);
  if (!key) return {Step::kNoKey, end + 1, {}, {}, {}};
  return keyStep(end + 1, *key);
}

Key altKey(char c) {
  if (c >= 'a' && c <= 'z') return scanKey(scan::kAltLetters[c - 'a']);
  if (c >= 'A' && c <= 'Z') return scanKey(scan::kAltLetters[c - 'A']);
  if (c >= '0' && c <= '9') return scanKey(scan::kAltDigits[c - '0']);
  if (c == '-') return scanKey(scan::kAltMinus);
  if (c == '=') return scanKey(scan::kAltEquals);
  if (c == '\x7F') return scanKey(scan::kAltBackspace);
  return unknownKey();
}

Step ss3Step(std::string_view s) {
  if (s.size() < 3) return incomplete();
  const std::size_t end = middleEnd(s, 2, isSs3MiddleByte);
  if (end == s.size()) return incomplete();
  const char final = s[end];
  if (!isFinalByte(final)) {
    // ESC O before a byte that ends no sequence is Alt with the letter O.
    return keyStep(end, end == 2 ? altKey('O') : unknownKey());
  }
  const std::string_view middle = s.substr(2, end - 2);
  if (middle.size() >= kMaxSequenceBytes) return keyStep(end + 1, unknownKey());
  return keyStep(end + 1, ss3Key(middle, final));
}

// Whether `bytes` follow at `i` (then `i` goes past them): kNoKey when
// they do, kIncomplete when the input ends first, kKey when another byte
// stands there.
Step::Kind expectBytes(std::string_view s, std::size_t& i, std::string_view bytes) {
  for (char b : bytes) {
    if (i == s.size()) return Step::kIncomplete;
    if (s[i] != b) return Step::kKey;
    ++i;
  }
  return Step::kNoKey;
}

// The style of a cursor-style answer at `i`, one or two digits and SP q,
// as expectBytes tells; a style above 6 is none.
Step::Kind cursorStyleAt(std::string_view s, std::size_t& i, std::optional<int>& style) {
  const std::size_t first = i;
  while (i < s.size() && i - first < 2 && s[i] >= '0' && s[i] <= '9') ++i;
  if (i == s.size()) return Step::kIncomplete;
  if (i == first) return Step::kKey;
  int value = 0;
  std::from_chars(s.data() + first, s.data() + i, value);
  if (value <= 6) style = value;
  return expectBytes(s, i, " q");
}

// The terminal's answer to the question for its cursor style: ESC P 1 $ r,
// the style, SP q, ESC \ (ESC P 0 $ r ESC \ when it has none). Any other
// byte after ESC P makes it Alt with the letter P, and the bytes after it
// keys of their own.
Step statusReportStep(std::string_view s) {
  std::size_t i = 2;
  if (i == s.size()) return incomplete();
  const bool answered = s[i] == '1';
  if (!answered && s[i] != '0') return keyStep(2, altKey('P'));
  ++i;
  Step::Kind kind = expectBytes(s, i, "$r");
  std::optional<int> style;
  if (answered && kind == Step::kNoKey) kind = cursorStyleAt(s, i, style);
  if (kind == Step::kNoKey) kind = expectBytes(s, i, "\x1B\\");
  if (kind == Step::kIncomplete) return incomplete();
  if (kind == Step::kKey) return keyStep(2, altKey('P'));
  return {Step::kNoKey, i, {}, style, {}};
}

Step escapeStep(std::string_view s, bool reportAwaited) {
  if (s.size() < 2) return incomplete();
  const char c = s[1];
  if (c == '[') return csiStep(s, reportAwaited);
  if (c == 'O') return ss3Step(s);
  if (c == 'P') return statusReportStep(s);
  // Before a control character or a UTF-8 byte, ESC is the Esc key; that
  // character (another ESC too) is a key of its own.
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20 || u >= 0x80) return keyStep(1, characterKey(kEsc));
  return keyStep(2, altKey(c));
}

// One UTF-8 character; a code page 437 character when the screen has it. A
// character that would land on a control code (U+266A is 13, Enter) would act
// as that key, so it is no key either.
Step utf8Step(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return keyStep(1, unknownKey());
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= s.size()) return incomplete();
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < low || b > high) return keyStep(i, unknownKey());
    cp = (cp << 6) | (b & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  const std::optional<unsigned char> c = codePageOf(cp);
  if (!c || *c < 0x20) return keyStep(length, unknownKey());
  return keyStep(length, characterKey(static_cast<char>(*c)));
}

Step step(std::string_view s, bool reportAwaited) {
  const auto b = static_cast<unsigned char>(s[0]);
  if (b == static_cast<unsigned char>(kEsc)) return escapeStep(s, reportAwaited);
  if (b == 0x7F) return keyStep(1, characterKey('\x08'));    // Backspace
  if (b == 0x00) return keyStep(1, scanKey(scan::kCtrlAt));  // as on the PC
  if (b < 0x80) return keyStep(1, characterKey(static_cast<char>(b)));
  return utf8Step(s);
}

bool isCtrlC(const Key& key) { return key.size() == 1 && key[0] == kCtrlC; }

void push(std::deque<Key>& keys, Key key) {
  if (keys.size() >= kMaxQueuedKeys) {
    if (!isCtrlC(key) || std::any_of(keys.begin(), keys.end(), isCtrlC)) return;
  }
  keys.push_back(std::move(key));
}

// Drops the bytes of an overlong sequence at `from` beyond the most that is
// kept of it, while the sequence still waits for its final byte at the end
// of the bytes (a complete one is swallowed whole as it is).
void trimOverlong(std::string& bytes, std::size_t from) {
  if (bytes.size() - from < 2 || bytes[from] != kEsc) return;
  const char kind = bytes[from + 1];
  if (kind != '[' && kind != 'O') return;
  const std::size_t start = from + 2;
  const std::size_t end = kind == '[' ? middleEnd(bytes, start, isCsiMiddleByte)
                                      : middleEnd(bytes, start, isSs3MiddleByte);
  if (end == bytes.size() && end - start > kMaxSequenceBytes) {
    bytes.erase(start + kMaxSequenceBytes, end - start - kMaxSequenceBytes);
  }
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
  bytes_.append(bytes);
  decode();
}

Key KeyDecoder::next() {
  if (keys_.empty()) return {};
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool KeyDecoder::pending() const { return !bytes_.empty(); }

void KeyDecoder::expire() {
  if (bytes_.empty()) return;
  // What is left is one sequence that was cut off.
  if (bytes_ == std::string_view("\x1B")) {
    push(keys_, characterKey(kEsc));
  } else if (bytes_ == std::string_view("\x1BO") || bytes_ == std::string_view("\x1BP")) {
    push(keys_, altKey(bytes_[1]));
  } else {
    push(keys_, unknownKey());
  }
  bytes_.clear();
}

void KeyDecoder::clear() {
  bytes_.clear();
  keys_.clear();
}

std::optional<int> KeyDecoder::takeCursorStyle() {
  std::optional<int> style = cursorStyle_;
  cursorStyle_.reset();
  return style;
}

void KeyDecoder::awaitCursorReport() {
  ++cursorReportsAwaited_;
  cursorReport_.reset();
}

std::optional<CursorReport> KeyDecoder::takeCursorReport() {
  return std::exchange(cursorReport_, {});
}

bool KeyDecoder::holdsCtrlC() const { return std::any_of(keys_.begin(), keys_.end(), isCtrlC); }

void KeyDecoder::decode() {
  std::size_t pos = 0;
  while (pos < bytes_.size()) {
    trimOverlong(bytes_, pos);
    std::string_view rest = std::string_view(bytes_).substr(pos);
    Step s = step(rest, cursorReportsAwaited_ > 0);
    if (s.kind == Step::kIncomplete) break;
    if (s.kind == Step::kKey) push(keys_, std::move(s.key));
    if (s.cursorStyle) cursorStyle_ = s.cursorStyle;
    // Answers come in the order of the questions: the last one awaited
    // is the answer to the latest.
    if (s.cursorReport && --cursorReportsAwaited_ == 0) cursorReport_ = s.cursorReport;
    pos += s.length;
  }
  bytes_.erase(0, pos);
}

}  // namespace brasswick
