/*
 * Runs SQL on SQLite databases in the writable directory and returns rows as a flat map or as JSON
 * text. The calls that run SQL share one handle, dbHandle: each opens the database by name,
 * compiles and steps its statements, finalizes them and closes again, so the connection does not
 * outlive the call. While a ScriptScope is in force, openDatabase also confines the new connection
 * with an authorizer, limits and a clock callback. Identifiers the helper puts into SQL text
 * itself are checked first, since they cannot be bound as values.
 */
#include "SqliteHelper.h"

#include <sqlite3.h>

#include <cctype>
#include <iterator>
#include <utility>
#include <sys/stat.h>

#include "JsonHelper.h"
#include "Log.h"
#include "engine/core/FileUtils.h"

namespace velmo {

namespace {

// Does not double quotes inside the name, so callers check it with isValidIdentifier first. The
// quotes let a keyword such as order serve as a table name.
std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

// Matches the declared column type as a whole word, not SQLite's affinity: a VARCHAR(20) column is
// neither text nor integer here, and the readers below leave it out.
bool isTextType(const char* type) {
  return type != nullptr && (std::string(type) == "TEXT" || std::string(type) == "DATETIME");
}

bool isIntegerType(const char* type) { return type != nullptr && std::string(type) == "INTEGER"; }

// SQLite gives a null pointer for an SQL NULL, which reads as empty text. The copy is needed
// because the pointer holds only until the next step or finalize.
std::string columnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A column type: words of letters, digits and '_', with an optional "(n)"
// or "(n, m)" size.
bool isValidColumnType(const std::string& type) {
  // The type goes unquoted into CREATE TABLE, hence the narrow alphabet. "INTEGER PRIMARY KEY"
  // passes as plain words and "DECIMAL(10, 2)" as words with a size; "VARCHAR(20) NOT NULL" is
  // refused because text with a '(' must end in ')'.
  if (type.empty() || !std::isalpha(static_cast<unsigned char>(type[0]))) return false;
  size_t open = type.find('(');
  std::string words = type.substr(0, open);
  for (char c : words) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ' ') return false;
  }
  if (open == std::string::npos) return true;
  if (type.back() != ')') return false;
  for (size_t i = open + 1; i + 1 < type.size(); ++i) {
    char c = type[i];
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',' && c != ' ') return false;
  }
  return true;
}

bool bindAll(sqlite3_stmt* statement, const SqliteHelper::Params& params) {
  // SQLite reports the highest parameter number, so a lone ?3 needs three values. Too few values
  // are refused rather than left to bind as NULL.
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement)) return false;
  int index = 1;
  for (const SqlValue& value : params) {
    int rc = SQLITE_OK;
    switch (value.kind) {
      case SqlValue::kNull: rc = sqlite3_bind_null(statement, index); break;
      case SqlValue::kInteger: rc = sqlite3_bind_int64(statement, index, value.integer); break;
      case SqlValue::kReal: rc = sqlite3_bind_double(statement, index, value.real); break;
      case SqlValue::kText:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's values need not outlive
        // the bind.
        rc = sqlite3_bind_text(statement, index, value.text.data(), static_cast<int>(value.text.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) return false;
    ++index;
  }
  return true;
}

// The script limits: the longest value, and the statement steps between two
// looks at the clock.
constexpr int kLongestScriptValue = 16 << 20;
constexpr int kStepsBetweenClockLooks = 1000;

// Pragmas a script may run: these read the schema whatever their argument,
// these others read a value when given none.
constexpr const char* kSchemaPragmas[] = {"table_info", "table_xinfo", "index_list", "index_info", "index_xinfo",
                                          "foreign_key_list"};
constexpr const char* kValuePragmas[] = {"user_version", "schema_version", "application_id", "page_count",
                                         "page_size",    "freelist_count", "encoding",       "data_version"};

bool named(const char* name, const char* const* names, size_t count) {
  if (name == nullptr) return false;
  for (size_t i = 0; i < count; ++i) {
    if (sqlite3_stricmp(name, names[i]) == 0) return true;
  }
  return false;
}

// Appends a member to the document's root through the JSON helper.
void addString(rapidjson::Document& document, const std::string& name, const std::string& text) {
  JsonParam param;
  param.document = &document;
  param.name = name;
  param.type = JsonParam::STRING;
  param.stringValue = text;
  JsonHelper::getInstance()->addParamToJson(param);
}

void addInt(rapidjson::Document& document, const std::string& name, int number) {
  JsonParam param;
  param.document = &document;
  param.name = name;
  param.type = JsonParam::INT;
  param.intValue = number;
  JsonHelper::getInstance()->addParamToJson(param);
}

// Moves `value` (of the document's allocator) in as the member `name`.
void addValue(rapidjson::Document& document, const std::string& name, rapidjson::Value& value) {
  JsonParam param;
  param.document = &document;
  param.name = name;
  param.type = JsonParam::VALUE;
  param.value = &value;
  JsonHelper::getInstance()->addParamToJson(param);
}

std::string compact(const rapidjson::Document& document) { return JsonHelper::getInstance()->getJsonString(document); }

}  // namespace

