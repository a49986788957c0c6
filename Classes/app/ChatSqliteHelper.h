#pragma once
// The chat message store: the history of private (one-to-one) chat messages
// in the SQLite file "chat_bd_test.sqlite" of the engine's writable folder,
// and the list of unread incoming messages while the app runs.
//
// Main thread only; no lock. One instance, made and owned by the application
// object; everyone else reaches it through the application.
//
// File: one table "MsgLogTable_New_Rummy" (userid TEXT, sender TEXT,
// content TEXT, msgReceivedType INTEGER, msgType INTEGER, time TEXT), no key
// and no index; rows are read back in row-id (insertion) order. `userid` is
// the own user's JID at the time of writing, so several accounts of one device
// share the table and every operation keeps to the own user's rows: without an
// own-user record (RummyApplication::getMineInfo) an operation does nothing.
// `time` holds whole seconds since 1970 as decimal text; `msgType` is the read
// state (1 unread, 2 read). Every operation opens the file, runs its
// statements with every value bound as a parameter, finalizes them and closes
// the file; no connection stays open between calls.
//
// Record fields used: sender (column `sender`), text (`content`),
// msgReceivedType, msgType, time; table_jid is not stored and is empty in
// records read back.
//
// Ownership of the unread list: the list owns its records. A record pushed
// (pushIncomingMessageInList) or loaded from the file belongs to the list until
// its entry is removed (deleteIncomingMessageAtIndex,
// deleteIncomingMessagesForSender, deleteAllIncomingMessages) or the store is
// destroyed; removal frees it. The pointers handed out by
// getIncomingMessageAtIndex and getIncomingMessageList stay valid until then;
// copy what must outlive the entry.

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zuver_Ediriz {
struct GameMessageStruct;
}  // namespace Zuver_Ediriz

class ChatSqliteHelper {
 public:
  using Record = Zuver_Ediriz::GameMessageStruct;

  static constexpr const char* kFileName = "chat_bd_test.sqlite";
  static constexpr const char* kTableName = "MsgLogTable_New_Rummy";
  static constexpr int kMessageCap = 100;

  // Fixes the path in the writable folder and creates the table when the file has none.
  ChatSqliteHelper();
  virtual ~ChatSqliteHelper();
  ChatSqliteHelper(const ChatSqliteHelper&) = delete;
  ChatSqliteHelper& operator=(const ChatSqliteHelper&) = delete;

  // Runs the plain create statement; false when the file does not open or the
  // statement fails (always so once the table exists).
  bool CreateMessageLogTable();

  // Stores one message for the own user (the record is not kept), then trims
  // that partner's log. A null record does nothing.
  void AddMessageLogToDataBase(const Record* record);
  // Appends a new record for every row of the own user and `sender`, oldest
  // first; the caller owns them.
  void GetMessageFromDataBaseForSender(std::vector<std::unique_ptr<Record>>& list, std::string sender);
  // Sets the read state 2 on every row of the own user and `sender`.
  void MarkAllMessagesAsReadMessageForSender(std::string sender);
  // Deletes every row of the own user and `sender`.
  void DeleteAllMessageFromDatabaseForSender(std::string sender);
  // The trim: once the own user's log with `sender` holds more rows than the
  // cap, deletes every row carrying the oldest row's second. An oldest time
  // below 1 (or not a number) never trims.
  void CheckCountAndDeleteMessageForPlayer(std::string sender);
  // Rows of the own user and `sender`; 0 without an own user.
  int GetChatMessageCountForPlayer(std::string sender);

  // Appends the own user's unread rows, oldest first, to the back of the unread
  // list (the list is not cleared first).
  void LoadUnreadMessages();
  // Loads the unread rows first when the list is empty; the number of entries.
  int getIncomingMessageListSize();
  // The unread list itself, newest pushed first (see Ownership above).
  const std::vector<Record*>* getIncomingMessageList() const { return &m_incoming; }
  // The entry at `index`, or null when the index is negative or not below the size.
  Record* getIncomingMessageAtIndex(int index) const;
  // With a valid index: marks that entry's sender read, then removes (frees) the entry.
  void deleteIncomingMessageAtIndex(long index);
  // Removes (frees) every entry of exactly `sender`, then marks the sender read
  // (also when no entry matched).
  void deleteIncomingMessagesForSender(std::string sender);
  // With `markRead`: marks the sender of every entry read (the list is loaded
  // first when empty). Then, in both cases, empties the list, freeing the
  // records; the next size query reloads what is still unread.
  void deleteAllIncomingMessages(bool markRead);
  // Takes the record and inserts it at the front of the unread list. Null is ignored.
  void pushIncomingMessageInList(std::unique_ptr<Record> record);

  std::string GetMessageLogDBPath() const { return m_path; }
  // Opens the file into the handle of the operation in progress; SQLite's result code.
  int openDatabase();
  // Closes that handle; SQLite's result code.
  int closeDatabase();
  // The store's error hook: a warning line in the log, marked while the
  // self-test runs (statement texts carry no values, so no message reaches the log).
  void printErrorLog(std::string title, std::string message);

  // The self-test: 15 messages under a cap of 10 for "dummy_sender_id", read,
  // marked and deleted again; the cap is 100 afterwards.
  void RunChatSqliteHelperTestCode();
  void showChatSqliteHelperTestCodeDialog() { RunChatSqliteHelperTestCode(); }

 private:
  class OpenFile;

  // The own user's JID as text; false without an own-user record.
  static bool ownUser(std::string* jid);
  // Runs one statement over the own user's rows of `sender` with the given
  // statement text ("?1" the own user, "?2" the sender); false on failure.
  bool runForSender(const char* statement, const std::string& sender);
  // Reads the rows of a prepared select into records.
  static void readRecords(sqlite3_stmt* statement, std::vector<std::unique_ptr<Record>>& into);
  void freeIncoming();

  int m_cap = kMessageCap;
  bool m_testing = false;  // set only while the self-test runs
  sqlite3* m_db = nullptr;
  std::string m_path;
  std::vector<Record*> m_incoming;  // owned, see above
};
