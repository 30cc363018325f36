/*
 * Turns a byte stream in the locale's encoding into key reads. fill waits for input and runs each
 * chunk through the LocaleDecoder into bytes_, from which readKey takes one character at a time
 * while it tracks line ends and lengths. A glyph split between chunks is held in the decoder until
 * its rest arrives or the input ends.
 */
#include "terminal/batch_keyboard.h"

#include <algorithm>
#include <utility>

#include "console/stops.h"
#include "terminal/signals.h"
#include "terminal/stream_ends.h"

namespace brasswick {

LocaleDecoder::LocaleDecoder(const GlyphEncoding& encoding) {
  for (int code = 0x80; code <= 0xFF; ++code) {
    const char character = static_cast<char>(code);
    std::string glyph;
    encoding.append(glyph, std::string_view(&character, 1));
    // A glyph the locale lacks is written as an ASCII stand-in: no way back.
    if (glyph.empty() || static_cast<unsigned char>(glyph[0]) < 0x80) continue;
    longest_ = std::max(longest_, glyph.size());
    glyphs_.emplace(std::move(glyph), character);
  }
}

bool LocaleDecoder::mayStartAGlyph(std::string_view tail) const {
  // In sorted order, glyphs that begin with the tail follow directly from its lower bound, so one
  // look is enough. An equal glyph does not count: decode has already tried whole matches.
  const auto next = glyphs_.lower_bound(tail);
  return next != glyphs_.end() && next->first.size() > tail.size() &&
         std::string_view(next->first).substr(0, tail.size()) == tail;
}

void LocaleDecoder::decode(std::string_view bytes, bool atEnd, std::string& out) {
  pending_ += bytes;
  const std::string_view text = pending_;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    std::size_t taken = 0;
    // Longest first, so that a short glyph cannot cut off a longer one that begins with it.
    for (std::size_t length = std::min(longest_, text.size() - i); length > 0 && taken == 0;
         --length) {
      const auto glyph = glyphs_.find(text.substr(i, length));
      if (glyph == glyphs_.end()) continue;
      out += glyph->second;
      taken = length;
    }
    // With two bytes of a three-byte glyph here, both stay in pending_ for the next call. At the
    // end nothing can complete them, so they pass through unchanged, byte by byte.
    if (taken == 0 && !atEnd && mayStartAGlyph(text.substr(i))) break;
    if (taken == 0) out += text[i];
    i += std::max<std::size_t>(taken, 1);
  }
  pending_.erase(0, i);
}

BatchKeyboard::BatchKeyboard(int fd, std::function<void()> beforeWait,
                             const GlyphEncoding& encoding)
    : fd_(fd), beforeWait_(std::move(beforeWait)), decoder_(encoding) {}

bool BatchKeyboard::fill() {
  std::string chunk;
  // A chunk may hold only part of a glyph and decode to nothing, hence the loop until there is a
  // character or the end.
  while (next_ == bytes_.size() && !ended_) {
    if (beforeWait_) beforeWait_();
    if (takeInterrupt()) return false;
    if (waitForInput(fd_, -1) != WaitResult::kInput) continue;
    bytes_.clear();
    next_ = 0;
    chunk.clear();
    // ended_ is set before decoding, so that this last call releases the bytes held back.
    if (!readInputChunk(fd_, chunk)) ended_ = true;
    decoder_.decode(chunk, ended_, bytes_);
  }
  return true;
}

KeyRead BatchKeyboard::readKey(bool wait) {
  for (;;) {
    if (!fill()) return {KeyStatus::kBreak, {}};
    // The end within a line is no end yet: that line ends first.
    if (next_ == bytes_.size() && lineLength_ == 0) return {KeyStatus::kEnd, {}};
    // The flag outlasts the call, so an LF that arrives in a later chunk than its CR is still
    // swallowed.
    if (next_ < bytes_.size() && afterCarriageReturn_ && bytes_[next_] == '\n') {
      ++next_;  // CR LF ends one line
      afterCarriageReturn_ = false;
      continue;
    }
    if (!wait) return {KeyStatus::kNone, {}};
    // The stream ended inside a line: that line ends here.
    const char byte = next_ < bytes_.size() ? bytes_[next_++] : kEnter;
    afterCarriageReturn_ = byte == '\r';
    if (byte == '\r' || byte == '\n') {
      // After an unfinished last line this zero lets the next call report kEnd.
      lineLength_ = 0;
      ++lineNumber_;
      return {KeyStatus::kKey, characterKey(kEnter)};
    }
    // Exactly kLongestAnswer characters pass; the next one in the same line throws.
    if (++lineLength_ > kLongestAnswer) throw AnswerTooLong{lineNumber_};
    return {KeyStatus::kKey, characterKey(byte)};
  }
}

bool BatchKeyboard::takeBreakRequest() { return takeInterrupt(); }

}  // namespace brasswick
