// The system functions as the scripts call them, on a fresh writable folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "velmo/LuaHelper.h"
#include "LuaTestSupport.h"
#include "velmo/SqliteHelper.h"

namespace {

using velmo::LuaHelper;
using velmo::LuaObject;
using velmo::LuaParam;

// Gives each test a Lua state with the system functions in it, and turns results into text so that
// one comparison covers a whole table. What the scripts send out is checked in web_, and their
// database files under folder_.
class SystemFunctions : public velmo_lua_test::LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    // Loading a script through initializeLua would register these, but the tests here run their
    // code directly, so the fixture has to do it.
    registerSystemFunctions();
    // pairs() has no fixed order, so dump sorts the parts before joining them: { b = 2, a = 1 }
    // always gives "a=1,b=2".
    run(R"(
      function dump(t)
        local parts = {}
        for k, v in pairs(t) do parts[#parts + 1] = k .. "=" .. tostring(v) end
        table.sort(parts)
        return table.concat(parts, ",")
      end)");
  }
  // Runs `code` as the body of a function and returns what it returns, as text.
  std::string eval(const std::string& code) {
    // Each call replaces the global probe. A string call gives "" for a boolean, which is why the
    // tests wrap such results in tostring(). An error also ends as "" here, so tests that need its
    // message call the helper themselves.
    run("function probe() " + code + " end");
    return helper_.callStringLuaFuncWithParam("probe", nullptr).stringValue;
  }
  LuaHelper helper_;
};

TEST_F(SystemFunctions, DatabaseWorkFromAScript) {
  EXPECT_EQ(eval("return tostring(createTableWithFields('s.db', 'scores', { score = 'INTEGER', name = 'TEXT' }))"),
            "true");
  EXPECT_EQ(eval("return tostring(insert('s.db', \"INSERT INTO scores (name, score) VALUES ('ann', 5)\"))"), "true");
  // Values bound from the optional list: text that looks like SQL stays text.
  EXPECT_EQ(eval("return tostring(insert('s.db', 'INSERT INTO scores (name, score) VALUES (?, ?)', "
                 "{ \"bob'); DROP TABLE scores; --\", 7 }))"),
            "true");
  EXPECT_EQ(eval("return tostring(update('s.db', 'UPDATE scores SET score = ? WHERE name = ?', { 6, 'ann' }))"),
            "true");
  // A result arrives as one flat table: every value sits under "row", its row number from 1 and
  // the column name, next to rowCount and columnCount. Row 1 is ann because her score is now 6,
  // below the other row's 7.
  EXPECT_EQ(eval("return dump(select('s.db', 'SELECT name, score FROM scores ORDER BY score'))"),
            "columnCount=2,row1name=ann,row1score=6,row2name=bob'); DROP TABLE scores; --,row2score=7,rowCount=2");
  // The bound 6 must compare as a number: ann has exactly 6 and drops out, which leaves the row
  // with 7 as row1.
  EXPECT_EQ(eval("return dump(select('s.db', 'SELECT name FROM scores WHERE score > ?', { 6 }))"),
            "columnCount=1,row1name=bob'); DROP TABLE scores; --,rowCount=1");
  EXPECT_EQ(eval("return tostring(createTable('s.db', 'CREATE TABLE extra (a TEXT)'))"), "true");
  EXPECT_EQ(eval("return tostring(deleteTable('s.db', 'DROP TABLE extra'))"), "true");
  // Broken SQL is an ordinary false for the script, not a Lua error that would end it.
  EXPECT_EQ(eval("return tostring(insert('s.db', 'NOT SQL'))"), "false");
  EXPECT_EQ(eval("return dump(select('s.db', 'NOT SQL'))"), "");  // no rowCount
  EXPECT_GT(std::stod(eval("return getDbSize('s.db')")), 0);
  EXPECT_EQ(eval("return tostring(deleteDatabase('s.db'))"), "true");
  EXPECT_FALSE(std::filesystem::exists(folder_ + "s.db"));
  // A database that is gone has size 0, the same call that gave a positive size before the delete.
  EXPECT_EQ(eval("return getDbSize('s.db')"), "0");
  // A name that leads out of the writable folder is refused.
  EXPECT_EQ(eval("return tostring(deleteDatabase('../outside.db'))"), "false");
}