// Saves the clock and the confined flag so that scopes can nest; they must end in reverse order
// for the right state to come back. Confinement is applied when a database is opened, so it
// reaches the connections opened during the scope.
SqliteHelper::ScriptScope::ScriptScope(std::function<bool()> outOfTime) {
  SqliteHelper* helper = getInstance();
  previous_ = std::move(helper->outOfTime_);
  wasConfined_ = helper->confined_;
  helper->outOfTime_ = std::move(outOfTime);
  helper->confined_ = true;
}

SqliteHelper::ScriptScope::~ScriptScope() {
  SqliteHelper* helper = getInstance();
  helper->outOfTime_ = std::move(previous_);
  helper->confined_ = wasConfined_;
}

// SQLite calls this while it compiles a statement. A denial makes the prepare fail, so
// execConfined stops at that statement; the ones before it in the text have already run.
int SqliteHelper::authorize(void* self, int action, const char* first, const char* second, const char* /*database*/,
                            const char* /*trigger*/) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_TABLE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_INDEX:
    case SQLITE_REINDEX:       // also asked by CREATE INDEX
    case SQLITE_DROP_TRIGGER:  // with its table
      return SQLITE_OK;
    case SQLITE_CREATE_TRIGGER:
      return static_cast<SqliteHelper*>(self)->ownTrigger_ ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA:
      if (named(first, kSchemaPragmas, std::size(kSchemaPragmas))) return SQLITE_OK;
      return second == nullptr && named(first, kValuePragmas, std::size(kValuePragmas)) ? SQLITE_OK : SQLITE_DENY;
    default:  // ATTACH, DETACH, views, temporary and virtual tables, ...
      return SQLITE_DENY;
  }
}

int SqliteHelper::progress(void* self) {
  // A result of 1 interrupts the running statement, whose step then returns an error instead of
  // SQLITE_DONE. An empty function means no time limit.
  const auto& outOfTime = static_cast<SqliteHelper*>(self)->outOfTime_;
  return outOfTime && outOfTime() ? 1 : 0;
}

// These settings belong to the connection and end with it, so each open needs them again. Values
// are capped at 16 << 20 = 16777216 bytes, and both callbacks get this object as their self
// argument.
void SqliteHelper::confine() {
  sqlite3_limit(dbHandle, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_limit(dbHandle, SQLITE_LIMIT_LENGTH, kLongestScriptValue);
  sqlite3_db_config(dbHandle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_set_authorizer(dbHandle, &SqliteHelper::authorize, this);
  sqlite3_progress_handler(dbHandle, kStepsBetweenClockLooks, &SqliteHelper::progress, this);
}

SqliteHelper* SqliteHelper::getInstance() {
  static SqliteHelper instance;
  return &instance;
}

std::string SqliteHelper::getWritablePath() { return engine::FileUtils::getInstance()->getWritablePath(); }

// The name is appended to the writable path, so without slashes or ".." it stays a file directly
// in that directory. "user_1.db" passes; ".db", "a/b.db" and "a..db" are refused.
bool SqliteHelper::isValidDatabaseName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name[0] == '.') return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  }
  return name.find("..") == std::string::npos;
}

