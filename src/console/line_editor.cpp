#include "console/line_editor.h"

#include <algorithm>
#include <utility>

namespace brasswick {
namespace {

constexpr std::size_t kTabWidth = 8;

bool isWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void wordLeft(EditorState& s) {
  while (s.cursor > 0 && !isWordCharacter(s.text[s.cursor - 1])) --s.cursor;
  while (s.cursor > 0 && isWordCharacter(s.text[s.cursor - 1])) --s.cursor;
}

void wordRight(EditorState& s) {
  while (s.cursor < s.text.size() && isWordCharacter(s.text[s.cursor])) ++s.cursor;
  while (s.cursor < s.text.size() && !isWordCharacter(s.text[s.cursor])) ++s.cursor;
}

// Right arrow: past the end of the text it types a blank.
EditEffect cursorRight(EditorState& s) {
  if (s.cursor < s.text.size()) {
    ++s.cursor;
    return EditEffect::kNone;
  }
  if (s.text.size() >= kMaxLineLength) return EditEffect::kBell;
  s.text += ' ';
  ++s.cursor;
  return EditEffect::kNone;
}

void backspace(EditorState& s) {
  if (s.cursor > 0) {
    --s.cursor;
    s.text.erase(s.cursor, 1);
  } else if (!s.text.empty()) {
    s.text.erase(0, 1);
  }
}

// One key types all of its characters (a Tab's blanks) or none.
EditEffect type(EditorState& s, std::string_view characters) {
  EditorState typed = s;
  if (!typeCharacters(typed, characters)) return EditEffect::kBell;
  s = std::move(typed);
  return EditEffect::kNone;
}

EditEffect tab(EditorState& s) {
  const std::size_t blanks = kTabWidth - s.cursor % kTabWidth;
  return type(s, std::string(blanks, ' '));
}

// The moves and erasures that leave insert mode; a refused move leaves the
// whole state as it was, the flag included.
EditEffect leavingInsert(EditorState& s, EditEffect effect) {
  if (effect != EditEffect::kBell) s.insert = false;
  return effect;
}

EditEffect scanCodeEdit(EditorState& s, unsigned char code) {
  switch (code) {
    case scan::kLeft:
      if (s.cursor > 0) --s.cursor;
      return leavingInsert(s, EditEffect::kNone);
    case scan::kRight:
      return leavingInsert(s, cursorRight(s));
    case scan::kHome:
      s.cursor = 0;
      return leavingInsert(s, EditEffect::kNone);
    case scan::kEnd:
      s.cursor = s.text.size();
      return leavingInsert(s, EditEffect::kNone);
    case scan::kCtrlLeft:
      wordLeft(s);
      return leavingInsert(s, EditEffect::kNone);
    case scan::kCtrlRight:
      wordRight(s);
      return leavingInsert(s, EditEffect::kNone);
    case scan::kCtrlEnd:
      s.text.erase(s.cursor);
      return leavingInsert(s, EditEffect::kNone);
    case scan::kDelete:
      if (s.cursor < s.text.size()) s.text.erase(s.cursor, 1);
      return EditEffect::kNone;
    case scan::kInsert:
      s.insert = !s.insert;
      return EditEffect::kNone;
    case scan::kF11:
    case scan::kF12:
      return EditEffect::kNone;
    default:
      if (code >= scan::kF1 && code <= scan::kF10) return EditEffect::kNone;
      return EditEffect::kBell;
  }
}

EditEffect characterEdit(EditorState& s, char c) {
  switch (c) {
    case '\x1D':  // Ctrl-]
      return scanCodeEdit(s, scan::kLeft);
    case '\x1C':  // Ctrl-backslash
      return scanCodeEdit(s, scan::kRight);
    case '\x0B':  // Ctrl-K
      return scanCodeEdit(s, scan::kHome);
    case '\x0E':  // Ctrl-N
      return scanCodeEdit(s, scan::kEnd);
    case '\x02':  // Ctrl-B
      return scanCodeEdit(s, scan::kCtrlLeft);
    case '\x06':  // Ctrl-F
      return scanCodeEdit(s, scan::kCtrlRight);
    case '\x05':  // Ctrl-E
      return scanCodeEdit(s, scan::kCtrlEnd);
    case '\x1B':  // Esc
    case '\x15':  // Ctrl-U
      s.text.clear();
      s.cursor = 0;
      return leavingInsert(s, EditEffect::kNone);
    case '\x08':  // Backspace, Ctrl-H
      backspace(s);
      return EditEffect::kNone;
    case '\t':  // Tab, Ctrl-I
      return tab(s);
    case '\x12':  // Ctrl-R
      return scanCodeEdit(s, scan::kInsert);
    case '\x14':  // Ctrl-T
      return EditEffect::kToggleFunctionKeyLine;
    case '\n':  // Ctrl-J, Ctrl-Enter
      return leavingInsert(s, EditEffect::kNone);
    case '\x07':  // Ctrl-G
    case '\x0C':  // Ctrl-L
    case '\x1E':  // Ctrl-^
    case '\x1F':  // Ctrl-_
    case '\0':    // half a key: NUL without its scan code
      return EditEffect::kBell;
    case kEnter:
    case kCtrlC:
      // They end the entry, which is the caller's work.
      return EditEffect::kNone;
    default:
      // Ctrl-A, Ctrl-D, Ctrl-O, Ctrl-P, Ctrl-Q, Ctrl-S, Ctrl-V to Ctrl-Z and
      // every printable character are typed into the text.
      return type(s, std::string_view(&c, 1));
  }
}

}  // namespace

bool isPrintableKey(std::string_view key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20;
}

bool typeCharacters(EditorState& state, std::string_view characters) {
  const std::size_t room = kMaxLineLength - (state.insert ? state.text.size() : state.cursor);
  const bool fits = characters.size() <= room;
  if (!fits) characters = characters.substr(0, room);
  const std::size_t end = state.cursor + characters.size();
  if (state.insert) {
    state.text.insert(state.cursor, characters);
  } else {
    state.text.replace(state.cursor, characters.size(), characters);
  }
  state.cursor = end;
  return fits;
}

EditEffect editKey(EditorState& state, std::string_view key) {
  if (isScanKey(key)) return scanCodeEdit(state, scanCode(key));
  if (key.size() == 1) return characterEdit(state, key[0]);
  return key.empty() ? EditEffect::kNone : EditEffect::kBell;
}

std::size_t firstDifference(std::string_view before, std::string_view after) {
  return static_cast<std::size_t>(
      std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
      before.begin());
}

}  // namespace brasswick
