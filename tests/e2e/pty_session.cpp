/*
 * Starts a program on the slave side of a pseudo-terminal and plays the terminal on the master
 * side, with libvterm keeping the screen. Output is read in one place, `pump`, which appends it to
 * `output_` and feeds the same bytes to libvterm; its callbacks then update the cursor look, the
 * bell count and the history, and send replies back to the program. Nothing is read in the
 * background, so the screen stands still until one of the waits, `settle` or `exitBefore` runs.
 * Once the program is reaped, `exitStatus_` holds its status, and later waits return that without
 * touching the pid again.
 */
#include "e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace brasswick::e2e {

namespace {

// Takes the reason from errno, so it has to be called straight after the call that failed.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void appendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+2500 takes this branch: 0xE0 | 2, 0x80 | 0x14 and 0x80 | 0 give the bytes E2 94 80.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One character a cell: the rows the terminal shows hold no wide ones.
std::u32string decodedUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The text has to begin a character here, as it does for rows made by `textOf`; a continuation
    // byte would be counted as a lead of two.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the payload bits of the lead: for E2, length 3, the mask is 0x0F and c
    // starts as 2; 94 and 80 then make it 0x94 and 0x2500.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string trimmed(std::string text) {
  // For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, so the whole
  // text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Cells as UTF-8 text, blanks kept.
std::string textOf(const VTermScreenCell* cells, int columns) {
  std::string text;
  for (int column = 0; column < columns; ++column) {
    const VTermScreenCell& cell = cells[column];
    if (cell.chars[0] == 0) {
      text += ' ';
      continue;
    }
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      appendUtf8(text, cell.chars[i]);
    }
    // Steps over the further cells that a wide character covers, so that they add no text of their
    // own.
    if (cell.width > 1) column += cell.width - 1;
  }
  return text;
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // The master is non-blocking, so a full input queue shows up as EAGAIN; the loop waits up to
      // 100 ms for room and tries the rest again.
      if (errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 100);
        continue;
      }
      fail("write to the terminal");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CursorPosition& position) {
  return out << "row " << position.row << ", column " << position.column;
}

// `setTermProp` casts libvterm's number straight to CursorShape, which holds as long as these
// values agree.
static_assert(static_cast<int>(CursorShape::kBlock) == VTERM_PROP_CURSORSHAPE_BLOCK &&
              static_cast<int>(CursorShape::kUnderline) == VTERM_PROP_CURSORSHAPE_UNDERLINE &&
              static_cast<int>(CursorShape::kBarLeft) == VTERM_PROP_CURSORSHAPE_BAR_LEFT);

std::ostream& operator<<(std::ostream& out, const CursorLook& look) {
  switch (look.shape) {
    case CursorShape::kBlock:
      out << "block";
      break;
    case CursorShape::kUnderline:
      out << "underline";
      break;
    case CursorShape::kBarLeft:
      out << "bar";
      break;
    default:
      out << "shape " << static_cast<int>(look.shape);
      break;
  }
  return out << (look.blink ? ", blinking" : ", steady");
}

