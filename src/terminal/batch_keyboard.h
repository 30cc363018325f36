// The keyboard of the batch dialogue: the answers come from a byte stream,
// in order, and none is thrown away.
#pragma once

#include <functional>
#include <string>

#include "console/ends.h"

namespace brasswick {

// Each byte one key, as StreamKeyboard takes them, except that a line feed
// ends a line like a carriage return (CR LF once). A poll that does not wait
// never hands out a key, so the type-ahead that a prompt empties is kept;
// it waits instead until it knows whether the stream has more, and reports
// the end there. SIGINT is a break request.
class BatchKeyboard : public KeyboardEnd {
 public:
  // Runs before every wait for input (the screen is flushed there).
  BatchKeyboard(int fd, std::function<void()> beforeWait);

  KeyRead readKey(bool wait) override;
  bool takeBreakRequest() override;
  void discardTypeAhead() override {}
  bool isTerminal() const override { return false; }
  void echoLine(std::string_view, std::size_t) override {}
  void endEcho() override {}

 private:
  int fd_;
  std::function<void()> beforeWait_;
  bool ended_ = false;
  bool afterCarriageReturn_ = false;
  std::string bytes_;
  std::size_t next_ = 0;

  // Reads until a byte is waiting, the stream ends or SIGINT arrives; false
  // for SIGINT.
  bool fill();
};

}  // namespace brasswick
