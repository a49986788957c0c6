// The game configuration kept by the application: each reply replaces the
// kept copy and re-applies its settings, a failed one keeps the previous copy
// and never leaves "Loading..." up; the rules text; the balance's setters.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/model/RummyGame.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "xmpp/records/AddFundDataStruct.h"
#include "xmpp/records/GameRulesStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/TableInfoStruct.h"

namespace session_test {
namespace {

// The id of the iq the client wrote with a query in `ns`.
std::string idOf(const std::string& written, const std::string& ns) {
  // Finds the query by its namespace and then steps back to the nearest "<iq " before it, so the
  // id of another stanza is not picked up. The first match wins when the text holds several such
  // requests.
  const std::size_t at = written.find("xmlns=\"" + ns + "\"");
  if (at == std::string::npos) return "";
  const std::size_t iq = written.rfind("<iq ", at);
  std::smatch match;
  const std::string head = written.substr(iq, at - iq);
  // Returns "" when the head has no id. The callers assert that the id is not empty before they
  // build a reply with it.
  return std::regex_search(head, match, std::regex("id=\"([^\"]+)\"")) ? match[1].str() : "";
}

// Replaces the script loading, the sign-up fetch and the active table request with log lines, so a
// test can count them and check their arguments. Address and hash are joined by "?", and an empty
// hash leaves a bare "?" at the end.
class ConfigApp : public SessionApp {
 public:
  explicit ConfigApp(Log* log) : SessionApp(log), log_(log) {}
  void initializeLuaWithUrlAndHash(const std::string& address, const std::string& hash) override {
    log_->push_back("rules script " + address + "?" + hash);
  }
  void initializeLuaWithUrlAndHashForHandStrength(const std::string& address, const std::string& hash) override {
    log_->push_back("strength script " + address + "?" + hash);
  }
  void getSignUpInfoFromPhp(bool) override { log_->push_back("sign-up info"); }
  void getActiveTableData() override { log_->push_back("active table"); }

 private:
  // Not owned; it points at the fixture's log, which has to outlive the application.
  Log* log_;
};

// Swaps the base fixture's application for the recording one, which then needs its screens,
// session and seams set again.
class ConfigTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // The old application is destroyed first. Assigning straight away would build the new one
    // while the old one still exists.
    app_.reset();
    app_ = std::make_unique<ConfigApp>(&log_);
    app_->setScreens(&screens_);
    app_->registerWithSession(session_->app.get());
    app_->setSessionSeams(recordingSeams());
    // The stored hash decides whether the sign-up information is fetched, so it starts empty
    // whatever an earlier test left behind.
    engine::UserDefault::getInstance()->setStringForKey("quandreloInfoHash", "");
  }
  // A reply with most settings filled in. The strength script gets no hash, and chat_enable is
  // left at its default, so the test can see both what is set and what stays unset.
  static Zuver_Ediriz::GameStuffStruct reply() {
    Zuver_Ediriz::GameStuffStruct config;
    config.profile_deeplink = "https://web.test/profile";
    config.rules_url_header = "Rules";
    config.add_funds_status = "hidden";
    config.rummy_brain_lua = "https://static.test/lua_files/brain.lua";
    config.rummy_brain_lua_hash = "b1";
    config.rummy_hand_strength_lua = "https://static.test/lua_files/strength.lua";
    config.user_cohorts = "c1,c2";
    config.enable_location_permission_pool = true;
    config.tier_selection_status = "single_tier";
    return config;
  }
};

