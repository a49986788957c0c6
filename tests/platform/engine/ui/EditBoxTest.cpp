/*
 * Drives an edit box through its public calls and simulated taps, and checks the text it keeps,
 * what its labels show and what it tells its delegate. Every box from the fixture reports to one
 * shared logging delegate, which writes each call with the box's tag in front, so a single list
 * shows the order of events even across two boxes. Typing counts only while a box is being edited,
 * so tests that insert text first tap the box or open its keyboard. The static getEditingBox tells
 * which box, if one, is being edited.
 */
#include "engine/ui/EditBox.h"

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/gfx/Label.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EditBoxText_internal.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;
using EndAction = EditBoxDelegate::EditBoxEndAction;

// Logs every delegate call as "<tag>:<call>[:<text>]".
class LoggingDelegate : public EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(EditBox* box) override { add(box, "begin"); }
  void editBoxTextChanged(EditBox* box, const std::string& text) override { add(box, "changed:" + text); }
  void editBoxEditingDidEnd(EditBox* box) override { add(box, "end"); }
  // An action other than RETURN is logged as unknown, so the log tells the return key from a close
  // by another route.
  void editBoxEditingDidEndWithAction(EditBox* box, EndAction action) override {
    add(box, action == EndAction::RETURN ? "endWith:return" : "endWith:unknown");
  }
  void editBoxReturn(EditBox* box) override { add(box, "return"); }
  std::vector<std::string> log;

 private:
  // The tag leads the entry because two boxes can write to the same log; "2:begin" means the box
  // tagged 2 began editing.
  void add(EditBox* box, const std::string& what) {
    log.push_back(std::to_string(box->getTag()) + ":" + what);
  }
};

class EditBoxTest : public UiTest {
 protected:
  // The box is centred on `at`: one placed at (200, 200) covers x 100 to 300 and y 180 to 220, so
  // a tap on `at` hits it.
  EditBox* addBox(int tag, const Vec2& at) {
    EditBox* box = EditBox::create(Size(200, 40), "");
    box->setTag(tag);
    box->setPosition(at);
    box->setDelegate(&delegate_);
    scene()->addChild(box);
    return box;
  }
  LoggingDelegate delegate_;
};

TEST_F(EditBoxTest, DelegateHearsBeginChangesAndEndInOrder) {
  EditBox* box = addBox(1, Vec2(200, 200));
  finger_.tap(Vec2(200, 200));
  ASSERT_EQ(EditBox::getEditingBox(), box);
  box->insertText("ab");
  box->insertText("c");
  // Deleting is a change like typing, so "ab" is reported twice: once when typed and once when
  // "abc" loses its last character.
  box->deleteBackward();
  // The return key ends the editing itself and gives three calls in a fixed order: end, end with
  // the RETURN action, return.
  box->pressReturn();
  EXPECT_FALSE(box->isEditing());
  box->insertText("late");  // not editing: ignored
  EXPECT_STREQ(box->getText(), "ab");
  EXPECT_EQ(delegate_.log, (std::vector<std::string>{"1:begin", "1:changed:ab", "1:changed:abc", "1:changed:ab",
                                                     "1:end", "1:endWith:return", "1:return"}));
}

TEST_F(EditBoxTest, OpeningAnotherBoxEndsTheFirst) {
  EditBox* first = addBox(1, Vec2(200, 200));
  EditBox* second = addBox(2, Vec2(200, 300));
  first->openKeyboard();
  // The second box covers y 280 to 320, clear of the first. The tap closes the first box before
  // the second begins, so all of the first box's closing calls come ahead of "2:begin" in the log.
  finger_.tap(Vec2(200, 300));
  EXPECT_FALSE(first->isEditing());
  EXPECT_TRUE(second->isEditing());
  // Closing without the return key gives the unknown action, yet editBoxReturn is still called
  // last.
  second->closeKeyboard();
  EXPECT_EQ(delegate_.log, (std::vector<std::string>{"1:begin", "1:end", "1:endWith:unknown", "1:return",
                                                     "2:begin", "2:end", "2:endWith:unknown", "2:return"}));
  EXPECT_EQ(EditBox::getEditingBox(), nullptr);
}

TEST_F(EditBoxTest, MaxLengthCountsCharactersAndCutsTypingAndSetText) {
  EditBox* box = addBox(1, Vec2(200, 200));
  box->setInputMode(EditBox::InputMode::ANY);
  box->setMaxLength(4);
  box->openKeyboard();
  box->insertText("ab");
  // The rupee sign is three bytes but counts as one character. With "ab" present there is room for
  // two more, so the sign and "x" go in and "yz" is cut, leaving four characters in six bytes.
  box->insertText("\xE2\x82\xB9xyz");  // rupee sign, then more than fits
  EXPECT_STREQ(box->getText(), "ab\xE2\x82\xB9x");
  box->insertText("q");  // full: nothing changes, nothing reported
  EXPECT_EQ(delegate_.log.back(), "1:changed:ab\xE2\x82\xB9x");
  box->setText("123456789");
  EXPECT_STREQ(box->getText(), "1234");
  // A limit of 0 means no limit, so all nine digits stay.
  box->setMaxLength(0);
  box->setText("123456789");
  EXPECT_STREQ(box->getText(), "123456789");
}

