// Watching a table and the table's chat, through the screens. watch.json:
// the pool join's snapshot seats two other players and not me, so the table
// shows the watcher's view (no hand, no seat of mine, no chat button: a
// watcher does not chat). tablechat.json: seated, the chat button opens the
// table's chat window, a typed line reaches roundsmeera through the table
// and shows on the window's right side, and her line, relayed by the table,
// shows on its left side and, with the window closed, as a bubble over her
// seat.

#include "TableRoadsFixture.h"
#include "LineWatcher.h"

#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "xmpp/records/GameMessageStruct.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"

namespace rounds_e2e {
namespace {

constexpr char kTable[] = "watchr@game.rummy.test";
constexpr char kChatTable[] = "chatr@game.rummy.test";

class TableWatchChatE2ETest : public TableRoadsFixture {
 protected:
  // The chat window's bubble (the label's parent) that shows `part`, or null.
  engine::Node* bubbleShowing(const std::string& part) const {
    engine::Node* found = e2e_client::findNode(chatWindow(), [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      return label && label->getParent() && label->getParent()->getTag() == 1 &&
             label->getString().find(part) != std::string::npos;
    });
    return found ? found->getParent() : nullptr;
  }

  std::vector<std::pair<std::string, std::string>> otherLines_;
};

TEST_F(TableWatchChatE2ETest, AWatchersViewOfAPoolTable) {
  begin("watch.json");
  ASSERT_TRUE(joinPoolTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getTableId(), kTable);
  EXPECT_EQ(game->getMyIndex(), 0) << "not seated: watching";
  RummyTableSprite* ring = table()->getTableSprite();
  EXPECT_NE(ring->getPlayerSpriteForPlayerId(address(kOther)), nullptr);
  EXPECT_EQ(e2e_client::findFirst<MyPlayerSprite>(ring), nullptr) << "a watcher has no seat of his own";
  EXPECT_EQ(table()->getRummyCardCount(), 0);
  EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kChatButtonTag), nullptr);
  playFor(1.0);
  screenshot("watch_table");
}

TEST_F(TableWatchChatE2ETest, MyLineOnTheRightAndAnotherPlayersOnTheLeft) {
  begin("tablechat.json");
  ASSERT_NO_FATAL_FAILURE(otherLogsIn());
  (new e2e_client::LineWatcher(other_.client(), &otherLines_))->Start();  // the client's runner owns it
  ASSERT_TRUE(otherKnownToService());
  ASSERT_TRUE(joinPoolTable());
  ASSERT_EQ(app()->getRummyGame()->getTableId(), kChatTable);

  // My line: typed, sent through the table, shown on the right.
  engine::Node* chatButton = table()->getChildByTag(GamePlayLayer::kChatButtonTag);
  ASSERT_NE(chatButton, nullptr);
  ASSERT_FALSE(chatButton->getChildren().empty());
  // The settings button keeps its corner, clear of the chat button below it.
  engine::Node* settings = table()->getChildByTag(GamePlayLayer::kSettingsButtonTag);
  ASSERT_TRUE(settings && !settings->getChildren().empty());
  auto onScreen = [](engine::Node* item) {
    const engine::Vec2 low = item->convertToWorldSpace(engine::Vec2::ZERO);
    return engine::Rect(low.x, low.y, item->getContentSize().width, item->getContentSize().height);
  };
  EXPECT_FALSE(onScreen(chatButton->getChildren().front()).intersectsRect(onScreen(settings->getChildren().front())))
      << "the chat button covers the settings button";
  ASSERT_TRUE(tap(chatButton->getChildren().front()));
  ASSERT_NE(chatWindow(), nullptr);
  ASSERT_NO_FATAL_FAILURE(typeAndSend("hello table"));
  ASSERT_TRUE(playUntil([&] { return !otherLines_.empty(); }));
  EXPECT_EQ(otherLines_.front().second, "hello table");
  EXPECT_EQ(otherLines_.front().first, std::string(kChatTable) + "/" + kMe);

  // Her line, relayed by the table, reaches the open window.
  ASSERT_EQ(other_.client()->SendRaw(std::string("<message to='") + kChatTable +
                                     "' type='chat' id='c1'><body>welcome, watcher</body></message>"),
            buzz::XMPP_RETURN_OK);
  ASSERT_TRUE(playUntil([&] { return bubbleShowing("welcome, watcher") != nullptr; })) << [&] {
    std::string lines;
    for (std::size_t i = 0; chatWindow() && i < chatWindow()->messageCount(); ++i) {
      lines += chatWindow()->messageAt(i)->text + "|";
    }
    return "the window's lines: " + lines;
  }();
  playFor(0.5);
  engine::Node* mine = bubbleShowing("hello table");
  engine::Node* hers = bubbleShowing("welcome, watcher");
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(hers, nullptr);
  const float windowMiddle = chatWindow()->getContentSize().width / 3;  // the message list is 2/3 wide
  EXPECT_GT(mine->convertToWorldSpace(engine::Vec2::ZERO).x, hers->convertToWorldSpace(engine::Vec2::ZERO).x)
      << "my line stands right of hers";
  EXPECT_LT(hers->getPositionX(), windowMiddle / 2) << "her line keeps to the left edge";
  screenshot("watch_chat_both_sides");

  // Closed, her bubble shows over her seat.
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return chatWindow() == nullptr; }));
  ASSERT_EQ(other_.client()->SendRaw(std::string("<message to='") + kChatTable +
                                     "' type='chat' id='c2'><body>good game</body></message>"),
            buzz::XMPP_RETURN_OK);
  ASSERT_TRUE(playUntil([&] { return shownLabel("good game") != nullptr; }));
  screenshot("watch_chat_bubble");
}

}  // namespace
}  // namespace rounds_e2e
