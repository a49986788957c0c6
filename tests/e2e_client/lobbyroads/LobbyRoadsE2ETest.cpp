// The lobby's roads and the app's life, through the screens on the test
// driver's clock: the app launched as on a phone with a stored login (its
// deployment's settings point at the set-up through a loopback relay the test
// can cut), the lobby it opens, and from there a player's steps: the back key
// and the exit question, the phone's home key and the way back (the host's
// pause and resume, at the lobby, over the stake chooser and at a table), the
// phone turned, the network lost and found again, the same account signed in
// on another phone, and the stake chooser's rows as the server sends them
// (one I cannot afford). Each road is a row of steps; rows share the steps.
// Whatever happens, the player must end on a screen that works: no box left
// up, the session open again or the login screen with the reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "TcpRelay.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "xmpp/records/WelcomePopupDataStruct.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/ScrollView.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kArea[] = "lobbyroads";
const char kExitTitle[] = "Quan Drelo";
const char kExitQuestion[] = "Are you sure you want to exit?";
const char kSignedInElsewhere[] = "This user has signed in from some other location.";
constexpr int kPopupTag = 3211;

const char kOther[] = "other";
const char kOtherToken[] = "vtok-other";
const char kWelcomeText[] = "Welcome back to the tables";

// The program's servers, the game scenario's web addresses filled in with
// the web server's once it listens.
class LobbyRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  LobbyRoadsEnvironment()
      : WebServerEnvironment("lobby-roads-e2e", RUMMY_LOBBY_ROADS_WEB_SCENARIO,
                             {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherToken},
                             RUMMY_LOBBY_ROADS_SCENARIO, "{{HTTP_URL}}") {}
};

LobbyRoadsEnvironment* g_environment = nullptr;

enum class Step {
  kLobby,             // the stored login opens the lobby; the tutorial offer closed
  kExitQuestionNo,    // the back key asks "Are you sure you want to exit?"; "No" closes it
  kExitQuestionBack,  // the question again; the back key closes it too
  kBackground,        // home key and back: a new lobby, the session kept, nothing left up
  kQuestionThenAway,  // the exit question left open and the home key: back, no question is left
  kAwayWhileGone,     // home key and back while the session is lost: the box with Cancel again
  kExitYes,           // the question's "Yes" ends the app
  kStakes,            // the play-now button opens the stake chooser
  kStakesBack,        // the back key closes the stake chooser
  kStakesReopened,    // the lobby rebuilt (resume or turn) shows the stake chooser again
  kPortrait,          // the phone turned upright: the lobby built again, upright
  kLandscape,         // and turned back
  kConnectionLost,    // the relay cut: the session logs in again by itself, the lobby stays usable
  kSignedInElsewhere, // the same account logs in elsewhere: the login screen and the reason
  kNetworkGone,       // the relay cut and refusing: the lobby's "Connecting..." box with Cancel
  kNetworkBack,       // the relay takes connections again: the session is made again, the box goes
  kCancelConnecting,  // Cancel on the box: the login screen, the stored login gone
  kJoinTable,         // the play-now button, the first stake, the server's question, Confirm: the deal
  kTableBackKey,      // the back key on the table does nothing
  kTableBackground,   // home key and back at the table: the same table and hand, the session kept
  kLeaveTable,        // the table's back button, Exit, and the lobby again
  kStakeRows,         // the chooser's rows as the server sent them: two to play, one to add cash for
  kUnaffordable,      // the stake I cannot afford: no join asked, the configuration's add-cash message
  kTwentyOne,         // the chooser's 21-card tab: its levels
  kWelcomePages,      // welcome pages pushed, one picture missing: the pager without that page
};

struct Road {
  const char* name;
  std::vector<Step> steps;
};

