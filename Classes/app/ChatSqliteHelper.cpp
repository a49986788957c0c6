// The chat message store over SQLite: one connection per operation, values
// bound as parameters, the trim per own user and partner, the unread list.

#include "ChatSqliteHelper.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "Classes/app/SocialFace.h"
#include "engine/core/FileUtils.h"
#include "velmo/Log.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/session/CFriend.h"

namespace {

constexpr const char* kCreate =
    "CREATE TABLE MsgLogTable_New_Rummy (userid TEXT, sender TEXT, content TEXT, msgReceivedType INTEGER, "
    "msgType INTEGER, time TEXT)";
constexpr const char* kInsert =
    "INSERT INTO MsgLogTable_New_Rummy (userid, sender, content, msgReceivedType, msgType, time) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// Sorting by rowid keeps insertion order; sorting by the TEXT time column would put "99" after
// "100".
constexpr const char* kSelectForSender =
    "SELECT sender, content, msgReceivedType, msgType, time FROM MsgLogTable_New_Rummy "
    "WHERE userid = ?1 AND sender = ?2 ORDER BY rowid";
// The literal 1 is the unread state and must stay equal to appcore::kMessageUnread; kMarkRead
// below writes 2, the value of kMessageRead.
constexpr const char* kSelectUnread =
    "SELECT sender, content, msgReceivedType, msgType, time FROM MsgLogTable_New_Rummy "
    "WHERE userid = ?1 AND msgType = 1 ORDER BY rowid";
constexpr const char* kSelectTimes =
    "SELECT time FROM MsgLogTable_New_Rummy WHERE userid = ?1 AND sender = ?2 ORDER BY rowid";
constexpr const char* kCount = "SELECT COUNT(*) FROM MsgLogTable_New_Rummy WHERE userid = ?1 AND sender = ?2";
constexpr const char* kMarkRead = "UPDATE MsgLogTable_New_Rummy SET msgType = 2 WHERE userid = ?1 AND sender = ?2";
constexpr const char* kDeleteForSender = "DELETE FROM MsgLogTable_New_Rummy WHERE userid = ?1 AND sender = ?2";
constexpr const char* kTrim = "DELETE FROM MsgLogTable_New_Rummy WHERE userid = ?1 AND sender = ?2 AND time = ?3";

constexpr const char* kSelfTestSender = "dummy_sender_id";

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // On failure SQLite leaves the statement null, and finalizing null does nothing. Callers must
  // test the result before binding or stepping.
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may pass temporaries such as
  // timeText(...) that are gone before the statement is stepped.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Binds the own user as ?1 and the partner as ?2.
void bindPair(sqlite3_stmt* statement, const std::string& me, const std::string& sender) {
  bindText(statement, 1, me);
  bindText(statement, 2, sender);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its byte count, the order SQLite asks for, and copied because the
  // pointer lasts only until the next step or finalize. An SQL NULL becomes an empty string.
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (!text) return std::string();
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// The time column: whole seconds truncated toward zero, within 32 bits (a
// time outside them, or not a number, would make the conversion undefined).
std::string timeText(double seconds) {
  // NaN fails both range comparisons below and would reach the cast, so it is handled first. For
  // the rest, 1700000000.9 gives "1700000000" and 3000000000 is clamped to "2147483647".
  if (std::isnan(seconds)) return "0";
  const double whole = std::trunc(seconds);
  if (whole >= static_cast<double>(INT32_MAX)) return std::to_string(INT32_MAX);
  if (whole <= static_cast<double>(INT32_MIN)) return std::to_string(INT32_MIN);
  return std::to_string(static_cast<int32_t>(whole));
}

// The leading decimal digits of a text with an optional sign; 0 when there are none.
long long leadingInteger(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

// One opening of the file for the length of a scope. Statements declared
// after it in the same scope are finalized before it closes the file.
class ChatSqliteHelper::OpenFile {
 public:
  // Even a failed sqlite3_open normally leaves a handle that has to be closed, so the constructor
  // closes it here; open_ stays false and the destructor then does not close a second time. There
  // is one m_db per store, so two OpenFile objects must not be alive together: the second would
  // overwrite the first one's handle.
  explicit OpenFile(ChatSqliteHelper& store) : store_(store), open_(store.openDatabase() == SQLITE_OK) {
    if (open_) return;
    store_.printErrorLog("", "Database can't be opened.");
    store_.closeDatabase();
  }
  ~OpenFile() {
    if (open_) store_.closeDatabase();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  bool ok() const { return open_; }

 private:
  ChatSqliteHelper& store_;
  const bool open_;
};

// The name is appended without a separator, so the writable path has to end with one.
ChatSqliteHelper::ChatSqliteHelper() : m_path(engine::FileUtils::getInstance()->getWritablePath() + kFileName) {
  CreateMessageLogTable();
}

ChatSqliteHelper::~ChatSqliteHelper() {
  freeIncoming();
  // Between operations m_db is null, since OpenFile resets it through closeDatabase. This covers a
  // handle left by a direct call of the public openDatabase.
  if (m_db) closeDatabase();
}

int ChatSqliteHelper::openDatabase() { return sqlite3_open(m_path.c_str(), &m_db); }

int ChatSqliteHelper::closeDatabase() {
  // The v2 close accepts a connection that still has unfinalized statements and frees it once the
  // last of them is finalized; a null handle is a harmless no-op.
  const int result = sqlite3_close_v2(m_db);
  m_db = nullptr;
  return result;
}

void ChatSqliteHelper::printErrorLog(std::string title, std::string message) {
  // Title and message go in as arguments of a fixed format, so a percent sign in them is printed
  // as it is.
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "ChatSqliteHelper", "%s%s: %s",
                                      m_testing ? "(self-test) " : "", title.c_str(), message.c_str());
}

// Writes to jid only on success. The callers test the result before opening the file, so without
// an own user no connection is made.
bool ChatSqliteHelper::ownUser(std::string* jid) {
  SocialFace* app = SocialFace::current();
  const CFriend* mine = app ? app->getMineInfo() : nullptr;
  if (!mine) return false;
  *jid = mine->GetJid().Str();
  return true;
}

bool ChatSqliteHelper::CreateMessageLogTable() {
  OpenFile file(*this);
  if (!file.ok()) return false;
  Statement statement = prepare(m_db, kCreate);
  // When the table already exists, SQLite rejects the statement while preparing it, so the pointer
  // is null and the step is skipped; the existing rows stay as they are.
  const bool created = statement && sqlite3_step(statement.get()) == SQLITE_DONE;
  if (!created) printErrorLog(kCreate, sqlite3_errmsg(m_db));
  return created;
}

void ChatSqliteHelper::AddMessageLogToDataBase(const Record* record) {
  std::string me;
  if (!record || !ownUser(&me)) return;
  {
    OpenFile file(*this);
    if (!file.ok()) return;
    Statement insert = prepare(m_db, kInsert);
    bool stored = false;
    if (insert) {
      bindPair(insert.get(), me, record->sender);
      bindText(insert.get(), 3, record->text);
      sqlite3_bind_int(insert.get(), 4, record->msgReceivedType);
      sqlite3_bind_int(insert.get(), 5, record->msgType);
      bindText(insert.get(), 6, timeText(record->time));
      // An INSERT returns no rows, so SQLITE_DONE is its one success code. The error text below
      // must be read while the file is still open.
      stored = sqlite3_step(insert.get()) == SQLITE_DONE;
    }
    if (!stored) {
      printErrorLog(kInsert, sqlite3_errmsg(m_db));
      return;
    }
  }
  // The block above has closed its connection by now, which matters because the trim opens the
  // file again into the same m_db. A failed insert returns earlier and trims nothing.
  CheckCountAndDeleteMessageForPlayer(record->sender);
}

// Relies on the column order shared by kSelectForSender and kSelectUnread; a change to either
// select must be made in both and here. Columns count from 0, while bound parameters count from 1.
// A step error ends the loop just as the last row does, so the rows read so far are kept.
void ChatSqliteHelper::readRecords(sqlite3_stmt* statement, std::vector<std::unique_ptr<Record>>& into) {
  while (sqlite3_step(statement) == SQLITE_ROW) {
    auto record = std::make_unique<Record>();
    record->sender = columnText(statement, 0);
    record->text = columnText(statement, 1);
    record->msgReceivedType = sqlite3_column_int(statement, 2);
    record->msgType = sqlite3_column_int(statement, 3);
    record->time = std::strtod(columnText(statement, 4).c_str(), nullptr);
    into.push_back(std::move(record));
  }
}

void ChatSqliteHelper::GetMessageFromDataBaseForSender(std::vector<std::unique_ptr<Record>>& list,
                                                       std::string sender) {
  std::string me;
  if (!ownUser(&me)) return;
  OpenFile file(*this);
  if (!file.ok()) return;
  Statement select = prepare(m_db, kSelectForSender);
  if (!select) {
    printErrorLog(kSelectForSender, "Get message from database.");
    return;
  }
  bindPair(select.get(), me, sender);
  readRecords(select.get(), list);
}

// Fits only statements that return no rows, because success means SQLITE_DONE on the first step.
// An update or delete that matches no row also counts as success.
bool ChatSqliteHelper::runForSender(const char* sql, const std::string& sender) {
  std::string me;
  if (!ownUser(&me)) return false;
  OpenFile file(*this);
  if (!file.ok()) return false;
  Statement statement = prepare(m_db, sql);
  bool done = false;
  if (statement) {
    bindPair(statement.get(), me, sender);
    done = sqlite3_step(statement.get()) == SQLITE_DONE;
  }
  if (!done) printErrorLog(sql, sqlite3_errmsg(m_db));
  return done;
}

void ChatSqliteHelper::MarkAllMessagesAsReadMessageForSender(std::string sender) { runForSender(kMarkRead, sender); }

void ChatSqliteHelper::DeleteAllMessageFromDatabaseForSender(std::string sender) {
  runForSender(kDeleteForSender, sender);
}

void ChatSqliteHelper::CheckCountAndDeleteMessageForPlayer(std::string sender) {
  std::string me;
  if (!ownUser(&me)) return;
  OpenFile file(*this);
  if (!file.ok()) return;
  int count = 0;
  long long oldest = 0;
  {
    // The inner block finalizes the select before the delete is prepared on the same connection.
    Statement select = prepare(m_db, kSelectTimes);
    if (!select) {
      printErrorLog(kSelectTimes, sqlite3_errmsg(m_db));
      return;
    }
    bindPair(select.get(), me, sender);
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
      // Rows come in insertion order, so the first one read is the oldest stored, whatever the
      // later times are.
      if (count == 0) oldest = leadingInteger(columnText(select.get(), 0));
      ++count;
    }
  }
  // An empty log leaves oldest at 0 and stops here too. With the cap at 100, a log of 100 rows is
  // kept whole and the 101st row starts a trim.
  if (oldest < 1 || count <= m_cap) return;
  Statement trim = prepare(m_db, kTrim);
  bool done = false;
  if (trim) {
    bindPair(trim.get(), me, sender);
    // The number is turned back into text to match the TEXT column. If the first row holds
    // "1700000000", each of this partner's rows with that text goes, so two messages from the same
    // second are removed together.
    bindText(trim.get(), 3, std::to_string(oldest));
    done = sqlite3_step(trim.get()) == SQLITE_DONE;
  }
  if (!done) printErrorLog(kTrim, sqlite3_errmsg(m_db));
}

int ChatSqliteHelper::GetChatMessageCountForPlayer(std::string sender) {
  std::string me;
  if (!ownUser(&me)) return 0;
  OpenFile file(*this);
  if (!file.ok()) return 0;
  Statement count = prepare(m_db, kCount);
  // A result of 0 can also mean that the file did not open or the statement failed, so it does not
  // prove an empty log.
  if (!count) return 0;
  bindPair(count.get(), me, sender);
  return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int(count.get(), 0) : 0;
}

void ChatSqliteHelper::LoadUnreadMessages() {
  std::string me;
  if (!ownUser(&me)) return;
  OpenFile file(*this);
  if (!file.ok()) return;
  Statement select = prepare(m_db, kSelectUnread);
  if (!select) {
    printErrorLog(kSelectUnread, "LoadUnreadMessages Statement error");
    return;
  }
  // This select has only ?1, so bindPair does not fit here.
  bindText(select.get(), 1, me);
  std::vector<std::unique_ptr<Record>> loaded;
  readRecords(select.get(), loaded);
  // Space is reserved before any record is released, so the push_back calls cannot throw and leak
  // a record whose unique_ptr has already let go.
  m_incoming.reserve(m_incoming.size() + loaded.size());
  for (auto& record : loaded) m_incoming.push_back(record.release());
}

int ChatSqliteHelper::getIncomingMessageListSize() {
  // A size query can therefore change the list, and while nothing is unread each call reads the
  // file again. getIncomingMessageAtIndex does not load, so ask for the size first.
  if (m_incoming.empty()) LoadUnreadMessages();
  return static_cast<int>(m_incoming.size());
}

ChatSqliteHelper::Record* ChatSqliteHelper::getIncomingMessageAtIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_incoming.size()) return nullptr;
  return m_incoming[static_cast<size_t>(index)];
}