bool SqliteHelper::isValidIdentifier(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_') return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

int SqliteHelper::openDatabase(const std::string& dbName) {
  if (!isValidDatabaseName(dbName)) {
    Log::getInstance()->writeLog(Log::LOG_WARNING, "SqliteHelper", "database name refused: %s", dbName.c_str());
    return SQLITE_CANTOPEN;
  }
  std::string path = getWritablePath() + dbName;
  // SQLite can hand back a handle even when opening fails, so callers run closeDatabase after a
  // failure too. Confining here, before the handle is used, puts every statement of the connection
  // under the rules.
  const int status = sqlite3_open(path.c_str(), &dbHandle);
  if (status == SQLITE_OK && confined_) confine();
  return status;
}

void SqliteHelper::closeDatabase(const std::string& /*dbName*/) {
  // sqlite3_close refuses while a statement is unfinalized, so callers finalize first; the handle
  // is dropped either way.
  if (dbHandle != nullptr) sqlite3_close(dbHandle);
  dbHandle = nullptr;
}

// Compiles the first statement of the text and binds the values; the caller finalizes the result.
// Blank text or a lone comment compiles to a null statement and counts as a failure. Without
// values, further statements in the text are ignored.
sqlite3_stmt* SqliteHelper::prepare(const std::string& query, const Params& params) {
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(dbHandle, query.c_str(), static_cast<int>(query.size()), &statement, &tail) != SQLITE_OK ||
      statement == nullptr) {
    return nullptr;
  }
  // After "DELETE FROM t WHERE id = ?; " the tail is one space, which passes. Anything but blanks
  // and semicolons clears the flag, even a trailing comment.
  bool onlySpaceAfter = true;
  for (const char* c = tail; c != nullptr && *c != '\0'; ++c) {
    if (!std::isspace(static_cast<unsigned char>(*c)) && *c != ';') onlySpaceAfter = false;
  }
  // With values to bind, the text must be exactly one statement.
  if ((!params.empty() && !onlySpaceAfter) || !bindAll(statement, params)) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

// Without values the text may hold several statements; with values it must be one. Closing the
// connection rolls back an open transaction, so BEGIN and COMMIT have to stand in the same text.
bool SqliteHelper::execQuery(const std::string& dbName, const std::string& statementText, const Params& params) {
  if (openDatabase(dbName) != SQLITE_OK) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, "", "Database can't be opened.");
    closeDatabase(dbName);
    return false;
  }
  bool ok = false;
  if (params.empty() && confined_) {
    ok = execConfined(statementText);
  } else if (params.empty()) {
    ok = sqlite3_exec(dbHandle, statementText.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  } else if (sqlite3_stmt* statement = prepare(statementText, params)) {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    ok = rc == SQLITE_DONE;
    sqlite3_finalize(statement);
  }
  closeDatabase(dbName);
  return ok;
}