PtySession::PtySession(PtyOptions options) : options_(std::move(options)) {
  // Holds for the whole test process: a write to a pipe whose reader has gone then fails with
  // EPIPE instead of killing the tests.
  signal(SIGPIPE, SIG_IGN);

  vterm_ = vterm_new(options_.rows, options_.columns);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, &PtySession::terminalReply, this);
  screen_ = vterm_obtain_screen(vterm_);
  // Static because libvterm keeps the pointer and does not copy the table. One table serves all
  // sessions; the `user` pointer tells them apart.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      return PtySession::setTermProp(prop, value, user);
    };
    c.bell = &PtySession::ringBell;
    c.sb_pushline = [](int columns, const VTermScreenCell* cells, void* user) {
      static_cast<PtySession*>(user)->history_.push_back(trimmed(textOf(cells, columns)));
      return 1;
    };
    c.sb_popline = [](int columns, VTermScreenCell* cells, void* user) {
      auto* self = static_cast<PtySession*>(user);
      // Returning 0 tells libvterm that there is no row to take back.
      if (!self->options_.pullsBackHistory || self->history_.empty()) return 0;
      const std::u32string row = decodedUtf8(self->history_.back());
      self->history_.pop_back();
      // Only the text comes back, without colours. History rows are trimmed, so cells beyond the
      // text stay blank, and a row longer than the new width is cut.
      for (int column = 0; column < columns; ++column) {
        cells[column] = VTermScreenCell{};
        cells[column].width = 1;
        if (static_cast<std::size_t>(column) < row.size())
          cells[column].chars[0] = row[static_cast<std::size_t>(column)];
      }
      return 1;
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Without this libvterm would not switch to the alternate screen when the program asks for it.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  writeToTerminal(options_.initialText);
  if (!options_.lastRowText.empty()) {
    // With 25 rows this sends ESC [25;1H, which puts the cursor at the start of the last row, and
    // then the text, which leaves it behind.
    const std::string prefill =
        "\x1b[" + std::to_string(options_.rows) + ";1H" + options_.lastRowText;
    vterm_input_write(vterm_, prefill.data(), prefill.size());
  }

  winsize size{};
  size.ws_row = static_cast<unsigned short>(options_.rows);
  size.ws_col = static_cast<unsigned short>(options_.columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) fail("openpty");
  // The program must not inherit these two descriptors beyond its standard streams; the copies
  // that dup2 makes in the child do not carry the flag.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  if (tcgetattr(slave_, &modesBefore_) != 0) fail("tcgetattr");

  int outputPipe[2] = {-1, -1};
  if (options_.outputToPipe) {
    if (pipe2(outputPipe, O_CLOEXEC) != 0) fail("pipe2");
    pipe_ = outputPipe[0];
    // The flag goes on the reading end alone, so the program's standard output stays a blocking
    // one.
    fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
  }

  int input = slave_;
  if (!options_.inputPath.empty()) {
    input = open(options_.inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) fail("open the input");
  }

  std::vector<std::string> argv = options_.argv;
  if (argv.empty()) argv.push_back(calculatorPath());
  // Put together before the fork, so that the child has just its session and its streams to set
  // up.
  const ExecImage image(std::move(argv), childEnvironment(options_.term, options_.locale),
                        options_.inheritance);

  pid_ = fork();
  if (pid_ < 0) fail("fork");
  if (pid_ == 0) {
    // TIOCSCTTY needs a session leader without a controlling terminal. With the terminal as its
    // own, the program gets the signals for Ctrl-C and for a new window size.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(input, 0);
    dup2(options_.outputToPipe ? outputPipe[1] : slave_, 1);
    dup2(slave_, 2);
    image.exec();
  }
  // While a writing end stayed open here, the pipe would not report its hang-up, and `pump` could
  // not tell that the program has let go of it.
  if (outputPipe[1] >= 0) close(outputPipe[1]);
  if (input != slave_) close(input);
  // The slave stays open here, so its modes can still be read after the
  // program has gone.
}

PtySession::~PtySession() {
  // A reaped program is left alone, as its pid may belong to another process by now.
  if (pid_ > 0 && !exitStatus_) killAndReap(pid_);
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  if (pipe_ >= 0) close(pipe_);
  if (vterm_ != nullptr) vterm_free(vterm_);
}

int PtySession::setTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<PtySession*>(user);
  const auto* v = static_cast<const VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = v->boolean != 0;
  if (prop == VTERM_PROP_CURSORBLINK) self->cursorLook_.blink = v->boolean != 0;
  if (prop == VTERM_PROP_CURSORSHAPE) self->cursorLook_.shape = static_cast<CursorShape>(v->number);
  return 1;
}

int PtySession::ringBell(void* user) {
  ++static_cast<PtySession*>(user)->bells_;
  return 1;
}

// Runs inside vterm_input_write, so in the middle of `pump`; the program reads the reply as if it
// had been typed.
void PtySession::terminalReply(const char* bytes, std::size_t length, void* user) {
  // Answers to the program's queries (cursor position and the like).
  auto* self = static_cast<PtySession*>(user);
  writeAll(self->master_, std::string_view(bytes, length));
}