const Road kRoads[] = {
    {"back_key", {Step::kLobby, Step::kExitQuestionNo, Step::kExitQuestionBack, Step::kStakes, Step::kStakesBack,
                  Step::kExitQuestionNo, Step::kExitYes}},
    {"background_at_lobby",
     {Step::kLobby, Step::kBackground, Step::kExitQuestionNo, Step::kQuestionThenAway, Step::kExitQuestionBack}},
    {"background_over_stakes",
     {Step::kLobby, Step::kStakes, Step::kBackground, Step::kStakesReopened, Step::kStakesBack}},
    {"turned_over_stakes",
     {Step::kLobby, Step::kStakes, Step::kPortrait, Step::kStakesReopened, Step::kStakesBack, Step::kLandscape,
      Step::kExitQuestionBack}},
    {"connection_lost", {Step::kLobby, Step::kConnectionLost, Step::kExitQuestionNo, Step::kConnectionLost}},
    {"signed_in_elsewhere", {Step::kLobby, Step::kSignedInElsewhere}},
    {"network_gone_and_back", {Step::kLobby, Step::kNetworkGone, Step::kNetworkBack, Step::kExitQuestionNo}},
    {"network_gone_cancelled", {Step::kLobby, Step::kNetworkGone, Step::kCancelConnecting}},
    {"network_gone_while_away",
     {Step::kLobby, Step::kNetworkGone, Step::kAwayWhileGone, Step::kNetworkBack, Step::kExitQuestionNo}},
    {"stake_rows",
     {Step::kLobby, Step::kStakes, Step::kStakeRows, Step::kUnaffordable, Step::kTwentyOne, Step::kStakesBack,
      Step::kExitQuestionNo}},
    {"welcome_pages_upright", {Step::kLobby, Step::kPortrait, Step::kWelcomePages}},
    {"background_at_table",
     {Step::kLobby, Step::kJoinTable, Step::kTableBackKey, Step::kTableBackground, Step::kTableBackKey,
      Step::kLeaveTable, Step::kExitQuestionNo}},
};

class LobbyRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    ASSERT_TRUE(relay_.start(g_environment->server.env().port));
    deployedXmppPort_ = relay_.port();
    launchReady(g_environment->server.env(), *g_environment->web, std::string("lobby-device-") + GetParam().name);
    // The host's pause and resume reach the launched app as on a phone.
    engine::HostLifecycle::install();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  engine::Node* popup() const { return tagged(scene(), kPopupTag); }
  engine::Node* stakes() const { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag); }
  static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key, ""); }

  // The session's server offers the tutorial a second after the lobby's
  // configuration (on every new lobby while its record is open); the player
  // closes the offer.
  void closeTheTutorialOfferIfAny(double seconds) {
    AskForInteractiveTutorialLayer* offer = nullptr;
    play([&] {
      return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                  tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
    }, seconds);
    if (!offer) return;
    engine::Node* close = driver_->findByName("close", offer);
    ASSERT_NE(close, nullptr) << driver_->printTree(offer);
    driver_->tap(close);
    ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
  }

  // A lobby that works: the session open, no box or question left, its game
  // buttons there.
  void expectAWorkingLobby() {
    EXPECT_TRUE(inLobby()) << driver_->printTree(scene());
    EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
    EXPECT_EQ(popup(), nullptr) << driver_->printTree(scene());
    ASSERT_NE(lobby(), nullptr);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->getChildren().empty());
  }

  // The host's pause; the loop stands while the host's background tick runs
  // the main thread's work; the host's resume, which that tick delivers.
  void toTheBackgroundAndBack(bool sessionOpen = true) {
    host::native::engineView::onPause();
    ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    if (sessionOpen) {
      EXPECT_TRUE(jabber()->IsLoggedIn()) << "the session stays open in the background";
    }
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
  }

  bool requested(const std::string& ns) const {
    const std::string log = rummy_test::ReadFile(g_environment->server.env().service_log);
    return log.find(ns) != std::string::npos;
  }
  engine::Node* cancelOnTheBox() const {
    LoadingDialog* box = lobby() ? loadingBox() : nullptr;
    engine::Node* cancel = box ? driver_->findByTagPath("3001/3002/1000", box) : nullptr;
    return cancel && cancel->isVisible() ? cancel : nullptr;
  }

  void run(Step step, int index);
  void runAtTable(Step step, int index);

  rummy_test::TcpRelay relay_;
  // Another client on this thread (one per test: each holds the thread's
  // socket server): the same account on another phone, or another player.
};

