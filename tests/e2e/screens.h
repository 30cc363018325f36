// The screens of the two calculating choices as the end-to-end tests expect
// to see them: prompts, menus and the pause, a check of redirected output
// from its first byte to its last, and a follower of a dialogue that scrolls
// the terminal's text area.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pty_session.h"
#include "support/inverse_menus.h"

namespace brasswick::e2e {

// The degree sign as UTF-8; the expected texts write it as "°".
inline constexpr std::string_view kDegreeSign = "\xC2\xB0";
static_assert(std::string_view("°") == kDegreeSign, "test sources must be read as UTF-8");

inline constexpr std::string_view kPressEnter = "PRESS ENTER TO CONTINUE ? ";
inline constexpr std::string_view kNumberPrompt = "ENTER NUMBER ? ";
inline constexpr std::string_view kInverseChoicePrompt = "ENTER CHOICE ? ";

inline std::string degreesPrompt(std::string_view defaultText) {
  return "ENTER ANGLE (DEG)  [" + std::string(defaultText) + " ] ? ";
}

inline std::string minutesPrompt(std::string_view defaultText) {
  return "ENTER ANGLE (MIN)  [" + std::string(defaultText) + " ] ? ";
}

using support::kFunctionMenu;
using support::kNotationMenu;

inline constexpr const char* kShellLine = "user@host:~$ brasswick";

// A terminal whose last row shows a shell's line before the program starts,
// the cursor behind it.
inline PtyOptions terminalWithShellLine(Locale locale = {}) {
  PtyOptions options;
  options.lastRowText = kShellLine;
  options.locale = std::move(locale);
  return options;
}

// Rows 1 to 24 read `top` and then nothing; the shell's line moved up into
// the text area and left with its first clear, so row 25 is blank too.
inline std::vector<std::string> clearedScreen(std::vector<std::string> top) {
  top.resize(25);
  return top;
}

inline std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The column behind an ASCII text written from column 1.
inline int columnBehind(std::string_view text) { return static_cast<int>(text.size()) + 1; }

// Follows a dialogue on the text area (rows 1 to 24): the lines written from
// `firstRow` on, the last of them the prompt that waits for an answer. Once
// the lines pass row 24 the text area scrolls up, and the lines that left
// its top are no longer checked.
class ScrollingDialogue {
 public:
  ScrollingDialogue(PtySession& session, int firstRow, std::vector<std::string> lines)
      : session_(session), firstRow_(firstRow), lines_(std::move(lines)) {}

  // The lines are on the screen and the cursor waits behind the last one.
  ::testing::AssertionResult shown() {
    const int textRows = session_.rowCount() - 1;
    const int lastRow = firstRow_ - 1 + static_cast<int>(lines_.size());
    const int shift = std::max(0, lastRow - textRows);  // rows scrolled off the top
    const CursorPosition expected{lastRow - shift, columnBehind(lines_.back())};
    const bool ok = session_.waitFor([&] {
      for (std::size_t i = 0; i < lines_.size(); ++i) {
        const int row = firstRow_ + static_cast<int>(i) - shift;
        if (row >= 1 && session_.row(row) != withoutTrailingBlanks(lines_[i])) return false;
      }
      return session_.cursor() == expected;
    });
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected the lines from row " << firstRow_ << " to end with \"" << lines_.back()
           << "\" and the cursor at " << expected << "\n"
           << session_.dump();
  }

  // Types `typed` and Enter at the waiting prompt; `following` are the lines
  // written next, up to the next prompt.
  ::testing::AssertionResult answer(std::string_view typed,
                                    const std::vector<std::string>& following) {
    session_.send(std::string(typed) + "\r");
    lines_.back() += typed;
    lines_.insert(lines_.end(), following.begin(), following.end());
    return shown();
  }