// sqlite3_exec's walk over the statements, with a look at the clock before
// each: the progress handler sees only statements that run long, not many
// short ones.
bool SqliteHelper::execConfined(const std::string& statementText) {
  const char* next = statementText.c_str();
  while (next != nullptr && *next != '\0') {
    if (outOfTime_ && outOfTime_()) return false;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // Compiled only after the statements before it have run, so a script can create a table and
    // use it in the next statement.
    if (sqlite3_prepare_v2(dbHandle, next, -1, &statement, &tail) != SQLITE_OK) return false;
    next = tail;
    if (statement == nullptr) continue;  // blanks or a comment
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

bool SqliteHelper::createTable(const std::string& db, const std::string& statement, const Params& params) {
  return execQuery(db, statement, params);
}
bool SqliteHelper::deleteTable(const std::string& db, const std::string& statement, const Params& params) {
  return execQuery(db, statement, params);
}
bool SqliteHelper::insert(const std::string& db, const std::string& statement, const Params& params) {
  return execQuery(db, statement, params);
}
bool SqliteHelper::update(const std::string& db, const std::string& statement, const Params& params) {
  return execQuery(db, statement, params);
}

// The map's order makes the columns alphabetical. Table "t" with name as TEXT gives CREATE TABLE
// "t" ("name" TEXT, "lastUpdatedAt" DATETIME DEFAULT CURRENT_TIMESTAMP); the fixed last column
// absorbs the trailing comma and keeps an empty map valid.
bool SqliteHelper::createTable(const std::string& dbName, const std::string& tableName,
                               const std::map<std::string, std::string>& columns) {
  if (!isValidIdentifier(tableName)) return false;
  std::string statement = "CREATE TABLE " + quoted(tableName) + " (";
  for (const auto& column : columns) {
    if (!isValidIdentifier(column.first) || !isValidColumnType(column.second)) return false;
    statement += quoted(column.first) + " " + column.second + ", ";
  }
  statement += "\"lastUpdatedAt\" DATETIME DEFAULT CURRENT_TIMESTAMP);";
  if (!execQuery(dbName, statement)) return false;
  // The column default fills the stamp on insert only; this trigger renews it on updates.
  createTrigger(tableName + "trigger", dbName, tableName, "lastUpdatedAt", "CURRENT_TIMESTAMP");
  return true;
}

bool SqliteHelper::createTrigger(const std::string& triggerName, const std::string& dbName,
                                 const std::string& tableName, const std::string& column, const std::string& value) {
  // The value enters the SQL unquoted, so only capitals and underscores are taken:
  // CURRENT_TIMESTAMP passes, datetime('now') does not.
  bool keyword = !value.empty();
  for (char c : value) keyword = keyword && (std::isupper(static_cast<unsigned char>(c)) || c == '_');
  if (!keyword || !isValidIdentifier(triggerName) || !isValidIdentifier(tableName) || !isValidIdentifier(column)) {
    return false;
  }
  // Stamps only the row that changed; SQLite's default of non-recursive
  // triggers keeps this update from firing the trigger again.
  std::string statement = "CREATE TRIGGER " + quoted(triggerName) + " AFTER UPDATE ON " + quoted(tableName) +
                          " FOR EACH ROW BEGIN UPDATE " + quoted(tableName) + " SET " + quoted(column) + " = " +
                          value + " WHERE rowid = NEW.rowid; END;";
  // The helper's own trigger, also for a script's table.
  ownTrigger_ = true;
  // The authorizer reads the flag while this text compiles. Clearing it right after keeps CREATE
  // TRIGGER in a script's own text refused.
  const bool made = execQuery(dbName, statement);
  ownTrigger_ = false;
  return made;
}

// Flattens the rows into one map: column name of the first row becomes the key "row1name". Rows
// count from 1, and columns with a declared type other than text or integer are left out.
SqliteHelper::SelectMap SqliteHelper::select(const std::string& dbName, const std::string& query,
                                             const Params& params) {
  SelectMap result;
  if (openDatabase(dbName) != SQLITE_OK) {
    closeDatabase(dbName);
    return result;
  }
  sqlite3_stmt* statement = prepare(query, params);
  if (statement == nullptr) {
    closeDatabase(dbName);
    return result;
  }
  int rows = 0;
  int columns = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    ++rows;
    columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
      const char* type = sqlite3_column_decltype(statement, c);
      std::string key = "row" + std::to_string(rows) + sqlite3_column_name(statement, c);
      // Expressions such as COUNT(*) have no declared type; they are read as integers under the
      // fixed key "Value", without a row number.
      if (type == nullptr) {
        result.emplace("Value", LuaParam(sqlite3_column_int(statement, c)));
      } else if (isTextType(type)) {
        result.emplace(key, LuaParam(columnText(statement, c).c_str()));
      } else if (isIntegerType(type)) {
        result.emplace(key, LuaParam(sqlite3_column_int(statement, c)));
      }
    }
  }
  sqlite3_finalize(statement);
  closeDatabase(dbName);
  // A query that failed part of the way (stopped, or an error while it ran)
  // gives what a query that fails at once gives, not the rows read so far.
  if (rc != SQLITE_DONE) return SelectMap();
  // Present only on success, so a query with no rows (both counts 0) differs from a failed one
  // (empty map). columnCount includes columns that were left out above.
  result.emplace("rowCount", LuaParam(rows));
  result.emplace("columnCount", LuaParam(columns));
  return result;
}

