// The console: screen output with the wrap, fit and scroll rules, the
// prompted line entry with its field rules and "Redo from start", the line
// editor, and the key and break polls.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/ends.h"
#include "console/keys.h"
#include "console/line_editor.h"

namespace brasswick {

enum class FieldKind { kTextField, kNumberField };
using FieldValue = std::variant<std::string, double>;

// Thrown by pollBreak and the line editor on a break request.
struct BreakRequest {};
// Thrown by pollKey when redirected input has ended.
struct EndOfInput {};

class Console {
 public:
  Console(ScreenEnd& screen, KeyboardEnd& keyboard);

  void clearScreen();
  void writeText(std::string_view text);  // one item, by the fit rule
  void writeLine(std::string_view text = {});
  void writeNumber(double value);  // formatFree text and a blank
  void endLine();
  // Character by character, without the fit rule (prompts, pattern output).
  void writeCharacters(std::string_view text);

  std::vector<FieldValue> inputFields(std::string_view prompt, bool questionMark,
                                      std::span<const FieldKind> kinds);
  std::string editLine();

  Key pollKey();     // empty when no key waits; throws EndOfInput
  void pollBreak();  // throws BreakRequest
  void ringBell();
  void flush();

  void discardTypeAhead();
  // Blocks until any key is pressed; false when the input has ended.
  bool waitForAnyKey();
  // From here on break requests are no longer acted on: the program stops.
  void stopPollingBreaks() { pollingBreaks_ = false; }

  // Whether the screen and the keyboard are a terminal: neither stream is
  // redirected.
  bool onTerminal() const { return screen_.isTerminal() && keyboard_.isTerminal(); }

 private:
  struct LineLayout;

  ScreenEnd& screen_;
  KeyboardEnd& keyboard_;
  ScreenSize size_;
  int row_ = 1;
  int column_ = 1;
  bool keyLineShown_ = false;
  bool pollingBreaks_ = true;

  int textRows() const;
  bool refreshSize();  // true when the screen's size has changed
  void putCharacters(std::string_view text);
  void newLine();
  void toggleKeyLine();
  KeyRead waitForKey(const LineLayout& layout, std::size_t cursor, bool insert);
  // Leaves the screen cursor where the editor's cursor stands.
  void finishEntry(const LineLayout& layout, const EditorState& state);
  void drawLine(LineLayout& layout, std::string_view text, std::size_t from, std::size_t oldLength);
};

}  // namespace brasswick
