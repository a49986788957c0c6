// The lobby of the installed application reaches the web pages and the
// session's facts through the seams the screens fill: a header page opens
// in the lobby's web view signed only for the game's own hosts, the session
// text follows the client's state, and the tournament text comes from the
// session's last money update.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "host/Value.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/session/CJabber.h"

namespace {

class LobbyApplicationSeamsTest : public ScreenHarness {
 protected:
  void TearDown() override {
    if (CJabber::isJabberInitialised()) CJabber::destroyInstance();
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ScreenHarness::TearDown();
  }
  std::string loadingText() const {
    auto* dialog = dynamic_cast<LoadingDialog*>(child(LoadingDialog::kBackdropTag));
    return dialog ? dialog->getMessage() : "<none>";
  }
  // The address the lobby's web view loaded, or "<none>".
  std::string webAddress() const {
    engine::Node* layer = sceneLayer();
    if (!layer) return "<none>";
    for (engine::Node* node : layer->getChildren()) {
      if (!dynamic_cast<WebViewLayer*>(node)) continue;
      auto* view = dynamic_cast<engine::experimental::ui::WebView*>(node->getChildByTag(WebViewLayer::kWebViewTag));
      if (view) return view->isLoading() ? view->callsForTesting().back().arg : view->getURL();
    }
    return "<none>";
  }
};

TEST_F(LobbyApplicationSeamsTest, TheSeamsAreFilledWhenTheScreensAreInstalled) {
  const appcore::LobbySeams& seams = app_->getLobbySeams();
  EXPECT_TRUE(seams.openPage && seams.openSignedPage && seams.signAddress && seams.openKycWebPage);
  EXPECT_TRUE(seams.jabberState && seams.installNotify && seams.tournamentInfoText);
  // Without a client there is no state to show and the install notice does nothing.
  EXPECT_EQ(seams.jabberState(), -1);
  seams.installNotify();
  EXPECT_EQ(seams.tournamentInfoText(), "");
}

// The my-account page of the configuration opens in the lobby's web view;
// the game's own page carries the player's signature, a foreign one does not.
TEST_F(LobbyApplicationSeamsTest, AHeaderPageOpensInTheLobbysWebView) {
  struct Case {
    std::string address;
    bool signedExpected;
  };
  for (const Case& c : {Case{"https://www.velmorummy.com/account", true}, Case{"https://elsewhere.test/account", false}}) {
    SCOPED_TRACE(c.address);
    CJabber::createInstance()->SetStateForTesting(CJabber::kStateOpen);
    engine::UserDefault::getInstance()->setStringForKey("", "4711");
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
    Zuver_Ediriz::GameStuffStruct config;
    config.myaccount_url_deeplink = c.address;
    config.myaccount_header = "My Account";
    app_->OnGetRummyGameStuffSuccess(&config);
    runLobby();
    engine::Node* account = child(MainScene::kMyAccountButtonTag);
    ASSERT_NE(account, nullptr);
    driver_->tap(account);
    driver_->advance(0.1);
    const std::string loaded = webAddress();
    EXPECT_EQ(loaded.rfind(c.address, 0), 0u) << loaded;
    EXPECT_EQ(loaded.find("4711") != std::string::npos, c.signedExpected) << loaded;
    if (c.signedExpected) screenshot("lobby", "lobby_my_account_page");
    sceneLayer()->removeAllChildrenWithCleanup(true);
    CJabber::destroyInstance();
  }
}

// The session text at entry follows the client's state; without a client, or
// before its first start, none shows (a closed session's text depends on the
// network, see MainSceneButtonsTest).
TEST_F(LobbyApplicationSeamsTest, TheLobbyShowsTheClientsState) {
  phoneHost_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));  // a phone offline
  struct Case {
    int state;
    const char* text;
  };
  for (const Case& c : {Case{CJabber::kStateConnecting, "Connecting..."}, Case{CJabber::kStateLoggingIn, "Logging In..."},
                        Case{CJabber::kStateOpen, "<none>"}, Case{CJabber::kStateNone, "Waiting for network..."},  // the phone has no network
                        Case{-1, "<none>"}}) {  // -1: no client at all
    SCOPED_TRACE(c.state);
    if (c.state >= 0) CJabber::createInstance()->SetStateForTesting(c.state);
    runLobby();
    EXPECT_EQ(loadingText(), c.text);
    if (c.state == CJabber::kStateConnecting) screenshot("lobby", "lobby_session_connecting");
    app_->removeMessageDialog();
    sceneLayer()->removeAllChildrenWithCleanup(true);
    if (CJabber::isJabberInitialised()) CJabber::destroyInstance();
  }
}

}  // namespace
