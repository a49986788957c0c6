// The incoming-messages popup: its decisions as tables, and the popup over a
// real chat store on the lobby: rows, reply, delete, clear all, the back key
// and touches outside the red box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/MessagePopupLayout.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

// Checks the popup's arithmetic alone and then the popup itself over a real ChatSqliteHelper. The
// table tests give MessagePopupLayout counts, titles and sizes without a screen. In the fixture
// push() fills the store, open() hands that store to a new popup and refreshes it, and the row
// helpers walk from a table cell down to its text or buttons. Outcomes are read on both sides, in
// what the popup shows and in the messages left in the store. The last test lets the lobby's
// button open the popup over the application's own store instead.
TEST(MessagePopupLayoutTest, BadgeCountsUpToNineThenNinePlus) {
  // 9 is the last count shown exactly and 10 the first to become "9+"; zero and a negative count
  // give no text at all.
  const std::vector<std::pair<int, std::string>> cases{{0, ""}, {1, "1"}, {9, "9"}, {10, "9+"}, {250, "9+"}, {-1, ""}};
  for (const auto& [count, text] : cases) EXPECT_EQ(MessagePopupLayout::badgeText(count), text) << count;
}

TEST(MessagePopupLayoutTest, TitlesOfNineteenOrMoreCharactersAreCut) {
  EXPECT_EQ(MessagePopupLayout::shownTitle(""), "");
  EXPECT_EQ(MessagePopupLayout::shownTitle("eighteen chars abc"), "eighteen chars abc");
  // The first 16 characters are kept and three dots added, so a cut title is 19 characters long.
  // The one of 18 characters above stays whole.
  EXPECT_EQ(MessagePopupLayout::shownTitle("nineteen chars abcd"), "nineteen chars a...");
}

TEST(MessagePopupLayoutTest, RowsAreAtLeastTheAvatarHigh) {
  // In the first call the heights 40 and 20 with 30 added give 90. In the second they come to only
  // 50 that way, so the avatar's 50 with 20 added decides, which is 70.
  EXPECT_FLOAT_EQ(MessagePopupLayout::rowHeight(40, 20, 50), 90);
  EXPECT_FLOAT_EQ(MessagePopupLayout::rowHeight(10, 10, 50), 70);
  // 160 is the three widths, 30 + 40 + 50, and a further 40. In the next call 99 - 160 would be
  // negative, and the width stops at 0.
  EXPECT_FLOAT_EQ(MessagePopupLayout::rowTextWidth(480, 30, 40, 50), 0.99f * 480 - 160);
  EXPECT_FLOAT_EQ(MessagePopupLayout::rowTextWidth(100, 60, 60, 0), 0);
}

// The height of all rows together and the arrow's direction, with the heights expected for the box
// and for the list inside it.
struct BoxCase {
  float rows;
  int arrow;
  float box;
  float list;
};

TEST(MessagePopupLayoutTest, TheBoxGrowsWithItsRowsUpToItsLargestHeight) {
  // Visible height 640: largest 400, or 352 for the sideways arrows; menu 40.
  const std::vector<BoxCase> cases{{100, 0, 170, 100}, {330, 0, 400, 330}, {331, 0, 400, 330},
                                   {1000, 1, 400, 330}, {1000, 2, 352, 282}, {200, 3, 270, 200}};
  for (const BoxCase& c : cases) {
    const float max = MessagePopupLayout::maxBoxHeight(640, c.arrow);
    EXPECT_FLOAT_EQ(MessagePopupLayout::boxHeight(40, c.rows, max), c.box) << c.rows << " " << c.arrow;
    EXPECT_FLOAT_EQ(MessagePopupLayout::listHeight(40, c.rows, max), c.list) << c.rows << " " << c.arrow;
  }
}

TEST(MessagePopupLayoutTest, ButtonFacesGrowOnlyForLongLabels) {
  // The label's width plus 20 is compared with 110: 60 and 90 stay within it and get the standard
  // 110 x 40. 91 gives 111, and from there the height is twice the label's, so it drops to 28 for
  // a label 14 high.
  EXPECT_EQ(MessagePopupLayout::buttonFaceSize(engine::Size(60, 14)), engine::Size(110, 40));
  EXPECT_EQ(MessagePopupLayout::buttonFaceSize(engine::Size(90, 14)), engine::Size(110, 40));
  EXPECT_EQ(MessagePopupLayout::buttonFaceSize(engine::Size(91, 14)), engine::Size(111, 28));
  EXPECT_EQ(MessagePopupLayout::buttonFaceSize(engine::Size(150, 20)), engine::Size(170, 40));
}

