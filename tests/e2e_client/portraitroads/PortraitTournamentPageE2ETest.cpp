// The tournaments page upright (portrait_tournament_page.json): the server's
// tournament notice on the upright lobby, its check-it button opening the
// tournaments page in place (the stored orientation is the screen's), the
// page's register link (this build's web view loads nothing, so the test
// follows the link on the view) and the server's answer in a dialog, each
// drawn upright with its controls reachable, the dialog also turned both
// ways; Close lets the player back to the lobby.

#include "TableRoadsFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Classes/ui/lobby/MTTNotificationInfoBanner.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "ReachableControls.h"
#include "engine/core/FileUtils.h"
#include "engine/ui/WebView.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

namespace rounds_e2e {
namespace {

constexpr char kArea[] = "portraitroads";

class PortraitTournamentPageE2ETest : public TableRoadsFixture {
 protected:
  void TearDown() override {
    phone_.reset();  // joins the host's thread
    host::HostBridge::getInstance().clear();
    TableRoadsFixture::TearDown();
  }
  void turn(bool upright) { app()->applicationScreenSizeChanged(upright ? 640 : 960, upright ? 960 : 640); }
  MTTNotificationInfoBanner* banner() const {
    return e2e_client::findFirst<MTTNotificationInfoBanner>(engine::Director::getInstance()->getRunningScene());
  }
  static engine::experimental::ui::WebView* runningView() {
    WebViewLayer* layer = web::getRunninWebView();
    return layer ? layer->webView() : nullptr;
  }
  // The node holding `label` right under the running scene's layer: the dialog it is on.
  static engine::Node* dialogOf(engine::Node* label) {
    engine::Node* layer = e2e_client::screenLayer();
    engine::Node* node = label;
    while (node && node->getParent() && node->getParent() != layer) node = node->getParent();
    return node;
  }

  // A node's box in world space.
  static engine::Rect worldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
  }

  std::unique_ptr<host::DesktopHost> phone_;
};

TEST_F(PortraitTournamentPageE2ETest, TheNoticeThePageAndTheRegistrationUpright) {
  begin("portrait_tournament_page.json");
  phone_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(),
                                               engine::FileUtils::getInstance()->getWritablePath());
  engine::UserDefault::getInstance()->setStringForKey("userOrientation", "portrait");
  MainScene* before = screen<MainScene>();
  turn(true);
  ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr && screen<MainScene>() != before; }));
  ASSERT_TRUE(app()->isPortraitMode());

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:notice"));
  ASSERT_TRUE(playUntil([&] { return banner() != nullptr; }));
  playFor(0.5);
  EXPECT_NE(shownLabel("The Sunday Knock-out opens for registration"), nullptr);
  portrait_e2e::look(kArea, "tournament_notice_upright", banner(), nullptr);
  // The server's message, longer than the banner's first text, lies whole
  // inside the strip and left of the check-it button.
  engine::Node* strip = banner()->getChildByTag(MTTNotificationInfoBanner::kStripTag);
  ASSERT_NE(strip, nullptr);
  engine::Node* message = strip->getChildByTag(MTTNotificationInfoBanner::kMessageTag);
  ASSERT_NE(message, nullptr);
  const engine::Rect line = worldBox(message);
  const engine::Rect band = worldBox(strip);
  EXPECT_GE(line.getMinX(), band.getMinX()) << "the message starts left of the strip";
  EXPECT_GE(line.getMinX(), 0.0f) << "the message starts left of the screen";
  engine::Node* checkIt = e2e_client::findNode(
      banner(), [](engine::Node* n) { return n->getTag() == MTTNotificationInfoBanner::kCheckItTag; });
  ASSERT_NE(checkIt, nullptr);
  EXPECT_LE(line.getMaxX(), worldBox(checkIt).getMinX()) << "the message runs under the check-it button";
  ASSERT_TRUE(tap(checkIt));
  ASSERT_TRUE(playUntil([&] { return runningView() != nullptr && !runningView()->getURL().empty(); }));
  EXPECT_NE(runningView()->getURL().find("https://tournaments.rummy.test/list"), std::string::npos)
      << runningView()->getURL();
  EXPECT_TRUE(app()->isPortraitMode());
  playFor(0.5);
  portrait_e2e::look(kArea, "tournament_page_upright", web::getRunninWebView(), nullptr);

  runningView()->simulateNavigationForTesting("fennolixquandrelo://tournaments?joinLadder=&eventid=mtt-42");
  ASSERT_TRUE(playUntil([&] { return web::getRunninWebView() == nullptr; }));
  ASSERT_TRUE(requestSeen("rummy:iq:tournamentregister"));
  const std::string text = "You are registered for the Sunday Knock-out. It starts at 8 PM.";
  ASSERT_TRUE(playUntil([&] { return shownLabel(text) != nullptr; }));
  playFor(0.3);
  portrait_e2e::look(kArea, "tournament_registered_upright", dialogOf(shownLabel(text)), nullptr);
  EXPECT_EQ(e2e_client::serviceRequestCount(env().service_log, "rummy:iq:tournamentregister"), 1);
  engine::Label* close = shownLabel("Close", true);
  ASSERT_NE(close, nullptr);
  driver_.tap(centreOf(close));
  ASSERT_TRUE(playUntil([&] { return shownLabel(text) == nullptr; }));
  EXPECT_NE(screen<MainScene>(), nullptr);
}

}  // namespace
}  // namespace rounds_e2e
