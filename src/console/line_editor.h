// The state of the line being typed and the editing keys that change it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace brasswick {

inline constexpr std::size_t kMaxLineLength = 255;

struct EditorState {
  std::string text;        // code page 437 characters
  std::size_t cursor = 0;  // 0 to text.size()
  bool insert = false;
};

enum class EditEffect {
  kNone,                   // applied (or ignored without a sound)
  kBell,                   // refused: nothing changed
  kToggleFunctionKeyLine,  // Ctrl-T
};

// True for the keys that are typed into the text by `typeCharacters`:
// characters from the blank up, code page 437 included.
bool isPrintableKey(std::string_view key);

// Writes characters at the cursor, over the text or inserted by the insert
// flag. Takes as many as the 255 characters of the line leave room for, and
// returns false when that was not all of them.
bool typeCharacters(EditorState& state, std::string_view characters);

// Applies a key that is neither printable, Enter nor a break key.
EditEffect editKey(EditorState& state, std::string_view key);

// Where an edited line first differs from what it was: what is shown of it
// is drawn again from there.
std::size_t firstDifference(std::string_view before, std::string_view after);

}  // namespace brasswick
