#include "velmo/LuaManager.h"

#include <gtest/gtest.h>

#include "LuaTestSupport.h"
#include "jingle/buzz/XmlElement.h"

namespace {

using velmo::LuaManager;
using velmo::LuaObject;
using velmo::LuaParam;

class LuaManagerTest : public velmo_lua_test::LuaFixture {
 protected:
  LuaManager* manager() { return LuaManager::getInstance(); }
  static constexpr const char* kUrl = "https://scripts.example.test/a.lua";
};

TEST_F(LuaManagerTest, WhiteListRule) {
  EXPECT_FALSE(manager()->isServerWhiteListed(kUrl));  // nothing listed yet
  manager()->fillWhiteListedServers({"scripts.example.test"});
  struct Case {
    const char* url;
    bool passes;
  };
  const Case cases[] = {
      {"https://scripts.example.test/a.lua", true},
      {"https://scripts.example.test", true},
      {"https://scripts.example.test:8443/a.lua", true},
      {"https://scripts.example.test:8443", true},
      {"http://scripts.example.test/a.lua", false},
      {"https://scripts.example.test.evil.test/a.lua", false},
      {"https://evil.test/scripts.example.test/a.lua", false},
      {"https://scripts.example.test:x@evil.test/a.lua", false},
      {"https://scripts.example.test:@evil.test/", false},
      {"https://scripts.example.test@evil.test/", false},
      {"HTTPS://scripts.example.test/a.lua", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(manager()->isServerWhiteListed(c.url), c.passes) << c.url;
}

TEST_F(LuaManagerTest, AnEmptyListRefusesAtOnce) {
  std::vector<bool> reports;
  manager()->initializeLua(kUrl, [&](bool ok) { reports.push_back(ok); });
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(web_->downloads.empty());
  manager()->callOtherLuaInit(kUrl, new LuaObject());  // released, no init
  EXPECT_EQ(manager()->getLuaHelper(kUrl), nullptr);
}

TEST_F(LuaManagerTest, LoadsOnceAndAnswersWaitingCallersTogether) {
  manager()->fillWhiteListedServers({"scripts.example.test"});
  std::vector<bool> reports;
  manager()->initializeLua(kUrl, [&](bool ok) { reports.push_back(ok); });
  manager()->initializeLua(kUrl, [&](bool ok) { reports.push_back(ok); });
  EXPECT_EQ(web_->downloads.size(), 1u);
  EXPECT_FALSE(manager()->isLuaInitialized(kUrl));
  velmo::Response early = manager()->callLuaFuncWithParam(kUrl, "answer", nullptr);
  EXPECT_TRUE(early.isError);
  EXPECT_EQ(early.errorMessage, "LuaFile not initialized yet");
  ASSERT_TRUE(web_->finish(kUrl, true, "function answer(a) return 40 + (a or 0) end"));
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  EXPECT_TRUE(manager()->isLuaInitialized(kUrl));
  LuaParam two(2);
  velmo::Response r = manager()->callLuaFuncWithParam(kUrl, "answer", &two, nullptr);
  EXPECT_EQ(r.kind, velmo::Response::KIND_INT);
  EXPECT_EQ(r.intValue, 42);
  manager()->initializeLua(kUrl, [&](bool ok) { reports.push_back(ok); });
  EXPECT_EQ(reports.size(), 3u);
  EXPECT_EQ(web_->downloads.size(), 1u);
  manager()->registerCppFunction(kUrl, "average", &velmo::LuaHelper::luaTestFunc);
  lua_getfield(L(), LUA_GLOBALSINDEX, "average");
  EXPECT_TRUE(lua_iscfunction(L(), -1));
  lua_pop(L(), 1);
}

TEST_F(LuaManagerTest, AFailedLoadCanBeRetried) {
  manager()->fillWhiteListedServers({"scripts.example.test"});
  std::vector<bool> reports;
  manager()->initializeLua(kUrl, [&](bool ok) { reports.push_back(ok); });
  ASSERT_TRUE(web_->finish(kUrl, false));
  manager()->initializeLua(kUrl, [&](bool ok) { reports.push_back(ok); });
  ASSERT_TRUE(web_->finish(kUrl, true, "x = 1"));
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));
  EXPECT_NE(manager()->getLuaHelper(kUrl), nullptr);
}

TEST_F(LuaManagerTest, LuaDataXmlFollowsTheObject) {
  auto* d = new LuaObject();
  d->insertVal("e", LuaParam(1));
  LuaObject object;
  object.insertVal("a", LuaParam(true));
  object.insertVal("b", LuaParam(-5));
  object.insertVal("c", LuaParam("x"));
  object.insertVal("d", LuaParam(d));
  object.insertVal("f", LuaParam(false));
  object.insertVal("g", LuaParam(std::vector<std::string>{"1"}));
  std::unique_ptr<buzz::XmlElement> root = LuaManager::getXmlFromLuaObject("rummy:lua", object);
  EXPECT_EQ(root->Name(), buzz::QName("rummy:lua", "luaData"));
  EXPECT_EQ(root->Str(),
            "<luaData xmlns=\"rummy:lua\"><a>1</a><b>-5</b><c>x</c><d><e>1</e></d><f>0</f><g/></luaData>");
  const buzz::XmlElement* dElement = root->FirstNamed(buzz::QName("rummy:lua", "d"));
  ASSERT_NE(dElement, nullptr);
  EXPECT_EQ(dElement->TextNamed(buzz::QName("rummy:lua", "e")), "1");
}

TEST_F(LuaManagerTest, KeysThatAreNoXmlNamesAreLeftOut) {
  LuaObject object;
  for (const char* key : {"1", "a b", "x<y", "p:q", "-a", ".a", ""}) object.insertVal(key, LuaParam("bad"));
  object.insertVal("ok_name-1.x", LuaParam("good"));
  object.insertVal("text", LuaParam("<&>"));
  std::unique_ptr<buzz::XmlElement> root = LuaManager::getXmlFromLuaObject("ns", object);
  EXPECT_EQ(root->Str(), "<luaData xmlns=\"ns\"><ok_name-1.x>good</ok_name-1.x><text>&lt;&amp;&gt;</text></luaData>");
  EXPECT_NE(buzz::XmlElement::ForStr(root->Str()), nullptr);
}

TEST_F(LuaManagerTest, ClientFactsAreTakenOnceAtCreation) {
  EXPECT_EQ(manager()->getClientInfo("userId"), "");
  EXPECT_EQ(manager()->getClientInfo("other"), "");
  LuaManager* first = manager();
  EXPECT_EQ(manager(), first);
}

}  // namespace
