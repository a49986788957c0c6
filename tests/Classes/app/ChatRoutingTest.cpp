// Where chat goes: private messages over a real chat store file (friend or
// stranger, chat window open or not, at a table or not, chat and notices on
// or off) and table chat pushes (the table shown or another one).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/ChatRouting.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "StoreTestSupport.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Jid.h"
#include "xmpp/session/CFriendStore.h"

namespace {

using store_test::Log;

// Bare addresses without a resource. receive() appends "/Rummy" to them, and the stored sender
// column is still expected in this bare form.
constexpr const char* kAsha = "asha@localhost";
constexpr const char* kStranger = "zed@localhost";

// The rows of the chat store file, as "sender|content|msgReceivedType|msgType".
Log storedRows() {
  // A second, read-only connection shows what has really reached the file, and it cannot create a
  // missing one. An open or prepare failure returns an empty log, which looks the same as a table
  // without rows.
  const std::string path = engine::FileUtils::getInstance()->getWritablePath() + ChatSqliteHelper::kFileName;
  sqlite3* db = nullptr;
  Log rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so it has to be closed on this
    // path too. Closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT sender, content, msgReceivedType, msgType FROM MsgLogTable_New_Rummy", -1,
                         &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < 4; ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // A NULL column reads as empty text. The separator goes in front of every column but the
        // first, so four columns give "a|b|c|d".
        row += (column ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(row);
    }
  }
  // Finalizing comes before closing, because sqlite3_close refuses to close a connection that
  // still has a statement. After a failed prepare the pointer is null and this is a no-op.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Signs in, gives the application a real chat store and adds Asha as a friend. kStranger is never
// added, so the same call to receive() takes the friend's or the stranger's path depending only on
// the address.
class ChatRoutingTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    signIn();
    app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());
    session_->app->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Asha", "asha", kAsha, "online"));
  }
  // Calls the application's handler directly, with no XMPP stream involved. The added resource
  // makes the address a full one, as a connected client would have.
  void receive(const std::string& from, const std::string& text) {
    app_->OnMessageReceived(buzz::Jid(from + "/Rummy"), text, buzz::MESSAGE_TYPE_CHAT, false);
  }
  // Reads the list as it stands in memory. getIncomingMessageListSize() would not do here, since
  // on an empty list it first loads the unread rows from the file.
  std::size_t unread() const { return app_->getChatSqliteHelper()->getIncomingMessageList()->size(); }
};

