#pragma once
// Small SQLite databases as files in the engine's writable folder, for the
// rules scripts and the purchase store: run statements, create tables that
// stamp each row with the time of its last change, read a query as a flat
// map, export rows as JSON for an upload, list tables, measure the file.
//
// Process-wide singleton, main thread only. Every operation opens its
// database by name and closes it before it returns.
//
// Safety: a database name must be a plain file name ("PurchaseDb",
// "scores.db": letters, digits, '_', '-', '.'; no folders, not starting with
// '.'), so every database stays inside the writable folder; other names fail
// to open. Table, column and trigger names are checked as identifiers and
// quoted. Values go in as bound parameters (the `params` arguments).
//
// The rules scripts' SQL runs while a ScriptScope lives: the connections
// opened then run under an authorizer that allows reading, the rows'
// statements (INSERT, UPDATE, DELETE), the tables' and indexes' (CREATE,
// DROP, ALTER TABLE), transactions, common table expressions and the pragmas
// that only read (table_info, user_version, ...), on the database itself;
// it refuses ATTACH (so VACUUM, VACUUM INTO and any other database file),
// DETACH, pragmas that write, triggers (the helper's own time-stamp trigger
// excepted), views, temporary and virtual tables. No value may grow past
// 16 MiB, and a progress handler stops a statement once the scope's
// `outOfTime` says the script's time is spent (the statement fails and is
// rolled back); the statements of one text stop there too.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "LuaParam.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmo {

// Where exported rows come from.
struct MetaInfo {
  std::string dbName;
  std::string tableName;
};

// A value bound to a "?" of a statement.
struct SqlValue {
  enum Kind { kNull, kInteger, kReal, kText };
  Kind kind = kNull;
  long long integer = 0;
  double real = 0;
  std::string text;
};

class SqliteHelper {
 public:
  using SelectMap = std::map<std::string, LuaParam>;
  using Params = std::vector<SqlValue>;

  // The confinement of the rules scripts' SQL (see the top of this file),
  // while it lives. `outOfTime` is asked during statements.
  class ScriptScope {
   public:
    explicit ScriptScope(std::function<bool()> outOfTime);
    ~ScriptScope();
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;

   private:
    std::function<bool()> previous_;
    bool wasConfined_;
  };

  static SqliteHelper* getInstance();
  // The engine's writable folder (ends with "/").
  static std::string getWritablePath();
  // True for a database name that stays inside the writable folder.
  static bool isValidDatabaseName(const std::string& name);
  // True for a plain SQL identifier: a letter or '_', then letters, digits, '_'.
  static bool isValidIdentifier(const std::string& name);

  // Opens the named file into dbHandle (created when missing); the SQLite
  // result code, 0 when it opened. A refused name gives SQLITE_CANTOPEN.
  int openDatabase(const std::string& dbName);
  void closeDatabase(const std::string& dbName);

  // Runs the statement text (several statements run in order). With
  // `params`, the text must be one statement and its "?" take the values.
  bool execQuery(const std::string& dbName, const std::string& statement, const Params& params = {});
  bool createTable(const std::string& dbName, const std::string& statement, const Params& params = {});
  bool deleteTable(const std::string& dbName, const std::string& statement, const Params& params = {});
  bool insert(const std::string& dbName, const std::string& statement, const Params& params = {});
  bool update(const std::string& dbName, const std::string& statement, const Params& params = {});
  // Creates the table with one column per entry (names in byte order, each
  // with its type) and "lastUpdatedAt DATETIME DEFAULT CURRENT_TIMESTAMP",
  // and the trigger "<table>trigger" that stamps an updated row. False for
  // a name or type that does not check, or when SQLite refuses.
  bool createTable(const std::string& dbName, const std::string& tableName,
                   const std::map<std::string, std::string>& columns);
  // After an update of a row of the table, sets its column to the value
  // ("CURRENT_TIMESTAMP" or another SQL keyword of letters and '_'); only
  // the updated row is stamped.
  bool createTrigger(const std::string& triggerName, const std::string& dbName, const std::string& tableName,
                     const std::string& column, const std::string& value);

  // The flat map: "row<n><column>" (TEXT and DATETIME as strings, INTEGER as
  // integers), "Value" for a column without declared type (first wins),
  // "rowCount", "columnCount". Empty when the database does not open or the
  // query does not prepare.
  SelectMap select(const std::string& dbName, const std::string& query, const Params& params = {});
  // {"metaInfo":{...},"row1":{...},...} as compact JSON text.
  std::string getUploadableData(const std::string& dbName, const std::string& tableName,
                                const std::string& query, const Params& params = {});
  // "metaInfo" and every entry of the flat select map of all rows.
  std::string getJsonString(const std::string& dbName, const std::string& tableName);
  rapidjson::Document getMetaInfo(const MetaInfo& info);
  std::vector<std::string> getAllTables(const std::string& dbName);
  // Size of the file in bytes; 0 when it cannot be examined.
  double getDbSize(const std::string& dbName);

 private:
  SqliteHelper() = default;
  // Prepares the query on the open handle and binds the values; null on failure.
  sqlite3_stmt* prepare(const std::string& query, const Params& params);
  // Puts the script limits on the open handle.
  void confine();
  // Runs the statements one by one while the script has time.
  bool execConfined(const std::string& statementText);
  static int authorize(void* self, int action, const char* first, const char* second, const char* database,
                       const char* trigger);
  static int progress(void* self);

  sqlite3* dbHandle = nullptr;
  // Set while a ScriptScope lives.
  bool confined_ = false;
  std::function<bool()> outOfTime_;
  // Set while createTrigger runs its own statement.
  bool ownTrigger_ = false;
};

std::string wstring_to_string(const std::wstring& text);
std::wstring string_to_wstring(const std::string& text);

}  // namespace velmo
