// The console over plain byte streams: standard output redirected (or a
// terminal that cannot address its cursor) and standard input redirected.
#pragma once

#include <functional>
#include <string>

#include "console/ends.h"
#include "terminal/glyph_encoding.h"
#include "terminal/output_sink.h"

namespace brasswick {

// Text and line ends as bytes, in order, without a single escape sequence:
// the text in the locale's encoding, a line end as CR LF (or as given). Clearing, the
// cursor and the key line write nothing. The size is the terminal's when
// `fd` is one, 80 by 25 otherwise.
class StreamScreen : public ScreenEnd {
 public:
  // The bell goes to `bellFd`: in order with the text when it is `fd`, at
  // once when it is another descriptor (the terminal beside a redirected
  // output), nowhere when it is -1.
  StreamScreen(int fd, int bellFd, GlyphEncoding encoding, std::string_view lineEnd = "\r\n");
  ~StreamScreen() override;

  bool hasCells() const override { return false; }
  bool isTerminal() const override { return isTerminal_; }
  void followTheWindow() override;
  ScreenSize size() override { return size_; }

  void write(std::string_view text) override;
  void endLine() override;
  void clearTextArea() override {}

  void beginEntry() override {}
  void drawEntry(std::string_view, std::size_t, std::size_t) override {}
  void endEntry() override {}
  void showCursor(std::size_t, bool) override {}
  void hideCursor() override {}

  void showKeyLine(std::string_view) override {}
  void hideKeyLine() override {}
  void bell() override;
  void flush() override { out_.flush(); }

 private:
  OutputSink out_;
  bool isTerminal_;
  int bellFd_;
  GlyphEncoding encoding_;
  ScreenSize size_;
  std::string_view lineEnd_;
};

// Whether redirected input that cannot be read (a directory, a descriptor
// open for writing only, a device error) throws InputUnreadable
// (console/stops.h) at the read that failed: so while a console runs, for
// an error is no end of input. Else the input counts as ended.
void setReadErrorRaised(bool raised);

// One read of redirected input, appended to `bytes`; false once the input
// has ended, by its end or by a read error that is not raised.
bool readInputChunk(int fd, std::string& bytes);

// Each byte of the stream one key, as it comes: an ESC byte is the Esc key.
// Bytes are read in chunks into the type-ahead, but a key counts as waiting
// only when its byte has arrived: on a regular file always until its end, on
// a pipe or socket only what its writer has written so far.
class StreamKeyboard : public KeyboardEnd {
 public:
  explicit StreamKeyboard(int fd);

  // Runs before every wait for a key: the screen is flushed there, so that
  // whoever writes the input sees the prompt first.
  void setBeforeWait(std::function<void()> beforeWait) { beforeWait_ = std::move(beforeWait); }
  // Runs the first time keys are thrown away unread.
  void setThrownAwayNotice(std::function<void()> notice) { thrownAwayNotice_ = std::move(notice); }

  // kEnd once the stream has ended; kBreak when SIGINT arrives while
  // waiting. The end of a pipe or a socket is reported only to a wait (a
  // line entry), never to a poll: it comes when the writer closes, before
  // or after a poll by chance, and the status of the run must not depend
  // on that. The end of a file or a device is where its content ends, and a
  // poll reports it too. A file is there whole, so polls read on to its end;
  // from a pipe, a socket or a device, polls between two waits read one
  // chunk at most, so that endless input (/dev/zero, `yes`) still lets a
  // run of polls end.
  KeyRead readKey(bool wait) override;
  bool takeBreakRequest() override;  // SIGINT only
  // Drops the bytes read in so far, not what the stream still holds.
  void discardTypeAhead() override;
  void typeAheadThrownAway() override;
  bool isTerminal() const override { return false; }
  void echoLine(std::string_view, std::size_t) override {}
  void endEcho() override {}

 private:
  int fd_;
  bool endOnlyWhenWaiting_;
  bool pollsReadWhole_;
  bool pollMayRead_ = true;
  std::function<void()> thrownAwayNotice_;
  bool ended_ = false;
  std::string bytes_;
  std::size_t next_ = 0;
  std::function<void()> beforeWait_;

  void readChunk();
};

}  // namespace brasswick