// Owns the chat store and lends it to the popup by plain pointer, so the store has to outlive
// every popup opened over it.
class MessagePopupLayerTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    store_ = std::make_unique<ChatSqliteHelper>();
  }
  void TearDown() override {
    // The popup still points into the store, so it is removed before the store is destroyed.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    store_.reset();
    ScreenHarness::TearDown();
  }
  void push(const std::string& sender, const std::string& text) {
    auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
    record->sender = sender;
    record->text = text;
    record->msgType = 1;
    // The store takes the record over; what senders() reads later are the store's own pointers.
    store_->pushIncomingMessageInList(std::move(record));
  }
  MessagePopupLayer* open() {
    MessagePopupLayer* popup = MessagePopupLayer::createGameMessagepopup();
    // The store is set before the refresh, which builds the rows from it. The tag given to
    // addChild is the one shown() searches for, so a closed popup reads as null there.
    popup->setChatStore(store_.get());
    sceneLayer()->addChild(popup, 1050, 1050);
    popup->refreshMessageLayer();
    driver_->tick();
    return popup;
  }
  MessagePopupLayer* shown() const { return dynamic_cast<MessagePopupLayer*>(child(1050)); }
  engine::Node* redBox() const { return shown() ? shown()->getChildByTag(MessagePopupLayer::kRedBoxTag) : nullptr; }
  engine::extension::TableViewCell* cell(int index) const {
    return shown() ? shown()->tableView()->cellAtIndex(index) : nullptr;
  }
  std::string rowText(int index) const {
    engine::extension::TableViewCell* row = cell(index);
    engine::Node* background = row ? row->getChildByTag(MessagePopupLayer::kBackgroundTag) : nullptr;
    auto* label = background ? dynamic_cast<engine::Label*>(background->getChildByTag(MessagePopupLayer::kTextTag))
                             : nullptr;
    return label ? label->getString() : "<none>";
  }
  // The row's reply (0) or delete (1) item.
  engine::Node* rowItem(int index, int which) const {
    engine::extension::TableViewCell* row = cell(index);
    engine::Node* background = row ? row->getChildByTag(MessagePopupLayer::kBackgroundTag) : nullptr;
    if (!background) return nullptr;
    for (engine::Node* node : background->getChildren()) {
      // The menu is recognised by its kind and its two items, not by a tag. The items' order
      // counts: reply was added first, delete second.
      if (node->getDescription() == "Menu" && node->getChildren().size() == 2) {
        return node->getChildren()[static_cast<size_t>(which)];
      }
    }
    return nullptr;
  }
  std::vector<std::string> senders() const {
    std::vector<std::string> found;
    // The list is read in the store's own order, and an expected list of several senders would
    // have to follow it.
    for (const auto* record : *store_->getIncomingMessageList()) found.push_back(record->sender);
    return found;
  }

  std::unique_ptr<ChatSqliteHelper> store_;
};

TEST_F(MessagePopupLayerTest, ShowsOneRowPerUnreadMessageNewestFirst) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: Join my table?");
  push("ravi@quandrelo.test", "Ravi says: Good game!");
  MessagePopupLayer* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->numberOfCellsInTableView(popup->tableView()), 2);
  // Ravi's message was pushed last and stands in row 0, so a row's index runs against the order of
  // arrival.
  EXPECT_EQ(rowText(0), "Ravi says: Good game!");
  EXPECT_EQ(rowText(1), "Asha says: Join my table?");
  auto* inbox = dynamic_cast<engine::Label*>(redBox()->getChildByTag(MessagePopupLayer::kInboxTag));
  ASSERT_NE(inbox, nullptr);
  EXPECT_EQ(inbox->getString(), "Inbox");
  EXPECT_NE(redBox()->getChildByTag(MessagePopupLayer::kClearAllTag), nullptr);
  // Indexes outside the list are answered and not followed: 2 is one past the last row and gives
  // null, and -1 gives a height of 0.
  EXPECT_EQ(popup->getMessageAtIndex(2), nullptr);
  EXPECT_FLOAT_EQ(popup->getRowHeightForMessageAtIndex(-1), 0);
  screenshot("common", "incoming_messages");
}

