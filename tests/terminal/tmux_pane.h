// A pane of a real tmux, on a server of its own, that a screen writes to as
// the program writes to its terminal, or GNU screen running in such a pane:
// the multiplexer lays its lines out again when the window changes size, and
// answers the screen's questions itself.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "terminal/escape_sequences.h"
#include "terminal/signals.h"
#include "terminal/terminal_screen.h"

namespace brasswick::support {

class TmuxPane {
 public:
  // A window of `columns` by `rows`, the pane its only one; fd() is below 0
  // where tmux cannot be run. `insideGnuScreen`: the pane runs GNU screen,
  // and the screen writes to GNU screen's window in it instead.
  TmuxPane(int columns, int rows, bool insideGnuScreen = false)
      : server_("brasswick-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count_)),
        ttyFile_("/tmp/" + server_ + ".tty") {
    installSignalHandlers();
    // GNU screen ends with the pane rather than wait detached.
    if (insideGnuScreen) std::ofstream(ttyFile_ + ".screenrc") << "autodetach off\n";
    // The pane's program only holds its terminal open; it ends on its own
    // should the server outlive the test.
    if (!run("-f /dev/null new-session -d -s pane -x " + std::to_string(columns) + " -y " +
             std::to_string(rows) + " \"" +
             (insideGnuScreen ? "screen -c " + ttyFile_ + ".screenrc -q " : "") + "sh -c 'tty > " +
             ttyFile_ + "; exec sleep 600'\" \\; " + "set-option -g status off"))
      return;
    std::string tty;
    for (int i = 0; i < 200 && tty.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream(ttyFile_) >> tty;
    }
    if (tty.empty()) return;
    fd_ = ::open(tty.c_str(), O_RDWR | O_NOCTTY);
    if (fd_ < 0) return;
    // As the program sets its terminal: no line discipline between it and
    // tmux, so that the answers are neither echoed nor held back.
    termios raw{};
    ::tcgetattr(fd_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd_, TCSANOW, &raw);
    awaitSize(columns, rows);
  }
  ~TmuxPane() {
    if (fd_ >= 0) ::close(fd_);
    run("kill-server");
    std::remove(ttyFile_.c_str());
    std::remove((ttyFile_ + ".screenrc").c_str());
  }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  int fd() const { return fd_; }

  // tmux takes the size (and GNU screen from it), lays its lines out again
  // and tells the terminal written to; then the screen is told.
  void resize(int columns, int rows) {
    run("resize-window -t pane -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    awaitSize(columns, rows);
    std::raise(SIGWINCH);
  }

  // The screen's questions, written to the multiplexer and answered by it.
  TerminalScreen::CursorQuestion answers() {
    return [this](std::string_view question) { return ask(question); };
  }

  // The rows shown, without trailing blanks, once the multiplexer has taken
  // in all that was written.
  std::vector<std::string> rows() { return capture(); }
  std::string row(int row) { return rows().at(static_cast<std::size_t>(row - 1)); }
  CursorReport cursor() { return ask(escape::kAskCursorPosition).value_or(CursorReport{}); }

 private:
  static inline int count_ = 0;
  std::string server_;
  std::string ttyFile_;
  int fd_ = -1;

  // A tmux command, outside any multiplexer the tests may run in.
  bool run(const std::string& command) const {
    return std::system(
               ("env -u TMUX -u STY tmux -L " + server_ + " " + command + " >/dev/null 2>&1")
                   .c_str()) == 0;
  }
  void awaitSize(int columns, int rows) const {
    for (int i = 0; i < 200; ++i) {
      winsize w{};
      if (::ioctl(fd_, TIOCGWINSZ, &w) == 0 && w.ws_col == columns && w.ws_row == rows) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::optional<CursorReport> ask(std::string_view question) const {
    if (::write(fd_, question.data(), question.size()) != static_cast<ssize_t>(question.size()))
      return std::nullopt;
    std::string answer;
    pollfd p{fd_, POLLIN, 0};
    while (answer.find('R') == std::string::npos && ::poll(&p, 1, 2000) == 1) {
      char c;
      if (::read(fd_, &c, 1) != 1) break;
      answer += c;
    }
    CursorReport at;
    if (std::sscanf(answer.c_str(), "\x1b[%d;%dR", &at.row, &at.column) != 2) return std::nullopt;
    return at;
  }
  std::vector<std::string> capture() {
    ask(escape::kAskCursorPosition);  // answered after everything written before
    std::vector<std::string> out;
    FILE* pipe =
        ::popen(("env -u TMUX tmux -L " + server_ + " capture-pane -p -t pane").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
      std::string line(buffer);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      line.erase(line.find_last_not_of(' ') + 1);
      out.push_back(line);
    }
    ::pclose(pipe);
    return out;
  }
};

}  // namespace brasswick::support
