// Promoted games, the VIP call back over a scripted session, the UPI report's
// answer, the bonus time and the login request resumed after a captcha.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/CPPPromotionalGame.h"
#include "Classes/app/StoreDecisions.h"
#include "StoreTestSupport.h"
#include "engine/core/SecureStore.h"
#include "xmpp/records/PromotionalGame.h"

namespace {

using store_test::Log;

// Runs the application's promotion and login extras against a scripted session, a settable clock
// and the secure store. Lists built by games are allocated here and never deleted by the tests, so
// OnGamePromotionsSuccess takes them over; kept and popups then read back what the application
// holds and shows. The later tests feed in server answers or stored state and check the flag, time
// or log line that results.
std::vector<PromotionalGame>* games(std::initializer_list<const char*> names) {
  auto* list = new std::vector<PromotionalGame>();
  for (const char* name : names) list->push_back({name, "http://127.0.0.1:9/" + std::string(name) + ".png", "app"});
  return list;
}

class PromotionTest : public store_test::StoreFixture {
 protected:
  // No list and an empty list both come back empty here, so the tests that care about the
  // difference check the pointer itself.
  std::vector<std::string> kept() const {
    std::vector<std::string> names;
    if (const auto* list = app_->getPromotionalGames()) {
      for (const auto& game : *list) names.push_back(game->name);
    }
    return names;
  }
  int popups() {
    int count = 0;
    // Counting by tag, rather than looking for one match, would reveal a second popup stacked on
    // the first.
    for (engine::Node* child : app_->getSceneLayer()->getChildren()) {
      count += child->getTag() == appcore::kPromotionalGamesTag ? 1 : 0;
    }
    return count;
  }
};

TEST_F(PromotionTest, ANewListReplacesTheKeptOneAnEmptyOneDoesNot) {
  app_->OnGamePromotionsSuccess(nullptr);
  EXPECT_EQ(app_->getPromotionalGames(), nullptr);
  app_->OnGamePromotionsSuccess(games({"Lantern", "Marble"}));
  EXPECT_EQ(kept(), (std::vector<std::string>{"Lantern", "Marble"}));
  // An empty list leaves the former games in place; logout below is what drops them, back to a
  // null pointer.
  app_->OnGamePromotionsSuccess(games({}));
  EXPECT_EQ(kept(), (std::vector<std::string>{"Lantern", "Marble"}));
  app_->OnGamePromotionsSuccess(games({"Copperleaf"}));
  EXPECT_EQ(kept(), std::vector<std::string>{"Copperleaf"});
  app_->releasePromotionsAtLogout();
  EXPECT_EQ(app_->getPromotionalGames(), nullptr);
}

TEST_F(PromotionTest, ThePopupShowsOnceAndNotInTheBackground) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->showPromotionalGamesView();
  EXPECT_EQ(popups(), 0);  // nothing kept yet
  app_->OnGamePromotionsSuccess(games({"Lantern"}));
  app_->showPromotionalGamesView();
  app_->showPromotionalGamesView();
  EXPECT_EQ(popups(), 1);
  app_->hidePromotionalGamesView();
  EXPECT_EQ(popups(), 0);
  app_->setApplicationRunningInBackground(true);
  app_->showPromotionalGamesView();
  // The flag is cleared before counting, which shows that a popup refused in the background is not
  // brought up later by the return.
  app_->setApplicationRunningInBackground(false);
  EXPECT_EQ(popups(), 0);
}

