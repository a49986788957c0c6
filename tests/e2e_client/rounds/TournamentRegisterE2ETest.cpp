// Registering for a tournament and withdrawing, only through the screens
// (tournament_register.json): the server's tournament notice on the lobby,
// its check-it button opening the tournaments page in the in-app web view,
// and the page's register and withdraw links (this build's web view loads
// nothing, so the test follows the links on the view); the server's answer
// to the registration and its refusal of the withdrawal are shown to the
// player, each in a dialog that lets him back to the lobby.

#include "TableRoadsFixture.h"

#include <memory>
#include <string>

#include "Classes/ui/lobby/MTTNotificationInfoBanner.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/FileUtils.h"
#include "engine/ui/WebView.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

namespace rounds_e2e {
namespace {

class TournamentRegisterE2ETest : public TableRoadsFixture {
 protected:
  // The phone's side of the bridge, as tools/rummy gives the app one: the
  // page's links are read into their keys there.
  void startPhone() {
    phone_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(),
                                                 engine::FileUtils::getInstance()->getWritablePath());
  }
  void TearDown() override {
    phone_.reset();  // joins the host's thread
    host::HostBridge::getInstance().clear();
    TableRoadsFixture::TearDown();
  }
  MTTNotificationInfoBanner* banner() const {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    return e2e_client::findFirst<MTTNotificationInfoBanner>(scene);
  }
  static engine::experimental::ui::WebView* runningView() {
    WebViewLayer* layer = web::getRunninWebView();
    return layer ? layer->webView() : nullptr;
  }
  // The notice's check-it button opens the tournaments page.
  void openTournamentsPage() {
    // The player's stored orientation is the screen's: the page opens in place.
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "landscape");
    ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:notice"));
    ASSERT_TRUE(playUntil([&] { return banner() != nullptr; }));
    playFor(0.5);
    engine::Node* checkIt = e2e_client::findNode(
        banner(), [](engine::Node* n) { return n->getTag() == MTTNotificationInfoBanner::kCheckItTag; });
    ASSERT_NE(checkIt, nullptr);
    EXPECT_NE(shownLabel("The Sunday Knock-out opens for registration"), nullptr);
    screenshot("tournament_notice");
    ASSERT_TRUE(tap(checkIt));
    const bool opened = playUntil([&] { return runningView() != nullptr && !runningView()->getURL().empty(); });
    if (!opened) screenshot("tournament_page_not_opened");
    ASSERT_TRUE(opened) << "banner still there: " << (banner() != nullptr);
    EXPECT_NE(runningView()->getURL().find("https://tournaments.rummy.test/list"), std::string::npos)
        << runningView()->getURL();
  }
  // A link of the page followed; the page closes behind it.
  void follow(const std::string& link) {
    engine::experimental::ui::WebView* view = runningView();
    ASSERT_NE(view, nullptr);
    view->simulateNavigationForTesting(link);
    ASSERT_TRUE(playUntil([&] { return web::getRunninWebView() == nullptr; })) << "the page stayed after " << link;
  }
  // The dialog showing `text`, closed by its Close button.
  void dialogShownAndClosed(const std::string& text, const std::string& shot) {
    engine::Label* label = nullptr;
    ASSERT_TRUE(playUntil([&] { return (label = shownLabel(text)) != nullptr; })) << text;
    playFor(0.3);
    screenshot(shot);
    engine::Label* close = shownLabel("Close", true);
    ASSERT_NE(close, nullptr);
    driver_.tap(centreOf(close));
    ASSERT_TRUE(playUntil([&] { return shownLabel(text) == nullptr; }));
  }

  std::unique_ptr<host::DesktopHost> phone_;
};

TEST_F(TournamentRegisterE2ETest, RegisteringAndAWithdrawalTheServerRefusesAreShownToThePlayer) {
  begin("tournament_register.json");
  startPhone();
  ASSERT_NO_FATAL_FAILURE(openTournamentsPage());
  ASSERT_NO_FATAL_FAILURE(follow("fennolixquandrelo://tournaments?joinLadder=&eventid=mtt-42"));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:tournamentregister", &sent));
  EXPECT_NE(sent.find("<id>mtt-42</id>"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("withdraw"), std::string::npos) << sent;
  ASSERT_NO_FATAL_FAILURE(
      dialogShownAndClosed("You are registered for the Sunday Knock-out. It starts at 8 PM.", "tournament_registered"));
  EXPECT_NE(screen<MainScene>(), nullptr);

  // The withdrawal, refused: the server's own text.
  ASSERT_NO_FATAL_FAILURE(openTournamentsPage());
  ASSERT_NO_FATAL_FAILURE(follow("fennolixquandrelo://tournaments?withdrawLadder=&eventid=mtt-42"));
  ASSERT_TRUE(playUntil([&] {
    return e2e_client::serviceRequestCount(env().service_log, "rummy:iq:tournamentregister") == 2;
  }));
  ASSERT_NO_FATAL_FAILURE(
      dialogShownAndClosed("Withdrawal is closed: the Sunday Knock-out has started.", "tournament_withdraw_refused"));
  EXPECT_NE(screen<MainScene>(), nullptr);
}

}  // namespace
}  // namespace rounds_e2e