void LobbyRoadsE2ETest::run(Step step, int index) {
  switch (step) {
    case Step::kLobby:
      ASSERT_TRUE(play([&] { return inLobby(); }, 30)) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(20));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    case Step::kExitQuestionNo:
    case Step::kExitQuestionBack: {
      MainScene* before = lobby();
      ASSERT_NE(before, nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return popup() != nullptr; })) << "the back key asked nothing\n"
                                                            << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "exit_question"));
      EXPECT_NE(labelSaying(kExitTitle, popup()), nullptr) << driver_->printTree(popup());
      EXPECT_NE(labelSaying(kExitQuestion, popup()), nullptr) << driver_->printTree(popup());
      if (step == Step::kExitQuestionNo) {
        engine::Node* no = driver_->findByTagPath("10100/10101/2100/2102", popup());
        ASSERT_NE(no, nullptr) << driver_->printTree(popup());
        ASSERT_TRUE(driver_->tap(no));
      } else {
        driver_->pressBack();
      }
      ASSERT_TRUE(play([&] { return popup() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(lobby(), before) << "the answer left the lobby";
      EXPECT_FALSE(engine::Director::getInstance()->isEndRequested()) << "only Yes ends the app";
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kBackground: {
      MainScene* before = lobby();
      ASSERT_NO_FATAL_FAILURE(toTheBackgroundAndBack());
      // The lobby is built afresh and the session, kept in the background,
      // is still the one that was open.
      ASSERT_TRUE(play([&] { return lobby() != nullptr && lobby() != before; })) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(3));
      ASSERT_TRUE(play([&] { return inLobby() && loadingBox() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "back_from_background"));
      if (!stakes()) {
        ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      }
      EXPECT_EQ(relay_.accepted(), 1) << "the session was made again rather than kept";
      return;
    }
    case Step::kQuestionThenAway: {
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return popup() != nullptr; })) << driver_->printTree(scene());
      MainScene* before = lobby();
      ASSERT_NO_FATAL_FAILURE(toTheBackgroundAndBack());
      ASSERT_TRUE(play([&] { return lobby() != nullptr && lobby() != before; })) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(3));
      ASSERT_TRUE(play([&] { return inLobby() && loadingBox() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "question_gone"));
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kAwayWhileGone: {
      ASSERT_NO_FATAL_FAILURE(toTheBackgroundAndBack(false));
      ASSERT_TRUE(play([&] { return cancelOnTheBox() != nullptr; }, 30)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "still_connecting"));
      EXPECT_EQ(stored(""), kUser);
      return;
    }
    case Step::kExitYes: {
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return popup() != nullptr; })) << driver_->printTree(scene());
      engine::Node* yes = driver_->findByTagPath("10100/10101/2100/2101", popup());
      ASSERT_NE(yes, nullptr) << driver_->printTree(popup());
      ASSERT_TRUE(driver_->tap(yes));
      ASSERT_TRUE(play([&] { return engine::Director::getInstance()->isEndRequested(); }));
      return;
    }
    case Step::kStakes: {
      ASSERT_NE(lobby(), nullptr);
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      driver_->tap(scroll->getChildren().front());
      ASSERT_TRUE(play([&] { return stakes() != nullptr; })) << "the play-now button opened no stake chooser";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "stakes"));
      return;
    }
    case Step::kStakesReopened:
      ASSERT_TRUE(play([&] { return stakes() != nullptr; })) << "the rebuilt lobby lost the stake chooser\n"
                                                             << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "stakes_again"));
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      return;
    case Step::kStakesBack:
      ASSERT_NE(stakes(), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return stakes() == nullptr; })) << "the back key left the stake chooser open";
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(popup(), nullptr) << "the back key that closed the chooser also asked to exit";
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    case Step::kPortrait:
    case Step::kLandscape: {
      MainScene* before = lobby();
      const bool upright = step == Step::kPortrait;
      if (upright) {
        app_->applicationScreenSizeChanged(640, 960);
      } else {
        app_->applicationScreenSizeChanged(960, 640);
      }
      ASSERT_TRUE(play([&] {
        MainScene* now = lobby();
        return now != nullptr && now != before && now->getChildByTag(MainScene::kGameScrollViewTag) != nullptr;
      })) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(3));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, upright ? "upright" : "sideways"));
      EXPECT_EQ(app_->isPortraitMode(), upright);
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      return;
    }
    case Step::kConnectionLost: {
      const int accepted = relay_.accepted();
      ASSERT_GE(relay_.cutAll(), 1);
      // The session logs in again by itself, through the relay.
      ASSERT_TRUE(play([&] { return relay_.accepted() > accepted; }, 30)) << driver_->printTree(scene());
      ASSERT_TRUE(play([&] { return inLobby() && loadingBox() == nullptr; }, 30)) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(3));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "connected_again"));
      EXPECT_EQ(stored(""), kUser);
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kSignedInElsewhere: {
      // My own login on another phone (a kit-level login of its own: one
      // at a time pumps this thread).
      dropPeer();
      rummy_test::LoginSession elsewhere;
      const rummy_test::XmppTestEnv& server = env();
      ASSERT_EQ(elsewhere.Run(rummy_test::LoginSession::Settings(server, kUser, kToken, server.host)),
                buzz::XmppEngine::STATE_OPEN);
      // The server ends the older session; the player lands on the login
      // screen, logged out, and is told why 3 s later.
      ASSERT_TRUE(play([&] {
        elsewhere.Pump(1);
        return labelSaying(kSignedInElsewhere) != nullptr;
      }, 30)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "signed_in_elsewhere"));
      EXPECT_NE(dynamic_cast<LoginScene*>(app_->getSceneLayer()), nullptr) << driver_->printTree(scene());
      EXPECT_TRUE(jabber() == nullptr || !jabber()->IsLoggedIn());
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      EXPECT_EQ(stored(""), "") << "the stored login stays after a login elsewhere";
      EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), "");
      // The notice closes with the back key; the login screen is the player's.
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return e2e_client::findFirst<PopUpDialog>(scene()) == nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 4.0);
      EXPECT_EQ(e2e_client::findFirst<PopUpDialog>(scene()), nullptr) << "the notice came back";
      EXPECT_EQ(relay_.accepted(), 1) << "the app logged in again after a login elsewhere";
      elsewhere.Disconnect();
      return;
    }
    case Step::kNetworkGone: {
      relay_.setRefusing(true);
      ASSERT_GE(relay_.cutAll(), 1);
      // The session tries again and again; the lobby says so and offers Cancel.
      ASSERT_TRUE(play([&] { return cancelOnTheBox() != nullptr; }, 30)) << driver_->printTree(scene());
      ASSERT_TRUE(play([&] { return relay_.refused() >= 1; }, 30));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "connecting"));
      // The box follows the session's state: "Connecting..." while a try
      // runs, "Logged Out" while the next one waits.
      const std::string says = loadingBox()->getMessage();
      EXPECT_TRUE(says == "Connecting..." || says == "Logged Out") << says;
      EXPECT_NE(lobby(), nullptr);
      EXPECT_EQ(stored(""), kUser);
      return;
    }
    case Step::kNetworkBack: {
      const int accepted = relay_.accepted();
      relay_.setRefusing(false);
      ASSERT_TRUE(play([&] { return relay_.accepted() > accepted; }, 60)) << driver_->printTree(scene());
      ASSERT_TRUE(play([&] { return inLobby() && loadingBox() == nullptr; }, 30)) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(3));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "connected_again"));
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kCancelConnecting: {
      engine::Node* cancel = cancelOnTheBox();
      ASSERT_NE(cancel, nullptr) << driver_->printTree(scene());
      ASSERT_TRUE(driver_->tap(cancel->getChildren().empty() ? cancel : cancel->getChildren().front()));
      ASSERT_TRUE(play([&] {
        return dynamic_cast<LoginScene*>(app_->getSceneLayer()) != nullptr && loadingBox() == nullptr;
      })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "cancelled"));
      EXPECT_TRUE(jabber() == nullptr || !jabber()->IsLoggedIn());
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      EXPECT_EQ(stored(""), "");
      // Nothing tries again behind the login screen.
      relay_.setRefusing(false);
      const int tries = relay_.refused() + relay_.accepted();
      e2e_client::playFor(*driver_, 20.0);
      EXPECT_EQ(relay_.refused() + relay_.accepted(), tries) << "a login went on after Cancel";
      EXPECT_NE(dynamic_cast<LoginScene*>(app_->getSceneLayer()), nullptr) << driver_->printTree(scene());
      return;
    }
    default:
      ASSERT_NO_FATAL_FAILURE(runAtTable(step, index));
      return;
  }
}

