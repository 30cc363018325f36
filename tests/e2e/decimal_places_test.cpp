// Menu choice 3 on a terminal: the prompt on a cleared screen, refused
// values asked for again, and the menu showing the accepted value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

constexpr const char* kShellLine = "user@host:~$ brasswick";

// Rows 1 to 24 read `top` and then nothing; the shell's line went up into
// the text area and out with its first clear, so row 25 is blank too.
std::vector<std::string> textArea(std::vector<std::string> top) {
  top.resize(25);
  return top;
}

class DecimalPlacesDialogue {
 public:
  DecimalPlacesDialogue() : session_(options()) {}

  PtySession& session() { return session_; }

  static PtyOptions options() {
    PtyOptions o;
    o.lastRowText = kShellLine;
    return o;
  }

  void openSetting() {
    ASSERT_TRUE(session_.waitForRows(5, menuPass(" 5", " 1"))) << session_.dump();
    session_.send("3\r");
    ASSERT_TRUE(session_.waitForRows(1, textArea({placesPrompt(" 5")}))) << session_.dump();
    EXPECT_EQ(session_.cursor(), (CursorPosition{1, 51})) << session_.dump();
  }

 private:
  PtySession session_;
};

struct AcceptedCase {
  const char* typed;
  const char* shown;  // on the menu's third line
};

void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << '|' << c.typed << '|'; }

class E2eDecimalPlacesAccepted : public testing::TestWithParam<AcceptedCase> {};

TEST_P(E2eDecimalPlacesAccepted, MenuComesBackOnAClearedScreenWithTheValue) {
  DecimalPlacesDialogue dialogue;
  ASSERT_NO_FATAL_FAILURE(dialogue.openSetting());
  PtySession& session = dialogue.session();
  session.send(std::string(GetParam().typed) + "\r");
  EXPECT_TRUE(session.waitForRows(1, textArea(menuPass(GetParam().shown, " 3")))) << session.dump();
  EXPECT_EQ(session.cursor(), (CursorPosition{7, 23})) << session.dump();
}

INSTANTIATE_TEST_SUITE_P(Values, E2eDecimalPlacesAccepted,
                         testing::Values(AcceptedCase{"7", " 7"}, AcceptedCase{"", " 5"},
                                         AcceptedCase{"5", " 5"}, AcceptedCase{"6", " 6"},
                                         AcceptedCase{"5.5", " 5.5"}, AcceptedCase{"11", " 11"}));

TEST(E2eDecimalPlaces, RefusedValuesAreAskedForAgainWithThemAsDefault) {
  DecimalPlacesDialogue dialogue;
  ASSERT_NO_FATAL_FAILURE(dialogue.openSetting());
  PtySession& session = dialogue.session();

  session.send("3\r");
  ASSERT_TRUE(session.waitForRows(1, textArea({placesPrompt(" 3")}))) << session.dump();

  // An empty answer keeps 3, which is refused again: the prompt is written
  // a third time on a cleared screen.
  session.send("\r");
  ASSERT_TRUE(session.waitFor([&] { return session.outputCount("(5,7,9,11)") == 3; }))
      << session.dump();
  ASSERT_TRUE(session.waitForRows(1, textArea({placesPrompt(" 3")}))) << session.dump();

  for (const char* refused : {"11.0001", "4.99", "12"}) {
    session.send(std::string(refused) + "\r");
    ASSERT_TRUE(session.waitForRows(1, textArea({placesPrompt(std::string(" ") + refused)})))
        << session.dump();
  }

  session.send("7\r");
  EXPECT_TRUE(session.waitForRows(1, textArea(menuPass(" 7", " 3")))) << session.dump();
}

TEST(E2eDecimalPlaces, KeysTypedBeforeThePromptAreThrownAway) {
  PtySession session(DecimalPlacesDialogue::options());
  ASSERT_TRUE(session.waitForRows(5, menuPass(" 5", " 1"))) << session.dump();
  session.send("3\r7\r");  // the 7 arrives before its prompt does
  ASSERT_TRUE(session.waitForRows(1, textArea({placesPrompt(" 5")}))) << session.dump();
  session.send("9\r");
  EXPECT_TRUE(session.waitForRows(1, textArea(menuPass(" 9", " 3")))) << session.dump();
}

TEST(E2eDecimalPlaces, SettingLastsForLaterPasses) {
  DecimalPlacesDialogue dialogue;
  ASSERT_NO_FATAL_FAILURE(dialogue.openSetting());
  PtySession& session = dialogue.session();
  session.send("9\r");
  ASSERT_TRUE(session.waitForRows(1, menuPass(" 9", " 3"))) << session.dump();
  session.send("0\r");
  std::vector<std::string> expected = {choicePrompt(" 3") + "0"};
  for (const std::string& line : menuPass(" 9", " 0")) expected.push_back(line);
  EXPECT_TRUE(session.waitForRows(7, expected)) << session.dump();

  // The prompt shows the stored value as its default on the next visit.
  session.send("3\r");
  EXPECT_TRUE(session.waitForRows(1, textArea({placesPrompt(" 9")}))) << session.dump();
}

}  // namespace
}  // namespace brasswick::e2e
