// The rules-script start-up of the application object against a real HTTPS
// server, with real LuaJIT and the shipped scripts of Resources/scripts:
// the shipped copy at once, the downloaded copy swapped in, the late start
// from the table, the hand-strength version, and the downloads that must
// not run (a host not allowed, a failed or broken download).

#include <string>
#include <vector>

#include "tests/Classes/app/ContentTestSupport.h"
#include "engine/core/UserDefault.h"

namespace content_test {
namespace {

using Events = std::vector<std::string>;

// Clubs two, three and four: the shipped rules script rates them "pure".
constexpr const char* kRun = "2 3 4";

std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

class RulesScriptStartTest : public ContentFixture {};

TEST_F(RulesScriptStartTest, ShippedCopyAtOnceThenTheDownloadedCopySwappedIn) {
  const std::string address = https("/lua_files/rules_new.lua");
  app->initializeLuaWithUrlAndHash(address, "rummyvariation22");

  velmo::LuaHelper* shipped = app->getLuaHelperObject();
  ASSERT_NE(shipped, nullptr);
  EXPECT_TRUE(shipped->isLuaInitialized());
  EXPECT_EQ(rateGroup(shipped, kRun), "pure");
  EXPECT_EQ(app->events, (Events{"remove message dialog", "rules changed"}));

  ASSERT_TRUE(pump([&] { return app->eventsOf("rules changed").size() == 2; }));
  velmo::LuaHelper* downloaded = app->getLuaHelperObject();
  ASSERT_NE(downloaded, nullptr);
  EXPECT_TRUE(downloaded->isLuaInitialized());
  EXPECT_EQ(callText(downloaded, "rules_copy"), "rules_new");
  EXPECT_EQ(rateGroup(downloaded, kRun), "set");
  EXPECT_EQ(stored("rummy_brain_lua"), address + "?rummyvariation22");
  const auto fetched = peer_->records("/lua_files/rules_new.lua");
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].query, "rummyvariation22");
}

TEST_F(RulesScriptStartTest, TheHashIsAppendedAfterAQuestionMarkUnlessItIsEmpty) {
  struct Case {
    const char* name;
    const char* path;
    const char* hash;
    const char* query;  // as the server received it
  };
  const Case cases[] = {
      {"no hash: the address alone", "/lua_files/rules_new.lua", "", ""},
      {"a hash after a question mark", "/lua_files/rules_new.lua", "h7", "h7"},
      {"a hash after the address's own query", "/lua_files/rules_new.lua?x=1", "h7", "x=1?h7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peer_->skipExistingRecords();
    const std::string address = https(c.path);
    app->initializeLuaWithUrlAndHash(address, c.hash);
    ASSERT_TRUE(pump(downloadsSettled));
    EXPECT_EQ(callText(app->getLuaHelperObject(), "rules_copy"), "rules_new");
    EXPECT_EQ(stored("rummy_brain_lua"), std::string(c.hash).empty() ? address : address + "?" + c.hash);
    const auto fetched = peer_->records("/lua_files/rules_new.lua");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].query, c.query);
  }
}

TEST_F(RulesScriptStartTest, AnEmptyAddressLoadsNothing) {
  app->initializeLuaWithUrlAndHash("", "rummyvariation21");
  EXPECT_EQ(app->getLuaHelperObject(), nullptr);
  EXPECT_TRUE(app->events.empty());
  app->checkForLuaInitialization();  // the kept configuration names no script either
  EXPECT_EQ(app->getLuaHelperObject(), nullptr);
}

TEST_F(RulesScriptStartTest, LateStartFromTheTableWaitsForTheConfiguration) {
  app->checkForLuaInitialization();  // the table is built before the configuration arrived
  EXPECT_EQ(app->getLuaHelperObject(), nullptr);
  EXPECT_TRUE(app->events.empty());

  app->initializeLuaWithUrlAndHash(https("/lua_files/rules_new.lua"), "v3");
  ASSERT_TRUE(pump([&] { return app->eventsOf("rules changed").size() == 2; }));
  app->checkForLuaInitialization();  // a loaded helper is left alone
  EXPECT_EQ(app->eventsOf("rules changed").size(), 2u);
  EXPECT_EQ(peer_->records("/lua_files/rules_new.lua").size(), 1u);
}

TEST_F(RulesScriptStartTest, TheTableStartsAgainAKeptConfigurationWhoseScriptNeverLoaded) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::vector<std::string> paths = files->getSearchPaths();
  files->setSearchPaths({});  // the shipped copy cannot be found
  app->initializeLuaWithUrlAndHash(https("/lua_files/missing.lua"), "");
  ASSERT_TRUE(pump(downloadsSettled));
  ASSERT_NE(app->getLuaHelperObject(), nullptr);
  EXPECT_FALSE(app->getLuaHelperObject()->isLuaInitialized());  // a script that did not run is not loaded
  EXPECT_TRUE(app->eventsOf("rules changed").empty());

  files->setSearchPaths(paths);
  app->checkForLuaInitialization();
  ASSERT_NE(app->getLuaHelperObject(), nullptr);
  EXPECT_TRUE(app->getLuaHelperObject()->isLuaInitialized());
  EXPECT_EQ(rateGroup(app->getLuaHelperObject(), kRun), "pure");
  EXPECT_EQ(app->eventsOf("rules changed").size(), 1u);
  ASSERT_TRUE(pump(downloadsSettled));
  EXPECT_EQ(peer_->records("/lua_files/missing.lua").size(), 2u);
}

