// The messages and notices of the launched app, through its screens on the
// test driver's clock: the app launched as on a phone with a stored login (its
// deployment's settings point at a Prosody set-up of tools/peers playing
// messageroads.json and at the web server of messageroads_web.json); msgbot
// is an XMPP client the test drives, whose requests in the test's own
// namespaces set off the scenario's pushes to me. The server's admin
// messages of every kind reach the lobby as their dialogs, each closed by
// its buttons or the back key with its follow-up; one sent by another player
// is dropped; game requests come as banners one after the other and fill the
// requests list; while the app is away nothing is drawn and the requests are
// phone notifications; the tournament slider notices show their strip at
// the top of the lobby, dismissed by a tap or opening their page.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/NotificationLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MTTNotificationInfoBanner.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/DailyBonusLayer.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "jingle/buzz/Constants.h"
#include "xmpp/session/CJabber.h"

namespace {

constexpr char kUser[] = "msgasha";
constexpr char kToken[] = "vtok-msgasha";
constexpr char kBot[] = "msgbot";
constexpr char kBotPassword[] = "msgbot-pw";
constexpr char kArea[] = "messageroads";
constexpr char kAdminNs[] = "velmo:game:adminmessage";
constexpr int kBannerTag = 3000;
constexpr int kMttBannerTag = 1407;
constexpr int kDailyBonusTag = 115;

e2e_client::WebServerEnvironment* g_environment = nullptr;

// Every label's text under `node`, depth first, each followed by "|".
void joinTexts(engine::Node* node, std::string* text) {
  if (auto* label = dynamic_cast<engine::Label*>(node)) *text += label->getString() + "|";
  for (engine::Node* child : node->getChildren()) joinTexts(child, text);
}
std::string joined(engine::Node* node) {
  std::string text;
  if (node) joinTexts(node, &text);
  return text;
}

class MessageRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "messageroads-device-1");
    storeReturningLogin(kUser, kToken);
    // The host's pause and resume reach the launched app as on a phone.
    engine::HostLifecycle::install();
    bot_ = std::make_unique<rummy_test::LoginSession>();
    ASSERT_EQ(bot_->Run(rummy_test::LoginSession::Settings(env(), kBot, kBotPassword, env().host)),
              buzz::XmppEngine::STATE_OPEN);
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    ASSERT_TRUE(playUntil([&] { return inLobby() && app_->isInFriendStore("msgmeera@" + env().host); }, 40))
        << "the lobby with its friends did not come";
    playFor(1.0);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    if (bot_ && bot_->state() == buzz::XmppEngine::STATE_OPEN) bot_->Disconnect();
    bot_.reset();
    LaunchedAppFixture::TearDown();
  }

  // Frames on the driver's clock, the bot pumped, until `done` holds; false
  // after `seconds` of real time.
  bool playUntil(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      driver_->tick(1.0 / 60);
      pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void playFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      driver_->tick(1.0 / 60);
      pump();
    }
  }
  void pump() {
    if (bot_ && bot_->state() == buzz::XmppEngine::STATE_OPEN) bot_->Pump(1);
  }
  void shot(const std::string& name) { e2e_client::screenshot(kArea, name); }

  // The bot asks in that road's namespace, so that the road's pushes go out now.
  void trigger(const std::string& road) {
    ASSERT_TRUE(bot_->AskService(env().service_domain, "test:iq:messageroads:" + road)) << road;
  }
  // The pushes in `ns` the service sent me so far that my client acknowledged.
  std::size_t acknowledged(const std::string& ns) const {
    const std::vector<rummy_test::ServiceLogLine> lines = rummy_test::ServiceLog(env().service_log).Read();
    std::size_t count = 0;
    for (const rummy_test::ServiceLogLine& out : lines) {
      if (out.dir != "out" || out.ns != ns || out.to.rfind(std::string(kUser) + "@", 0) != 0) continue;
      for (const rummy_test::ServiceLogLine& in : lines) {
        if (in.dir == "in" && in.kind == "iq" && in.type == "result" && in.id == out.id) {
          ++count;
          break;
        }
      }
    }
    return count;
  }

  engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }
  // The dialog of that tag on the running screen, or null.
  PopUpDialog* dialog(int tag) const {
    return dynamic_cast<PopUpDialog*>(
        e2e_client::findNode(running(), [tag](engine::Node* node) {
          return node->getTag() == tag && dynamic_cast<PopUpDialog*>(node) != nullptr;
        }));
  }
  std::size_t dialogCount() const {
    std::size_t count = 0;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
      if (dynamic_cast<PopUpDialog*>(node)) ++count;
      for (engine::Node* child : node->getChildren()) walk(child);
    };
    if (running()) walk(running());
    return count;
  }
  engine::Node* button(PopUpDialog* shown, int tag) const {
    return shown ? e2e_client::findNode(shown, [tag](engine::Node* node) {
      if (node->getTag() != tag) return false;
      for (engine::Node* up = node; up; up = up->getParent()) {
        if (!up->isVisible()) return false;
      }
      return true;
    })
                 : nullptr;
  }
  // The banner's text while one is on the scene layer, "" otherwise.
  std::string bannerText() const {
    engine::Node* layer = app_->getSceneLayer();
    engine::Node* banner = layer ? layer->getChildByTag(kBannerTag) : nullptr;
    if (!banner) return "";
    auto* label = dynamic_cast<engine::Label*>(
        e2e_client::findNode(banner, [](engine::Node* n) { return n->getTag() == NotificationLayer::kLabelTag; }));
    return label ? label->getString() : "?";
  }
  // True once the banner's label has slid wholly onto the screen.
  bool bannerOnScreen() const {
    engine::Node* layer = app_->getSceneLayer();
    engine::Node* banner = layer ? layer->getChildByTag(kBannerTag) : nullptr;
    engine::Node* label = banner ? e2e_client::findNode(banner, [](engine::Node* n) {
      return n->getTag() == NotificationLayer::kLabelTag;
    })
                                 : nullptr;
    if (!label) return false;
    const engine::Vec2 top = label->convertToWorldSpace(engine::Vec2(0, label->getContentSize().height));
    return top.y <= engine::Director::getInstance()->getVisibleSize().height;
  }
  std::size_t bannerCount() const {
    engine::Node* layer = app_->getSceneLayer();
    std::size_t count = 0;
    for (engine::Node* child : layer ? layer->getChildren() : std::vector<engine::Node*>()) {
      if (child->getTag() == kBannerTag) ++count;
    }
    return count;
  }
  // The in-app page once it is open on an address, or nullptr when none opens.
  WebViewLayer* pageOpened() {
    auto open = [] {
      WebViewLayer* page = web::getRunninWebView();
      return page && page->webView() && !page->webView()->getURL().empty() ? page : nullptr;
    };
    playUntil([&] { return open() != nullptr; });
    return open();
  }
  // The page's close picture in its header bar takes the page away.
  void closePage(WebViewLayer* page) {
    engine::Node* close = page->header() ? page->header()->getChildByTag(WebViewLayer::kCloseTag) : nullptr;
    ASSERT_NE(close, nullptr) << driver_->printTree(page);
    ASSERT_TRUE(driver_->tap(close));
    ASSERT_TRUE(playUntil([&] { return web::getRunninWebView() == nullptr; })) << "the page stayed";
  }
  MTTNotificationInfoBanner* mttBanner() const {
    return lobby() ? dynamic_cast<MTTNotificationInfoBanner*>(lobby()->getChildByTag(kMttBannerTag)) : nullptr;
  }

  std::unique_ptr<rummy_test::LoginSession> bot_;
};