// The second reply leaves most fields unset on purpose. The address, the button status, the
// location switch and the cohorts must then return to their defaults ("", "", false and "NA") and
// not keep the first reply's values.
TEST_F(ConfigTest, EachReplyReplacesTheKeptCopyAndItsSettings) {
  EXPECT_EQ(app_->getGameStuff(), nullptr);
  EXPECT_TRUE(app_->willShowOldProfile());
  EXPECT_FALSE(app_->getIsChatEnable());
  EXPECT_EQ(app_->getAddFundBtnStatus(), "");
  EXPECT_EQ(app_->getRummyGameInfoRules(), nullptr);

  Zuver_Ediriz::GameStuffStruct first = reply();
  app_->OnGetRummyGameStuffSuccess(&first);
  ASSERT_NE(app_->getGameStuff(), nullptr);
  // The kept configuration is a copy of its own. The reply belongs to the caller, here the stack,
  // and may be gone after the call.
  EXPECT_NE(app_->getGameStuff(), &first);
  EXPECT_EQ(app_->getGameUrlMap().at("playerProfile"), "https://web.test/profile");
  EXPECT_EQ(app_->getGameUrlMap().at("rulesHeader"), "Rules");
  EXPECT_EQ(app_->getGameUrlMap().size(), 12u);
  EXPECT_EQ(app_->getAddFundBtnStatus(), "hidden");
  EXPECT_TRUE(app_->getLocationPopUpEnabledPool());
  EXPECT_EQ(app_->getTierType(), "single_tier");
  EXPECT_EQ(app_->getServerSideCohorts(), "c1,c2");
  EXPECT_EQ(app_->getVipCallBackString().size(), 104u);
  EXPECT_EQ(logOf("rules script"), Log{"rules script https://static.test/lua_files/brain.lua?b1"});
  EXPECT_EQ(logOf("strength script"), Log{"strength script https://static.test/lua_files/strength.lua?"});
  EXPECT_EQ(logOf("active table").size(), 1u);

  Zuver_Ediriz::GameStuffStruct second;
  second.vipbtntext = "Call me";
  second.chat_enable = true;
  app_->OnGetRummyGameStuffSuccess(&second);
  EXPECT_EQ(app_->getGameUrlMap().at("playerProfile"), "");
  EXPECT_EQ(app_->getAddFundBtnStatus(), "");
  EXPECT_FALSE(app_->getLocationPopUpEnabledPool());
  EXPECT_EQ(app_->getServerSideCohorts(), "NA");
  EXPECT_EQ(app_->getVipCallBackString(), "Call me");
  EXPECT_TRUE(app_->getIsChatEnable());
  EXPECT_FALSE(app_->willShowOldProfile());

  // A failed reply keeps the copy and asks for the active table.
  const Zuver_Ediriz::GameStuffStruct* kept = app_->getGameStuff();
  app_->OnGetRummyGameStuffError("busy");
  EXPECT_EQ(app_->getGameStuff(), kept);
  // Two successes and one error each asked for the active table, which makes three entries.
  EXPECT_EQ(logOf("active table").size(), 3u);
  // Logging out drops it.
  app_->OnLoggedOut(0, 0, false, false);
  EXPECT_EQ(app_->getGameStuff(), nullptr);
}

// A fetch needs both the reply's flag and a hash that differs from the stored one. An empty hash
// counts as different too: "h1" against "" fetches, "" against "" does not. The reply's hash is
// stored in every case, even when the flag is off and nothing is fetched.
TEST_F(ConfigTest, TheSignUpInformationIsFetchedOnlyForAChangedHash) {
  struct Row {
    const char* stored;
    const char* hash;
    bool fetch;
    bool fetched;
  };
  const Row rows[] = {{"h1", "h1", true, false}, {"h1", "h2", false, false}, {"h1", "h2", true, true},
                      {"", "h1", true, true},    {"h1", "", true, true},     {"", "", true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.stored) + "/" + row.hash);
    log_.clear();
    engine::UserDefault::getInstance()->setStringForKey("quandreloInfoHash", row.stored);
    Zuver_Ediriz::GameStuffStruct config;
    config.quandreloinfo_hash = row.hash;
    config.quandreloinfo = row.fetch;
    app_->OnGetRummyGameStuffSuccess(&config);
    EXPECT_EQ(logOf("sign-up info").size(), row.fetched ? 1u : 0u);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("quandreloInfoHash"), row.hash);
  }
}

// Both kinds of reply must close the dialog, since either one ends the wait. The check comes after
// a tick of the driver, so the dialog need not be gone as soon as the handler returns.
TEST_F(ConfigTest, NeitherReplyLeavesTheLoadingDialogUp) {
  showScreen(appcore::SceneLayerKind::kLobby);
  for (bool success : {true, false}) {
    SCOPED_TRACE(success);
    app_->showMessageDialog("Loading...");
    ASSERT_NE(app_->getMessageDialog(), nullptr);
    Zuver_Ediriz::GameStuffStruct config;
    if (success) {
      app_->OnGetRummyGameStuffSuccess(&config);
    } else {
      app_->OnGetRummyGameStuffError("");
    }
    driver_->tick();
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
  }
  // A success reply without a record is taken as an error.
  app_->showMessageDialog("Loading...");
  // With a null record there is nothing to keep, but the dialog must still go away.
  app_->OnGetRummyGameStuffSuccess(nullptr);
  driver_->tick();
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
}

// Goes through the session with real stanzas, first an error and then a result, to show that a
// failed request does not block the next one.
TEST_F(ConfigTest, TheRequestAfterLoginShowsLoadingAndItsRepliesAreHandled) {
  showScreen(appcore::SceneLayerKind::kLobby);
  logIn();
  EXPECT_NE(app_->getMessageDialog(), nullptr);
  std::string id = idOf(written(), "rummy:iq:gamestuff");
  ASSERT_FALSE(id.empty());
  // The reply carries the id taken from the client's own request, because that is how an iq answer
  // is matched to its question.
  session_->Receive("<iq type='error' id='" + id + "' from='game.rummy.test'><error>busy</error></iq>");
  driver_->tick();
  EXPECT_EQ(app_->getGameStuff(), nullptr);
  EXPECT_EQ(app_->getMessageDialog(), nullptr);

  // Asks again by hand after the failure, which must bring the dialog back up, and the id is read
  // anew for the second reply.
  app_->getGameStuffData();
  EXPECT_NE(app_->getMessageDialog(), nullptr);
  id = idOf(written(), "rummy:iq:gamestuff");
  ASSERT_FALSE(id.empty());
  session_->Receive("<iq type='result' id='" + id + "' from='game.rummy.test'><query xmlns='rummy:iq:gamestuff'>"
                    "<chat_enable>1</chat_enable><profile_deeplink>https://web.test/p</profile_deeplink></query></iq>");
  driver_->tick();
  ASSERT_NE(app_->getGameStuff(), nullptr);
  EXPECT_TRUE(app_->getIsChatEnable());
  EXPECT_EQ(app_->getGameUrlMap().at("playerProfile"), "https://web.test/p");
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
}

