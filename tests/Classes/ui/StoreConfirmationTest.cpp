// The lobby's store-confirmation notice as a player meets it: the sign-up
// document arrives with the notice while the lobby runs, the links dialog
// shows the notice's rich text under its title bar, and its one button
// accepts the notice for good.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "engine/ui/RichText.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

constexpr int kNoticeTag = 2121;

class StoreConfirmationTest : public ScreenHarness {
 protected:
  void TearDown() override {
    orient(false);
    ScreenHarness::TearDown();
  }
  static engine::Rect worldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  }
  PopUpDialog* notice() const { return dynamic_cast<PopUpDialog*>(child(kNoticeTag)); }
};

// The notice's words stand between the title bar and the button row: no line
// of the rich text lies under the bar, none under the button.
TEST_F(StoreConfirmationTest, TheNoticeTextStandsBelowTheTitleBarAndAboveTheButton) {
  for (bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "portrait" : "landscape");
    orient(upright);
    engine::UserDefault::getInstance()->setBoolForKey("importantConfirmation", false);
    runLobby();
    app_->parseJsonForSignUp(
        "{\"GooglePlayConfirmation\": [{\"title\": \"Important Confirmation!\", \"ButtonLabel\": \"I agree\","
        " \"textNew\": \"By tapping I agree you confirm that you are 18 years or older, that you do not live in a"
        " state where playing for money is barred, and that you accept the <a href='https://web.test/terms'>Terms"
        " of Service</a> and the <a href='https://web.test/privacy'>Privacy Policy</a>.\"}]}");
    driver_->tick();
    PopUpDialog* dialog = notice();
    ASSERT_NE(dialog, nullptr);
    engine::Node* panel = driver_->findByTagPath("10100/10101", dialog);
    ASSERT_NE(panel, nullptr);
    engine::Node* header = panel->getChildByTag(10102);
    ASSERT_NE(header, nullptr);
    engine::ui::RichText* text = nullptr;
    for (engine::Node* node : panel->getChildren()) {
      if (auto* rich = dynamic_cast<engine::ui::RichText*>(node)) text = rich;
    }
    ASSERT_NE(text, nullptr);
    engine::Node* button = driver_->findByTagPath("2100/2101", panel);
    ASSERT_NE(button, nullptr);
    const engine::Rect bar = worldBox(header);
    const engine::Rect words = worldBox(text);
    EXPECT_LE(words.getMaxY(), bar.getMinY()) << "the text box reaches into the title bar";
    EXPECT_GE(words.getMinY(), worldBox(button).getMaxY()) << "the text box reaches down to the button";
    EXPECT_GT(words.size.height, 0.3f * worldBox(panel).size.height) << "room for the words";
    screenshot("lobby", std::string("store_confirmation") + (upright ? "_portrait" : "_landscape"));
    ASSERT_TRUE(driver_->tap(button));
    driver_->tick();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("importantConfirmation", false));
    EXPECT_EQ(notice(), nullptr);
  }
}

}  // namespace
