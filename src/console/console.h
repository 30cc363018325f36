// The console: screen output with the wrap, fit and scroll rules, the
// prompted line entry with its field rules and "Redo from start", the line
// editor, and the key and break polls.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/ends.h"
#include "console/keys.h"
#include "console/line_editor.h"
#include "console/stops.h"

namespace brasswick {

enum class FieldKind { kTextField, kNumberField };
using FieldValue = std::variant<std::string, double>;

// The fit rule: writeText, writeLine and writeNumber put their text on the
// screen as one item. An item that does not fit into the columns left on the
// row (none are left once the last column is written) starts on a new line,
// unless the cursor is in column 1 or the item is empty; an item longer than
// the row then wraps like any text.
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

  // A line whose fields fit but that `refuse` rejects is asked for again
  // like one that does not fit.
  using FieldsCheck = std::function<bool(const std::vector<FieldValue>&)>;
  std::vector<FieldValue> inputFields(std::string_view prompt, bool questionMark,
                                      std::span<const FieldKind> kinds,
                                      const FieldsCheck& refuse = {});
  std::string editLine();

  Key pollKey();     // empty when no key waits; throws EndOfInput
  void pollBreak();  // throws BreakRequest
  void ringBell();
  void flush();

  void discardTypeAhead();
  // Throws away the keys that wait now, before a prompt; the keyboard is
  // told when there was any but a line feed among them. Throws EndOfInput
  // as pollKey does.
  void discardWaitingKeys();
  void pauseBeforeLastKey() { keyboard_.pauseBeforeLastKey(); }
  // Blocks until any key is pressed; false when the input has ended.
  bool waitForAnyKey();
  // From here on break requests are no longer acted on: the program stops.
  void stopPollingBreaks() { pollingBreaks_ = false; }

  // Whether the screen and the keyboard are a terminal: neither stream is
  // redirected.
  bool onTerminal() const { return screen_.isTerminal() && keyboard_.isTerminal(); }

 private:
  ScreenEnd& screen_;
  KeyboardEnd& keyboard_;
  ScreenSize size_;
  std::size_t lineCells_ = 0;  // on the open line
  bool keyLineShown_ = false;
  bool pollingBreaks_ = true;

  // Where the next character goes on its row at the window's width, the
  // column past the last behind a full row.
  int column() const;
  void refreshSize();
  void putCharacters(std::string_view text);
  void newLine();
  void toggleKeyLine();
  // The steps of editLine.
  KeyRead waitForKey(const EditorState& state);
  // The next key: one held back by a burst, or one waited for.
  KeyRead nextKey(const EditorState& state, std::optional<KeyRead>& held);
  // Printable keys typed in a burst, taken together; the first index that
  // changed, or nothing when the burst was refused with the bell.
  std::optional<std::size_t> typeBurst(EditorState& state, const Key& first,
                                       std::optional<KeyRead>& held);
  std::size_t applyEditKey(EditorState& state, const Key& key);  // the first index that changed
  // Leaves what follows behind the end of the typed text.
  void finishEntry(const EditorState& state);
};

}  // namespace brasswick