// The rules paragraphs follow the table being played: a knock-out
// tournament table reads its own, any other tournament the rounds' rules.
TEST_F(ConfigTest, TheRulesTextFollowsTheTableKind) {
  // The four lists have different lengths, 1 to 4, so the size alone tells which one was chosen.
  // The knock-out list needs both the "MTTTournament" type and the knock-out kind: a plain
  // "Tournament" with "Knockout_public" still reads the two round rules.
  Zuver_Ediriz::GameStuffStruct config;
  config.newgameinfo.resize(1);
  config.mttroundinfo.resize(2);
  config.mtt_ko_info.resize(3);
  config.twenty_one_gameinfo.resize(4);
  app_->OnGetRummyGameStuffSuccess(&config);
  const struct {
    const char* type;
    const char* mttType;
    std::size_t paragraphs;
  } rows[] = {
      {"MTTTournament", "Knockout_public", 3}, {"MTTTournament", "", 2}, {"Tournament", "Knockout_public", 2},
      {"TwentyOneCards", "", 4},               {"Public", "", 1},
  };
  for (const auto& row : rows) {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = "table1@rummy.test";
    info->type = row.type;
    info->mtt_type = row.mttType;
    info->maxplayers = "6";
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    ASSERT_NE(app_->getRummyGameInfoRules(), nullptr);
    EXPECT_EQ(app_->getRummyGameInfoRules()->size(), row.paragraphs) << row.type << " " << row.mttType;
  }
  app_->setRummyGame(nullptr);
}

// No table is open, so the rules come from newgameinfo, recognised by its single paragraph against
// the two of the other list.
TEST_F(ConfigTest, RulesTextForTheTableAndTheJoinedLines) {
  Zuver_Ediriz::GameStuffStruct config;
  config.newgameinfo.resize(1);
  config.twenty_one_gameinfo.resize(2);
  app_->OnGetRummyGameStuffSuccess(&config);
  ASSERT_NE(app_->getRummyGameInfoRules(), nullptr);
  EXPECT_EQ(app_->getRummyGameInfoRules()->size(), 1u);

  const std::string bullet = "\xe2\x80\xa2 ";
  // Each line gets a bullet, and a blank line goes between entries but not after the last. An
  // empty entry keeps its bullet.
  EXPECT_EQ(RummyApplication::convertRulesVectorToString({"a", "b"}), bullet + "a\n\n" + bullet + "b");
  EXPECT_EQ(RummyApplication::convertRulesVectorToString({"", "b"}), bullet + "\n\n" + bullet + "b");
  // An empty list gives a fixed text instead of an empty one. It opens with a newline, and the
  // five characters compared are that newline, the three bytes of the bullet and a space.
  const std::string fixed = RummyApplication::convertRulesVectorToString({});
  EXPECT_EQ(fixed.size(), 379u);
  EXPECT_EQ(fixed.substr(0, 5), "\n" + bullet);
}

// Text that amounts to zero or is no number is kept as "0", while other amounts keep their exact
// text: "12.50" does not lose its last digit and "-2.00" keeps its sign.
TEST_F(ConfigTest, TheBalanceKeepsZeroAsZero) {
  const std::pair<const char*, const char*> rows[] = {
      {"0.00", "0"}, {"-2.00", "-2.00"}, {"abc", "0"}, {"12.50", "12.50"}};
  for (const auto& [text, kept] : rows) {
    app_->setMoney(text);
    EXPECT_EQ(app_->getMyMoney(), kept) << text;
  }
  app_->setMoneyInint(120);
  // The literal is split because a hex escape takes in every hex digit that follows, so the digits
  // of 120 would otherwise become part of the last byte.
  EXPECT_EQ(app_->getMyMoneyInFormat(), "\xe2\x82\xb9" "120");
  // The number inside the sentence is divided by a hundred and gets the currency sign, so 1500
  // becomes 15. The two spaces before it come out as one.
  EXPECT_EQ(RummyApplication::getnumberFormatedString("You won  1500 chips"), "You won \xe2\x82\xb9" "15 chips");
  EXPECT_FALSE(app_->getIsMoneyDeposited());
}

}  // namespace
}  // namespace session_test