TEST_F(EditBoxTest, InputModesLetThroughWhatTheirKeyboardHas) {
  using internal::TextMode;
  // `accepted` is the part of `typed` that gets through, not the joined text. Decimal looks at
  // `existing` too: after "3.1" a second dot is dropped, so "4." gives "4", and after "3" a minus
  // is no longer at the start, so "-2" gives "2". The last row splits its literal because a 5
  // straight after \xB9 would be read as part of the hex escape.
  struct Case {
    TextMode mode;
    const char* existing;
    const char* typed;
    const char* accepted;
  } cases[] = {
      {TextMode::Numeric, "", "12a3.4-", "1234"},
      {TextMode::Phone, "", "+91 (98) 76-x", "+91 (98) 76-"},
      {TextMode::Decimal, "", "-1.5.2", "-1.52"},
      {TextMode::Decimal, "3.1", "4.", "4"},
      {TextMode::Decimal, "3", "-2", "2"},
      {TextMode::Email, "", "a b@c.d\n", "ab@c.d"},
      {TextMode::SingleLine, "", "one\ntwo", "onetwo"},
      {TextMode::Any, "", "one\ntwo", "one\ntwo"},
      {TextMode::Numeric, "", "\xE2\x82\xB9" "5", "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(internal::filterTyped(c.existing, c.typed, c.mode), c.accepted) << c.typed;
  }
  EditBox* box = addBox(1, Vec2(200, 200));
  box->setInputMode(EditBox::InputMode::NUMERIC);
  box->openKeyboard();
  box->insertText("abc");  // nothing accepted: no change reported
  // One insert gives one report, sent after filtering: "4x2" is logged as a single change to "42".
  box->insertText("4x2");
  EXPECT_STREQ(box->getText(), "42");
  EXPECT_EQ(delegate_.log, (std::vector<std::string>{"1:begin", "1:changed:42"}));
}

TEST_F(EditBoxTest, PasswordShowsBulletsAndPlaceholderShowsWhileEmpty) {
  EditBox* box = addBox(1, Vec2(200, 200));
  box->setPlaceHolder("Enter OTP");
  EXPECT_TRUE(box->getPlaceholderLabelForTesting()->isVisible());
  EXPECT_EQ(box->getPlaceholderLabelForTesting()->getString(), "Enter OTP");
  box->setInputFlag(EditBox::InputFlag::PASSWORD);
  box->setText("se\xC3\xA7ret");
  EXPECT_FALSE(box->getPlaceholderLabelForTesting()->isVisible());
  // The c with cedilla takes two bytes, so the seven bytes are six characters and the mask must
  // equal that of six plain digits. A mask made per byte would be one bullet too long.
  EXPECT_EQ(box->getTextLabelForTesting()->getString(), internal::passwordMask("123456"));
  EXPECT_STREQ(box->getText(), "se\xC3\xA7ret");
}

// A line longer than its box stays inside it and shows its end, where the
// caret is; a short one starts at the left margin.
TEST_F(EditBoxTest, ALongLineShowsItsEndInsideTheBox) {
  EditBox* box = addBox(1, Vec2(200, 200));  // x 100 to 300, y 180 to 220
  SoftwareRenderer renderer(960, 640);
  // Counts the pixels brighter than 60 in red in columns fromX to toX - 1, inside the box's height
  // less two points at each edge. The y is flipped as 639 - y because scene y runs upward while
  // the 640 pixel rows run downward.
  auto inkIn = [&renderer](int fromX, int toX) {
    int ink = 0;
    for (int x = fromX; x < toX; ++x) {
      for (int y = 182; y < 218; ++y) ink += renderer.getPixel(x, 639 - y).r > 60 ? 1 : 0;
    }
    return ink;
  };
  box->openKeyboard();
  box->insertText("Hi");
  EXPECT_FLOAT_EQ(box->getTextLabelForTesting()->getPositionX(), 5.0f);
  box->insertText(" there, are you joining the table tonight at nine or later?");
  Label* text = box->getTextLabelForTesting();
  // 195 is the box width of 200 less the margin of 5, so the label's right edge is pinned there
  // and its start runs out to the left, where it has to be clipped.
  EXPECT_FLOAT_EQ(text->getPositionX() + text->getContentSize().width, 195.0f);
  ASSERT_TRUE(renderRunningScene(renderer));
  // The margins in scene coordinates are 100 + 5 and 100 + 195, so ink outside 105 to 295 would be
  // text that was not clipped.
  EXPECT_EQ(inkIn(0, 105), 0);
  EXPECT_EQ(inkIn(295, 960), 0);
  EXPECT_GT(inkIn(240, 295), 0);  // the end of the line
  // Deleting back to a short text brings it back to the margin.
  box->setText("ok");
  EXPECT_FLOAT_EQ(text->getPositionX(), 5.0f);
  // `text` was fetched before this and is still read afterwards, so the box has to keep the same
  // label when its font or text changes.
  box->setFontSize(60);
  box->setText("a line set in a bigger font");
  EXPECT_FLOAT_EQ(text->getPositionX() + text->getContentSize().width, 195.0f);
}

TEST_F(EditBoxTest, BoxLeavingTheSceneStopsEditingQuietly) {
  EditBox* box = addBox(1, Vec2(200, 200));
  box->openKeyboard();
  box->removeFromParent();
  EXPECT_EQ(EditBox::getEditingBox(), nullptr);
  // Only the begin is logged: removal sends none of the three closing calls that closeKeyboard
  // gives.
  EXPECT_EQ(delegate_.log, (std::vector<std::string>{"1:begin"}));
  driver_.tick();
}

}  // namespace
}  // namespace ui
}  // namespace engine