TEST_F(PromotionTest, TheVipCallShowsTheServersTextOnTheLobbyEitherWay) {
  showScreen(appcore::SceneLayerKind::kLobby);
  logIn();
  // Takes the login's output away, so that the text read in each row holds the call request alone.
  written();
  const struct {
    const char* reply;
    const char* shown;
  } rows[] = {
      {"type='result' id='ID' from='game.rummy.test'><query xmlns='game:iq:vipcall'><message>We will call you"
       "</message></query></iq>",
       "vip We will call you"},
      {"type='result' id='ID' from='game.rummy.test'/>", "vip "},
      {"type='error' id='ID' from='game.rummy.test'><error xmlns='game:iq:vipcall'>Busy</error></iq>", "vip Busy"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.shown);
    log_.clear();
    app_->sendPacketForVipCall();
    const std::string out = written();
    EXPECT_NE(out.find("<platform>android</platform>"), std::string::npos) << out;
    std::string reply = r.reply;
    // The reply must carry the id of the request just sent. The first capital ID in each row is
    // the placeholder inside the id attribute, ahead of any message text.
    reply.replace(reply.find("ID"), 2, lastIqId(out));
    session_->Receive("<iq " + reply);
    EXPECT_EQ(logOf("vip"), Log{r.shown});
  }
}

TEST_F(PromotionTest, OnlyAnAnswerBeginningWithSuccessStopsTheUpiReports) {
  // The match is on the beginning and is case-sensitive. The rows share one application, so the
  // third also shows that a later answer turns the flag from true back to false.
  const struct {
    const char* body;
    bool sent;
  } rows[] = {{"Success", true}, {"Success: saved 3 apps", true}, {"Not Success", false}, {"", false},
              {"success", false}};
  for (const auto& r : rows) {
    app_->onHttpRequestCompletedForUpiAppsList(r.body);
    EXPECT_EQ(app_->isUpiAppsListSent(), r.sent) << r.body;
  }
}

TEST_F(PromotionTest, TheBonusTimeCountsFromNow) {
  // With now fixed at 1000, the result is the stored time minus now: 1060 gives 60, and an unset
  // time counts as 0 and gives -1000. Logout returns it to that unset state.
  CMainApp::SetClockForTesting([] { return 1000.0; });
  EXPECT_DOUBLE_EQ(app_->getNextBonuxTimeoutTime(), -1000.0);
  app_->setNextBonuxTimeoutTime(1060.0);
  EXPECT_DOUBLE_EQ(app_->getNextBonuxTimeoutTime(), 60.0);
  app_->releasePromotionsAtLogout();
  EXPECT_DOUBLE_EQ(app_->getNextBonuxTimeoutTime(), -1000.0);
  // The clock is set on the class and not on this object, so it would otherwise stay in force for
  // later tests.
  CMainApp::SetClockForTesting(nullptr);
}

TEST_F(PromotionTest, AnInterruptedLoginRequestResumesOnTheLoginScreen) {
  const struct {
    const char* name;
    appcore::SceneLayerKind screen;
    const char* panel;
    const char* request;
    bool facebookToken;
    const char* resumed;  // "" for none
    const char* panelAfter;
    const char* requestAfter;
  } rows[] = {
      {"resumed", appcore::SceneLayerKind::kLogin, "otp", "display_name", false, "resume otp display_name", "", ""},
      {"as a Facebook one", appcore::SceneLayerKind::kLogin, "otp", "display_name", true, "resume otp fbloginOtp", "",
       ""},
      {"not on the lobby", appcore::SceneLayerKind::kLobby, "login", "login", false, "", "login", "login"},
      {"nothing pending", appcore::SceneLayerKind::kLogin, "", "", false, "", "", ""},
      {"a token, no panel", appcore::SceneLayerKind::kLogin, "", "", true, "", "", "fbloginOtp"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    showScreen(r.screen);
    // Written in every row, so a token stored by an earlier row cannot carry over.
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", r.facebookToken ? "tok" : "");
    app_->setLayerTypeForAutoRqst(r.panel, r.request);
    log_.clear();
    app_->processAutoRqst();
    // A row without a resumed text expects no log line at all, not an empty one.
    EXPECT_EQ(logOf("resume"), r.resumed[0] ? Log{r.resumed} : Log{});
    EXPECT_EQ(app_->getAutoRqstLayer(), r.panelAfter);
    EXPECT_EQ(app_->getAutoRqstType(), r.requestAfter);
  }
}

}  // namespace
