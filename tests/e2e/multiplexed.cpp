/*
 * Runs the calculator inside a real tmux or GNU screen, itself held in a pseudo-terminal, and
 * steers its dialogue to a chosen point. One id names the multiplexer session and its files;
 * history and window size are asked for by separate commands addressed to that id, while the
 * program's own output is read from a log. AnyTerminal offers the same access with or without a
 * multiplexer. The dialogue and resize helpers poll for expected output, so each step starts only
 * once the one before it shows.
 */
#include "e2e/multiplexed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/dialogue_text.h"
#include "e2e/screens.h"

namespace brasswick::e2e {
namespace {

// Gives back standard output alone: the exit status is dropped, and a pipe that can't be opened
// yields an empty string, so callers can't tell failure from silence.
std::string runCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
    ::pclose(pipe);
  }
  return out;
}

}  // namespace

std::string nameOf(Multiplexer m) { return m == Multiplexer::kTmux ? "tmux" : "screen"; }

bool installed(Multiplexer m) {
  return ::access(m == Multiplexer::kTmux ? "/usr/bin/tmux" : "/usr/bin/screen", X_OK) == 0;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // On a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(" \r") + 1);
    lines.push_back(line);
  }
  return lines;
}

std::string asUtf8(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A B0 byte already preceded by C2 is a UTF-8 degree sign and stays as it is; a lone one gets
    // its C2, so mixed input comes out uniform.
    if (text[i] == '\xB0' && (i == 0 || text[i - 1] != '\xC2')) out += '\xC2';
    out += text[i];
  }
  return out;
}

