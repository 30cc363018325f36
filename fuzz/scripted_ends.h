// The in-memory ends as the console targets drive them, and the input format
// they share:
//
//   byte 0     screen columns, 20 + b % 113 (20 to 132)
//   byte 1     screen rows, 5 + b % 56 (5 to 60)
//   bytes 2-3  the break poll, little-endian: a break request is recorded at
//              that call of the break poll (0: never)
//   the rest   keys: 0x00 and the next byte is a key without a character
//              (that scan code), 0xFF ends a chunk of keys, 0xFE ends one and
//              adds a break request that arrives at the next wait, any other
//              byte is a character key.
//
// Missing header bytes count as 0x3C 0x14 0 0: 80 by 25, no break.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "support/memory_ends.h"

namespace brasswick::fuzz {

// A screen that aborts on a write or a cursor outside the screen: ordinary
// output stays in the text area, the function-key line alone uses the last
// row, and no text runs past the right edge.
class CheckedScreen : public MemoryScreen {
 public:
  using MemoryScreen::MemoryScreen;

  void put(int row, int column, std::string_view text) override {
    const ScreenSize s = size();
    check(row >= 1 && row <= (drawingKeyLine_ ? s.rows : s.rows - 1),
          "text written outside the text area", row, column, s.rows);
    check(column >= 1, "text written left of column 1", row, column);
    check(column - 1 + static_cast<long>(text.size()) <= s.columns,
          "text written past the right edge", row, column, text.size(), s.columns);
    MemoryScreen::put(row, column, text);
  }

  void showKeyLine(std::string_view text) override {
    drawingKeyLine_ = true;
    MemoryScreen::showKeyLine(text);
    drawingKeyLine_ = false;
  }

  void showCursor(int row, int column, bool insertShape) override {
    const ScreenSize s = size();
    check(row >= 1 && row <= s.rows - 1, "cursor row outside the text area", row, column, s.rows);
    check(column >= 1 && column <= s.columns, "cursor column outside the screen", row, column,
          s.columns);
    MemoryScreen::showCursor(row, column, insertShape);
  }

 private:
  bool drawingKeyLine_ = false;
};

// A scripted keyboard that is no terminal, so the stops do not pause before
// "Hit any key", and that records a break request at one chosen poll.
class FuzzKeyboard : public ScriptedKeyboard {
 public:
  explicit FuzzKeyboard(unsigned breakAtPoll) : breakAtPoll_(breakAtPoll) {}

  bool isTerminal() const override { return false; }

  bool takeBreakRequest() override {
    ++polls_;
    bool scripted = ScriptedKeyboard::takeBreakRequest();
    return scripted || polls_ == breakAtPoll_;
  }

 private:
  unsigned breakAtPoll_;
  unsigned polls_ = 0;
};

struct ScriptHeader {
  ScreenSize size;
  unsigned breakAtPoll = 0;
};

inline constexpr std::size_t kHeaderSize = 4;

// Reads the header; `data` keeps the bytes after it.
inline ScriptHeader readHeader(std::span<const std::uint8_t>& data) {
  std::uint8_t h[kHeaderSize] = {0x3C, 0x14, 0, 0};
  for (std::size_t i = 0; i < kHeaderSize && i < data.size(); ++i) h[i] = data[i];
  data = data.subspan(data.size() < kHeaderSize ? data.size() : kHeaderSize);
  ScriptHeader header;
  header.size.columns = 20 + h[0] % 113;
  header.size.rows = 5 + h[1] % 56;
  header.breakAtPoll = h[2] | static_cast<unsigned>(h[3]) << 8;
  return header;
}

// Types the keys of `data` into the keyboard, chunk by chunk. Empty chunks
// are left out: a keyboard that is waited on hands over at least one key.
inline void loadKeys(std::span<const std::uint8_t> data, ScriptedKeyboard& keyboard) {
  std::vector<Key> chunk;
  auto endChunk = [&] {
    if (!chunk.empty()) keyboard.typeKeys(std::move(chunk));
    chunk.clear();
  };
  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::uint8_t b = data[i];
    if (b == 0xFF) {
      endChunk();
    } else if (b == 0xFE) {
      endChunk();
      keyboard.breakWhenWaiting();
    } else if (b == 0x00) {
      if (i + 1 < data.size()) chunk.push_back(scanKey(data[++i]));
    } else {
      chunk.push_back(characterKey(static_cast<char>(b)));
    }
  }
  endChunk();
}

}  // namespace brasswick::fuzz