// One admin message's road in the lobby: the push, the dialog it shows (tag,
// texts), the control the player uses and what follows.
// kBackKept: the back key leaves the dialog (it takes no touches of its own), then its negative button.
enum class Press { kPositive, kNegative, kBack, kBackKept };
enum class Then { kNothing, kPageInApp, kPageOutside, kTournamentJoin };
struct AdminRoad {
  const char* name;
  const char* trigger;
  int tag;  // 0: nothing is shown
  std::vector<const char*> texts;
  const char* absent;  // a text the dialog must not show, or null
  Press press;
  Then then;
};

TEST_F(MessageRoadsE2ETest, AdminMessagesInTheLobbyShowTheirDialogsAndFollowTheirButtons) {
  shot("lobby");
  const std::string news = web().httpsUrl() + "/news.html";
  const std::vector<AdminRoad> roads = {
      {"plain_read", "plain", 6001, {"Admin Message|", "Tonight|", "The new season starts tonight.|", "Read|", "Later|"},
       nullptr, Press::kPositive, Then::kPageInApp},
      {"plain_back", "plain", 6001, {"Admin Message|", "The new season starts tonight.|"}, nullptr, Press::kBack,
       Then::kNothing},
      {"plain_later", "plain", 6001, {"Later|"}, nullptr, Press::kNegative, Then::kNothing},
      {"outside", "outside", 6001, {"Store news|", "Read the news in your browser.|", "Open|", "Close|"},
       "Admin Message|", Press::kPositive, Then::kPageOutside},
      {"reward", "reward", 3211, {"Day 3|", "Your daily reward is 300 chips.|", "Collect|", "Not now|"},
       "Admin Message|", Press::kNegative, Then::kNothing},
      {"reward_back", "reward", 3211, {"Your daily reward is 300 chips.|"}, nullptr, Press::kBack, Then::kNothing},
      {"tournament", "mtt", 6001,
       {"Sunday Million|", "Starts at 9 pm|", "Join the Sunday Million now.|", "Join|", "Skip|"}, nullptr,
       Press::kPositive, Then::kTournamentJoin},
      {"tournament_back", "mtt", 6001, {"Join the Sunday Million now.|"}, nullptr, Press::kBackKept,
       Then::kNothing},
      {"money_added", "money", 0, {}, nullptr, Press::kBack, Then::kNothing},
      {"bare", "bare", 6001, {"Admin Message|"}, nullptr, Press::kBack, Then::kNothing},
  };
  for (const AdminRoad& road : roads) {
    SCOPED_TRACE(road.name);
    const std::size_t before = acknowledged(kAdminNs);
    const std::size_t joins = e2e_client::serviceRequestCount(env().service_log, "rummy:iq:newtournamentjoin");
    const std::size_t opened = desktop_->openedAddresses().size();
    ASSERT_NO_FATAL_FAILURE(trigger(road.trigger));
    ASSERT_TRUE(playUntil([&] { return acknowledged(kAdminNs) > before; })) << "the push did not come";
    playFor(1.0);
    shot(std::string("admin_") + road.name);
    PopUpDialog* shown = road.tag ? dialog(road.tag) : nullptr;
    if (!road.tag) {
      EXPECT_EQ(dialogCount(), 0u) << driver_->printTree(running());
      continue;
    }
    ASSERT_NE(shown, nullptr) << driver_->printTree(running());
    EXPECT_EQ(dialogCount(), 1u);
    const std::string texts = joined(shown);
    for (const char* text : road.texts) EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
    if (road.absent) {
      EXPECT_EQ(texts.find(road.absent), std::string::npos) << road.absent << " in " << texts;
    }
    switch (road.press) {
      case Press::kPositive: {
        engine::Node* positive = button(shown, PopUpDialog::kPositiveButtonTag);
        ASSERT_NE(positive, nullptr) << driver_->printTree(shown);
        ASSERT_TRUE(driver_->tap(positive));
        break;
      }
      case Press::kNegative: {
        engine::Node* negative = button(shown, PopUpDialog::kNegativeButtonTag);
        ASSERT_NE(negative, nullptr) << driver_->printTree(shown);
        ASSERT_TRUE(driver_->tap(negative));
        break;
      }
      case Press::kBack:
        driver_->pressBack();
        break;
      case Press::kBackKept: {
        driver_->pressBack();
        playFor(1.0);
        shot(std::string("admin_") + road.name + "_after_back");
        ASSERT_EQ(dialog(road.tag), shown) << "the back key took the dialog";
        EXPECT_EQ(dialogCount(), 1u) << "the back key reached the lobby under it\n" << driver_->printTree(running());
        engine::Node* negative = button(shown, PopUpDialog::kNegativeButtonTag);
        ASSERT_NE(negative, nullptr) << driver_->printTree(shown);
        ASSERT_TRUE(driver_->tap(negative));
        break;
      }
    }
    ASSERT_TRUE(playUntil([&] { return dialog(road.tag) == nullptr; })) << "the dialog stayed";
    switch (road.then) {
      case Then::kNothing:
        playFor(0.5);
        EXPECT_EQ(web::getRunninWebView(), nullptr);
        EXPECT_EQ(desktop_->openedAddresses().size(), opened);
        EXPECT_EQ(e2e_client::serviceRequestCount(env().service_log, "rummy:iq:newtournamentjoin"), joins);
        break;
      case Then::kPageInApp: {
        WebViewLayer* page = pageOpened();
        ASSERT_NE(page, nullptr) << "no page opened\n" << driver_->printTree(running());
        playFor(0.5);
        shot(std::string("admin_") + road.name + "_page");
        EXPECT_EQ(page->webView()->getURL().rfind(news, 0), 0u) << page->webView()->getURL();
        ASSERT_NO_FATAL_FAILURE(closePage(page));
        break;
      }
      case Then::kPageOutside: {
        ASSERT_TRUE(playUntil([&] { return desktop_->openedAddresses().size() > opened; }));
        EXPECT_EQ(desktop_->openedAddresses().back().rfind(news + "?from=admin", 0), 0u)
            << desktop_->openedAddresses().back();
        EXPECT_EQ(web::getRunninWebView(), nullptr) << "opened in the app too";
        break;
      }
      case Then::kTournamentJoin: {
        std::string body;
        ASSERT_TRUE(playUntil([&] {
          return e2e_client::serviceRequestCount(env().service_log, "rummy:iq:newtournamentjoin") > joins;
        })) << "no tournament join asked";
        ASSERT_TRUE(e2e_client::serviceReceived(env().service_log, "rummy:iq:newtournamentjoin", &body));
        EXPECT_NE(body.find("mtt77"), std::string::npos) << body;
        break;
      }
    }
    playFor(0.5);
    EXPECT_EQ(dialogCount(), 0u) << driver_->printTree(running());
    EXPECT_NE(lobby(), nullptr) << "not on the lobby";
  }
}

