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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "support/memory_ends.h"

namespace brasswick::fuzz {

// A screen that aborts where the console breaks the seam's contract: a line
// end inside a write, a typed line drawn outside an entry or from a place
// before which it changed, a cursor beyond the typed text.
class CheckedScreen : public MemoryScreen {
 public:
  using MemoryScreen::MemoryScreen;

  void write(std::string_view text) override {
    check(text.find_first_of("\r\n") == std::string_view::npos, "a line end inside a write",
          text.size());
    MemoryScreen::write(text);
  }

  void beginEntry() override {
    check(!typing_, "an entry begun inside an entry", typed_.size());
    typing_ = true;
    typed_.clear();
    MemoryScreen::beginEntry();
  }

  void drawEntry(std::string_view text, std::size_t from, std::size_t oldLength) override {
    check(typing_, "a typed line drawn outside an entry", text.size());
    check(oldLength == typed_.size(), "a typed line's old length misstated", oldLength,
          typed_.size());
    check(from <= text.size() && from <= typed_.size() &&
              text.substr(0, from) == std::string_view(typed_).substr(0, from),
          "a typed line changed before the place it is drawn from", from, text.size());
    typed_ = std::string(text);
    MemoryScreen::drawEntry(text, from, oldLength);
  }

  void endEntry() override {
    check(typing_, "an entry ended outside an entry", typed_.size());
    typing_ = false;
    MemoryScreen::endEntry();
  }

  void showCursor(std::size_t index, bool insertShape) override {
    check(typing_ && index <= typed_.size(), "the cursor beyond the typed text", index,
          typed_.size());
    MemoryScreen::showCursor(index, insertShape);
  }

 private:
  bool typing_ = false;
  std::string typed_;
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