TEST_F(RulesScriptStartTest, ADownloadThatFailsOrDoesNotRunLeavesTheShippedCopyInUse) {
  struct Case {
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"the server has no such file", "/lua_files/missing.lua"},
      {"the file does not compile", "/lua_files/rules_syntax_error.lua"},
      {"the file replaces a function, then fails while running", "/lua_files/rules_runtime_error.lua"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app->events.clear();
    app->initializeLuaWithUrlAndHash(https(c.path), "");
    ASSERT_TRUE(pump(downloadsSettled));
    velmo::LuaHelper* helper = app->getLuaHelperObject();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->isLuaInitialized());
    EXPECT_EQ(rateGroup(helper, kRun), "pure");  // the shipped copy's function, also after a partial run
    EXPECT_EQ(app->eventsOf("rules changed"), Events{"rules changed"});  // told once, for the shipped copy
    EXPECT_EQ(stored("rummy_brain_lua"), "");
    EXPECT_EQ(peer_->records(c.path).size(), 1u);
  }
}

TEST_F(RulesScriptStartTest, ADownloadFromAHostNotAllowedIsNotRun) {
  std::string localhost = peer_->httpsUrl();
  localhost.replace(localhost.find("127.0.0.1"), 9, "localhost");  // the certificate names it too
  struct Case {
    const char* name;
    std::string address;
  };
  const Case cases[] = {
      {"plain http from the allowed host", peer_->httpUrl() + "/lua_files/rules_new.lua"},
      {"https from a host that is not listed", localhost + "/lua_files/rules_new.lua"},
      {"https whose certificate names another host", peer_->wrongHostUrl() + "/lua_files/rules_new.lua"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app->events.clear();
    app->initializeLuaWithUrlAndHash(c.address, "v9");
    ASSERT_TRUE(pump(downloadsSettled));
    velmo::LuaHelper* helper = app->getLuaHelperObject();
    EXPECT_EQ(callText(helper, "rules_copy"), "<error>");  // the downloaded file never ran
    EXPECT_EQ(rateGroup(helper, kRun), "pure");
    EXPECT_EQ(app->eventsOf("rules changed"), Events{"rules changed"});
    EXPECT_EQ(stored("rummy_brain_lua"), "");
  }
  EXPECT_TRUE(peer_->records("/lua_files/rules_new.lua").empty());
}

TEST_F(RulesScriptStartTest, HandStrengthVersionFromTheShippedThenTheDownloadedScript) {
  EXPECT_EQ(app->getHandStrengthLuaVersion(), "");  // before any configuration
  app->initializeLuaWithUrlAndHashForHandStrength("", "handstrength1");
  EXPECT_EQ(app->getLuaHelperForStrengthCalcObject(), nullptr);
  EXPECT_EQ(app->getHandStrengthLuaVersion(), "");

  const std::string address = https("/lua_files/hand_rating_new.lua");
  app->initializeLuaWithUrlAndHashForHandStrength(address, "handstrength2");
  // The shipped copy is being built off the main thread: no script yet.
  EXPECT_EQ(app->getHandStrengthLuaVersion(), "");
  ASSERT_TRUE(pump([&] { return downloadsSettled() && app->getHandStrengthLuaVersion() == "handstrength2"; }));
  EXPECT_EQ(stored("hand_strength_lua"), address + "?handstrength2");
  EXPECT_TRUE(app->events.empty());  // the table screen is never told of this script

  app->releaseRulesScriptAtLogout();  // the hand-strength script survives a logout
  EXPECT_EQ(app->getHandStrengthLuaVersion(), "handstrength2");
}

// A downloaded rules script that turns the sandbox's native functions
// against the client: each of its ratings fails within its budget (logged,
// the table shows no rating) and the app's script state goes on answering.
TEST_F(RulesScriptStartTest, AHostileDownloadedScriptFailsItsRatingsAndTheStateGoesOn) {
  app->initializeLuaWithUrlAndHash(https("/lua_files/rules_hostile.lua"), "");
  ASSERT_TRUE(pump([&] { return app->eventsOf("rules changed").size() == 2; }));
  velmo::LuaHelper* helper = app->getLuaHelperObject();
  ASSERT_NE(helper, nullptr);
  ASSERT_EQ(callText(helper, "rules_copy"), "rules_hostile");
  velmo::LuaObject cards;
  cards.insertVal("cards", velmo::LuaParam(std::vector<std::string>{"2", "3", "4"}));
  velmo::LuaParam wild("-1");
  velmo::LuaParam table(&cards);
  struct Case {
    const char* function;
    const char* inError;
  } cases[] = {
      {"validate_meld", "nested more than 64 deep"},
      {"variation_validate_meld", "string.find: pattern refused"},
      {"count_points", "script stopped: over its time budget"},
      {"checkForBestHandTest", "result table refused: a table that holds itself"},
  };
  for (const Case& c : cases) {
    velmo::Response reply = helper->callLuaObjectFuncWithParam(c.function, &wild, &table, nullptr);
    EXPECT_TRUE(reply.isError) << c.function;
    EXPECT_NE(reply.errorMessage.find(c.inError), std::string::npos) << c.function << ": " << reply.errorMessage;
    EXPECT_EQ(callText(helper, "rules_copy"), "rules_hostile") << c.function;
  }
}

}  // namespace
}  // namespace content_test