void ChatSqliteHelper::deleteIncomingMessageAtIndex(long index) {
  if (index < 0 || static_cast<size_t>(index) >= m_incoming.size()) return;
  const auto at = m_incoming.begin() + index;
  // Must come before the delete, since the sender is read from the record. It marks all stored
  // rows of that sender, not just this message; the sender's other entries stay in the list.
  MarkAllMessagesAsReadMessageForSender((*at)->sender);
  delete *at;
  m_incoming.erase(at);
}

// The sender is taken by value, so a caller may pass the field of a record that this loop frees.
// Kept entries retain their order.
void ChatSqliteHelper::deleteIncomingMessagesForSender(std::string sender) {
  std::vector<Record*> kept;
  kept.reserve(m_incoming.size());
  for (Record* record : m_incoming) {
    if (record->sender == sender) {
      delete record;
    } else {
      kept.push_back(record);
    }
  }
  m_incoming.swap(kept);
  MarkAllMessagesAsReadMessageForSender(sender);
}

void ChatSqliteHelper::deleteAllIncomingMessages(bool markRead) {
  if (markRead) {
    // Asking for the size loads the stored unread rows into an empty list, so they are marked as
    // well. Marking changes only the file, so the references into m_incoming stay valid in the
    // loop.
    const int size = getIncomingMessageListSize();
    std::set<std::string> marked;  // one update per sender is enough
    for (int i = 0; i < size; ++i) {
      const std::string& sender = m_incoming[static_cast<size_t>(i)]->sender;
      if (marked.insert(sender).second) MarkAllMessagesAsReadMessageForSender(sender);
    }
  }
  freeIncoming();
}

