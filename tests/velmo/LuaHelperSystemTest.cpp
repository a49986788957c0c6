// The system functions as the scripts call them, on a fresh writable folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "velmo/LuaHelper.h"
#include "LuaTestSupport.h"
#include "velmo/SqliteHelper.h"

namespace {

using velmo::LuaHelper;
using velmo::LuaObject;
using velmo::LuaParam;

class SystemFunctions : public velmo_lua_test::LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    registerSystemFunctions();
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
  EXPECT_EQ(eval("return dump(select('s.db', 'SELECT name, score FROM scores ORDER BY score'))"),
            "columnCount=2,row1name=ann,row1score=6,row2name=bob'); DROP TABLE scores; --,row2score=7,rowCount=2");
  EXPECT_EQ(eval("return dump(select('s.db', 'SELECT name FROM scores WHERE score > ?', { 6 }))"),
            "columnCount=1,row1name=bob'); DROP TABLE scores; --,rowCount=1");
  EXPECT_EQ(eval("return tostring(createTable('s.db', 'CREATE TABLE extra (a TEXT)'))"), "true");
  EXPECT_EQ(eval("return tostring(deleteTable('s.db', 'DROP TABLE extra'))"), "true");
  EXPECT_EQ(eval("return tostring(insert('s.db', 'NOT SQL'))"), "false");
  EXPECT_EQ(eval("return dump(select('s.db', 'NOT SQL'))"), "");  // no rowCount
  EXPECT_GT(std::stod(eval("return getDbSize('s.db')")), 0);
  EXPECT_EQ(eval("return tostring(deleteDatabase('s.db'))"), "true");
  EXPECT_FALSE(std::filesystem::exists(folder_ + "s.db"));
  EXPECT_EQ(eval("return getDbSize('s.db')"), "0");
  EXPECT_EQ(eval("return tostring(deleteDatabase('../outside.db'))"), "false");
}

TEST_F(SystemFunctions, TooFewArgumentsDoNothing) {
  const char* booleans[] = {"createTable('a.db')", "createTableWithFields('a.db', 't')", "deleteTable('a.db')",
                            "insert('a.db')", "update('a.db')"};
  for (const char* call : booleans) EXPECT_EQ(eval(std::string("return tostring(") + call + ")"), "false") << call;
  const char* nothing[] = {"getClientInfo()", "getDbSize()", "select('a.db')", "convertTableToJsonString()",
                           "deleteDatabase()"};
  for (const char* call : nothing) {
    // ("select" is the database function here, so count with a table.)
    EXPECT_EQ(eval(std::string("return #{") + call + "}"), "0") << call;
  }
  eval("uploadData('https://u.test', 'a.db', 't'); uploadDataFromAllTables('https://u.test', 'a.db'); "
       "callOtherLuaInit(); sendPacketToServer()");
  EXPECT_TRUE(web_->uploads.empty());
  EXPECT_TRUE(web_->packets.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ + "a.db"));
}

TEST_F(SystemFunctions, UploadsPostTheRowsAsJsonForms) {
  velmo::SqliteHelper* db = velmo::SqliteHelper::getInstance();
  for (const char* table : {"first", "second", "third"}) {
    ASSERT_TRUE(db->createTable("u.db", table, {{"v", "INTEGER"}}));
    ASSERT_TRUE(db->insert("u.db", std::string("INSERT INTO ") + table +
                                       " (v, lastUpdatedAt) VALUES (1, '2020-01-01 00:00:00'), "
                                       "(2, '2021-01-01 00:00:00'), (3, '2022-01-01 00:00:00');"));
  }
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
  eval("uploadData('https://u.test/one', 'u.db', 'third', 'SELECT v FROM third WHERE v = 3')");
  ASSERT_EQ(web_->uploads.size(), 2u);
  EXPECT_EQ(web_->uploads[1].postData.at("Data"),
            "{\"metaInfo\":{\"dbName\":\"u.db\",\"tableName\":\"third\"},\"row1\":{\"v\":3}}");
  EXPECT_EQ(db->select("u.db", "SELECT count(*) FROM first;").at("Value").intValue, 3);  // nothing deleted
}

TEST_F(SystemFunctions, TablesBecomeJsonTextAndPackets) {
  EXPECT_EQ(eval("return convertTableToJsonString({ b = 2, a = 'x', flag = true, inner = { n = 1 }, f = print })"),
            "{\"a\":\"x\",\"b\":2,\"flag\":true,\"inner\":{\"n\":1}}");
  // Tables inside tables nest, each with its own members; texts are escaped.
  EXPECT_EQ(eval("return convertTableToJsonString({ s = 'say \"hi\"', deep = { inner = { t = 'z', on = false } } })"),
            "{\"deep\":{\"inner\":{\"on\":false,\"t\":\"z\"}},\"s\":\"say \\\"hi\\\"\"}");
  eval("sendPacketToServer({ kind = 'score', value = 3 })");
  ASSERT_EQ(web_->packets.size(), 1u);
  EXPECT_EQ(web_->packets[0].getVal("kind").stringValue, "score");
  EXPECT_EQ(web_->packets[0].getVal("value").intValue, 3);
  web_->packetDone[0](false, nullptr);  // the status reaches no script; nothing breaks
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(SystemFunctions, ClientInfoAndTheTestFunction) {
  EXPECT_EQ(eval("return getClientInfo('unknown')"), "");
  EXPECT_EQ(eval("return getClientInfo('userId')"), "");  // nobody logged in
  LuaHelper::registerCppFunction("average", &LuaHelper::luaTestFunc);
  EXPECT_EQ(eval("local avg, sum = average(1, 2, 6) return avg .. ' ' .. sum"), "3 9");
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
  eval("callOtherLuaInit({ url = '" + url + "', mode = 'fast', level = 3, nested = { deep = 'yes' } })");
  ASSERT_EQ(web_->downloads, std::vector<std::string>{url});
  ASSERT_TRUE(web_->finish(url, true,
                           "function init(t) received = (received or '') .. t.mode .. t.level .. t.nested.deep .. "
                           "tostring(t.url) .. ';' end"));
  EXPECT_EQ(eval("return received"), "fast3yesnil;");
  // Loaded: "init" runs again without a download.
  eval("callOtherLuaInit({ url = '" + url + "', mode = 'again', level = 4, nested = { deep = '!' } })");
  EXPECT_EQ(eval("return received"), "fast3yesnil;again4!nil;");
  EXPECT_EQ(web_->downloads.size(), 1u);
}

}  // namespace