 private:
  PtySession& session_;
  int firstRow_;
  std::vector<std::string> lines_;
};

// What redirected output holds from its first byte to its last: literal
// text, typed answers (which the program may copy into its output before the
// line end), the banner's notice line and error locations.
class ExpectedOutput {
 public:
  ExpectedOutput& text(std::string_view literal) { return add(Kind::kText, literal); }
  ExpectedOutput& line(std::string_view literal = {}) {
    return text(std::string(literal) + "\r\n");
  }
  ExpectedOutput& lines(const std::vector<std::string>& all) {
    for (const std::string& one : all) line(one);
    return *this;
  }
  // Lines but the last, then the last without a line end (a prompt).
  ExpectedOutput& linesToPrompt(const std::vector<std::string>& all) {
    for (std::size_t i = 0; i + 1 < all.size(); ++i) line(all[i]);
    return text(all.back());
  }
  ExpectedOutput& answer(std::string_view typed) { return add(Kind::kAnswer, typed); }
  // A line that starts with a blank and holds more than blanks.
  ExpectedOutput& noticeLine() { return add(Kind::kNoticeLine, {}); }
  // Four upper-case hexadecimal digits, a colon and four more.
  ExpectedOutput& address() { return add(Kind::kAddress, {}); }

  // The banner with its notice and the first menu pass up to its prompt.
  ExpectedOutput& bannerAndFirstMenu() {
    lines(kBannerHead).noticeLine();
    return linesToPrompt(menuPass(" 5", " 1"));
  }

  // Succeeds when `output` is exactly as expected; otherwise tells where it
  // differs.
  ::testing::AssertionResult matches(std::string_view output) const {
    const std::string difference = mismatch(output);
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference;
  }

 private:
  enum class Kind { kText, kAnswer, kNoticeLine, kAddress };
  struct Piece {
    Kind kind;
    std::string text;
  };

  std::string mismatch(std::string_view output) const {
    std::size_t at = 0;
    for (const Piece& piece : pieces_) {
      switch (piece.kind) {
        case Kind::kText:
          if (output.substr(at, piece.text.size()) != piece.text) {
            return differs(output, at, piece.text);
          }
          at += piece.text.size();
          break;
        case Kind::kAnswer: {
          const std::string copied = piece.text + "\r\n";
          if (!piece.text.empty() && output.substr(at, copied.size()) == copied) {
            at += piece.text.size();
          }
          if (output.substr(at, 2) != "\r\n") {
            return differs(output, at, "\r\n (after the typed \"" + piece.text + "\")");
          }
          at += 2;
          break;
        }
        case Kind::kNoticeLine: {
          const std::size_t end = output.find("\r\n", at);
          if (end == std::string_view::npos || output[at] != ' ' ||
              output.substr(at, end - at).find_first_not_of(' ') == std::string_view::npos) {
            return differs(output, at, " (a notice line)");
          }
          at = end + 2;
          break;
        }
        case Kind::kAddress:
          if (!isAddress(output.substr(at, 9))) return differs(output, at, "XXXX:XXXX");
          at += 9;
          break;
      }
    }
    if (at != output.size()) return differs(output, at, "(the end of the output)");
    return {};
  }

  ExpectedOutput& add(Kind kind, std::string_view text) {
    pieces_.push_back(Piece{kind, std::string(text)});
    return *this;
  }

  static bool isAddress(std::string_view text) {
    if (text.size() != 9 || text[4] != ':') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i == 4) continue;
      const char c = text[i];
      if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
  }

  static std::string visible(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '\r') {
        out += "\\r";
      } else if (c == '\n') {
        out += "\\n\n";
      } else if (byte < 0x20 || byte >= 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
      } else {
        out += c;
      }
    }
    return out;
  }

  static std::string differs(std::string_view output, std::size_t at, std::string_view wanted) {
    const std::size_t from = at > 120 ? at - 120 : 0;
    return "at byte " + std::to_string(at) + " expected:\n" + visible(wanted) + "\nbut found:\n" +
           visible(output.substr(at, 160)) + "\nafter:\n" + visible(output.substr(from, at - from));
  }

  std::vector<Piece> pieces_;
};

}  // namespace brasswick::e2e