TEST_F(SystemFunctions, TooFewArgumentsDoNothing) {
  // Each call is one argument short. These functions still answer with a real false, which
  // tostring() tells apart from nil.
  const char* booleans[] = {"createTable('a.db')", "createTableWithFields('a.db', 't')", "deleteTable('a.db')",
                            "insert('a.db')", "update('a.db')"};
  for (const char* call : booleans) EXPECT_EQ(eval(std::string("return tostring(") + call + ")"), "false") << call;
  // These give the script no value to use. The call sits inside a table constructor, so its
  // results become the list's entries, and a length of 0 means that nothing came back.
  const char* nothing[] = {"getClientInfo()", "getDbSize()", "select('a.db')", "convertTableToJsonString()",
                           "deleteDatabase()"};
  for (const char* call : nothing) {
    // ("select" is the database function here, so count with a table.)
    EXPECT_EQ(eval(std::string("return #{") + call + "}"), "0") << call;
  }
  // These have no result to look at, so the check is that no request was recorded and no database
  // file was created.
  eval("uploadData('https://u.test', 'a.db', 't'); uploadDataFromAllTables('https://u.test', 'a.db'); "
       "callOtherLuaInit(); sendPacketToServer()");
  EXPECT_TRUE(web_->uploads.empty());
  EXPECT_TRUE(web_->packets.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ + "a.db"));
}

TEST_F(SystemFunctions, UploadsPostTheRowsAsJsonForms) {
  velmo::SqliteHelper* db = velmo::SqliteHelper::getInstance();
  for (const char* table : {"first", "second", "third"}) {
    // Just v is given here, yet the insert below also fills lastUpdatedAt: createTable adds that
    // column itself.
    ASSERT_TRUE(db->createTable("u.db", table, {{"v", "INTEGER"}}));
    ASSERT_TRUE(db->insert("u.db", std::string("INSERT INTO ") + table +
                                       " (v, lastUpdatedAt) VALUES (1, '2020-01-01 00:00:00'), "
                                       "(2, '2021-01-01 00:00:00'), (3, '2022-01-01 00:00:00');"));
  }
  // The third argument is a cut-off on lastUpdatedAt, and rows strictly before it are sent. Of
  // 2020, 2021 and 2022 with the cut-off at 2021, the 2020 row alone goes out. The three tables
  // travel in one request as the forms Data1 to Data3, not in three requests.
  eval("uploadDataFromAllTables('https://u.test/up', 'u.db', '2021-01-01 00:00:00')");
  ASSERT_EQ(web_->uploads.size(), 1u);
  const velmo::VRequest& all = web_->uploads[0];
  EXPECT_EQ(all.url, "https://u.test/up");
  ASSERT_EQ(all.postData.size(), 3u);
  EXPECT_EQ(all.postData.at("Data2"),
            "{\"metaInfo\":{\"dbName\":\"u.db\",\"tableName\":\"second\"},"
            "\"row1\":{\"v\":1,\"lastUpdatedAt\":\"2020-01-01 00:00:00\"}}");  // the cut-off row is left out
  EXPECT_NE(all.postData.at("Data1").find("\"first\""), std::string::npos);
  EXPECT_NE(all.postData.at("Data3").find("\"third\""), std::string::npos);
  // For a single table the script's own query picks the rows and the form is called plain "Data".
  // The query selects v alone, so lastUpdatedAt is missing from the JSON too.
  eval("uploadData('https://u.test/one', 'u.db', 'third', 'SELECT v FROM third WHERE v = 3')");
  ASSERT_EQ(web_->uploads.size(), 2u);
  EXPECT_EQ(web_->uploads[1].postData.at("Data"),
            "{\"metaInfo\":{\"dbName\":\"u.db\",\"tableName\":\"third\"},\"row1\":{\"v\":3}}");
  EXPECT_EQ(db->select("u.db", "SELECT count(*) FROM first;").at("Value").intValue, 3);  // nothing deleted
}

