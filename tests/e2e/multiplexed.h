// The calculator inside real tmux or real GNU screen, the multiplexer itself
// in a pseudo-terminal read by libvterm: what it shows on the outer terminal
// and what it keeps in its history, and the places in the dialogue where the
// tests change the window's size.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.h"

namespace brasswick::e2e {

enum class Multiplexer { kTmux, kScreen };

std::string nameOf(Multiplexer m);
bool installed(Multiplexer m);

// The lines of a text, trailing blanks and carriage returns dropped.
std::vector<std::string> linesOf(const std::string& text);
// GNU screen may write a hardcopy's degree signs in Latin-1.
std::string asUtf8(const std::string& text);

// One multiplexer session running the calculator, the multiplexer itself in
// a pseudo-terminal of the given size.
class Multiplexed {
 public:
  // `shellLine`: a line of sh that runs the calculator, in place of it alone.
  Multiplexed(Multiplexer m, int columns, int rows, const std::string& shellLine = "");
  ~Multiplexed();
  Multiplexed(const Multiplexed&) = delete;
  Multiplexed& operator=(const Multiplexed&) = delete;

  PtySession& outer() { return session_; }

  // The size of the window the calculator runs in, as the multiplexer has
  // it: "columns x rows".
  std::string windowSize();

  // History and screen, oldest first, trailing blank lines dropped.
  std::vector<std::string> kept();

  // What the calculator has written so far, as the multiplexer logs what
  // it writes into the window.
  std::string programOutput() const;

 private:
  PtyOptions options(int columns, int rows, const std::string& shellLine) const;
  std::string logPath() const;
  std::string configPath() const;  // GNU screen's

  static inline int count_ = 0;
  Multiplexer m_;
  std::string id_;
  PtySession session_;
};

// The calculator straight in the pseudo-terminal, or inside a multiplexer.
enum class Where { kPlain, kTmux, kScreen };

std::string whereName(Where where);
// Whether the multiplexer, if any, is installed.
bool installed(Where where);

class AnyTerminal {
 public:
  // `shellLine`: a line of sh that runs the calculator, in place of it
  // alone. `pullsBackHistory`: straight in the terminal, a window that grows
  // takes rows back from its history.
  explicit AnyTerminal(Where where, int columns = 80, int rows = 25,
                       const std::string& shellLine = "", bool pullsBackHistory = false);
  PtySession& session() { return plain_ ? *plain_ : inside_->outer(); }
  // What the terminal keeps: the multiplexer's history and screen, or the
  // screen alone straight in the pseudo-terminal (libvterm keeps no
  // history).
  std::vector<std::string> kept() { return plain_ ? plain_->rows() : inside_->kept(); }
  // What the program has written so far.
  std::string programOutput() const;

 private:
  std::unique_ptr<PtySession> plain_;
  std::unique_ptr<Multiplexed> inside_;
};

// The rows that hold text, in order.
std::vector<std::string> textRowsOf(const std::vector<std::string>& lines);

// Lines one to a row, for failure messages.
std::string joined(const std::vector<std::string>& lines);

// Reads the terminal until the program has written nothing for a while:
// a resize drawn in full, the cursor question answered.
void waitForQuiet(PtySession& s);

// Changes the window's size and waits for the program's last write for it
// (`programOutput` gives what the program has written so far): its drawing
// for the new size, which sets the scroll region for its height and shows
// the cursor again; in a window too low for a scroll region, or if that
// does not come, the program quiet.
void resizeAndWaitForTheDrawing(PtySession& s, int columns, int rows,
                                const std::function<std::string()>& programOutput);

// The first menu waits for a choice.
bool showsFirstMenu(PtySession& s);

// Where the program stands when the window starts to change.
enum class Stage { kMenuAfterPage, kPage, kTyping, kMenu, kTypingAfterPage };

// The number of sevens typed as the angle at `Stage::kTyping`.
inline constexpr std::size_t kTypedLength = 105;

// The 30-degree page shown, and then the menu back below it (or the page
// still waiting, or a long angle of `typed` sevens being typed, before the
// page or after it, or just the first menu). A failure to get there is
// fatal to the test.
void reach(PtySession& s, Stage stage, std::size_t typed = kTypedLength);

}  // namespace brasswick::e2e