void PtySession::send(std::string_view bytes) { writeAll(master_, bytes); }

void PtySession::sendWhatFits(std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = write(master_, bytes.data(), bytes.size());
}

void PtySession::writeToTerminal(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

bool PtySession::pump(Milliseconds wait) {
  pollfd fds[2] = {{master_, POLLIN, 0}, {pipe_, POLLIN, 0}};
  const nfds_t count = pipe_ >= 0 ? 2 : 1;
  if (poll(fds, count, static_cast<int>(wait.count())) <= 0) return false;
  const std::size_t seen = output_.size();
  bool any = readReady(master_, output_).any;
  // `seen` marks where the new bytes begin, so that nothing is drawn twice. Bytes from the pipe do
  // not go to the screen.
  if (any) vterm_input_write(vterm_, output_.data() + seen, output_.size() - seen);
  if (pipe_ >= 0) {
    const bool piped = readReady(pipe_, pipedOutput_).any;
    // Closed only once a hang-up comes with nothing left to read, so the last bytes are kept. With
    // pipe_ at -1 it is no longer polled; a hung-up pipe would make poll return at once.
    if (!piped && (fds[1].revents & POLLHUP) != 0) {
      close(pipe_);
      pipe_ = -1;
    }
    any |= piped;
  }
  return any;
}

void PtySession::settle() {
  // An operating system command that no terminal acts on; it leaves the
  // output again once it has come through.
  static constexpr std::string_view kMarker = "\x1b]5379;settled\x07";
  drain();
  const std::size_t from = output_.size();
  // The slave blocks when it is full, so the marker is written only when there is room; otherwise
  // the wait ends here.
  pollfd room{slave_, POLLOUT, 0};
  if (poll(&room, 1, static_cast<int>(kDefaultTimeout.count())) != 1) return;
  writeAll(slave_, kMarker);
  std::size_t at = std::string::npos;
  // The marker queues behind all that was written to the terminal before it, so once it comes out
  // of the master, everything earlier has been read.
  waitFor([&] { return (at = output_.find(kMarker, from)) != std::string::npos; });
  if (at != std::string::npos) output_.erase(at, kMarker.size());
}

void PtySession::drain() {
  while (pump(Milliseconds(0))) {
  }
}

bool PtySession::waitFor(const std::function<bool()>& done, Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  // Reading comes first and `done` is asked at least once, so a timeout of 0 still takes in what
  // has arrived.
  drain();
  while (!done()) {
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    // Slices of at most 20 ms, so that `done` is asked again even when it hangs on something other
    // than output.
    pump(std::min(left, Milliseconds(20)));
  }
  return true;
}

bool PtySession::waitForText(std::string_view text, Milliseconds timeout) {
  return waitFor([&] { return screenContains(text); }, timeout);
}

bool PtySession::waitForRows(int firstRow, const std::vector<std::string>& expected,
                             Milliseconds timeout) {
  return waitFor(
      [&] {
        for (std::size_t i = 0; i < expected.size(); ++i) {
          if (row(firstRow + static_cast<int>(i)) != trimmed(expected[i])) return false;
        }
        return true;
      },
      timeout);
}

std::optional<ExitStatus> PtySession::exitBefore(Milliseconds timeout) {
  if (exitStatus_) return exitStatus_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Reading goes on between the attempts to reap, since a program blocked on a full terminal
    // would not come to its end.
    drain();
    exitStatus_ = reapBefore(pid_, std::min(deadline, Clock::now() + Milliseconds(20)));
    if (exitStatus_) {
      settle();
      return exitStatus_;
    }
    if (Clock::now() >= deadline) return std::nullopt;
  }
}

ExitStatus PtySession::waitForExit(Milliseconds timeout) {
  if (auto status = exitBefore(timeout)) return *status;
  exitStatus_ = killAndReap(pid_);
  settle();
  return *exitStatus_;
}

