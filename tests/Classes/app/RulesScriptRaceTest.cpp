// Rules-script downloads whose answers arrive late: after the logout, or
// after a newer configuration started another download. A downloader that
// answers only when the test says so (velmo's FakeWebManager) makes the
// order exact; the scripts are real LuaJIT, the shipped copy the one of
// Resources/scripts.

#include <memory>
#include <string>
#include <vector>

#include "tests/Classes/app/ContentTestSupport.h"
#include "tests/velmo/LuaTestSupport.h"
#include "engine/core/UserDefault.h"

namespace content_test {
namespace {

using Events = std::vector<std::string>;

constexpr const char* kAddress = "https://content.rummy.test/lua_files/rules.lua";
constexpr const char* kRun = "2 3 4";

// A downloaded rules script that names itself.
std::string rulesNamed(const std::string& name) {
  return "function rules_copy() return '" + name + "' end\n"
         "function validate_meld(wild, cards) return 'set' end\n";
}

std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

class RulesScriptRaceTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    scripts_ = std::make_unique<ShippedScripts>();
    velmo::LuaManager::destruct();
    web_ = std::make_unique<velmo_lua_test::FakeWebManager>(folder_);
    velmo::LuaHelper::setBridgeHooks(web_->hooks());
    app = std::make_unique<ContentApp>();
    ServerContentHosts hosts;
    hosts.scriptServers = {"content.rummy.test"};
    app->setServerContentHosts(hosts);
  }

  void TearDown() override {
    app.reset();
    velmo::LuaHelper::setBridgeHooks({});
    web_.reset();
    velmo::LuaManager::destruct();
    scripts_.reset();
    HostFixture::TearDown();
  }

  // What the shared state's "rules_copy" answers, asked through a helper of its own.
  static std::string copyInState() {
    velmo::LuaHelper probe;
    return callText(&probe, "rules_copy");
  }

  std::unique_ptr<ShippedScripts> scripts_;
  std::unique_ptr<velmo_lua_test::FakeWebManager> web_;
  std::unique_ptr<ContentApp> app;
};

TEST_F(RulesScriptRaceTest, ADownloadCompletingAfterLogoutInstallsNothing) {
  app->initializeLuaWithUrlAndHash(kAddress, "v2");
  ASSERT_EQ(web_->pendingCount(), 1u);
  app->releaseRulesScriptAtLogout();
  EXPECT_EQ(app->getLuaHelperObject(), nullptr);
  EXPECT_EQ(web_->cancelled.size(), 1u);

  ASSERT_TRUE(web_->finish(std::string(kAddress) + "?v2", true, rulesNamed("late")));  // the answer still comes
  EXPECT_EQ(app->getLuaHelperObject(), nullptr);
  EXPECT_EQ(copyInState(), "<error>");  // the file never ran
  EXPECT_EQ(stored("rummy_brain_lua"), "");
  EXPECT_EQ(app->eventsOf("rules changed"), Events{"rules changed"});

  app->checkForLuaInitialization();  // the configuration went with the logout
  EXPECT_EQ(app->getLuaHelperObject(), nullptr);
  EXPECT_EQ(web_->downloads.size(), 1u);
}

TEST_F(RulesScriptRaceTest, OnlyTheNewestDownloadIsInstalledWhicheverAnswersFirst) {
  const std::string older = std::string(kAddress) + "?a";
  const std::string newer = std::string(kAddress) + "?b";
  struct Case {
    const char* name;
    bool olderAnswersFirst;
  };
  const Case cases[] = {{"the older download answers first", true}, {"the newer download answers first", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app->releaseRulesScriptAtLogout();
    app->events.clear();
    app->initializeLuaWithUrlAndHash(kAddress, "a");  // two configuration replies in quick succession
    app->initializeLuaWithUrlAndHash(kAddress, "b");
    if (c.olderAnswersFirst) {
      ASSERT_TRUE(web_->finish(older, true, rulesNamed("a")));
      EXPECT_EQ(rateGroup(app->getLuaHelperObject(), kRun), "pure");  // still the shipped copy
      EXPECT_NE(copyInState(), "a");
      ASSERT_TRUE(web_->finish(newer, true, rulesNamed("b")));
    } else {
      ASSERT_TRUE(web_->finish(newer, true, rulesNamed("b")));
      ASSERT_TRUE(web_->finish(older, true, rulesNamed("a")));
    }
    EXPECT_EQ(callText(app->getLuaHelperObject(), "rules_copy"), "b");
    EXPECT_EQ(stored("rummy_brain_lua"), newer);
    EXPECT_EQ(app->eventsOf("rules changed").size(), 3u);  // two shipped copies and the newer download
  }
}

TEST_F(RulesScriptRaceTest, ANewerHandStrengthDownloadAlsoWins) {
  const std::string address = "https://content.rummy.test/lua_files/hand.lua";
  app->initializeLuaWithUrlAndHashForHandStrength(address, "x");
  app->initializeLuaWithUrlAndHashForHandStrength(address, "y");
  ASSERT_TRUE(web_->finish(address + "?y", true, "function get_version() return 'y' end\n"));
  ASSERT_TRUE(web_->finish(address + "?x", true, "function get_version() return 'x' end\n"));
  // Each copy is built in a state of its own off the main thread.
  ASSERT_TRUE(runMainQueueUntil([&] { return app->getHandStrengthLuaVersion() == "y"; }));
  EXPECT_FALSE(app->getLuaHelperForStrengthCalcObject()->isBuildingState());
  EXPECT_EQ(stored("hand_strength_lua"), address + "?y");
}

}  // namespace
}  // namespace content_test
