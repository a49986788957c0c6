// The web roads of the launched app, through its screens on the test driver's
// clock: the app launched as on a phone with a stored login (its deployment's
// settings point at a Prosody set-up of tools/peers playing webroads.json and
// at the web server of webroads_web.json), and the ways an action key reaches
// it: a deep link the phone hands the app before it starts and while it runs,
// a deep link the server pushes, and the links of a page inside the in-app
// web view (read from the page the web server serves and tapped on the view,
// which renders nothing on this build). What each key opens, a key the app
// does not know, the finish address, a foreign page that only names the
// game's scheme, a page that fails, a second page and the back button, a
// file downloaded from a page, a signed page, and the analytics event of the
// rate action at the game server. Each road is a row of steps; rows share
// the steps.
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/plugin/DesktopBilling.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/MD5.h"
#include "velmo/UrlPlaceholders.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

const char kUser[] = "webasha";
const char kToken[] = "vtok-webasha";
const char kOther[] = "webother";
const char kOtherToken[] = "vtok-webother";
const char kArea[] = "webroads";
const char kPageSalt[] = "Wr4oadS9x2";
const char kFinish[] = "http://finish.webroads.invalid/done";
constexpr int kTutorialOfferTag = 7001;  // the lobby's offer of the 13-card tutorial

using e2e_client::replaceAll;

// The program's servers, the game scenario's web addresses filled in with
// the web server's once it listens.
class WebRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  WebRoadsEnvironment()
      : WebServerEnvironment("web-roads-e2e", RUMMY_WEB_ROADS_WEB_SCENARIO,
                             {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherToken},
                             RUMMY_WEB_ROADS_SCENARIO, "{{HTTPS_URL}}") {}
};

WebRoadsEnvironment* g_environment = nullptr;

std::size_t keep(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  return size * count;
}

// The body of a GET of `address` trusting the web server's authority; empty when it fails.
std::string fetch(const std::string& address, const std::string& ca) {
  std::string body;
  CURL* curl = curl_easy_init();
  if (!curl) return body;
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  if (curl_easy_perform(curl) != CURLE_OK) body.clear();
  curl_easy_cleanup(curl);
  return body;
}

// The href of the page's link with that id, its entities read.
std::string linkOf(const std::string& page, const std::string& id) {
  const std::size_t anchor = page.find("id=\"" + id + "\"");
  if (anchor == std::string::npos) return "";
  const std::size_t start = page.find("href=\"", anchor);
  if (start == std::string::npos) return "";
  const std::size_t end = page.find('"', start + 6);
  return end == std::string::npos ? "" : replaceAll(page.substr(start + 6, end - start - 6), "&amp;", "&");
}

// The fields of an address's query (no decoding: the signed fields are plain).
std::map<std::string, std::string> queryOf(const std::string& address) {
  std::map<std::string, std::string> fields;
  const std::size_t q = address.find('?');
  if (q == std::string::npos) return fields;
  std::size_t start = q + 1;
  while (start <= address.size()) {
    std::size_t end = address.find('&', start);
    if (end == std::string::npos) end = address.size();
    const std::string piece = address.substr(start, end - start);
    const std::size_t eq = piece.find('=');
    fields[piece.substr(0, eq)] = eq == std::string::npos ? "" : piece.substr(eq + 1);
    start = end + 1;
  }
  return fields;
}

