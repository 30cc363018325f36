// Counts the bytes the calculator writes to an 80x25 pseudo-terminal for a
// few everyday updates, each beside its floor: the bytes of the text that
// becomes visible and its line ends (what the same update costs with the
// output redirected, or the changed characters alone for an edit). Prints a
// Markdown table.
//
//   brasswick-bytes [BINARY]   (default: brasswick beside this program)
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A child whose standard streams are one end of a pseudo-terminal (or of two
// pipes, for the floors).
class Child {
 public:
  Child(const std::string& binary, bool terminal) {
    if (terminal) {
      winsize size{};
      size.ws_col = 80;
      size.ws_row = 25;
      pid_ = forkpty(&out_, nullptr, nullptr, &size);
      in_ = out_;
    } else {
      int input[2];
      int output[2];
      if (pipe(input) != 0 || pipe(output) != 0) std::exit(1);
      pid_ = fork();
      if (pid_ == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(input[1]);
        close(output[0]);
      } else {
        close(input[0]);
        close(output[1]);
        in_ = input[1];
        out_ = output[0];
      }
    }
    if (pid_ < 0) std::exit(1);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Child() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(out_);
    if (in_ != out_) close(in_);
  }

  // Reads until `text` has arrived and nothing more comes for a while;
  // returns what arrived.
  std::string readUntil(std::string_view text) {
    std::string got;
    bool seen = text.empty();
    for (;;) {
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, seen ? 150 : 5000) <= 0) break;
      char chunk[8192];
      ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) break;
      got.append(chunk, static_cast<std::size_t>(n));
      if (!seen && got.find(text) != std::string::npos) seen = true;
    }
    return got;
  }
  // The terminal answers the cursor-style question as xterm would.
  void answerQuestions(const std::string& got) {
    if (got.find("\x1bP$q q\x1b\\") != std::string::npos) send("\x1bP1$r2 q\x1b\\");
  }
  void send(std::string_view bytes) {
    if (write(in_, bytes.data(), bytes.size()) < 0) std::exit(1);
  }
  void resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(out_, TIOCSWINSZ, &size);
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

constexpr std::string_view kMenuPrompt = "ENTER CHOICE  [ 1 ] ? ";
constexpr std::string_view kMinutesPrompt = "(MIN)  [ 0 ] ? ";
constexpr std::string_view kPressEnter = "PRESS ENTER TO CONTINUE ? ";

void row(const char* what, std::size_t bytes, std::size_t floor) {
  std::printf("| %s | %zu | %zu | %.2fx |\n", what, bytes, floor,
              floor == 0 ? 0.0 : static_cast<double>(bytes) / static_cast<double>(floor));
}

}  // namespace

int main(int argc, char** argv) {
  std::string binary =
      argc > 1 ? argv[1]
               : std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1) + "brasswick";

  // Floors: the same dialogue with the output redirected writes its text and
  // CR LF line ends and nothing else.
  std::size_t startFloor;
  std::size_t pageFloor;
  {
    Child plain(binary, false);
    startFloor = plain.readUntil(kMenuPrompt).size();
    plain.send("1\r");
    plain.readUntil("(DEG)");
    plain.send("\r");
    plain.readUntil(kMinutesPrompt);
    plain.send("\r");
    pageFloor = plain.readUntil(kPressEnter).size();
  }

  Child terminal(binary, true);
  std::string start = terminal.readUntil(kMenuPrompt);
  terminal.answerQuestions(start);
  std::size_t typedAtEnd = terminal.readUntil("").size();  // the answer is no key
  terminal.send("1");
  typedAtEnd = terminal.readUntil("1").size();
  terminal.send("\r");
  terminal.readUntil("(DEG)");
  terminal.send("\r");
  terminal.readUntil(kMinutesPrompt);
  terminal.send("\r");
  std::size_t page = terminal.readUntil(kPressEnter).size();
  terminal.resize(81, 25);
  std::size_t redraw = terminal.readUntil(kPressEnter).size();
  terminal.send("\r");
  terminal.readUntil(kMenuPrompt);
  // 60 characters, the cursor back to the 31st, insert mode, one character.
  terminal.send(std::string(60, '5'));
  terminal.readUntil("");
  std::string left;
  for (int i = 0; i < 30; ++i) left += "\x1b[D";
  terminal.send(left + "\x1b[2~");
  terminal.readUntil("");
  terminal.send("7");
  std::size_t inserted = terminal.readUntil("7").size();

  std::printf("| update | bytes | floor | ratio |\n| --- | ---: | ---: | ---: |\n");
  row("start-up to the first prompt", start.size(), startFloor);
  row("the 30° page", page, pageFloor);
  row("one character typed at the end of the line", typedAtEnd, 1);
  row("one character inserted in the middle of a 60-character line", inserted, 31);
  row("the 30° page drawn again after a resize", redraw, pageFloor);
  return 0;
}
