// The private chat dialog on a screen: its panel and avatar placeholder, the
// send rules as a table (an all-space line sends nothing and keeps the dialog;
// a line goes as typed, leading spaces kept, to the target's id, shows as the
// player's bubble and closes the dialog at the next pass), the 80-character
// limit, and the ways it closes (a touch ending outside the panel, the back
// key, Close), in both orientations.

#include "Classes/ui/social/CreatePrivateChatDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/RummyPlayer.h"
#include "SocialFixture.h"
#include "engine/ui/EditBox.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

constexpr int kDialogTag = 4242;

class CreatePrivateChatDialogTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    CreatePrivateChatDialog::Hooks hooks;
    hooks.showChatBubble = [this](const Zuver_Ediriz::GameMessageStruct& line) { bubbles.push_back(line); };
    CreatePrivateChatDialog::setHooks(hooks);
  }
  CreatePrivateChatDialog* open() {
    runPlainScene();
    CreatePrivateChatDialog* dialog = CreatePrivateChatDialog::createPrivateChatDialog();
    auto target = std::make_unique<RummyPlayer>();
    target->setPlayerId("velmo77");
    dialog->setRummyPlayer(std::move(target));
    sceneLayer()->addChild(dialog, CreatePrivateChatDialog::kOpenerLocalOrder, kDialogTag);
    driver_->tick();
    return dialog;
  }
  CreatePrivateChatDialog* shown() const {
    return dynamic_cast<CreatePrivateChatDialog*>(sceneLayer()->getChildByTag(kDialogTag));
  }
  engine::Node* panel() const { return shown()->getChildByTag(CreatePrivateChatDialog::kPanelTag); }
  engine::ui::EditBox* entry() const {
    return dynamic_cast<engine::ui::EditBox*>(panel()->getChildByTag(CreatePrivateChatDialog::kEntryTag));
  }
  std::vector<Zuver_Ediriz::GameMessageStruct> bubbles;
};

TEST_F(CreatePrivateChatDialogTest, ALineIsSentAsTypedToTheTargetAndAnEmptyOneOnlyEmptiesTheBox) {
  struct Case {
    const char* typed;
    bool sent;
  };
  const Case cases[] = {{"", false}, {"    ", false}, {"  hi there ", true}, {"good game", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app()->sent.clear();
    bubbles.clear();
    open();
    entry()->setText(c.typed);
    shown()->sendChatButtonPressed();
    if (!c.sent) {
      EXPECT_TRUE(app()->sent.empty());
      EXPECT_TRUE(bubbles.empty());
      EXPECT_STREQ(entry()->getText(), "");
      driver_->tick();
      EXPECT_NE(shown(), nullptr);
      continue;
    }
    ASSERT_EQ(app()->sent.size(), 1u);
    EXPECT_EQ(app()->sent[0].first, "velmo77");
    EXPECT_EQ(app()->sent[0].second, c.typed);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].chat, c.typed);
    EXPECT_EQ(bubbles[0].table_jid, "velmo77");
    EXPECT_EQ(bubbles[0].msgReceivedType, 3);
    EXPECT_EQ(bubbles[0].msgType, 2);
    // A second press before it goes sends nothing more.
    shown()->sendChatButtonPressed();
    EXPECT_EQ(app()->sent.size(), 1u);
    EXPECT_NE(shown(), nullptr);  // closes at the next pass
    driver_->tick();
    EXPECT_EQ(shown(), nullptr);
  }
}

TEST_F(CreatePrivateChatDialogTest, ThePanelTheLimitAndTheWaysItCloses) {
  for (bool upright : {false, true}) {
    orient(upright);
    open();
    ASSERT_NE(panel(), nullptr);
    ASSERT_NE(entry(), nullptr);
    EXPECT_NE(panel()->getChildByTag(CreatePrivateChatDialog::kAvatarTag), nullptr);  // the placeholder picture
    entry()->openKeyboard();
    for (int i = 0; i < 100; ++i) entry()->insertText("x");
    EXPECT_EQ(std::string(entry()->getText()).size(), 80u);
    entry()->closeKeyboard();
    screenshot("social", "private_chat_dialog" + suffix(upright));

    // A touch that begins inside the panel and ends inside keeps it; one ending outside closes it.
    const engine::Rect box = panel()->getBoundingBox();
    const engine::Vec2 inside(box.getMidX(), box.getMinY() + 5);  // between Close and Send
    driver_->drag(inside, inside + engine::Vec2(3, 3));
    ASSERT_NE(shown(), nullptr);
    driver_->drag(inside, engine::Vec2(4, 4));
    EXPECT_EQ(shown(), nullptr);

    open();
    driver_->pressBack();
    EXPECT_EQ(shown(), nullptr);
    open();
    shown()->closeChatButtonPressed();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(app()->sent.empty());
  }
}

}  // namespace