TEST_F(MessagePopupLayerTest, DeletingOneOfTwoShrinksTheBoxAndTheLastClosesIt) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: hi");
  push("ravi@quandrelo.test", "Ravi says: hello");
  MessagePopupLayer* popup = open();
  // Both heights are taken before the tap, because the row they belong to is gone after it.
  const float twoRows = redBox()->getContentSize().height;
  const float row = popup->getRowHeightForMessageAtIndex(0);
  driver_->tap(rowItem(0, 1));
  ASSERT_EQ(shown(), popup);
  EXPECT_EQ(senders(), std::vector<std::string>{"asha@quandrelo.test"});
  // Two short rows stay below the largest box height, so the box loses exactly the deleted row's
  // height.
  EXPECT_FLOAT_EQ(redBox()->getContentSize().height, twoRows - row);
  EXPECT_EQ(rowText(0), "Asha says: hi");
  screenshot("common", "incoming_messages_one_left");
  // The remaining message has moved up to row 0. Its button is looked up afresh, since the earlier
  // tap changed the rows.
  driver_->tap(rowItem(0, 1));
  EXPECT_EQ(shown(), nullptr);
  EXPECT_TRUE(senders().empty());
}

TEST_F(MessagePopupLayerTest, ReplyTakesEveryMessageOfThatSenderAndCloses) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: one");
  push("ravi@quandrelo.test", "Ravi says: two");
  push("asha@quandrelo.test", "Asha says: three");
  push("asha@quandrelo.test", "Asha says: four");
  open();
  // Row 0 is Asha's "four". One reply takes her other two messages along, including the one older
  // than Ravi's, and his stays.
  driver_->tap(rowItem(0, 0));
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(senders(), std::vector<std::string>{"ravi@quandrelo.test"});
}

TEST_F(MessagePopupLayerTest, ClearAllEmptiesTheListAndCloses) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: one");
  push("ravi@quandrelo.test", "Ravi says: two");
  open();
  engine::Node* menu = redBox()->getChildByTag(MessagePopupLayer::kClearAllTag);
  driver_->tap(menu->getChildren().front());
  EXPECT_EQ(shown(), nullptr);
  EXPECT_TRUE(senders().empty());
}

TEST_F(MessagePopupLayerTest, ATouchInsideTheBoxKeepsItOutsideOrTheBackKeyCloses) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: one");
  open();
  // The row's background is tapped in its middle, away from the buttons, so this touch has only
  // the popup itself to act on.
  driver_->tap(cell(0)->getChildByTag(MessagePopupLayer::kBackgroundTag));
  ASSERT_NE(shown(), nullptr);
  const engine::Size visible = ScreenContext::visibleSize();
  driver_->tap(engine::Vec2(visible.width - 5, 5));
  EXPECT_EQ(shown(), nullptr);
  // Closing is not reading: the message is still in the store, and that is why the popup can be
  // opened again below.
  EXPECT_EQ(senders().size(), 1u);

  open();
  driver_->pressBack();
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(senders().size(), 1u);
}

TEST_F(MessagePopupLayerTest, ManyMessagesStopTheBoxAtItsLargestHeightAndScroll) {
  runLobby();
  for (int i = 0; i < 30; ++i) push("p" + std::to_string(i) + "@quandrelo.test", "Player says: message " + std::to_string(i));
  MessagePopupLayer* popup = open();
  const float visibleHeight = ScreenContext::visibleSize().height;
  // 0.625 of the visible height is the limit for the arrow direction a new popup has; at a height
  // of 640 that is 400.
  EXPECT_FLOAT_EQ(redBox()->getContentSize().height, 0.625f * visibleHeight);
  EXPECT_LT(popup->tableView()->getViewSize().height, popup->tableView()->getContentSize().height);
  screenshot("common", "incoming_messages_many");
  popup->setArrowDirection(2);
  // Direction 2 is one of the sideways arrows with the lower limit, 352 at a height of 640. The
  // box follows at once, without another refresh.
  EXPECT_FLOAT_EQ(redBox()->getContentSize().height, 0.55f * visibleHeight);
}

}  // namespace