enum class Step {
  kIntentBeforeLaunch,  // the phone hands the app {play_public_21=true} before it starts
  kLobby,               // the stored login opens the lobby with its configuration
  kChooserFromLink,     // the link opened the 21-card chooser and is forgotten; the back key closes it
  kIntentAtLobby,       // the phone hands the app {tutorial=video} while the lobby shows: only kept
  kAwayAndBack,         // home key and back: the kept link runs on the lobby shown again
  kVideoPage,           // the tutorial video page on the lobby; its close picture closes it
  kPushedPage,          // the server pushes a link to the offers page: the page with its header
  kLinkChooser,         // the page's 21-card link: the page closes, the chooser opens
  kLinkUnknown,         // the page's link with a key the app does not know: the page closes, nothing else
  kLinkFinish,          // the page's finish link: the page closes, nothing else
  kLinkForeign,         // a foreign page naming the game's scheme in its query loads as a page; nothing runs
  kLinkMoreAndBack,     // a second page shows the back button; back goes to the first, which hides it
  kLinkFails,           // a page that fails to load: the header loader stops, the page stays, the cross closes
  kLinkDownload,        // the page's file: saved in the download folder under its bare name, told, the page stays
  kLinkDownloadAgain,   // the same file again: told at once, nothing fetched
  kClosePage,           // the page's close picture: back to the lobby
  kPushedAddMoney,      // the server pushes the add-money link: the page signed with my identity
  kPushedRate,          // the server pushes the rate link: the lobby's rate action and its analytics event
  kLinkRate,            // the page's rate link: the page closes, the rate action and its analytics event
  kLaunchEvents,        // the first launch's configured events reached the Facebook plug-in with their values
  kPushedTutorial,      // the server pushes the interactive tutorial link: the tutorial table and its events
  kLinkOutside,         // the page's outside link on the game's host: the browser, with the device described
  kLinkOutsideForeign,  // the same on a foreign host: the browser, the address untouched
  kLinkPay,             // the page's add-money link: the add-money page, signed, in place of the page
  kLinkForeignPay,      // the add-money link to a foreign host: that page, unsigned, in place of the page
  kForcedUpdate,        // a money push marks an update compulsory: the update page over the lobby, OK
  kUpdateInstalled,     // the package downloaded, checked and handed to the installer
  kUpdateRefused,       // the package fails its check: said so, deleted, never installed
  kPushedSku,           // the server pushes a product's link: the offer, Purchase, the store and the receipt
};

struct Road {
  const char* name;
  std::vector<Step> steps;
};

const Road kRoads[] = {
    {"intent_before_launch", {Step::kIntentBeforeLaunch, Step::kLobby, Step::kChooserFromLink}},
    {"intent_while_running", {Step::kLobby, Step::kIntentAtLobby, Step::kAwayAndBack, Step::kVideoPage}},
    {"page_actions",
     {Step::kLobby, Step::kPushedPage, Step::kLinkChooser, Step::kPushedPage, Step::kLinkUnknown, Step::kPushedPage,
      Step::kLinkFinish}},
    {"page_navigation",
     {Step::kLobby, Step::kPushedPage, Step::kLinkForeign, Step::kLinkMoreAndBack, Step::kLinkFails}},
    {"page_download", {Step::kLobby, Step::kPushedPage, Step::kLinkDownload, Step::kLinkDownloadAgain, Step::kClosePage}},
    {"signed_page", {Step::kLobby, Step::kPushedAddMoney, Step::kClosePage}},
    {"rate_links", {Step::kLobby, Step::kPushedRate, Step::kPushedPage, Step::kLinkRate}},
    {"outside_and_foreign",
     {Step::kLobby, Step::kPushedPage, Step::kLinkOutside, Step::kPushedPage, Step::kLinkOutsideForeign,
      Step::kPushedPage, Step::kLinkPay, Step::kClosePage, Step::kPushedPage, Step::kLinkForeignPay, Step::kClosePage}},
    {"update_installed", {Step::kLobby, Step::kForcedUpdate, Step::kUpdateInstalled}},
    {"update_refused", {Step::kLobby, Step::kForcedUpdate, Step::kUpdateRefused}},
    {"purchase_link", {Step::kLobby, Step::kPushedSku}},
    {"analytics", {Step::kLobby, Step::kLaunchEvents, Step::kPushedTutorial}},
};

class WebRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    // The deployment: the journey events go to the web server, the web
    // settings name the finish address and the page salt, and the web
    // server's host is one of the game's own hosts.
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n[web]\npage_salt = " +
                             kPageSalt + "\npromo_salt = Wr4oadS9x2Pr0m\nfinish_url = " + kFinish +
                             "\ndownload_folder = QD_Downloads\n";
    velmo::UrlPlaceholders::OwnHosts hosts = velmo::UrlPlaceholders::defaultOwnHosts();
    hosts.makerDomains[0] = velmo::UrlPlaceholders::hostOf(g_environment->web->httpsUrl());
    velmo::UrlPlaceholders::setOwnHosts(hosts);
    launchReady(g_environment->server.env(), *g_environment->web, std::string("web-device-") + GetParam().name);
    engine::HostLifecycle::install();
    // The store's details of the server's products.
    if (auto* store = dynamic_cast<plugin::DesktopBilling*>(
            plugin::PluginManager::getInstance()->loadPlugin(plugin::DesktopBilling::kName))) {
      store->setProducts({{{"productId", "chips_100"}, {"title", "100 Chips"}, {"description", "A small pile"},
                           {"price", "Rs 10"}, {"type", "inapp"}},
                          {{"productId", "chips_500"}, {"title", "500 Chips (Devede Zovaz)"},
                           {"description", "A pile of chips"}, {"price", "Rs 45"}, {"type", "inapp"}}});
    }
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  TableSelectionLayer* chooser() const {
    return dynamic_cast<TableSelectionLayer*>(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag));
  }
  static WebViewLayer* page() { return web::getRunninWebView(); }
  static engine::experimental::ui::WebView* view() { return page() ? page()->webView() : nullptr; }
  // The page shown: its web view visible with a finished address.
  static bool pageShown() {
    engine::experimental::ui::WebView* shown = view();
    return shown && shown->isVisible() && !shown->isLoading() && !shown->getURL().empty();
  }

  // The journey events the web server received, their names in order.
  std::vector<std::string> events() const {
    std::vector<std::string> names;
    for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
      auto name = record.form.find("event_name");
      if (name != record.form.end()) names.push_back(name->second);
    }
    return names;
  }
  // The analytics events the game service received, their XML.
  std::vector<std::string> serverEvents() const {
    return e2e_client::serviceReceivedAll(env().service_log, "game:iq:logevents");
  }

  // The events the Facebook plug-in was asked to log: name and parameters.
  static std::vector<std::pair<std::string, std::map<std::string, std::string>>> facebookEvents() {
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> logged;
    auto* facebook = dynamic_cast<plugin::DesktopFacebook*>(
        plugin::PluginManager::getInstance()->loadPlugin(plugin::DesktopFacebook::kName));
    if (!facebook) return logged;
    for (const plugin::PluginCall& call : facebook->callsForTesting("logEvent")) {
      if (call.params.size() < 3) continue;
      logged.emplace_back(call.params[0].getStringValue(), call.params[2].getStrMapValue());
    }
    return logged;
  }
  static bool facebookLogged(const std::string& name, const std::map<std::string, std::string>& fields) {
    for (const auto& event : facebookEvents()) {
      if (event.first == name && event.second == fields) return true;
    }
    return false;
  }

  // The second account asks in the namespace; the server's pushes after it go to me.
  void trigger(const std::string& ns) {
    ASSERT_NO_FATAL_FAILURE(peerAsks(kOther, kOtherToken, ns));
    peer_->Pump(50);
  }

  // The link of that id on the page the web view was sent to, tapped on the view.
  void tapPageLink(const std::string& id) {
    ASSERT_NE(view(), nullptr);
    const std::string shown = view()->getURL();
    const std::string body = fetch(shown, web().caFile());
    std::string link = linkOf(body, id);
    ASSERT_FALSE(link.empty()) << "no link " << id << " on " << shown;
    if (link[0] == '/') link = web().httpsUrl() + link;
    view()->simulateNavigationForTesting(link);
  }

  void run(Step step, int index);

  std::size_t packagesAsked_ = 0;  // the update package's requests before the update was pushed
};

