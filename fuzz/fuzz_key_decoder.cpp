// The key decoder over any byte stream, fed in pieces, with the waits for
// more bytes running out at any point.
//
// Input: bytes go into the current piece; 0xFF feeds the piece, 0xFE feeds it
// and calls expire, 0xFD switches holding on or off (while holding, keys are
// not taken out, so the type-ahead fills), 0xFC and a count n feeds the
// current piece n times 16 times more, up to 6144 bytes fed in all (enough
// to overfill the type-ahead). Between these steps every complete key is
// taken out. At the end the rest is fed and expired.
//
// The same bytes fed whole between two expire calls must give the same keys:
// a terminal may deliver a sequence in any pieces.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "fuzz_check.h"
#include "terminal/key_decoder.h"

namespace brasswick::fuzz {
namespace {

// The decoder keeps up to 4096 keys and one Ctrl-C beyond them.
constexpr std::size_t kMostQueuedKeys = 4097;
constexpr std::size_t kMostRepeated = 6144;

bool isCtrlC(const Key& key) { return key.size() == 1 && key[0] == kCtrlC; }

class Run {
 public:
  void feed(std::string_view bytes) {
    fed_ += bytes.size();
    segment_.append(bytes);
    decoder_.feed(bytes);
    if (!holding_) drain();
  }

  std::size_t fed() const { return fed_; }

  void expire() {
    decoder_.expire();
    check(!decoder_.pending(), "nothing pending after expire");
    if (!holding_) drain();
    endSegment();
  }

  void toggleHolding() {
    holding_ = !holding_;
    if (!holding_) drain();
  }

  void finish() {
    holding_ = false;
    expire();
    check(decoder_.next().empty(), "no key after the last one");
    if (!overflowed_) check(keys_ == wholeKeys_, "the same keys whatever the pieces");
  }

 private:
  KeyDecoder decoder_;
  KeyDecoder whole_;  // gets each segment between expire calls in one piece
  std::string segment_;
  std::vector<Key> keys_;
  std::vector<Key> wholeKeys_;
  std::size_t fed_ = 0;
  bool holding_ = false;
  bool overflowed_ = false;

  static void checkKey(const Key& key) {
    check(key.size() == 1 || isScanKey(key), "a key is one character or NUL and a scan code");
  }

  // Takes every complete key out; the keys taken at once are what the
  // decoder held.
  void drain() {
    const bool heldCtrlC = decoder_.holdsCtrlC();
    std::size_t taken = 0;
    bool sawCtrlC = false;
    for (Key key = decoder_.next(); !key.empty(); key = decoder_.next()) {
      checkKey(key);
      sawCtrlC = sawCtrlC || isCtrlC(key);
      keys_.push_back(std::move(key));
      ++taken;
    }
    check(heldCtrlC == sawCtrlC, "holdsCtrlC tells whether a Ctrl-C waits");
    check(taken <= kMostQueuedKeys, "the decoder keeps a bounded number of keys");
    check(keys_.size() <= fed_, "every key takes at least one byte");
    if (taken >= 4096) overflowed_ = true;
  }

  void endSegment() {
    whole_.feed(segment_);
    whole_.expire();
    std::size_t taken = 0;
    for (Key key = whole_.next(); !key.empty(); key = whole_.next()) {
      wholeKeys_.push_back(std::move(key));
      ++taken;
    }
    if (taken >= 4096) overflowed_ = true;
    segment_.clear();
  }
};

}  // namespace
}  // namespace brasswick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick::fuzz;
  Run run;
  std::string piece;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    switch (b) {
      case 0xFF:
        run.feed(piece);
        piece.clear();
        break;
      case 0xFE:
        run.feed(piece);
        piece.clear();
        run.expire();
        break;
      case 0xFD:
        run.toggleHolding();
        break;
      case 0xFC: {
        const std::size_t times = i + 1 < size ? 16 * std::size_t{data[++i]} : 0;
        for (std::size_t n = 0; n < times && run.fed() + piece.size() <= kMostRepeated; ++n) {
          run.feed(piece);
        }
        break;
      }
      default:
        piece.push_back(static_cast<char>(b));
        break;
    }
  }
  run.feed(piece);
  run.finish();
  return 0;
}