// session_ must stay declared after m_ and id_, because options() reads both while session_ is
// being initialised. The process id and the counter keep parallel runs and several sessions in one
// test apart.
Multiplexed::Multiplexed(Multiplexer m, int columns, int rows, const std::string& shellLine)
    : m_(m),
      id_("brasswick-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++count_)),
      session_(options(columns, rows, shellLine)) {}

// The multiplexer is told to quit while session_ still exists, since members are destroyed only
// after this body; the files go after that.
Multiplexed::~Multiplexed() {
  if (m_ == Multiplexer::kTmux) {
    runCommand("tmux -L " + id_ + " kill-server 2>/dev/null");
  } else {
    runCommand("screen -S " + id_ + " -X quit 2>/dev/null");
  }
  ::unlink(logPath().c_str());
  ::unlink(configPath().c_str());
}

std::string Multiplexed::logPath() const { return "/tmp/" + id_ + ".log"; }
std::string Multiplexed::configPath() const { return "/tmp/" + id_ + ".screenrc"; }

// Reads the whole log anew on each call; a log not yet created gives an empty string, so this can
// be polled from the start.
std::string Multiplexed::programOutput() const {
  std::ifstream in(logPath(), std::ios::binary);
  std::stringstream log;
  log << in.rdbuf();
  return log.str();
}

std::string Multiplexed::windowSize() {
  if (m_ == Multiplexer::kTmux)
    return linesOf(runCommand("tmux -L " + id_ +
                              " display -p '#{pane_width}x#{pane_height}' 2>/dev/null"))
        .front();
  // "(x,y)/(columns,rows)+history ..."
  std::string info = runCommand("screen -S " + id_ + " -Q info 2>/dev/null");
  // For "(5,3)/(80,25)+2000", open is 5 and close is 12, so five characters from index 7 give
  // "80,25", returned as "80x25". Searching from open skips the parenthesis that ends the cursor
  // position.
  std::size_t open = info.find("/(");
  std::size_t close = info.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return info;
  std::string size = info.substr(open + 2, close - open - 2);
  size[size.find(',')] = 'x';
  return size;
}

std::vector<std::string> Multiplexed::kept() {
  std::vector<std::string> lines;
  if (m_ == Multiplexer::kTmux) {
    lines = linesOf(runCommand("tmux -L " + id_ + " capture-pane -p -S - 2>/dev/null"));
  } else {
    std::string file = "/tmp/" + id_ + ".hardcopy";
    ::unlink(file.c_str());
    runCommand("screen -S " + id_ + " -X hardcopy -h " + file + " 2>/dev/null");
    // The screen command can return before the session has written the file, so wait up to about
    // two seconds for it to appear.
    for (int i = 0; i < 100 && ::access(file.c_str(), R_OK) != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The file can exist before its text is complete, hence this extra pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    lines = linesOf(asUtf8(text.str()));
    ::unlink(file.c_str());
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Also writes GNU screen's configuration file, so it has to run before the session starts. For
// tmux the shell line is put in single quotes and must contain none itself.
PtyOptions Multiplexed::options(int columns, int rows, const std::string& shellLine) const {
  PtyOptions o;
  o.columns = columns;
  o.rows = rows;
  o.locale.lang = "C.UTF-8";
  std::vector<std::string> program = {calculatorPath()};
  if (!shellLine.empty()) program = {"/bin/sh", "-c", shellLine};
  // Each logs what the calculator writes, as it arrives.
  if (m_ == Multiplexer::kTmux) {
    // tmux runs a one-word command through the shell itself.
    std::string command = shellLine.empty() ? calculatorPath() : "sh -c '" + shellLine + "'";
    // The ";" arguments separate tmux commands within one call. Turning the status line off leaves
    // the window every row of the terminal, and pipe-pane appends the pane's output to the log.
    o.argv = {"/usr/bin/tmux", "-u",          "-L",    id_,         "-f",
              "/dev/null",     "new-session", command, ";",         "set-option",
              "status",        "off",         ";",     "pipe-pane", "cat >> " + logPath()};
  } else {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // screen reads it. A flush interval of 0 keeps the log close behind the program.
    std::ofstream(configPath()) << "logfile flush 0\n";
    o.argv = {"/usr/bin/screen", "-U", "-h",       "2000",   "-S", id_, "-c",
              configPath(),      "-L", "-Logfile", logPath()};
    o.argv.insert(o.argv.end(), program.begin(), program.end());
  }
  return o;
}

std::string whereName(Where where) {
  return where == Where::kPlain ? "plain" : where == Where::kTmux ? "tmux" : "screen";
}

bool installed(Where where) {
  return where == Where::kPlain ||
         installed(where == Where::kTmux ? Multiplexer::kTmux : Multiplexer::kScreen);
}

// Exactly one of plain_ and inside_ is set, and the other methods choose by testing plain_.
// pullsBackHistory has no effect inside a multiplexer.
AnyTerminal::AnyTerminal(Where where, int columns, int rows, const std::string& shellLine,
                         bool pullsBackHistory) {
  if (where == Where::kPlain) {
    PtyOptions options;
    options.columns = columns;
    options.rows = rows;
    options.pullsBackHistory = pullsBackHistory;
    if (!shellLine.empty()) options.argv = {"/bin/sh", "-c", shellLine};
    plain_ = std::make_unique<PtySession>(options);
  } else {
    inside_ = std::make_unique<Multiplexed>(
        where == Where::kTmux ? Multiplexer::kTmux : Multiplexer::kScreen, columns, rows,
        shellLine);
  }
}

std::string AnyTerminal::programOutput() const {
  return plain_ ? std::string(plain_->output()) : inside_->programOutput();
}

std::vector<std::string> textRowsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> text;
  for (const std::string& line : lines)
    if (!line.empty()) text.push_back(line);
  return text;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "|" + line + "\n";
  return text;
}

// Returns after 400 ms without new output; each new write starts the wait again, so there is no
// overall limit.
void waitForQuiet(PtySession& s) {
  for (;;) {
    const std::size_t before = s.output().size();
    if (!s.waitFor([&] { return s.output().size() != before; }, Milliseconds(400))) return;
  }
}

void resizeAndWaitForTheDrawing(PtySession& s, int columns, int rows,
                                const std::function<std::string()>& programOutput) {
  // A multiplexer's log may lag behind what it shows: what the program
  // wrote before the resize is in once the log stops growing for a moment.
  std::size_t from = programOutput().size();
  while (s.waitFor([&] { return programOutput().size() != from; }, Milliseconds(30)))
    from = programOutput().size();
  s.resize(columns, rows);
  // For 24 rows this is ESC[1;23r, the scroll region that leaves out the last row.
  const std::string region = "\x1b[1;" + std::to_string(rows - 1) + "r";
  auto drawn = [&] {
    const std::string written = programOutput();
    // Searching from the settled length ignores an earlier drawing at the same height, and the
    // cursor must be shown after the region is set, not before.
    const std::size_t at = written.find(region, from);
    return at != std::string::npos && written.find("\x1b[?25h", at) != std::string::npos;
  };
  if (rows < 3 || !s.waitFor(drawn, Milliseconds(3000))) waitForQuiet(s);
}

bool showsFirstMenu(PtySession& s) {
  return s.waitForText(withoutTrailingBlanks(choicePrompt(" 1")));
}

namespace {

// Waits until the whole run of sevens is echoed, so a resize that follows can't overtake the
// typing.
void typeTheAngle(PtySession& s, std::size_t length) {
  const std::string typed(length, '7');
  s.send(typed);
  ASSERT_TRUE(s.waitFor([&] { return s.textBeforeCursor().find(typed) != std::string::npos; }))
      << s.dump();
}

}  // namespace

// Walks the dialogue in its own order, not the enum's, and returns at the requested stage. A
// failed assertion leaves only this function, so a caller must check for fatal failure before
// going on.
void reach(PtySession& s, Stage stage, std::size_t typed) {
  ASSERT_TRUE(showsFirstMenu(s)) << s.dump();
  if (stage == Stage::kMenu) return;
  s.send("1\r");
  ASSERT_TRUE(s.waitForText("(DEG)")) << s.dump();
  if (stage == Stage::kTyping) return typeTheAngle(s, typed);
  // An empty answer accepts the default offered, here 30 degrees.
  s.send("\r");
  ASSERT_TRUE(s.waitForText("(MIN)")) << s.dump();
  s.send("\r");
  ASSERT_TRUE(s.waitForText(withoutTrailingBlanks(std::string(kPressEnter)))) << s.dump();
  if (stage == Stage::kPage) return;
  s.send("\r");
  // The menu prompt is 22 columns wide, so column 23 means the program waits right behind it.
  ASSERT_TRUE(s.waitFor([&] { return s.cursor().column == 23 && !s.screenContains("PRESS"); }))
      << s.dump();
  if (stage != Stage::kTypingAfterPage) return;
  s.send("1\r");
  // The first degrees prompt may still be on the screen, so the match is tied to the text just
  // before the cursor.
  ASSERT_TRUE(s.waitFor([&] { return s.textBeforeCursor().ends_with("(DEG)  [ 30 ] ? "); }))
      << s.dump();
  typeTheAngle(s, typed);
}

}  // namespace brasswick::e2e