void LobbyRoadsE2ETest::runAtTable(Step step, int index) {
  switch (step) {
    case Step::kJoinTable: {
      ASSERT_NE(lobby(), nullptr);
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      driver_->tap(scroll->getChildren().front());
      ASSERT_TRUE(play([&] { return stakes() != nullptr; })) << "no stake chooser";
      engine::Node* stake = driver_->findByName("0", stakes());
      ASSERT_NE(stake, nullptr) << driver_->printTree(stakes());
      driver_->tap(stake);
      engine::Node* question = nullptr;
      ASSERT_TRUE(play([&] {
        return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
      })) << "no confirmation";
      e2e_client::screenshot(kArea, shot(index, "join_question"));
      driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "table"));
      EXPECT_TRUE(requested("rummy:iq:jointable"));
      return;
    }
    case Step::kTableBackKey: {
      GamePlayLayer* before = table();
      ASSERT_NE(before, nullptr);
      driver_->pressBack();
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "table_back_key"));
      EXPECT_EQ(table(), before);
      EXPECT_EQ(popup(), nullptr) << driver_->printTree(scene());
      engine::Node* menu = tagged(scene(), BackMenuLayer::kTag);
      EXPECT_TRUE(menu == nullptr || !menu->isVisible()) << "the back key opened the table's menu";
      return;
    }
    case Step::kTableBackground: {
      ASSERT_NE(table(), nullptr);
      const int cards = table()->getRummyCardCount();
      ASSERT_NO_FATAL_FAILURE(toTheBackgroundAndBack());
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == cards; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "table_after_background"));
      EXPECT_TRUE(jabber() && jabber()->IsLoggedIn());
      EXPECT_EQ(relay_.accepted(), 1) << "the session was made again rather than kept";
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      return;
    }
    case Step::kLeaveTable: {
      ASSERT_NE(table(), nullptr);
      engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
      ASSERT_NE(back, nullptr);
      driver_->tap(back->getChildren().empty() ? back : back->getChildren().front());
      engine::Node* menu = nullptr;
      ASSERT_TRUE(play([&] { return (menu = tagged(scene(), BackMenuLayer::kTag)) != nullptr && menu->isVisible(); }))
          << "no back menu";
      e2e_client::playFor(*driver_, 0.6);
      e2e_client::screenshot(kArea, shot(index, "table_menu"));
      engine::Node* exit = tagged(menu, BackMenuLayer::kExitTag);
      ASSERT_NE(exit, nullptr) << driver_->printTree(menu);
      driver_->tap(exit);
      if (engine::Node* sure = tagged(scene(), BackMenuLayer::kConfirmationTag)) {
        driver_->tap(tagged(sure, PopUpDialog::kPositiveButtonTag));
      }
      ASSERT_TRUE(play([&] { return inLobby() && table() == nullptr; }, 30)) << driver_->printTree(scene());
      ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(3));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby_after_table"));
      EXPECT_TRUE(requested("rummy:iq:leavetable"));
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kStakeRows:
    case Step::kTwentyOne: {
      ASSERT_NE(stakes(), nullptr);
      if (step == Step::kTwentyOne) {
        engine::Node* tab = tagged(stakes(), TableSelectionLayer::k21OffTag);
        ASSERT_NE(tab, nullptr) << driver_->printTree(stakes());
        ASSERT_TRUE(driver_->tap(tab));
        ASSERT_TRUE(play([&] { return stakes() && labelSaying("21 Card Rummy", stakes()) != nullptr; }))
            << driver_->printTree(stakes());
      }
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, step == Step::kTwentyOne ? "twenty_one_rows" : "stake_rows"));
      // One tile a row, named by its place; on the 13-card tab the last
      // costs more than my money (its texts are on the tile's cell).
      const int rows = step == Step::kTwentyOne ? 2 : 3;
      for (int row = 0; row < rows; ++row) {
        engine::Node* button = driver_->findByName(std::to_string(row), stakes());
        ASSERT_NE(button, nullptr) << row << "\n" << driver_->printTree(stakes());
        if (step == Step::kTwentyOne) continue;
        engine::Node* tile = button->getParent();
        const bool affordable = row < rows - 1;
        EXPECT_EQ(labelSaying("Play Now", tile) != nullptr, affordable) << row << "\n" << driver_->printTree(tile);
        EXPECT_EQ(labelSaying("Add Cash", tile) != nullptr, !affordable) << row << "\n" << driver_->printTree(tile);
      }
      EXPECT_EQ(driver_->findByName(std::to_string(rows), stakes()), nullptr);
      return;
    }
    case Step::kUnaffordable: {
      const std::size_t asked = rummy_test::ReadFile(g_environment->server.env().service_log).size();
      engine::Node* tile = driver_->findByName("2", stakes());
      ASSERT_NE(tile, nullptr);
      driver_->tap(tile);
      ASSERT_TRUE(play([&] { return labelSaying("Adding cash is paused for now.") != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "add_cash_paused"));
      const std::string log = rummy_test::ReadFile(g_environment->server.env().service_log);
      EXPECT_EQ(log.find("rummy:iq:tablejoinconfirm", asked), std::string::npos) << "a join was asked for";
      EXPECT_EQ(loadingBox(), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return labelSaying("Adding cash is paused for now.") == nullptr; }));
      EXPECT_NE(stakes(), nullptr) << "the message's back key closed the chooser too";
      return;
    }
    case Step::kWelcomePages: {
      // Another player asks the service in the test's namespace: the pages
      // are pushed now.
      ASSERT_NO_FATAL_FAILURE(peerAsks(kOther, kOtherToken, "test:iq:lobbyroads:welcome"));
      engine::Node* pager = nullptr;
      ASSERT_TRUE(playWithPeer([&] {
        pager = tagged(scene(), PopUpDialog::kWelcomeBackgroundTag);
        return pager != nullptr;
      }, 30)) << "pictures asked: " << web().records("/pictures/red-2x2.png").size() << ", pushed: "
               << requested("test:iq:lobbyroads:welcome") << ", pages: "
               << (app_->getWelcomePopupDataStruct() ? app_->getWelcomePopupDataStruct()->popups.size() : 99)
               << ", expected " << app_->getWelcomePopupAssetsExpected() << ", arrived "
               << app_->getWelcomePopupAssetsArrived() << "\n"
               << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "welcome_pages"));
      EXPECT_NE(labelSaying(kWelcomeText, pager), nullptr) << "the pager opens on another page\n"
                                                           << driver_->printTree(pager);
      // The upright picture could not be fetched, so its page is gone; the
      // text page is the only one left.
      const Zuver_Ediriz::WelcomePopupDataStruct* pages = app_->getWelcomePopupDataStruct();
      ASSERT_NE(pages, nullptr);
      ASSERT_EQ(pages->popups.size(), 1u);
      EXPECT_EQ(pages->popups.front().datatype, "text");
      // The cross closes the pager; the lobby is the player's.
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return tagged(scene(), PopUpDialog::kWelcomeBackgroundTag) == nullptr; }))
          << driver_->printTree(scene());
      EXPECT_NE(lobby(), nullptr);
      dropPeer();
      return;
    }
    default:
      FAIL() << "not a table step";
  }
}

TEST_P(LobbyRoadsE2ETest, EndsOnAWorkingScreen) {
  storeLogin(kUser, kToken);
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  e2e_client::playFor(*driver_, 4.0);
  int index = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(step, index));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, LobbyRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new LobbyRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