rapidjson::Document SqliteHelper::getMetaInfo(const MetaInfo& info) {
  rapidjson::Document document;
  document.SetObject();
  addString(document, "dbName", info.dbName);
  addString(document, "tableName", info.tableName);
  return document;
}

// Nests each row as its own object: {"metaInfo":{...},"row1":{...},"row2":{...}}. The table name
// only labels the export; the rows come from the query. If the open or the prepare fails, the text
// holds metaInfo alone.
std::string SqliteHelper::getUploadableData(const std::string& dbName, const std::string& tableName,
                                            const std::string& query, const Params& params) {
  rapidjson::Document document;
  document.SetObject();
  auto& allocator = document.GetAllocator();
  rapidjson::Document meta = getMetaInfo({dbName, tableName});
  // A deep copy onto this document's allocator, because the memory of meta goes away with meta.
  rapidjson::Value metaCopy(meta, allocator);
  addValue(document, "metaInfo", metaCopy);
  sqlite3_stmt* statement = nullptr;
  if (openDatabase(dbName) == SQLITE_OK) statement = prepare(query, params);
  int row = 0;
  while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
    // Each row is a document on the export's allocator, moved in whole.
    rapidjson::Document object(&allocator);
    object.SetObject();
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const char* type = sqlite3_column_decltype(statement, c);
      const std::string name = sqlite3_column_name(statement, c);
      // A column without a declared type fails both tests and is skipped, where select would store
      // it under "Value".
      if (isTextType(type)) {
        addString(object, name, columnText(statement, c));
      } else if (isIntegerType(type)) {
        addInt(object, name, sqlite3_column_int(statement, c));
      }
    }
    addValue(document, "row" + std::to_string(++row), object);
  }
  if (statement != nullptr) sqlite3_finalize(statement);
  closeDatabase(dbName);
  return compact(document);
}

// Unlike getUploadableData, puts select's flat keys, such as "row1name" and "rowCount", beside
// metaInfo. A refused table name or a failed query leaves metaInfo alone.
std::string SqliteHelper::getJsonString(const std::string& dbName, const std::string& tableName) {
  rapidjson::Document document;
  document.SetObject();
  rapidjson::Document meta = getMetaInfo({dbName, tableName});
  rapidjson::Value metaCopy(meta, document.GetAllocator());
  addValue(document, "metaInfo", metaCopy);
  if (isValidIdentifier(tableName)) {
    for (const auto& entry : select(dbName, "SELECT * FROM " + quoted(tableName) + ";")) {
      if (entry.second.kind == LuaParam::KIND_INT) {
        addInt(document, entry.first, entry.second.intValue);
      } else {
        addString(document, entry.first, entry.second.stringValue);
      }
    }
  }
  return compact(document);
}

// An empty list means either no tables or a database that could not be opened or read.
std::vector<std::string> SqliteHelper::getAllTables(const std::string& dbName) {
  std::vector<std::string> tables;
  if (openDatabase(dbName) == SQLITE_OK) {
    if (sqlite3_stmt* statement = prepare("SELECT name FROM sqlite_master WHERE type='table';", {})) {
      while (sqlite3_step(statement) == SQLITE_ROW) tables.push_back(columnText(statement, 0));
      sqlite3_finalize(statement);
    }
  }
  closeDatabase(dbName);
  return tables;
}

double SqliteHelper::getDbSize(const std::string& dbName) {
  if (!isValidDatabaseName(dbName)) return 0;
  struct stat info {};
  // Reads the size from the file system without opening the database; a missing file and an empty
  // one both give 0.
  if (::stat((getWritablePath() + dbName).c_str(), &info) != 0) return 0;
  return static_cast<double>(info.st_size);
}

std::string wstring_to_string(const std::wstring& /*text*/) { return std::string(); }

std::wstring string_to_wstring(const std::string& /*text*/) { return std::wstring(); }

}  // namespace velmo