TEST_F(MessageRoadsE2ETest, TheDailyBonusCalendarTwoMessagesAndAnotherPlayersMessage) {
  // A calendar in the push is the daily-bonus dialog on the lobby, whatever its type.
  std::size_t before = acknowledged(kAdminNs);
  ASSERT_NO_FATAL_FAILURE(trigger("calendar"));
  ASSERT_TRUE(playUntil([&] { return lobby()->getChildByTag(kDailyBonusTag) != nullptr; }))
      << driver_->printTree(running());
  playFor(1.0);
  shot("admin_calendar");
  EXPECT_NE(dynamic_cast<DailyBonusLayer*>(lobby()->getChildByTag(kDailyBonusTag)), nullptr);
  EXPECT_EQ(dialog(6001), nullptr) << "the calendar is no announcement";
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return lobby()->getChildByTag(kDailyBonusTag) == nullptr; })) << "back left it up";

  // Two announcements one after the other: both stay, the later on top; the
  // back key closes the later first, then the earlier.
  before = acknowledged(kAdminNs);
  ASSERT_NO_FATAL_FAILURE(trigger("twice"));
  ASSERT_TRUE(playUntil([&] { return acknowledged(kAdminNs) >= before + 2; }));
  playFor(1.0);
  shot("admin_twice");
  ASSERT_EQ(dialogCount(), 2u) << driver_->printTree(running());
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return dialogCount() == 1; })) << driver_->printTree(running());
  playFor(0.5);
  shot("admin_twice_first");
  EXPECT_NE(joined(dialog(6001)).find("First announcement.|"), std::string::npos) << joined(dialog(6001));
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return dialogCount() == 0; }));

  // Another player's admin message straight to my client is dropped.
  const std::string me = jabber()->GetMyJid().Str();
  ASSERT_EQ(bot_->client()->SendRaw("<iq type='set' id='forged1' to='" + me + "'><query xmlns='" + kAdminNs +
                                    "'><heading>Free chips</heading><message>Tap to claim 1000000 chips."
                                    "</message><positivebtn>Claim</positivebtn><action_url>" +
                                    web().httpsUrl() + "/news.html?forged=1</action_url></query></iq>"),
            buzz::XMPP_RETURN_OK);
  playFor(3.0);
  shot("admin_forged");
  EXPECT_EQ(dialogCount(), 0u) << driver_->printTree(running());
}

