/*
 * Runs the SQLite helper against real database files in the test's writable folder. A select comes
 * back as one flat map, whose keys join "row", the row number from 1 and the column name, next to
 * rowCount and columnCount; the JSON export is checked against the same data. Other tests cover
 * what is refused: database names that leave the folder, names that are not identifiers, and bound
 * values that do not fit the statement. The last test checks how shared preferences build their
 * keys.
 */
#include "velmo/SqliteHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "LuaTestSupport.h"
#include "velmo/SharedPreference.h"

namespace {

using velmo::LuaParam;
using velmo::SqliteHelper;
using velmo::SqlValue;

class SqliteHelperTest : public velmo_lua_test::LuaFixture {
 protected:
  SqliteHelper* db() { return SqliteHelper::getInstance(); }
  // The table "scores" with two rows whose stamps lie in the past.
  void makeScores() {
    // Only two columns are declared, yet the insert below also fills lastUpdatedAt: createTable
    // adds that column itself, along with the trigger that renews it.
    ASSERT_TRUE(db()->createTable("game.db", "scores", {{"score", "INTEGER"}, {"name", "TEXT"}}));
    // The stamps are fixed and old, so a stamp renewed by the trigger cannot be equal to them by
    // chance.
    ASSERT_TRUE(db()->insert("game.db",
                             "INSERT INTO scores (name, score, lastUpdatedAt) VALUES "
                             "('ann', 5, '2000-01-01 00:00:00'), ('bob', 7, '2000-01-01 00:00:00');"));
  }
  // The kind must be set along with the text, as it tells the helper how to bind the value.
  static SqlValue text(const std::string& value) {
    SqlValue v;
    v.kind = SqlValue::kText;
    v.text = value;
    return v;
  }
};

TEST_F(SqliteHelperTest, TheUpdateTriggerStampsOnlyTheChangedRow) {
  makeScores();
  ASSERT_TRUE(db()->update("game.db", "UPDATE scores SET score = 9 WHERE name = 'ann';"));
  // Ordering by name fixes the row numbers in the keys: ann is row 1 and bob is row 2.
  auto rows = db()->select("game.db", "SELECT name, lastUpdatedAt FROM scores ORDER BY name;");
  EXPECT_NE(rows.at("row1lastUpdatedAt").stringValue, "2000-01-01 00:00:00");  // ann, changed
  EXPECT_EQ(rows.at("row2lastUpdatedAt").stringValue, "2000-01-01 00:00:00");  // bob, untouched
  EXPECT_EQ(db()->getAllTables("game.db"), std::vector<std::string>{"scores"});
}

TEST_F(SqliteHelperTest, ColumnsAreDeclaredInByteOrderBeforeTheStamp) {
  makeScores();
  // The table was declared with score before name, but the columns come back sorted as name,
  // score, with the stamp last.
  auto rows = db()->select("game.db", "SELECT * FROM scores ORDER BY name;");
  // name, score, lastUpdatedAt: columnCount 3; the keys name the columns.
  EXPECT_EQ(rows.at("columnCount").intValue, 3);
  // Integers are written bare and texts in quotes, and each row is an object of its own, unlike
  // the flat map of select.
  std::string json = db()->getUploadableData("game.db", "scores", "SELECT * FROM scores ORDER BY name;");
  EXPECT_EQ(json,
            "{\"metaInfo\":{\"dbName\":\"game.db\",\"tableName\":\"scores\"},"
            "\"row1\":{\"name\":\"ann\",\"score\":5,\"lastUpdatedAt\":\"2000-01-01 00:00:00\"},"
            "\"row2\":{\"name\":\"bob\",\"score\":7,\"lastUpdatedAt\":\"2000-01-01 00:00:00\"}}");
}

TEST_F(SqliteHelperTest, SelectGivesTheFlatMap) {
  makeScores();
  auto rows = db()->select("game.db", "SELECT name, score FROM scores ORDER BY name;");
  std::vector<std::string> keys;
  for (const auto& entry : rows) keys.push_back(entry.first);
  // The keys come out in byte order, which puts "row2score" before "rowCount", because the digit 2
  // sorts before a capital C.
  EXPECT_EQ(keys, (std::vector<std::string>{"columnCount", "row1name", "row1score", "row2name", "row2score", "rowCount"}));
  EXPECT_EQ(rows.at("row2name").stringValue, "bob");
  EXPECT_EQ(rows.at("row2score").intValue, 7);
  EXPECT_EQ(rows.at("rowCount").intValue, 2);
  EXPECT_EQ(rows.at("columnCount").intValue, 2);
  auto count = db()->select("game.db", "SELECT count(*) FROM scores;");
  // An expression such as count(*) has no declared column type, so its result is stored under the
  // plain key "Value", without a row number.
  EXPECT_EQ(count.at("Value").intValue, 2);
  EXPECT_EQ(count.at("rowCount").intValue, 1);
  EXPECT_EQ(count.at("columnCount").intValue, 1);
}

TEST_F(SqliteHelperTest, OtherDeclaredTypesGiveNoEntry) {
  // Without bound values, one call may run several statements. Only the INTEGER column is read
  // back: the declared type decides, so the VARCHAR column is left out although it holds text.
  ASSERT_TRUE(db()->execQuery("types.db", "CREATE TABLE t (a REAL, b VARCHAR(10), c INTEGER); INSERT INTO t VALUES (1.5, 'x', 3);"));
  auto rows = db()->select("types.db", "SELECT * FROM t;");
  EXPECT_EQ(rows.count("row1a"), 0u);
  EXPECT_EQ(rows.count("row1b"), 0u);
  EXPECT_EQ(rows.at("row1c").intValue, 3);
  EXPECT_EQ(db()->getUploadableData("types.db", "t", "SELECT * FROM t;"),
            "{\"metaInfo\":{\"dbName\":\"types.db\",\"tableName\":\"t\"},\"row1\":{\"c\":3}}");
}

TEST_F(SqliteHelperTest, MissingDatabasesAndBadQueries) {
  auto rows = db()->select("new.db", "SELECT 1 AS one WHERE 0;");
  // A select on a database that does not exist yet creates its file.
  EXPECT_TRUE(std::filesystem::exists(folder_ + "new.db"));
  EXPECT_EQ(rows.at("rowCount").intValue, 0);
  // The query names one column, but with no rows the column count is 0 as well.
  EXPECT_EQ(rows.at("columnCount").intValue, 0);
  // A failed query gives an empty map without even the counts, which is how a caller tells it from
  // a query that found no rows.
  EXPECT_TRUE(db()->select("new.db", "SELECT FROM nowhere").empty());
  EXPECT_FALSE(db()->execQuery("new.db", "NOT SQL;"));
  EXPECT_EQ(db()->getUploadableData("new.db", "t", "bad"),
            "{\"metaInfo\":{\"dbName\":\"new.db\",\"tableName\":\"t\"}}");
  // A missing file has size 0, so the size alone cannot tell it from an empty one.
  EXPECT_EQ(db()->getDbSize("absent.db"), 0);
  EXPECT_GT(db()->getDbSize("new.db"), -1);
}

TEST_F(SqliteHelperTest, NamesMustStayInTheWritableFolderAndBeIdentifiers) {
  // The list covers a parent folder, an absolute path, a subfolder, a leading dot, an empty name
  // and a double dot inside a name. Each entry point has to refuse them by itself.
  for (const char* name : {"../escape.db", "/tmp/abs.db", "sub/x.db", ".hidden", "", "a..b"}) {
    EXPECT_FALSE(db()->execQuery(name, "CREATE TABLE t (a TEXT);")) << name;
    EXPECT_TRUE(db()->select(name, "SELECT 1;").empty()) << name;
    EXPECT_EQ(db()->getDbSize(name), 0) << name;
  }
  // folder_ ends in a slash, so the first parent_path() only strips that slash and the second one
  // reaches the folder above, where "../escape.db" would have landed.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder_).parent_path().parent_path() / "escape.db"));
  EXPECT_FALSE(db()->createTable("ok.db", "t\"; DROP TABLE x; --", {{"a", "TEXT"}}));
  EXPECT_FALSE(db()->createTable("ok.db", "t", {{"a b", "TEXT"}}));
  EXPECT_FALSE(db()->createTable("ok.db", "t", {{"a", "TEXT); DROP TABLE y; --"}}));
  // A length in brackets is allowed in a column type, so the check on types is looser than the one
  // on names.
  EXPECT_TRUE(db()->createTable("ok.db", "t", {{"a", "VARCHAR(20)"}}));
  // The table and column exist by now, so it is the text of the last argument that gets this
  // refused.
  EXPECT_FALSE(db()->createTrigger("tr", "ok.db", "t", "a", "1; DROP TABLE t"));
}

TEST_F(SqliteHelperTest, ValuesAreBoundNotSpliced) {
  makeScores();
  // Pasted into the statement, this text would close the string and drop the table; bound, it is
  // stored and found again character for character.
  const std::string hostile = "x'); DROP TABLE scores; --";
  SqlValue score;
  score.kind = SqlValue::kInteger;
  score.integer = 3;
  ASSERT_TRUE(db()->insert("game.db", "INSERT INTO scores (name, score) VALUES (?, ?);", {text(hostile), score}));
  auto rows = db()->select("game.db", "SELECT name, score FROM scores WHERE name = ?;", {text(hostile)});
  EXPECT_EQ(rows.at("row1name").stringValue, hostile);
  EXPECT_EQ(rows.at("row1score").intValue, 3);
  // With values, the text must be one statement and the counts must match.
  EXPECT_FALSE(db()->insert("game.db", "INSERT INTO scores (name) VALUES (?); DROP TABLE scores;", {text("a")}));
  // One placeholder but two values: the insert is refused, and the extra value is not silently
  // ignored.
  EXPECT_FALSE(db()->insert("game.db", "INSERT INTO scores (name) VALUES (?);", {text("a"), text("b")}));
  // The table is still listed, so the second statement in the refused insert never ran.
  EXPECT_EQ(db()->getAllTables("game.db"), std::vector<std::string>{"scores"});
}

TEST_F(SqliteHelperTest, JsonStringHoldsTheFlatMapOfAllRows) {
  makeScores();
  std::string json = db()->getJsonString("game.db", "scores");
  EXPECT_NE(json.find("\"metaInfo\":{\"dbName\":\"game.db\",\"tableName\":\"scores\"}"), std::string::npos);
  EXPECT_NE(json.find("\"row2name\":\"bob\""), std::string::npos);
  EXPECT_NE(json.find("\"rowCount\":2"), std::string::npos);
  EXPECT_EQ(velmo::wstring_to_string(L"x"), "");
  EXPECT_EQ(velmo::string_to_wstring("x"), L"");
}

TEST_F(SqliteHelperTest, SharedPreferenceKeysAreGroupThenKey) {
  velmo::SharedPreference* prefs = velmo::SharedPreference::getInstance();
  // The group comes first in the stored key, although the getters and setters take the key before
  // the group.
  EXPECT_EQ(velmo::SharedPreference::getKey("g", "k"), "gk");
  // Keys that were never set read as an empty string, false and 0.
  EXPECT_EQ(prefs->getStringForKey("install", "globalPref"), "");
  EXPECT_FALSE(prefs->getBoolForKey("b", "g"));
  EXPECT_EQ(prefs->getIntegerForKey("i", "g"), 0);
  prefs->setStringForKey("install", "store", "globalPref");
  prefs->setBoolForKey("b", true, "g");
  prefs->setIntegerForKey("i", 42, "g");
  // Read past the wrapper, to show that the joined key "globalPrefinstall" is what really lies in
  // the store.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("globalPrefinstall"), "store");
  EXPECT_EQ(prefs->getStringForKey("install", "globalPref"), "store");
  EXPECT_TRUE(prefs->getBoolForKey("b", "g"));
  EXPECT_EQ(prefs->getIntegerForKey("i", "g"), 42);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("gi"), 42);
}

}  // namespace
