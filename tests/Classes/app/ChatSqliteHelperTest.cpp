// The chat message store on real SQLite files in a sandboxed writable folder,
// with a real application object whose own record decides the account: the
// file's format, the trim, the account separation, the unread list and its
// ownership, and hostile texts stored as data.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/RummyApplication.h"
#include "engine/core/FileUtils.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/session/CFriend.h"

namespace {

using Record = Zuver_Ediriz::GameMessageStruct;
using Rows = std::vector<std::vector<std::string>>;

// The own addresses carry a resource and are stored whole in the userid column, while the partners
// are bare. Sender matching is exact, so the two forms are not interchangeable.
constexpr const char* kMe = "me@rummy.test/Rummy";
constexpr const char* kOther = "other@rummy.test/Rummy";
constexpr const char* kBob = "bob@rummy.test";
constexpr const char* kAnn = "ann@rummy.test";

// Builds a received line; a readState of 1 means unread and 2 means read. The caller owns the
// result and either lends it to be written to the file or moves it into the unread list.
std::unique_ptr<Record> message(const std::string& sender, const std::string& text, double time, int readState) {
  auto record = std::make_unique<Record>();
  record->sender = sender;
  record->text = text;
  record->msgReceivedType = 4;
  record->time = time;
  record->msgType = readState;
  return record;
}

// Every test gets its own folder, application and store. Tests change the account through signIn()
// and signOut() while the store stays the same, so the store has to look up the own user at each
// call.
class ChatSqliteHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable array and not a
    // pointer to a literal. The result is a folder unique to this test.
    char pattern[] = "/tmp/chat-store-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = std::string(pattern) + "/";
    // The folder must be set before the store is built, because the database path starts with it.
    // The slash added above matters, since the file name is simply appended.
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    app_ = std::make_unique<RummyApplication>();
    signIn(kMe);
    store_ = std::make_unique<ChatSqliteHelper>();
  }
  void TearDown() override {
    // The store goes before the application it asks for the account, and both go before the folder
    // that holds the database file.
    store_.reset();
    app_.reset();
    engine::FileUtils::getInstance()->resetForTesting();
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing out of the teardown.
    std::filesystem::remove_all(folder_, ec);
  }

  void signIn(const char* jid) { app_->setMineInfo(std::make_unique<CFriend>("me", "", jid, "")); }
  void signOut() { app_->setMineInfo(nullptr); }

  // The record is only lent: the temporary owner lives until the end of this statement, so the
  // text must have been copied or written by the time the call returns. The unread list is not
  // filled by this.
  void store(const std::string& sender, const std::string& text, double time, int readState = 1) {
    store_->AddMessageLogToDataBase(message(sender, text, time, readState).get());
  }
  // Goes through the store's own query, so it sees the signed-in account's rows only, oldest
  // first. Without an own user it returns nothing.
  std::vector<std::string> history(const std::string& sender) {
    std::vector<std::unique_ptr<Record>> list;
    store_->GetMessageFromDataBaseForSender(list, sender);
    std::vector<std::string> texts;
    for (const auto& record : list) texts.push_back(record->text);
    return texts;
  }
  // Looks at the list without loading it. Tests that expect rows from the file call
  // getIncomingMessageListSize() first, which fills an empty list.
  std::vector<std::string> unreadSenders() {
    std::vector<std::string> senders;
    for (const Record* record : *store_->getIncomingMessageList()) senders.push_back(record->sender);
    return senders;
  }

  // The rows straight from the file, every column as text, in row-id order.
  Rows rows(const std::string& sql = "SELECT * FROM MsgLogTable_New_Rummy ORDER BY rowid") {
    // Reads past the store on a separate read-only connection, so the rows of all accounts appear,
    // even when nobody is signed in.
    Rows out;
    sqlite3* db = nullptr;
    // A fatal ASSERT cannot be used in a function that returns a value, so failures are recorded
    // and the code runs on. That is why the loop below tests the statement for null.
    EXPECT_EQ(sqlite3_open_v2(store_->GetMessageLogDBPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* text = sqlite3_column_text(statement, i);
        // A NULL column becomes the word "NULL", so it can be told from an empty text.
        row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      out.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
  }
  // One read state per row in the order of writing, over all accounts and senders: {"1", "2"}
  // means the first row is unread and the second read.
  std::vector<std::string> readStates() {
    std::vector<std::string> states;
    for (const auto& row : rows("SELECT msgType FROM MsgLogTable_New_Rummy ORDER BY rowid")) states.push_back(row[0]);
    return states;
  }

  std::string folder_;
  std::unique_ptr<RummyApplication> app_;
  std::unique_ptr<ChatSqliteHelper> store_;
};

// Pins the column names, types and order that existing files rely on. The time is cut and not
// rounded: 1700000000.9 is stored as the text "1700000000".
TEST_F(ChatSqliteHelperTest, TheFileKeepsItsFormatAndASecondLaunchUsesIt) {
  EXPECT_EQ(store_->GetMessageLogDBPath(), folder_ + "chat_bd_test.sqlite");
  EXPECT_EQ(rows("SELECT name, type FROM pragma_table_info('MsgLogTable_New_Rummy') ORDER BY cid"),
            (Rows{{"userid", "TEXT"},
                  {"sender", "TEXT"},
                  {"content", "TEXT"},
                  {"msgReceivedType", "INTEGER"},
                  {"msgType", "INTEGER"},
                  {"time", "TEXT"}}));
  store(kBob, "Bob says: hi", 1700000000.9);
  // The time as whole seconds in text, the kinds as integers.
  EXPECT_EQ(rows("SELECT *, typeof(msgReceivedType), typeof(msgType), typeof(time) FROM MsgLogTable_New_Rummy"),
            (Rows{{kMe, kBob, "Bob says: hi", "4", "1", "1700000000", "integer", "integer", "text"}}));

  // A second launch: the create statement fails on the existing table, the rows stay and the store works.
  store_.reset();
  // The new store opens the file left by the first one, and the account is unchanged, so the
  // earlier row must still be found in the history.
  store_ = std::make_unique<ChatSqliteHelper>();
  EXPECT_FALSE(store_->CreateMessageLogTable());
  store(kBob, "Bob says: again", 1700000001);
  EXPECT_EQ(history(kBob), (std::vector<std::string>{"Bob says: hi", "Bob says: again"}));
  EXPECT_EQ(store_->GetChatMessageCountForPlayer(kBob), 2);
}

// The trim removes every row that shares the oldest whole second, not just one row. In the third
// case 5, 5.5 and 5 are all stored as 5, so the 101st row takes three away and leaves 98, starting
// at 1000. With an oldest time of 0 nothing is cut and all 102 rows stay.
TEST_F(ChatSqliteHelperTest, TheTrimCutsTheOldestSecondOnceAPairPassesTheCap) {
  struct Case {
    const char* name;
    std::vector<double> oldest;  // times of the first rows; the rest count up from 1000
    size_t stored;
    int left;
    double firstLeft;
  };
  const Case cases[] = {
      {"the 100th row trims nothing", {}, 100, 100, 1000},
      {"the 101st row removes the oldest", {}, 101, 100, 1001},
      {"rows sharing the oldest second go together", {5, 5.5, 5}, 101, 98, 1000},
      {"an oldest time 0 never trims", {0}, 102, 102, 0},
  };
  for (const Case& c : cases) {
    // The case's index gives each one its own partner, p0 to p3. The cap applies to each pair of
    // own user and partner, so the cases can share one file without trimming each other.
    const std::string partner = "p" + std::to_string(&c - cases) + "@rummy.test";
    const size_t given = c.oldest.size();
    // The given times come first and the rest count up by one second. With no given times, 101
    // rows run from 1000 to 1100, and removing 1000 leaves 1001 as the oldest.
    for (size_t i = 0; i < c.stored; ++i) store(partner, "line", i < given ? c.oldest[i] : 1000.0 + (i - given));
    EXPECT_EQ(store_->GetChatMessageCountForPlayer(partner), c.left) << c.name;
    std::vector<std::unique_ptr<Record>> list;
    store_->GetMessageFromDataBaseForSender(list, partner);
    ASSERT_FALSE(list.empty()) << c.name;
    EXPECT_EQ(list.front()->time, c.firstLeft) << c.name;
  }
}

// Bob's row must survive the self-test, so only the self-test's own rows may go. The eleven rows
// stored for Ann afterwards must all stay, which a cap of ten or less left in force would prevent.
TEST_F(ChatSqliteHelperTest, TheSelfTestLeavesNoRowsAndTheCapAt100) {
  store(kBob, "Bob says: kept", 1);
  store_->RunChatSqliteHelperTestCode();
  EXPECT_EQ(store_->GetChatMessageCountForPlayer("dummy_sender_id"), 0);
  EXPECT_EQ(rows().size(), 1u);
  for (int i = 0; i < 11; ++i) store(kAnn, "line", 10 + i);
  EXPECT_EQ(store_->GetChatMessageCountForPlayer(kAnn), 11);
}

// One row is stored while signed in, then every operation is tried without an account. Writes and
// deletions must do nothing and reads must come back empty, so the final look at the file still
// finds that single row, with its read state at 1.
TEST_F(ChatSqliteHelperTest, WithoutAnOwnUserNothingIsStoredReadOrChanged) {
  store(kBob, "Bob says: mine", 1);
  signOut();
  store(kBob, "Bob says: dropped", 2);
  store_->MarkAllMessagesAsReadMessageForSender(kBob);
  store_->DeleteAllMessageFromDatabaseForSender(kBob);
  store_->CheckCountAndDeleteMessageForPlayer(kBob);
  EXPECT_TRUE(history(kBob).empty());
  EXPECT_EQ(store_->GetChatMessageCountForPlayer(kBob), 0);
  EXPECT_EQ(store_->getIncomingMessageListSize(), 0);
  store_->deleteAllIncomingMessages(true);
  EXPECT_EQ(rows(), (Rows{{kMe, kBob, "Bob says: mine", "4", "1", "1"}}));
}

// Both accounts talk to the same partner in the same file, so the userid column alone separates
// them. Clearing the list as the other user changes the states from 1, 1, 1 to 1, 1, 2, and
// deleting that user's chat with Bob leaves the first two rows.
TEST_F(ChatSqliteHelperTest, TwoOwnUsersOnOneFileStayApart) {
  store(kBob, "Bob says: to me 1", 1);
  store(kBob, "Bob says: to me 2", 2);
  signIn(kOther);
  store(kBob, "Bob says: to other", 3);
  EXPECT_EQ(history(kBob), (std::vector<std::string>{"Bob says: to other"}));
  EXPECT_EQ(store_->GetChatMessageCountForPlayer(kBob), 1);
  EXPECT_EQ(store_->getIncomingMessageListSize(), 1);
  store_->deleteAllIncomingMessages(true);
  EXPECT_EQ(readStates(), (std::vector<std::string>{"1", "1", "2"}));
  store_->DeleteAllMessageFromDatabaseForSender(kBob);
  EXPECT_EQ(rows().size(), 2u);

  signIn(kMe);
  EXPECT_EQ(history(kBob), (std::vector<std::string>{"Bob says: to me 1", "Bob says: to me 2"}));
  // The list was emptied under the other account above, so this call loads again and finds the two
  // rows still unread for the current one.
  EXPECT_EQ(store_->getIncomingMessageListSize(), 2);
  // The trim counts the own user's rows only: 99 more make 101 and cut the oldest.
  signIn(kOther);
  // One hundred rows reach the cap without passing it, so nothing is cut, although the file also
  // holds the first account's rows from the same partner.
  for (int i = 0; i < 100; ++i) store(kBob, "line", 10 + i);
  EXPECT_EQ(store_->GetChatMessageCountForPlayer(kBob), 100);
  signIn(kMe);
  for (int i = 0; i < 99; ++i) store(kBob, "line", 10 + i);
  EXPECT_EQ(store_->GetChatMessageCountForPlayer(kBob), 100);
  EXPECT_EQ(history(kBob).front(), "Bob says: to me 2");
}

// The size call loads the unread rows: the one stored with state 2 is skipped and the other two
// come in time order. A loaded time is whole seconds, so 12.75 comes back as 12, and table_jid is
// empty because the file has no column for it.
TEST_F(ChatSqliteHelperTest, LoadedEntriesComeOldestFirstAndPushedOnesGoInFront) {
  store(kBob, "Bob says: 1", 10);
  store(kAnn, "Ann says: read", 11, 2);
  store(kAnn, "Ann says: 2", 12.75);
  EXPECT_EQ(store_->getIncomingMessageListSize(), 2);
  EXPECT_EQ(unreadSenders(), (std::vector<std::string>{kBob, kAnn}));
  const Record* loaded = store_->getIncomingMessageAtIndex(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->text, "Ann says: 2");
  EXPECT_EQ(loaded->time, 12);
  EXPECT_EQ(loaded->msgReceivedType, 4);
  EXPECT_EQ(loaded->msgType, 1);
  EXPECT_EQ(loaded->table_jid, "");

  // Pushing moves the record into the list and puts it at index 0, ahead of the loaded entries. A
  // null push right after must leave the list as it is.
  store_->pushIncomingMessageInList(message("cat@rummy.test", "Cat says: new", 13, 1));
  store_->pushIncomingMessageInList(nullptr);
  EXPECT_EQ(unreadSenders(), (std::vector<std::string>{"cat@rummy.test", kBob, kAnn}));
}

// Bob is pushed first and Ann second, so Ann sits at index 0 and Bob at 1. Both -1 and 2 lie just
// outside a list of two: reading there gives null and deleting there removes nothing.
TEST_F(ChatSqliteHelperTest, IndexedAccessStaysInBounds) {
  store_->pushIncomingMessageInList(message(kBob, "Bob says: 1", 1, 1));
  store_->pushIncomingMessageInList(message(kAnn, "Ann says: 2", 2, 1));
  ASSERT_EQ(store_->getIncomingMessageListSize(), 2);
  EXPECT_EQ(store_->getIncomingMessageAtIndex(-1), nullptr);
  EXPECT_EQ(store_->getIncomingMessageAtIndex(2), nullptr);
  ASSERT_NE(store_->getIncomingMessageAtIndex(1), nullptr);
  EXPECT_EQ(store_->getIncomingMessageAtIndex(1)->sender, kBob);
  store_->deleteIncomingMessageAtIndex(-1);
  store_->deleteIncomingMessageAtIndex(2);
  EXPECT_EQ(unreadSenders(), (std::vector<std::string>{kAnn, kBob}));
}

// The list in memory and the rows in the file are deliberately different here, to show that
// removing a sender acts on each by itself. The pushes fill only the list, so the file keeps its
// four rows: Bob, Ann, Bob, Ann.
TEST_F(ChatSqliteHelperTest, RemovingEntriesMarksTheirSenderRead) {
  store(kBob, "Bob says: 1", 1);
  store(kAnn, "Ann says: 2", 2);
  store(kBob, "Bob says: 3", 3);
  store(kAnn, "Ann says: 4", 4);
  // The list holds Ann's entries only; removing Bob's (none) still marks his rows read.
  store_->pushIncomingMessageInList(message(kAnn, "Ann says: 2", 2, 1));
  store_->pushIncomingMessageInList(message(kAnn, "Ann says: 4", 4, 1));
  // The same user with a resource counts as another sender, so this entry must remain when the
  // bare address is removed.
  store_->pushIncomingMessageInList(message("ann@rummy.test/Rummy", "Ann says: 5", 5, 1));
  store_->deleteIncomingMessagesForSender(kBob);
  EXPECT_EQ(readStates(), (std::vector<std::string>{"2", "1", "2", "1"}));
  EXPECT_EQ(store_->getIncomingMessageListSize(), 3);
  // Only the exact sender's entries leave.
  store_->deleteIncomingMessagesForSender(kAnn);
  EXPECT_EQ(unreadSenders(), (std::vector<std::string>{"ann@rummy.test/Rummy"}));
  EXPECT_EQ(readStates(), (std::vector<std::string>{"2", "2", "2", "2"}));
}

// Clearing with false empties the memory only. Both rows stay at 1, so the next size call brings
// them back as Bob, then Ann, and the one pushed entry is not counted twice.
TEST_F(ChatSqliteHelperTest, ClearingWithoutMarkingReloadsWhatIsStillUnread) {
  store(kBob, "Bob says: 1", 1);
  store(kAnn, "Ann says: 2", 2);
  store_->pushIncomingMessageInList(message(kAnn, "Ann says: 2", 2, 1));
  store_->deleteAllIncomingMessages(false);
  EXPECT_TRUE(store_->getIncomingMessageList()->empty());
  EXPECT_EQ(readStates(), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(store_->getIncomingMessageListSize(), 2);

  // An index removal marks that entry's sender only.
  store_->deleteIncomingMessageAtIndex(0);
  EXPECT_EQ(unreadSenders(), (std::vector<std::string>{kAnn}));
  EXPECT_EQ(readStates(), (std::vector<std::string>{"2", "1"}));
  // Passing true also marks the rows behind the entries as read. The size call that follows tries
  // the file again and finds nothing unread, so it stays at 0.
  store_->deleteAllIncomingMessages(true);
  EXPECT_EQ(readStates(), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(store_->getIncomingMessageListSize(), 0);

  // Marking on an empty list loads the unread rows first and marks them all.
  store(kBob, "Bob says: 3", 3);
  store(kAnn, "Ann says: 4", 4);
  store_->deleteAllIncomingMessages(true);
  EXPECT_EQ(readStates(), (std::vector<std::string>{"2", "2", "2", "2"}));
  EXPECT_EQ(store_->getIncomingMessageListSize(), 0);
}

// The sender is used in WHERE conditions as well as stored, so its quote and OR part would match
// Bob's rows if it were read as SQL. Bob's row staying at 1 and surviving the deletion shows that
// only the exact text matched. The message text adds a parameter mark, a percent sign and a
// backslash, which must come back unchanged.
TEST_F(ChatSqliteHelperTest, HostileTextsAreStoredAndMatchedAsData) {
  const std::string sender = "x' OR '1'='1\"; DROP TABLE MsgLogTable_New_Rummy; --";
  const std::string text = "Robert'); DELETE FROM MsgLogTable_New_Rummy; -- says: 100% ?1 \\ ' \"";
  store(kBob, "Bob says: 1", 1);
  store(sender, text, 2);
  EXPECT_EQ(history(sender), (std::vector<std::string>{text}));
  EXPECT_EQ(store_->getIncomingMessageListSize(), 2);
  EXPECT_EQ(unreadSenders(), (std::vector<std::string>{kBob, sender}));
  store_->deleteIncomingMessagesForSender(sender);
  EXPECT_EQ(readStates(), (std::vector<std::string>{"1", "2"}));
  store_->DeleteAllMessageFromDatabaseForSender(sender);
  EXPECT_EQ(history(kBob), (std::vector<std::string>{"Bob says: 1"}));
  EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
