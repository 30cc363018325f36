// A pane of a real tmux, on a server of its own, that a screen writes to as
// the program writes to its terminal: tmux lays its lines out again when the
// window changes size, and answers the screen's questions itself.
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
  // where tmux cannot be run.
  TmuxPane(int columns, int rows)
      : server_("brasswick-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count_)),
        ttyFile_("/tmp/" + server_ + ".tty") {
    installSignalHandlers();
    // The pane's program only holds its terminal open; it ends on its own
    // should the server outlive the test.
    if (!run("-f /dev/null new-session -d -s pane -x " + std::to_string(columns) + " -y " +
             std::to_string(rows) + " \"tty > " + ttyFile_ + "; exec sleep 600\" \\; " +
             "set-option -g status off"))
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
  }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  int fd() const { return fd_; }

  // tmux takes the size, lays its lines out again and tells the pane's
  // terminal; then the screen is told.
  void resize(int columns, int rows) {
    run("resize-window -t pane -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    awaitSize(columns, rows);
    std::raise(SIGWINCH);
  }

  // The screen's questions, written to tmux and answered by it.
  TerminalScreen::CursorQuestion answers() {
    return [this](std::string_view question) { return ask(question); };
  }

  // The rows tmux shows, without trailing blanks, once it has taken in all
  // that was written.
  std::vector<std::string> rows() { return capture(""); }
  std::string row(int row) { return rows().at(static_cast<std::size_t>(row - 1)); }
  // The history and the rows shown, each line joined as tmux keeps it.
  std::vector<std::string> lines() { return capture("-J -S -"); }
  CursorReport cursor() { return ask(escape::kAskCursorPosition).value_or(CursorReport{}); }

 private:
  static inline int count_ = 0;
  std::string server_;
  std::string ttyFile_;
  int fd_ = -1;

  bool run(const std::string& command) const {
    return std::system(("tmux -L " + server_ + " " + command + " >/dev/null 2>&1").c_str()) == 0;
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
  std::vector<std::string> capture(const std::string& options) {
    ask(escape::kAskCursorPosition);  // answered after everything written before
    std::vector<std::string> out;
    FILE* pipe =
        ::popen(("tmux -L " + server_ + " capture-pane -p -t pane " + options).c_str(), "r");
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