void WebRoadsE2ETest::run(Step step, int index) {
  switch (step) {
    case Step::kIntentBeforeLaunch:
      host::native::deviceHelper::deepIntegratedMessageRecieved(host::StringMap{{"play_public_21", "true"}});
      break;
    case Step::kLobby:
      ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
      driver_->tick();
      ASSERT_TRUE(play([&] { return inLobby(); }, 40)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      break;
    case Step::kChooserFromLink: {
      TableSelectionLayer* shown = nullptr;
      ASSERT_TRUE(play([&] { return (shown = chooser()) != nullptr; })) << driver_->printTree(scene());
      EXPECT_TRUE(shown->isTwentyOneCards()) << "the link asked for the 21-card tables";
      EXPECT_TRUE(play([&] { return app_->getDeepLinkValues().empty(); })) << "the handled link is still pending";
      e2e_client::playFor(*driver_, 0.5);
      // Opened with the configuration, before the wallet push brought the levels: it shows them once they came.
      EXPECT_EQ(shown->getNumberofCells(), 1);
      EXPECT_TRUE(play([&] { return chooser() && driver_->findByName("0", chooser()) != nullptr; }))
          << driver_->printTree(chooser());
      e2e_client::screenshot(kArea, shot(index, "chooser"));
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return chooser() == nullptr; })) << "the back key left the chooser up";
      break;
    }
    case Step::kIntentAtLobby:
      host::native::deviceHelper::deepIntegratedMessageRecieved(host::StringMap{{"tutorial", "video"}});
      ASSERT_TRUE(play([&] { return !app_->getDeepLinkValues().empty(); })) << "the phone's link was not kept";
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(page(), nullptr) << "a link the phone hands the running app waits for the next point";
      break;
    case Step::kAwayAndBack:
      host::native::engineView::onPause();
      ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
      whileAway();
      ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
      break;
    case Step::kVideoPage: {
      ASSERT_TRUE(play([&] { return pageShown(); }, 30)) << driver_->printTree(scene());
      EXPECT_EQ(view()->getURL().rfind(web().httpsUrl() + "/pages/video.html", 0), 0u) << view()->getURL();
      EXPECT_TRUE(play([&] { return app_->getDeepLinkValues().empty(); })) << "the handled link is still pending";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "video_page"));
      ASSERT_NO_FATAL_FAILURE(run(Step::kClosePage, index));
      break;
    }
    case Step::kPushedPage: {
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:webroads:page"));
      ASSERT_TRUE(play([&] {
        if (peer_) peer_->Pump(1);
        return pageShown();
      }, 30)) << driver_->printTree(scene());
      EXPECT_EQ(view()->getURL().rfind(web().httpsUrl() + "/pages/offers.html", 0), 0u) << view()->getURL();
      auto* title = dynamic_cast<engine::Label*>(page()->header()->getChildByTag(WebViewLayer::kTitleTag));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->getString(), "Offers");
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "offers_page"));
      break;
    }
    case Step::kLinkChooser:
      ASSERT_NO_FATAL_FAILURE(tapPageLink("chooser"));
      ASSERT_TRUE(play([&] { return page() == nullptr; })) << "the page stayed after its link";
      ASSERT_NO_FATAL_FAILURE(run(Step::kChooserFromLink, index));
      break;
    case Step::kLinkUnknown:
    case Step::kLinkFinish: {
      const std::size_t pages = web().records().size();
      ASSERT_NO_FATAL_FAILURE(tapPageLink(step == Step::kLinkUnknown ? "unknown" : "done"));
      ASSERT_TRUE(play([&] { return page() == nullptr; })) << "the page stayed after its link";
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(chooser(), nullptr);
      EXPECT_TRUE(inLobby());
      EXPECT_TRUE(app_->getDeepLinkValues().empty());
      EXPECT_EQ(tagged(scene(), 3211), nullptr) << "nothing is asked";
      // The page's own fetch of the offers page is the only request since.
      EXPECT_LE(web().records().size(), pages + 1);
      e2e_client::screenshot(kArea, shot(index, "after_link"));
      break;
    }
    case Step::kLinkForeign: {
      const std::size_t rateEvents = serverEvents().size();
      ASSERT_NO_FATAL_FAILURE(tapPageLink("foreign"));
      ASSERT_TRUE(play([&] { return view() && !view()->isLoading() && view()->getURL().find("elsewhere") != std::string::npos; }))
          << "a foreign page was not loaded as a page";
      e2e_client::playFor(*driver_, 1.0);
      ASSERT_NE(page(), nullptr) << "the foreign page closed the web view";
      EXPECT_EQ(serverEvents().size(), rateEvents) << "the scheme inside a foreign page's query ran an action";
      EXPECT_EQ(page()->getPageCount(), 2);
      // Back to the offers page for the next step.
      engine::Node* back = page()->header()->getChildByTag(WebViewLayer::kBackButtonTag);
      ASSERT_NE(back, nullptr);
      ASSERT_TRUE(play([&] { return back->isVisible(); })) << "no back button on the second page";
      ASSERT_TRUE(driver_->tap(back));
      ASSERT_TRUE(play([&] { return pageShown() && view()->getURL().find("/pages/offers.html") != std::string::npos; }));
      break;
    }
    case Step::kLinkMoreAndBack: {
      engine::Node* back = page()->header()->getChildByTag(WebViewLayer::kBackButtonTag);
      ASSERT_NE(back, nullptr);
      ASSERT_TRUE(play([&] { return !back->isVisible(); })) << "a back button on the first page";
      ASSERT_NO_FATAL_FAILURE(tapPageLink("more"));
      ASSERT_TRUE(play([&] { return pageShown() && view()->getURL().find("/pages/more.html") != std::string::npos; }));
      ASSERT_TRUE(play([&] { return back->isVisible(); })) << "no back button on the second page";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "second_page"));
      ASSERT_TRUE(driver_->tap(back));
      ASSERT_TRUE(play([&] { return pageShown() && view()->getURL().find("/pages/offers.html") != std::string::npos; }))
          << view()->getURL();
      ASSERT_TRUE(play([&] { return !back->isVisible(); })) << "the back button stayed on the first page";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "back_to_first"));
      break;
    }
    case Step::kLinkFails: {
      view()->setAutoFinishForTesting(false);
      ASSERT_NO_FATAL_FAILURE(tapPageLink("missing"));
      ASSERT_TRUE(play([&] { return view()->isLoading(); }));
      view()->failLoadingForTesting();
      engine::Node* loader = page()->header()->getChildByTag(WebViewLayer::kHeaderLoaderTag);
      ASSERT_TRUE(play([&] { return loader && !loader->isVisible(); })) << "the header loader spins on";
      EXPECT_FALSE(page()->isVisibleAndLoadDone());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "page_failed"));
      ASSERT_NO_FATAL_FAILURE(run(Step::kClosePage, index));
      break;
    }
    case Step::kLinkDownload:
    case Step::kLinkDownloadAgain: {
      const std::string folder = engine::FileUtils::getInstance()->getWritablePath() + "QD_Downloads/";
      const std::size_t fetched = web().records("/files/report.pdf").size();
      ASSERT_NO_FATAL_FAILURE(tapPageLink("download"));
      engine::Label* notice = nullptr;
      ASSERT_TRUE(play([&] { return (notice = labelSaying("report\nsaved to QD_Downloads directory", scene())) != nullptr; }))
          << "fetched " << web().records("/files/report.pdf").size() - fetched << " time(s), saved "
          << std::filesystem::exists(folder + "report.pdf") << ", the page told " << [&] {
               std::string told;
               for (const auto& call : view()->callsForTesting()) told += call.op + "(" + call.arg + ") ";
               return told;
             }() << "\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "download_notice"));
      ASSERT_NE(page(), nullptr) << "a download closes the page";
      std::ifstream saved(folder + "report.pdf");
      std::string content((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
      EXPECT_EQ(content, "%PDF-1.4 the monthly report\n");
      EXPECT_EQ(web().records("/files/report.pdf").size(), fetched + (step == Step::kLinkDownload ? 1u : 0u));
      EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::getInstance()->getWritablePath() + "../report.pdf"));
      // The page is told when the download starts and when it ends.
      std::vector<std::string> scripts;
      for (const auto& call : view()->callsForTesting()) {
        if (call.op == "evaluateJS") scripts.push_back(call.arg);
      }
      ASSERT_GE(scripts.size(), 2u);
      EXPECT_EQ(scripts[scripts.size() - 2], "hideShowLoaderClient(1);");
      EXPECT_EQ(scripts.back(), "hideShowLoaderClient();");
      break;
    }
    case Step::kClosePage: {
      ASSERT_NE(page(), nullptr);
      engine::Node* close = page()->header()->getChildByTag(WebViewLayer::kCloseTag);
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(driver_->tap(close));
      ASSERT_TRUE(play([&] { return page() == nullptr; })) << "the close picture left the page up";
      EXPECT_TRUE(inLobby());
      break;
    }
    case Step::kPushedAddMoney: {
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:webroads:addmoney"));
      ASSERT_TRUE(play([&] {
        if (peer_) peer_->Pump(1);
        return pageShown();
      }, 30)) << driver_->printTree(scene());
      const std::string address = view()->getURL();
      ASSERT_EQ(address.rfind(web().httpsUrl() + "/pages/addMoney.php?userid=", 0), 0u) << address;
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "add_money_page"));
      // What the web server receives when the page loads: my id, the digest
      // over the id, the salt, the token, the location and the version.
      fetch(address, web().caFile());
      std::vector<velmo_test::HttpPeer::Record> got = web().records("/pages/addMoney.php");
      ASSERT_FALSE(got.empty());
      const std::map<std::string, std::string> query = queryOf("?" + got.back().query);
      ASSERT_TRUE(query.count("id") && query.count("token") && query.count("version"));
      EXPECT_EQ(query.at("userid"), kUser);
      EXPECT_EQ(query.at("latitude"), "12.9");
      EXPECT_EQ(query.at("longitude"), "77.6");
      EXPECT_EQ(query.at("os"), "android");
      EXPECT_EQ(query.at("upiOnly"), "false");
      EXPECT_EQ(query.at("id"), velmo::md5(std::string(kUser) + kPageSalt + query.at("token") + "12.9" + "77.6" +
                                           query.at("version")));
      EXPECT_EQ(address.find(kPageSalt), std::string::npos) << "the salt left the device";
      break;
    }
    case Step::kPushedRate:
    case Step::kLinkRate: {
      const std::size_t before = serverEvents().size();
      if (step == Step::kPushedRate) {
        ASSERT_NO_FATAL_FAILURE(trigger("test:iq:webroads:rate"));
      } else {
        ASSERT_NO_FATAL_FAILURE(tapPageLink("rate"));
        ASSERT_TRUE(play([&] { return page() == nullptr; })) << "the page stayed after its link";
      }
      ASSERT_TRUE(play([&] {
        if (peer_) peer_->Pump(1);
        return serverEvents().size() > before;
      }, 30)) << "no analytics event reached the game server";
      const std::string event = serverEvents().back();
      EXPECT_NE(event.find("<event>Rate_Icon_Home_Screen</event>"), std::string::npos) << event;
      EXPECT_EQ(event.find("<value>"), std::string::npos) << event;
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "rate"));
      EXPECT_TRUE(app_->getDeepLinkValues().empty());
      break;
    }
    case Step::kLinkOutside:
    case Step::kLinkOutsideForeign: {
      const std::size_t opened = desktop_->openedAddresses().size();
      ASSERT_NO_FATAL_FAILURE(tapPageLink(step == Step::kLinkOutside ? "outside" : "outside_foreign"));
      ASSERT_TRUE(play([&] { return desktop_->openedAddresses().size() > opened; })) << "no browser was opened";
      ASSERT_TRUE(play([&] { return page() == nullptr; })) << "the page stayed after its link";
      const std::string address = desktop_->openedAddresses().back();
      if (step == Step::kLinkOutside) {
        EXPECT_EQ(address.rfind(web().httpsUrl() + "/promo::offer::lat-12.9_long-77.6_ver-", 0), 0u) << address;
        EXPECT_NE(address.find("_orientation-landscape"), std::string::npos) << address;
      } else {
        EXPECT_EQ(address, "https://elsewhere.webroads.invalid/promo::offer") << "the device was described to a foreign host";
      }
      break;
    }
    case Step::kLinkPay:
    case Step::kLinkForeignPay: {
      const std::string first = view()->getURL();
      ASSERT_NO_FATAL_FAILURE(tapPageLink(step == Step::kLinkPay ? "pay" : "foreign_pay"));
      const std::string wanted =
          step == Step::kLinkPay ? web().httpsUrl() + "/pages/addMoney.php" : "https://elsewhere.webroads.invalid/addMoney.php";
      ASSERT_TRUE(play([&] { return pageShown() && view()->getURL().rfind(wanted, 0) == 0; }))
          << "the add-money page is not the one shown: " << (view() ? view()->getURL() : std::string("none")) << "\n"
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      ASSERT_TRUE(pageShown()) << "the add-money page went";
      EXPECT_EQ(view()->getURL().rfind(wanted, 0), 0u) << view()->getURL();
      int pages = 0;
      e2e_client::findNode(scene(), [&](engine::Node* node) {
        if (dynamic_cast<WebViewLayer*>(node)) ++pages;
        return false;
      });
      EXPECT_EQ(pages, 1) << "the offers page stayed under the add-money page";
      const std::map<std::string, std::string> query = queryOf(view()->getURL());
      if (step == Step::kLinkPay) {
        EXPECT_EQ(query.count("userid") ? query.at("userid") : "", kUser) << view()->getURL();
      } else {
        for (const char* field : {"userid", "id", "token", "deviceid", "deviceid2", "macadd", "adv_id"}) {
          EXPECT_EQ(query.count(field), 0u) << field << " reached a foreign page: " << view()->getURL();
        }
      }
      e2e_client::screenshot(kArea, shot(index, "pay_page"));
      (void)first;
      break;
    }
    case Step::kForcedUpdate: {
      packagesAsked_ = web().records("/files/quandrelo.apk").size();
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:webroads:update"));
      ForceUpdateLayer* update = nullptr;
      ASSERT_TRUE(play([&] {
        if (peer_) peer_->Pump(1);
        return (update = dynamic_cast<ForceUpdateLayer*>(tagged(lobby(), ForceUpdateLayer::kLobbyTag))) != nullptr;
      }, 30)) << "no update page\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "update_page"));
      ASSERT_NE(update->messageLabel(), nullptr);
      EXPECT_EQ(update->messageLabel()->getString(),
                "There is a compulsory update from server.\n           Please click OK to proceed.");
      ASSERT_NE(update->okButton(), nullptr);
      ASSERT_TRUE(driver_->tap(static_cast<engine::Node*>(update->okButton())));
      break;
    }
    case Step::kUpdateInstalled:
    case Step::kUpdateRefused: {
      const bool signedLikeApp = step == Step::kUpdateInstalled;
      desktop_->setAnswer(host::classes::kActivity, "isPackageSignedLikeApp", host::Value(signedLikeApp));
      auto* update = dynamic_cast<ForceUpdateLayer*>(tagged(lobby(), ForceUpdateLayer::kLobbyTag));
      ASSERT_TRUE(play([&] {
        update = dynamic_cast<ForceUpdateLayer*>(tagged(lobby(), ForceUpdateLayer::kLobbyTag));
        return update && update->downloadingLabel() &&
               update->downloadingLabel()->getString() ==
                   (signedLikeApp ? "Download completed" : "Update could not be verified");
      }, 30)) << "the update was not downloaded ("
               << (update && update->downloadingLabel() ? update->downloadingLabel()->getString() : std::string("-"))
               << ", kept at " << app_->getDownloadedApkPath() << "); package asked "
               << web().records("/files/quandrelo.apk").size()
               << " time(s)\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "update_downloaded"));
      EXPECT_EQ(update->percentageLabel() ? update->percentageLabel()->getString() : "", "100%");
      const std::vector<velmo_test::HttpPeer::Record> asked = web().records("/files/quandrelo.apk");
      ASSERT_EQ(asked.size(), packagesAsked_ + 1);
      EXPECT_EQ(asked.back().query, "os=android");
      std::vector<host::HostCall> installs;
      ASSERT_TRUE(play([&] {
        installs = desktop_->calls(host::classes::kActivity, "installApk");
        return !desktop_->calls(host::classes::kActivity, "isPackageSignedLikeApp").empty();
      })) << "the package was never checked";
      e2e_client::playFor(*driver_, 0.5);
      installs = desktop_->calls(host::classes::kActivity, "installApk");
      const std::string path = app_->getDownloadedApkPath();
      if (signedLikeApp) {
        ASSERT_EQ(installs.size(), 1u);
        EXPECT_EQ(installs.front().args.at(0).asString(), path);
        EXPECT_EQ(path, engine::FileUtils::getInstance()->getWritablePath() + "quandrelo.apk");
        std::ifstream saved(path);
        std::string content((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, "PK the next version of the app\n");
      } else {
        EXPECT_TRUE(installs.empty()) << "a package that failed its check was installed";
        EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::getInstance()->getWritablePath() + "quandrelo.apk"));
      }
      break;
    }
    case Step::kPushedSku: {
      auto* store = dynamic_cast<plugin::DesktopBilling*>(
          plugin::PluginManager::getInstance()->loadPlugin(plugin::DesktopBilling::kName));
      ASSERT_NE(store, nullptr);
      ASSERT_TRUE(play([&] {
        const Zuver_Ediriz::ProductAndOfferInfoStruct* held = app_->getProductsAndOffersInfo();
        return held && !held->products.empty() && held->products.front() && !held->products.front()->title.empty();
      })) << "the store's products never came";
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:webroads:sku"));
      PopUpDialog* offer = nullptr;
      ASSERT_TRUE(play([&] {
        if (peer_) peer_->Pump(1);
        return (offer = dynamic_cast<PopUpDialog*>(tagged(scene(), 3211))) != nullptr;
      }, 30)) << "the product's link offered nothing\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "product_offer"));
      EXPECT_NE(labelSaying("A pile of chips\n\nPrice: Rs 45", offer), nullptr) << driver_->printTree(offer);
      EXPECT_EQ(e2e_client::findNode(offer, [](engine::Node* node) {
                  auto* label = dynamic_cast<engine::Label*>(node);
                  return label && label->getString().find("Devede Zovaz") != std::string::npos;
                }), nullptr) << "the title keeps the store's suffix";
      const std::size_t receipts = e2e_client::serviceRequestCount(env().service_log, "velmo:iq:payment");
      ASSERT_TRUE(driver_->tap(tagged(offer, PopUpDialog::kPositiveButtonTag)));
      ASSERT_TRUE(play([&] { return !store->callsForTesting("payForProduct").empty(); })) << "the store was not asked";
      const plugin::PluginCall pay = store->callsForTesting("payForProduct").back();
      ASSERT_FALSE(pay.params.empty());
      EXPECT_NE(pay.params.front().toString().find("chips_500"), std::string::npos) << pay.params.front().toString();
      ASSERT_TRUE(play([&] {
        return e2e_client::serviceRequestCount(env().service_log, "velmo:iq:payment") > receipts;
      })) << "no receipt reached the game server";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "purchased"));
      EXPECT_TRUE(app_->getDeepLinkValues().empty());
      break;
    }
    case Step::kLaunchEvents: {
      // The first launch of an install reports the install, the version and
      // the launch; the game server is not reached before the session opens.
      EXPECT_TRUE(facebookLogged("app_installed", {{"value", "Yes"}}));
      EXPECT_TRUE(facebookLogged("applaunch", {{"value", "Yes"}}));
      bool version = false;
      for (const auto& event : facebookEvents()) {
        version = version || (event.first == "app_version" && event.second.count("value") &&
                              !event.second.at("value").empty());
      }
      EXPECT_TRUE(version) << "no app_version with the version";
      break;
    }
    case Step::kPushedTutorial: {
      const std::size_t before = serverEvents().size();
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:webroads:tutorial"));
      // The link offers the tutorial; the player's "Let's Start" seats them at its table.
      PopUpDialog* offer = nullptr;
      ASSERT_TRUE(play([&] {
        if (peer_) peer_->Pump(1);
        return (offer = dynamic_cast<PopUpDialog*>(tagged(scene(), kTutorialOfferTag))) != nullptr;
      }, 30)) << "the tutorial link offered no tutorial\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "tutorial_offer"));
      EXPECT_NE(labelSaying("13 Card Rummy Tutorial", offer), nullptr) << driver_->printTree(offer);
      ASSERT_TRUE(driver_->tap(tagged(offer, PopUpDialog::kPositiveButtonTag)));
      // The guided lobby points at the points button, whose chooser holds the tutorial's tile.
      ASSERT_TRUE(play([&] { return tagged(lobby(), MainScene::kGuidedOverlayTag) != nullptr; }))
          << "Let's Start dimmed no lobby";
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(tagged(lobby(), MainScene::kGameScrollViewTag));
      ASSERT_NE(scroll, nullptr);
      engine::Node* points = nullptr;
      for (engine::Node* button : scroll->getChildren()) {
        if (button->getName().empty()) points = button;
      }
      ASSERT_NE(points, nullptr) << driver_->printTree(scroll);
      ASSERT_TRUE(driver_->tap(points));
      engine::Node* tile = nullptr;
      ASSERT_TRUE(play([&] {
        TableSelectionLayer* stakes = chooser();
        tile = stakes ? stakes->getChildByTag(TableSelectionLayer::kTutorialTileTag) : nullptr;
        return tile != nullptr;
      })) << "the guided chooser shows no tutorial tile\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      engine::Node* playNow = driver_->findByName("0", tile);
      ASSERT_NE(playNow, nullptr) << driver_->printTree(tile);
      ASSERT_TRUE(driver_->tap(playNow));
      ASSERT_TRUE(play([&] { return app_->getGamePlayLayer() != nullptr; }, 30))
          << "the tutorial tile opened no tutorial table\n" << driver_->printTree(scene());
      ASSERT_TRUE(play([&] { return serverEvents().size() > before; })) << "no analytics event reached the game server";
      const std::string event = serverEvents().back();
      EXPECT_NE(event.find("<event>tutorial_completed</event>"), std::string::npos) << event;
      EXPECT_TRUE(event.find("{\"value\":\"Yes\"}") != std::string::npos ||
                  event.find("{&quot;value&quot;:&quot;Yes&quot;}") != std::string::npos)
          << event;
      EXPECT_TRUE(facebookLogged("tutorial_completed", {{"value", "Yes"}}));
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "tutorial_table"));
      break;
    }
  }
}

TEST_P(WebRoadsE2ETest, Road) {
  const Road& road = GetParam();
  for (std::size_t i = 0; i < road.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(run(road.steps[i], static_cast<int>(i)));
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, WebRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new WebRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