ExitStatus PtySession::sendUntilExit(std::string_view key, Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    send(key);
    if (auto status = exitBefore(Milliseconds(150))) return *status;
  }
  // One last look with no time left, after which a program still running is killed.
  return waitForExit(Milliseconds(0));
}

void PtySession::closeOutputPipe() {
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
}

void PtySession::resize(int columns, int rows) {
  vterm_set_size(vterm_, rows, columns);
  // `row` and `rows` take their extent from `options_`, so it has to follow the screen's size.
  options_.columns = columns;
  options_.rows = rows;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (ioctl(master_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

bool PtySession::stopped() const {
  if (exitStatus_) return false;
  siginfo_t info{};
  // WNOWAIT leaves the stop to be seen again, and the end to be reaped.
  if (waitid(P_PID, static_cast<id_t>(pid_), &info, WSTOPPED | WNOHANG | WNOWAIT) != 0) {
    return false;
  }
  // With WNOHANG and nothing to report, waitid succeeds and leaves si_pid at 0, which is why the
  // pid is compared.
  return info.si_pid == pid_ && info.si_code == CLD_STOPPED;
}

std::string PtySession::cells(int row, int columns) const {
  std::vector<VTermScreenCell> cells(static_cast<std::size_t>(columns));
  for (int column = 0; column < columns; ++column)
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column},
                          &cells[static_cast<std::size_t>(column)]);
  return textOf(cells.data(), columns);
}

std::string PtySession::row(int row) const { return trimmed(cells(row, options_.columns)); }

std::string PtySession::textBeforeCursor() const {
  const CursorPosition at = cursor();
  std::string text;
  for (int r = 1; r < at.row; ++r) text += cells(r, options_.columns);
  // For a cursor at row 2, column 5 of 80 columns this is the 80 cells of row 1 and the first 4 of
  // row 2.
  return text + cells(at.row, at.column - 1);
}

std::vector<std::string> PtySession::rows() const {
  std::vector<std::string> all;
  for (int r = 1; r <= options_.rows; ++r) all.push_back(row(r));
  return all;
}

bool PtySession::screenContains(std::string_view text) const {
  for (const std::string& r : rows()) {
    if (r.find(text) != std::string::npos) return true;
  }
  return false;
}

CursorPosition PtySession::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return CursorPosition{position.row + 1, position.col + 1};
}

std::string PtySession::dump() const {
  std::ostringstream out;
  out << "screen (" << options_.columns << "x" << options_.rows << "), cursor at " << cursor()
      << (cursorVisible_ ? "" : " (hidden)") << ":\n";
  const std::vector<std::string> all = rows();
  for (std::size_t i = 0; i < all.size(); ++i) {
    out << std::setw(2) << i + 1 << " |" << all[i] << "|\n";
  }
  return out.str();
}

std::size_t PtySession::outputCount(std::string_view text) const {
  std::size_t count = 0;
  // An empty text would be found at the same place again and again, and the loop would not end.
  // Matches do not overlap: "aa" occurs twice in "aaaa".
  if (text.empty()) return count;
  for (std::size_t at = output_.find(text); at != std::string::npos;
       at = output_.find(text, at + text.size())) {
    ++count;
  }
  return count;
}

termios PtySession::modesNow() const {
  termios modes{};
  if (tcgetattr(slave_, &modes) != 0) fail("tcgetattr");
  return modes;
}

void PtySession::setModes(const termios& modes) {
  if (tcsetattr(slave_, TCSADRAIN, &modes) != 0) fail("tcsetattr");
}

// Compared field by field, since the struct may hold padding and other members, which do not count
// here.
bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc) &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

std::string describeModes(const termios& modes) {
  std::ostringstream out;
  out << std::hex << "iflag " << modes.c_iflag << " oflag " << modes.c_oflag << " cflag "
      << modes.c_cflag << " lflag " << modes.c_lflag << " cc";
  // The cast makes the control characters print as numbers, in hex like the flags; as unsigned
  // char they would come out as raw characters.
  for (int i = 0; i < NCCS; ++i) out << ' ' << static_cast<unsigned>(modes.c_cc[i]);
  return out.str();
}

}  // namespace brasswick::e2e