// Each row sets up one situation, receives "hi" and checks the file, the unread list, the banner
// and the button. In a stored row the last number is the read state: with no window open Asha's
// message is written as "...|4|1" and counts 1 unread, while with her own window open it is
// written as "...|4|2" and counts 0.
TEST_F(ChatRoutingTest, PrivateMessagesGoWhereTheMatrixSays) {
  const struct {
    const char* name;
    const char* from;
    bool chatActivity;
    const char* window;  // the open chat window's peer, "" for none
    bool notifications;
    bool atTable;
    const char* stored;   // the row written, "" for none
    std::size_t unread;
    const char* banner;   // "" for none
    bool buttons;         // the incoming-message button and list refreshed
  } rows[] = {
      {"friend, no window", kAsha, true, "", true, false, "asha@localhost|Asha says: hi|4|1", 1, "", true},
      {"friend, its window open", kAsha, true, kAsha, true, false, "asha@localhost|Asha says: hi|4|2", 0, "", false},
      {"friend, another window", kAsha, true, kStranger, true, false, "asha@localhost|Asha says: hi|4|1", 1, "", true},
      {"friend, at a table", kAsha, true, "", true, true, "asha@localhost|Asha says: hi|4|1", 1, "", true},
      {"stranger", kStranger, true, "", true, false, "", 0, "banner Someone says: hi", false},
      {"stranger, notices off", kStranger, true, "", false, false, "", 0, "", false},
      {"stranger playing at the table", store_test::kBob, true, "", true, true, "", 0, "", false},
      {"chat off", kAsha, false, "", true, false, "", 0, "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The application and its store live through all rows, so the game, the unread list and the
    // stored messages are cleared first. Otherwise one row's message would show up in the next
    // row's expectations.
    app_->setRummyGame(nullptr);
    app_->getChatSqliteHelper()->deleteAllIncomingMessages(false);
    // Deleting Asha's rows is enough, because the table expects nothing stored for any other
    // sender.
    app_->getChatSqliteHelper()->DeleteAllMessageFromDatabaseForSender(kAsha);
    engine::UserDefault::getInstance()->setBoolForKey(appcore::kPlayerChatActivityKey, row.chatActivity);
    session_->app->m_notificationActivityEnabled = row.notifications;
    if (row.atTable) {
      showScreen(appcore::SceneLayerKind::kTableScene);
      openTable();
    } else {
      showScreen(appcore::SceneLayerKind::kLobby);
    }
    // The window opens after the screen is chosen and before the log is cleared, so whatever
    // opening it logs is not taken for an effect of the message.
    if (row.window[0]) app_->showChatLayerFor(row.window, false);
    log_.clear();
    // The audio engine is a singleton and its count carries over from row to row, so the check
    // below compares against this starting value instead of zero.
    const std::size_t effects = engine::SimpleAudioEngine::getInstance()->countForTesting("playEffect");
    receive(row.from, "hi");
    // An empty string in the table stands for "no entry", so it has to become an empty log and not
    // a log holding one empty line.
    EXPECT_EQ(storedRows(), row.stored[0] ? Log{row.stored} : Log{});
    EXPECT_EQ(unread(), row.unread);
    EXPECT_EQ(logOf("banner"), row.banner[0] ? Log{row.banner} : Log{});
    EXPECT_EQ(!logOf("incoming").empty(), row.buttons);
    if (!row.chatActivity) {
      EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->countForTesting("playEffect"), effects);
    }
    if (row.window[0]) {
      auto* window = dynamic_cast<store_test::TestChatWindow*>(app_->getChatLayer());
      ASSERT_NE(window, nullptr);
      // The window keeps the line only if its peer is the sender. With the stranger's window open
      // and Asha writing, it keeps 0 and the message counts as unread instead.
      EXPECT_EQ(window->kept.size(), std::string(row.window) == row.from ? 1u : 0u);
      // Closing the window here lets the next row start without one, since the reset at the top of
      // the loop does not touch it.
      app_->removeChatLayer();
      EXPECT_EQ(app_->getChatLayer(), nullptr);
    }
  }
}

// The two orders differ: the unread list puts the latest message at index 0, while the file keeps
// the order of arrival. The second text would end a quoted literal if it were pasted into the SQL,
// so finding it unchanged, with both rows present, shows it was handled as a value.
TEST_F(ChatRoutingTest, UnreadMessagesComeNewestFirstAndHostileTextIsStoredAsData) {
  showScreen(appcore::SceneLayerKind::kLobby);
  const std::string hostile = "x'); DROP TABLE MsgLogTable_New_Rummy; --";
  receive(kAsha, "first");
  receive(kAsha, hostile);
  const auto* list = app_->getChatSqliteHelper()->getIncomingMessageList();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->text, "Asha says: " + hostile);
  EXPECT_EQ((*list)[1]->text, "Asha says: first");
  EXPECT_EQ(storedRows(), (Log{"asha@localhost|Asha says: first|4|1", "asha@localhost|Asha says: " + hostile + "|4|1"}));
}

// The address is a friend's, so an ordinary message from it would be stored and counted. The error
// type alone keeps it out of both places.
TEST_F(ChatRoutingTest, ABouncedMessageIsNoOnesChat) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->OnMessageReceived(buzz::Jid(std::string(kAsha) + "/Rummy"), "error:503:", buzz::MESSAGE_TYPE_ERROR, false);
  EXPECT_TRUE(storedRows().empty());
  EXPECT_EQ(unread(), 0u);
}