TEST_F(MessageRoadsE2ETest, GameRequestsComeAsBannersInTurnAndFillTheRequestsList) {
  ASSERT_NO_FATAL_FAILURE(trigger("invites"));
  // Each banner in its turn, never two at once.
  std::vector<std::string> seen;
  std::size_t most = 0;
  bool shotTaken = false;
  ASSERT_TRUE(playUntil(
      [&] {
        most = std::max(most, bannerCount());
        const std::string text = bannerText();
        if (!text.empty() && (seen.empty() || seen.back() != text)) {
          seen.push_back(text);
          shotTaken = false;
        }
        if (!shotTaken && bannerOnScreen()) {
          shot("banner_" + std::to_string(seen.size()));
          shotTaken = true;
        }
        return seen.size() == 3 && bannerCount() == 0;
      },
      40))
      << seen.size() << " banners seen";
  EXPECT_EQ(seen, (std::vector<std::string>{"Game request from Meera.", "Game request from Nila.",
                                            "Game request from Ravi."}));
  EXPECT_EQ(most, 1u) << "banners over each other";
  EXPECT_EQ(requestsCount(), "3");
  shot("requests_button");

  // The list from its button, and the back key.
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  ASSERT_TRUE(playUntil([&] { return lobby()->getChildByTag(MainScene::kRequestListTag) != nullptr; }));
  playFor(0.5);
  shot("requests_list");
  const std::string listed = joined(lobby()->getChildByTag(MainScene::kRequestListTag));
  // Oldest first; the list shows two rows and scrolls to the third.
  for (const char* name : {"Meera|", "Nila|"}) EXPECT_NE(listed.find(name), std::string::npos) << listed;
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return lobby()->getChildByTag(MainScene::kRequestListTag) == nullptr; }))
      << "the back key left the list";

  // Away from the app: the requests are phone notifications and no banner is
  // drawn, then or after the return; an admin message waits for the player.
  host::native::engineView::onPause();
  ASSERT_TRUE(playUntil([&] { return app_->IsApplicationRunningInBackground(); }));
  const std::size_t notices =
      desktop_->calls(host::classes::kActivity, "generateGameRequestNotification").size();
  const std::size_t admins = acknowledged(kAdminNs);
  ASSERT_NO_FATAL_FAILURE(trigger("invites"));
  ASSERT_NO_FATAL_FAILURE(trigger("reward"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((app_->getInvitationList()->size() < 6 || acknowledged(kAdminNs) == admins) &&
         std::chrono::steady_clock::now() < deadline) {
    whileAway();
    pump();
  }
  ASSERT_EQ(app_->getInvitationList()->size(), 6u);
  EXPECT_EQ(desktop_->calls(host::classes::kActivity, "generateGameRequestNotification").size(), notices + 3);
  EXPECT_EQ(bannerCount(), 0u) << "a banner drawn while away";
  ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  bool bannerAfter = false;
  for (int i = 0; i < 6 * 60; ++i) {
    driver_->tick(1.0 / 60);
    pump();
    bannerAfter = bannerAfter || bannerCount() > 0;
  }
  shot("back_from_away");
  EXPECT_FALSE(bannerAfter) << "the notices of the time away came as banners on the return";
  EXPECT_EQ(requestsCount(), "6");
  ASSERT_NE(dialog(3211), nullptr) << "the message of the time away is not there\n" << driver_->printTree(running());
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return dialogCount() == 0; }));
}