void ChatSqliteHelper::pushIncomingMessageInList(std::unique_ptr<Record> record) {
  if (!record) return;
  // The record is released only after the insert: if the insert throws, the unique_ptr still owns
  // it.
  m_incoming.insert(m_incoming.begin(), record.get());
  record.release();
}

void ChatSqliteHelper::freeIncoming() {
  for (Record* record : m_incoming) delete record;
  m_incoming.clear();
}

void ChatSqliteHelper::RunChatSqliteHelperTestCode() {
  m_testing = true;
  // With the cap at 10, each add from the 11th on trims one row, because the times 100, 102 up to
  // 128 are all different. Starting from no rows for this sender, the ten with times 110 to 128
  // remain.
  m_cap = 10;
  for (int i = 0; i < 15; ++i) {
    Record record;
    record.table_jid = "dummy_table_id";
    record.sender = kSelfTestSender;
    record.text = "dummy_message_id";
    record.msgReceivedType = 1;
    record.msgType = 1;
    record.time = 100 + 2 * i;
    AddMessageLogToDataBase(&record);
  }
  std::vector<std::unique_ptr<Record>> history;
  GetMessageFromDataBaseForSender(history, kSelfTestSender);
  MarkAllMessagesAsReadMessageForSender(kSelfTestSender);
  DeleteAllMessageFromDatabaseForSender(kSelfTestSender);
  m_testing = false;
  // Later adds use m_cap as well, so the normal cap has to be restored.
  m_cap = kMessageCap;
}