// The push's table decides the target: the shown table gets a chat line and a bubble, another
// table gives at most a banner. The name varies as well: a seated player shows by name, an
// unseated one as "player", and in a banner a friend shows by name and anyone else as "Someone".
TEST_F(ChatRoutingTest, TableChatPushesReachTheShownTableOrTheBanner) {
  const struct {
    const char* name;
    const char* table;
    const char* sender;
    bool chatActivity;
    bool notifications;
    const char* tableLine;  // the line added to the table's chat list, "" for none
    const char* banner;
  } rows[] = {
      {"the shown table, a seated player", store_test::kTable, store_test::kBob, true, true, "bob_42 says: gg", ""},
      {"the shown table, an unknown player", store_test::kTable, "ghost@localhost", true, true, "player says: gg",
       ""},
      {"another table, a friend", "table9@game.rummy.test", kAsha, true, true, "", "banner Asha says: gg"},
      {"another table, a stranger", "table9@game.rummy.test", kStranger, true, true, "", "banner Someone says: gg"},
      {"another table, notices off", "table9@game.rummy.test", kStranger, true, false, "", ""},
      {"chat off", store_test::kTable, store_test::kBob, false, true, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    app_->setRummyGame(nullptr);
    showScreen(appcore::SceneLayerKind::kTableScene);
    // Every row opens a new game, so its chat list starts empty and a size of 1 can only come from
    // this push.
    RummyGame* game = openTable();
    session_->app->m_chatActivityEnabled = row.chatActivity;
    session_->app->m_notificationActivityEnabled = row.notifications;
    log_.clear();
    // The record is created with new and is neither deleted nor read after the call, which is why
    // the checks below use row.sender and not push->sender.
    auto* push = new Zuver_Ediriz::GameMessageStruct();
    push->table_jid = row.table;
    push->sender = row.sender;
    push->chat = "gg";
    app_->OnGameChatMessageReceived(push);
    const auto& lines = game->getTableChatVector();
    if (row.tableLine[0]) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0]->text, row.tableLine);
      EXPECT_EQ(lines[0]->msgReceivedType, appcore::kMessageReceived);
      // The bubble carries the sender's address and the bare text, unlike the list line, which has
      // the name put in front: "bob_42 says: gg" against "gg".
      EXPECT_EQ(logOf("bubble"), Log{"bubble " + std::string(row.sender) + " gg"});
    } else {
      EXPECT_TRUE(lines.empty());
    }
    EXPECT_EQ(logOf("banner"), row.banner[0] ? Log{row.banner} : Log{});
  }
}

// With bubbleSeat off the table has no place for the bubble, so the text falls back to a banner.
// The second call repeats this with notices off and must give no banner either.
TEST_F(ChatRoutingTest, ABubbleWithoutASeatBecomesABannerWhenNoticesAreOn) {
  store_test::StoreScreen* table = showScreen(appcore::SceneLayerKind::kTableScene);
  table->bubbleSeat = false;
  Zuver_Ediriz::GameMessageStruct line;
  line.sender = kStranger;
  line.text = "hello";
  app_->showChatBubble(&line);
  EXPECT_EQ(logOf("banner"), Log{"banner hello"});
  session_->app->m_notificationActivityEnabled = false;
  log_.clear();
  app_->showChatBubble(&line);
  EXPECT_TRUE(logOf("banner").empty());
}

// No configuration reply has arrived, so a count of "4" is turned into "0", both in the return
// value and on the label. The isMe checks show an exact comparison: the word "me" and the own
// address match, the same address with a resource does not.
TEST_F(ChatRoutingTest, TheUnreadNotificationCountNeedsAConfiguration) {
  showScreen(appcore::SceneLayerKind::kLobby);
  EXPECT_EQ(app_->setUnreadMsgCount("4"), "0");
  app_->modifyUnreadCountLabel("4");
  EXPECT_EQ(logOf("unread"), Log{"unread 0"});
  EXPECT_EQ(app_->getUnreadNotificationCount(), "");
  EXPECT_TRUE(app_->isMe("me"));
  EXPECT_TRUE(app_->isMe(store_test::kMe));
  EXPECT_FALSE(app_->isMe(std::string(store_test::kMe) + "/Rummy"));
  EXPECT_FALSE(app_->isMe(kAsha));
}

}  // namespace