TEST_F(SystemFunctions, TablesBecomeJsonTextAndPackets) {
  // The function under f has no JSON form and is left out, while the other members come out in key
  // order whatever order the script wrote them in.
  EXPECT_EQ(eval("return convertTableToJsonString({ b = 2, a = 'x', flag = true, inner = { n = 1 }, f = print })"),
            "{\"a\":\"x\",\"b\":2,\"flag\":true,\"inner\":{\"n\":1}}");
  // Tables inside tables nest, each with its own members; texts are escaped.
  EXPECT_EQ(eval("return convertTableToJsonString({ s = 'say \"hi\"', deep = { inner = { t = 'z', on = false } } })"),
            "{\"deep\":{\"inner\":{\"on\":false,\"t\":\"z\"}},\"s\":\"say \\\"hi\\\"\"}");
  eval("sendPacketToServer({ kind = 'score', value = 3 })");
  ASSERT_EQ(web_->packets.size(), 1u);
  EXPECT_EQ(web_->packets[0].getVal("kind").stringValue, "score");
  EXPECT_EQ(web_->packets[0].getVal("value").intValue, 3);
  // The answer comes after the script's call has ended, so the callback must not count on anything
  // of that call still being on the Lua stack.
  web_->packetDone[0](false, nullptr);  // the status reaches no script; nothing breaks
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(SystemFunctions, ClientInfoAndTheTestFunction) {
  EXPECT_EQ(eval("return getClientInfo('unknown')"), "");
  EXPECT_EQ(eval("return getClientInfo('userId')"), "");  // nobody logged in
  // The name given here is the one the scripts call and also the one in the error text below, not
  // the name of the C++ function.
  LuaHelper::registerCppFunction("average", &LuaHelper::luaTestFunc);
  // Two results come back: the average (1 + 2 + 6) / 3 = 3 and the sum 9.
  EXPECT_EQ(eval("local avg, sum = average(1, 2, 6) return avg .. ' ' .. sum"), "3 9");
  // Called through the helper because eval would return the text alone and lose isError and the
  // message.
  velmo::Response failed = [&] {
    run("function bad() return average(1, {}) end");
    return helper_.callStringLuaFuncWithParam("bad", nullptr);
  }();
  EXPECT_TRUE(failed.isError);
  EXPECT_NE(failed.errorMessage.find("Incorrect argument to 'average'"), std::string::npos);
}

TEST_F(SystemFunctions, CallOtherLuaInitLoadsTheScriptAndPassesTheRest) {
  const std::string url = "https://scripts.example.test/other.lua";
  velmo::LuaManager::getInstance()->fillWhiteListedServers({"scripts.example.test"});
  eval("callOtherLuaInit({ mode = 'x' })");  // no url: logged, nothing loaded
  EXPECT_TRUE(web_->downloads.empty());
  // The url is taken out before the table goes on to init, so the script sees t.url as nil.
  // Everything else arrives, nested tables included: "fast" .. 3 .. "yes" .. "nil" gives the text
  // expected below.
  eval("callOtherLuaInit({ url = '" + url + "', mode = 'fast', level = 3, nested = { deep = 'yes' } })");
  ASSERT_EQ(web_->downloads, std::vector<std::string>{url});
  // The script runs when the download finishes, and its init is then called with the table kept
  // from the request. It appends to the global received, so a second init call shows as a second
  // entry.
  ASSERT_TRUE(web_->finish(url, true,
                           "function init(t) received = (received or '') .. t.mode .. t.level .. t.nested.deep .. "
                           "tostring(t.url) .. ';' end"));
  EXPECT_EQ(eval("return received"), "fast3yesnil;");
  // Loaded: "init" runs again without a download.
  eval("callOtherLuaInit({ url = '" + url + "', mode = 'again', level = 4, nested = { deep = '!' } })");
  EXPECT_EQ(eval("return received"), "fast3yesnil;again4!nil;");
  EXPECT_EQ(web_->downloads.size(), 1u);
}

// What a downloaded script may try through the system functions, and how
// each attempt is refused or stopped within the call's budget; afterwards
// the database and the state serve the next call.
TEST_F(SystemFunctions, HostileScriptsAreRefusedOrStoppedAndTheAppKeepsWorking) {
  // Lies outside the writable folder, where no statement may create a file. The process id keeps
  // test runs side by side from seeing each other's file.
  const std::string outside = folder_ + "../sandbox-outside-" + std::to_string(::getpid()) + ".db";
  ASSERT_EQ(eval("return tostring(createTableWithFields('h.db', 'kept', { v = 'INTEGER' }))"), "true");
  // A database whose trigger loops, as a file the script may find.
  velmo::SqliteHelper* db = velmo::SqliteHelper::getInstance();
  // Made from C++ because the script itself is refused CREATE TRIGGER in the cases below, while
  // statements outside a script call run unconfined.
  ASSERT_TRUE(db->execQuery("h.db",
                            "CREATE TABLE looped (v INTEGER); CREATE TRIGGER spin AFTER INSERT ON looped BEGIN "
                            "SELECT count(*) FROM (WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) "
                            "SELECT n FROM c); END;"));
  // The recursion has no end condition, so a statement built on it stops only when something
  // interrupts it.
  const std::string endless = "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) ";
  // The outcome may appear anywhere in the text, so a message with a prefix matches as well. An
  // empty outcome matches everything, and there the file check in the loop decides. The million
  // short statements show that the time budget counts for the call as a whole: none of them is
  // slow by itself.
  struct Case {
    const char* name;
    std::string body;
    const char* outcome;  // what the call returns, or the start of its error
  } cases[] = {
      {"endless query", "return tostring(insert('h.db', '" + endless + "SELECT count(*) FROM c'))",
       "over its time budget"},
      {"endless insert", "return tostring(insert('h.db', 'INSERT INTO kept (v) " + endless + "SELECT n FROM c'))",
       "over its time budget"},
      {"endless select", "return dump(select('h.db', '" + endless + "SELECT count(*) AS n FROM c'))",
       "over its time budget"},
      {"endless upload query", "uploadData('https://u.test', 'h.db', 'kept', '" + endless + "SELECT n AS v FROM c')",
       "over its time budget"},
      {"trigger that loops", "return tostring(insert('h.db', 'INSERT INTO looped (v) VALUES (1)'))",
       "over its time budget"},
      {"many short statements", "return tostring(insert('h.db', string.rep('SELECT 1;', 1000000)))",
       "over its time budget"},
      {"attach", "return tostring(insert('h.db', \"ATTACH DATABASE '" + outside + "' AS x\"))", "false"},
      {"vacuum into", "return tostring(update('h.db', \"VACUUM INTO '" + outside + "'\"))", "false"},
      {"vacuum", "return tostring(update('h.db', 'VACUUM'))", "false"},
      {"attach through select", "return dump(select('h.db', \"ATTACH '" + outside + "' AS x\"))", ""},
      {"pragma that writes", "return tostring(update('h.db', 'PRAGMA user_version = 7'))", "false"},
      {"writable schema", "return tostring(update('h.db', 'PRAGMA writable_schema = ON'))", "false"},
      {"trigger made by the script",
       "return tostring(createTable('h.db', 'CREATE TRIGGER t AFTER INSERT ON kept BEGIN DELETE FROM kept; END'))",
       "false"},
      {"temporary trigger",
       "return tostring(createTable('h.db', 'CREATE TEMP TRIGGER t AFTER INSERT ON kept BEGIN SELECT 1; END'))",
       "false"},
      {"huge value", "return tostring(insert('h.db', 'INSERT INTO kept (v) VALUES (zeroblob(1000000000))'))", "false"},
      {"table that holds itself, as JSON", "local t = {} t.a = t t.b = t return convertTableToJsonString(t)",
       "convertTableToJsonString: table refused: a table that holds itself"},
      {"table that holds itself, as a packet", "local t = { kind = 'x' } t.self = t sendPacketToServer(t)",
       "sendPacketToServer: table refused: a table that holds itself"},
      {"table that holds itself, to another script", "local t = { url = 'https://x.test/a.lua' } t.t = t "
       "callOtherLuaInit(t)", "callOtherLuaInit: table refused: a table that holds itself"},
  };
  for (const Case& c : cases) {
    run("function probe() " + c.body + " end");
    // Called without eval, which would drop the error message that many of these cases compare.
    velmo::Response response = helper_.callStringLuaFuncWithParam("probe", nullptr);
    const std::string got = response.isError ? response.errorMessage : response.stringValue;
    EXPECT_NE(got.find(c.outcome), std::string::npos) << c.name << ": " << got;
    EXPECT_EQ(lua_gettop(L()), 0) << c.name;
    EXPECT_FALSE(std::filesystem::exists(outside)) << c.name;
    // The database and the state serve the next call; nothing of the
    // stopped statements stayed.
    EXPECT_EQ(eval("insert('h.db', 'INSERT INTO kept (v) VALUES (1)') "
                   "local n = select('h.db', 'SELECT count(*) FROM kept').Value "
                   "deleteTable('h.db', 'DELETE FROM kept') return n"),
              "1")
        << c.name;
  }
  EXPECT_TRUE(web_->packets.empty());
  EXPECT_TRUE(web_->uploads.empty());  // the stopped query posted nothing
  // Still 0, so the script's attempt to set it to 7 had no effect.
  EXPECT_EQ(db->select("h.db", "PRAGMA user_version").at("Value").intValue, 0);
}

// What the scripts' statements need still runs under the confinement: the
// time-stamp trigger of a table made with its fields fires, reading pragmas
// answer, and the table goes with its trigger.
TEST_F(SystemFunctions, ConfinedStatementsKeepWhatScriptsNeed) {
  // The row is stored with an old time stamp and the UPDATE names score alone, so a changed
  // lastUpdatedAt can come only from the table's trigger. That trigger has to run even though
  // scripts may not create one.
  EXPECT_EQ(eval("createTableWithFields('c.db', 'scores', { score = 'INTEGER' }) "
                 "insert('c.db', \"INSERT INTO scores (score, lastUpdatedAt) VALUES (1, '2000-01-01')\") "
                 "update('c.db', 'UPDATE scores SET score = 2') "
                 "return tostring(select('c.db', 'SELECT lastUpdatedAt FROM scores').row1lastUpdatedAt ~= "
                 "'2000-01-01')"),
            "true");
  // One row per column: score and the lastUpdatedAt that was added to it.
  EXPECT_EQ(eval("return select('c.db', 'PRAGMA table_info(scores)').rowCount"), "2");
  EXPECT_EQ(eval("return tostring(createTable('c.db', 'CREATE INDEX by_score ON scores (score)'))"), "true");
  EXPECT_EQ(eval("return tostring(deleteTable('c.db', 'DROP TABLE scores'))"), "true");
  EXPECT_TRUE(velmo::SqliteHelper::getInstance()->getAllTables("c.db").empty());
  // The purchase store's own statements are not the scripts': outside a
  // script call nothing is confined.
  EXPECT_TRUE(velmo::SqliteHelper::getInstance()->execQuery("c.db", "PRAGMA user_version = 3"));
}

// A script's init that loads itself again recurses through native code: the
// nesting ends with an error at its cap, not with the C stack.
TEST_F(SystemFunctions, ScriptsCallingThemselvesThroughTheSystemFunctionsStopAtTheCap) {
  const std::string url = "https://scripts.example.test/self.lua";
  velmo::LuaManager::getInstance()->fillWhiteListedServers({"scripts.example.test"});
  eval("callOtherLuaInit({ url = '" + url + "' })");
  // The chunk sets depth to 0 once. Later calls find the script loaded and go straight to init, so
  // the counter keeps the number of nested runs.
  ASSERT_TRUE(web_->finish(url, true,
                           "depth = 0 function init() depth = depth + 1 callOtherLuaInit({ url = '" + url +
                               "' }) end"));
  EXPECT_EQ(eval("return depth"), "65");  // the load's call and 64 nested ones
  // The error at the cap must unwind every level, or this next call would fail as well.
  EXPECT_EQ(eval("return 'still here'"), "still here");
}

}  // namespace