TEST_F(MessageRoadsE2ETest, TournamentSliderNoticesShowTheirStripAndOpenTheirPage) {
  // A notice without a page: its strip at the top of the lobby, gone at a tap.
  ASSERT_NO_FATAL_FAILURE(trigger("slider"));
  ASSERT_TRUE(playUntil([&] { return mttBanner() != nullptr; })) << driver_->printTree(lobby());
  playFor(0.5);
  shot("slider");
  EXPECT_NE(joined(mttBanner()).find("Your tournament starts in 5 minutes.|"), std::string::npos)
      << joined(mttBanner());
  const float top = lobby()->getContentSize().height;
  engine::Node* strip = mttBanner()->getChildByTag(MTTNotificationInfoBanner::kStripTag);
  ASSERT_NE(strip, nullptr);
  EXPECT_GE(strip->convertToWorldSpace(engine::Vec2(0, strip->getContentSize().height)).y, top - 1);
  driver_->tap(strip->convertToWorldSpace(engine::Vec2(strip->getContentSize().width / 4,
                                                       strip->getContentSize().height / 2)));
  ASSERT_TRUE(playUntil([&] { return mttBanner() == nullptr; })) << "the tap left the strip";
  EXPECT_EQ(web::getRunninWebView(), nullptr);

  // Left alone it goes after its ten seconds.
  ASSERT_NO_FATAL_FAILURE(trigger("slider"));
  ASSERT_TRUE(playUntil([&] { return mttBanner() != nullptr; }));
  playFor(8.0);
  EXPECT_NE(mttBanner(), nullptr) << "gone before its time";
  playFor(3.0);
  EXPECT_EQ(mttBanner(), nullptr) << "still up after its time";

  // A notice of another kind is kept but shows no strip.
  const std::size_t before = acknowledged("rummy:iq:slidernotification");
  ASSERT_NO_FATAL_FAILURE(trigger("sliderother"));
  ASSERT_TRUE(playUntil([&] { return acknowledged("rummy:iq:slidernotification") > before; }));
  playFor(1.0);
  EXPECT_EQ(mttBanner(), nullptr);
  ASSERT_NE(app_->getMTTNotificationInfo(), nullptr);
  EXPECT_EQ(app_->getMTTNotificationInfo()->msg, "Not a tournament notice.");

  // A stay that is no time ends the strip at once; one sent by another player
  // straight to my client shows nothing.
  ASSERT_NO_FATAL_FAILURE(trigger("sliderbad"));
  ASSERT_TRUE(playUntil([&] { return acknowledged("rummy:iq:slidernotification") > before + 1; }));
  playFor(2.0);
  EXPECT_EQ(mttBanner(), nullptr) << "a strip of no time stays";
  ASSERT_EQ(bot_->client()->SendRaw("<iq type='set' id='forged2' to='" + jabber()->GetMyJid().Str() +
                                    "'><query xmlns='rummy:iq:slidernotification'><msg>Claim your prize now.</msg>"
                                    "<type>mtt_notification</type><timeout>10</timeout></query></iq>"),
            buzz::XMPP_RETURN_OK);
  playFor(3.0);
  EXPECT_EQ(mttBanner(), nullptr) << "another player's notice shows";
  EXPECT_EQ(app_->getMTTNotificationInfo()->msg, "A notice with a time that is no time.");

  // A notice with a page: its check-it button opens the page in the app.
  ASSERT_NO_FATAL_FAILURE(trigger("slidercheck"));
  ASSERT_TRUE(playUntil([&] { return mttBanner() != nullptr; }));
  playFor(0.5);
  shot("slider_check");
  engine::Node* checkIt = e2e_client::findNode(
      mttBanner(), [](engine::Node* n) { return n->getTag() == MTTNotificationInfoBanner::kCheckItTag; });
  ASSERT_NE(checkIt, nullptr) << driver_->printTree(mttBanner());
  ASSERT_TRUE(checkIt->isVisible());
  ASSERT_TRUE(driver_->tap(checkIt));
  WebViewLayer* page = pageOpened();
  ASSERT_NE(page, nullptr) << "no page opened\n" << driver_->printTree(running());
  playFor(0.5);
  shot("slider_page");
  EXPECT_EQ(page->webView()->getURL().rfind(web().httpsUrl() + "/news.html?mtt=77", 0), 0u)
      << page->webView()->getURL();
  EXPECT_EQ(mttBanner(), nullptr);
  ASSERT_NO_FATAL_FAILURE(closePage(page));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "messageroads-e2e", RUMMY_MESSAGEROADS_WEB_SCENARIO,
      {std::string(kUser) + ":" + kToken, std::string(kBot) + ":" + kBotPassword}, RUMMY_MESSAGEROADS_GAME_SCENARIO,
      "{{HTTP_URL}}");
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