namespace {

// The badge over the real store: "9+" from ten unread messages; a delete
// brings it to "9"; a reply takes all of that sender's messages and closes.
TEST_F(MessagePopupLayerTest, TheBadgeFollowsTheStoreThroughDeleteAndReply) {
  runLobby();
  for (int i = 0; i < 9; ++i) push("ravi@quandrelo.test", "Ravi says: " + std::to_string(i));
  // The size is read from the store at each call, so the same lambda gives the badge as it stands
  // after every step.
  auto badge = [this] { return MessagePopupLayout::badgeText(static_cast<int>(store_->getIncomingMessageList()->size())); };
  EXPECT_EQ(badge(), "9");
  push("asha@quandrelo.test", "Asha says: hello");
  EXPECT_EQ(badge(), "9+");
  MessagePopupLayer* popup = open();
  ASSERT_NE(popup, nullptr);
  // Asha's message came last and holds row 0, so row 1 is the ninth of Ravi's. Ten less one brings
  // the badge from "9+" back to "9".
  driver_->tap(rowItem(1, 1));  // delete Ravi's newest
  EXPECT_EQ(badge(), "9");
  EXPECT_EQ(shown(), popup);
  EXPECT_EQ(popup->numberOfCellsInTableView(popup->tableView()), 9);
  // Row 1 is now Ravi's next message. With his remaining eight gone, one of the nine is left, and
  // the badge reads "1".
  driver_->tap(rowItem(1, 0));  // reply to Ravi: all eight of his go
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(senders(), std::vector<std::string>{"asha@quandrelo.test"});
  EXPECT_EQ(badge(), "1");
}

}  // namespace

namespace {

// Opened by the lobby's messages button over the application's own chat store:
// each row's reply and delete buttons lie wholly inside their row.
TEST_F(MessagePopupLayerTest, TheLobbyButtonOpensRowsWhoseButtonsStayInsideThem) {
  // The application takes the store over before the lobby runs. The fixture's own store_ plays no
  // part in this test.
  app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());  // as the launch makes it
  runLobby();
  ChatSqliteHelper* chat = app_->getChatSqliteHelper();
  for (const char* line : {"Asha says: Join my table?", "Ravi says: Good game!"}) {
    auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
    // Both records have the same sender on purpose: a delete must then take one message, where a
    // reply would take both.
    record->sender = "friend@quandrelo.test";
    record->text = line;
    record->msgType = 1;
    chat->pushIncomingMessageInList(std::move(record));
  }
  // Pushing into the store does not go through the lobby, so the application is told to bring its
  // button up to date before it is looked for.
  app_->updateIncomingMessageButton();
  driver_->tick();
  engine::Node* button = child(117);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  driver_->tap(button);
  driver_->tick();
  auto* popup = shown();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->numberOfCellsInTableView(popup->tableView()), 2);
  for (int row = 0; row < 2; ++row) {
    engine::Node* background = cell(row)->getChildByTag(MessagePopupLayer::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    // The row's area in the background's own coordinates, from its origin to its content size, so
    // the items' boxes can be compared with it directly.
    const engine::Rect inside(engine::Vec2::ZERO, background->getContentSize());
    for (int which : {0, 1}) {
      engine::Node* item = rowItem(row, which);
      ASSERT_NE(item, nullptr) << row << " " << which;
      const engine::Rect box = item->getBoundingBox();  // its menu sits at the row's origin
      EXPECT_GE(box.getMinX(), inside.getMinX()) << row << " " << which;
      // Half a unit is allowed at the right edge alone; the other three edges are compared
      // exactly.
      EXPECT_LE(box.getMaxX(), inside.getMaxX() + 0.5f) << row << " " << which;
      EXPECT_GE(box.getMinY(), inside.getMinY()) << row << " " << which;
      EXPECT_LE(box.getMaxY(), inside.getMaxY()) << row << " " << which;
    }
  }
  screenshot("common", "incoming_messages_from_lobby");
  driver_->tap(rowItem(0, 1));
  ASSERT_EQ(shown(), popup);
  // One of the two messages is left although they share a sender, so the popup stays open until
  // the back key closes it.
  EXPECT_EQ(chat->getIncomingMessageListSize(), 1);
  driver_->pressBack();
  EXPECT_EQ(shown(), nullptr);
}

}  // namespace
