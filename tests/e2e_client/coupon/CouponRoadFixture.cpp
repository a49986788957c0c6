/*
 * Drives the real client from launch to the coupon entry against a local HTTP peer and a scripted
 * game service. begin() starts the servers and shows the lobby, and the other steps build on the
 * screen the previous one left, so they must run in road order: banner, page link, coupon entry,
 * code, popup. Steps tap a node and then poll the scene until the expected change shows, looking
 * nodes up afresh instead of keeping them. The bool steps report failure through their result as
 * well as an EXPECT, while the void ones use ASSERT, which leaves only the helper itself.
 */
#include "CouponRoadFixture.h"

#include <curl/curl.h>

#include <filesystem>

#include "ServiceRequests.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "ScenarioFile.h"
#include "ServiceLog.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/WebView.h"
#include "velmo/WebManager.h"

namespace coupon_e2e {

namespace {

// libcurl's write callback, which can run several times for one body, hence the append. Returning
// anything but the full byte count would make libcurl abort the transfer.
std::size_t keep(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  return size * count;
}

// The body of a GET of `address`; empty when it fails.
std::string fetch(const std::string& address) {
  std::string body;
  CURL* curl = curl_easy_init();
  if (!curl) return body;
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
  // Must be a std::string*, since keep() casts the pointer back to that type unchecked.
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  // Drops a partly received body, so callers never parse half a page. An HTTP error status still
  // counts as CURLE_OK here, so its body is returned.
  if (curl_easy_perform(curl) != CURLE_OK) body.clear();
  curl_easy_cleanup(curl);
  return body;
}

// The href of the page's link with that id.
std::string linkOf(const std::string& page, const std::string& id) {
  const std::size_t anchor = page.find("id=\"" + id + "\"");
  if (anchor == std::string::npos) return "";
  // The search runs forward from the id, so the page must write id before href in the tag;
  // otherwise the next link's href would be taken.
  const std::size_t start = page.find("href=\"", anchor);
  if (start == std::string::npos) return "";
  const std::size_t end = page.find('"', start + 6);
  // The 6 is the length of href=" with its quote: with start 20 and the closing quote at 30, the
  // result is the 4 characters from 26.
  return end == std::string::npos ? "" : page.substr(start + 6, end - start - 6);
}

// Accepts a missing app or scene layer, so polling lambdas can call it while screens change.
engine::Node* lobbyChild(const rummy_test::AppUnderTest* app, int tag) {
  engine::Node* layer = app ? app->getSceneLayer() : nullptr;
  return layer ? layer->getChildByTag(tag) : nullptr;
}

}  // namespace

void CouponRoadFixture::begin(const std::string& scenario) {
  // The peer comes first because its address is written into the scenario that the game service
  // then starts on.
  web_ = std::make_unique<velmo_test::HttpPeer>(std::string(RUMMY_SOURCE_ROOT) +
                                                "/tools/peers/http/scenarios/coupon.json");
  ASSERT_TRUE(web_->ok()) << web_->error();
  const std::string text = rummy_test::ReadFile(std::string(RUMMY_COUPON_DIR) + "/" + scenario);
  ASSERT_FALSE(text.empty()) << scenario;
  const std::string filled =
      e2e_client::writeScenario(text, "{{HTTP_URL}}", web_->httpUrl(), "coupon-scenario", scenario, &scenarioFolder_);
  ASSERT_FALSE(filled.empty());
  ASSERT_TRUE(server_.Start("coupon-e2e", {std::string(kMe) + ":" + kMyToken}, filled)) << server_.why();
  ASSERT_TRUE(client_.Open("coupon-e2e", env()));
  // Stored before the login and the creation of the lobby scene, so both run with these settings
  // in place.
  engine::UserDefault* plain = engine::UserDefault::getInstance();
  plain->setStringForKey("userOrientation", "landscape");
  plain->setBoolForKey("HasSeenTutorial", true);
  ASSERT_TRUE(client_.LogInStored(kMe, kMyToken));
  engine::Director::getInstance()->runWithScene(client_.app()->getScreens()->createLobbyScene());
  driver_->tick();
}

// Closes the client before the servers it talks to, then clears the process-wide singletons and
// textures so that the next test starts without them. It also has to cope with a begin() that
// stopped half way, hence the check for an empty folder name.
void CouponRoadFixture::TearDown() {
  client_.Close();
  velmo::WebManager::destroyInstanceForTesting();
  engine::network::HttpClient::destroyInstance();
  engine::TextureCache::getInstance()->removeAllTextures();
  server_.Stop();
  web_.reset();
  if (!scenarioFolder_.empty()) std::filesystem::remove_all(scenarioFolder_);
  HostFixture::TearDown();
}

bool CouponRoadFixture::openOffersPage() {
  engine::Node* banner = nullptr;
  const bool shown = playUntil([&] {
    engine::Node* view = lobbyChild(client_.app(), MainScene::kPromotionViewTag);
    banner = view && view->isVisible() ? e2e_client::findFirst<engine::MenuItemSprite>(view) : nullptr;
    return banner != nullptr;
  });
  // gtest evaluates the streamed lambda only when the check fails, so the list of requested paths
  // costs nothing on success.
  EXPECT_TRUE(shown) << "no offers banner on the lobby; the HTTP peer was asked for: " << [&] {
    std::string asked;
    for (const velmo_test::HttpPeer::Record& record : web_->records()) asked += record.path + " ";
    return asked;
  }();
  if (!shown) return false;
  playFor(0.3);
  screenshot("lobby_offers_banner");
  if (!tap(banner)) return false;
  engine::experimental::ui::WebView* view = nullptr;
  const bool opened = playUntil([&] {
    WebViewLayer* layer = web::getRunninWebView();
    view = layer ? layer->webView() : nullptr;
    // A view that is idle but has no address yet does not count as opened.
    return view && !view->isLoading() && !view->getURL().empty();
  });
  EXPECT_TRUE(opened) << "the banner opened no page";
  return opened;
}

bool CouponRoadFixture::tapPageLink(const std::string& id) {
  WebViewLayer* layer = web::getRunninWebView();
  engine::experimental::ui::WebView* view = layer ? layer->webView() : nullptr;
  if (!view) return false;
  const std::string address = view->getURL();
  // rfind with position 0 can match only at the start, so 0 means the address begins with this
  // prefix; a query after it is accepted.
  EXPECT_EQ(address.rfind(web_->httpUrl() + "/offers/page.html", 0), 0u) << address;
  // This fetch blocks for up to 10 seconds without a driver tick, so the client stands still
  // meanwhile.
  const std::string link = linkOf(fetch(address), id);
  EXPECT_FALSE(link.empty()) << "no link " << id << " on " << address;
  if (link.empty()) return false;
  view->simulateNavigationForTesting(link);
  const bool closed = playUntil([&] { return web::getRunninWebView() == nullptr; });
  EXPECT_TRUE(closed) << "the page stayed after its link " << link;
  return closed;
}

bool CouponRoadFixture::tapRedeemLink() {
  if (!tapPageLink("redeem")) return false;
  const bool entered = playUntil([&] { return couponEntry() != nullptr; });
  EXPECT_TRUE(entered) << "the redeem link opened no coupon entry";
  return entered;
}

void CouponRoadFixture::reachCouponEntry() {
  ASSERT_TRUE(openOffersPage());
  ASSERT_TRUE(tapRedeemLink());
}

engine::Node* CouponRoadFixture::couponEntry() const {
  return client_.app() ? client_.app()->getRedeemCouponCodeLayer() : nullptr;
}

void CouponRoadFixture::typeCode(const std::string& code) {
  // The cast gives null for a node of another type, so a changed layout fails at the assertion
  // below.
  auto* box = dynamic_cast<engine::ui::EditBox*>(
      driver_->findByTagPath(std::to_string(RedeemCouponCodeLayer::kPanelTag) + "/" +
                                std::to_string(RedeemCouponCodeLayer::kEntryTag),
                            couponEntry()));
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(tap(box));
  box->insertText(code);
}

void CouponRoadFixture::typeAndSubmit(const std::string& code) {
  // Without this wrapper a failed ASSERT inside typeCode would return only from there, and Submit
  // would still be tapped.
  ASSERT_NO_FATAL_FAILURE(typeCode(code));
  tapSubmit();
}

void CouponRoadFixture::tapSubmit() {
  const std::string submit = std::to_string(RedeemCouponCodeLayer::kSubmitTag);
  // The submit tag appears twice because the tapped node is a child carrying the same tag as its
  // parent.
  ASSERT_TRUE(tap(driver_->findByTagPath(std::to_string(RedeemCouponCodeLayer::kPanelTag) + "/" + submit + "/" + submit,
                                        couponEntry())));
}

PopUpDialog* CouponRoadFixture::messagePopup() const {
  return dynamic_cast<PopUpDialog*>(lobbyChild(client_.app(), RedeemCouponCodeLayer::kMissingCodeTag));
}

void CouponRoadFixture::closeMessagePopup() {
  PopUpDialog* popup = messagePopup();
  ASSERT_NE(popup, nullptr);
  engine::Node* ok = e2e_client::findNode(
      popup, [](engine::Node* node) { return node->getTag() == PopUpDialog::kNegativeButtonTag; });
  ASSERT_TRUE(tap(ok));
  // Waits for the tag to be free, not for this one popup to go, so another message popup taking
  // its place would keep the wait running until it times out.
  ASSERT_TRUE(playUntil([&] { return messagePopup() == nullptr; }));
}

std::vector<std::string> CouponRoadFixture::requests(const std::string& ns) const {
  // Reads the log as it is at the moment of the call; to wait for a request, poll this through
  // playUntil.
  return e2e_client::serviceReceivedAll(env().service_log, ns);
}

std::string CouponRoadFixture::lobbyChips() const {
  engine::Node* box = lobbyChild(client_.app(), MainScene::kMoneyBoxTag);
  auto* label = box ? dynamic_cast<engine::Label*>(box->getChildByTag(MainScene::kMoneyLabelTag)) : nullptr;
  // An empty result can mean a missing box or label as well as a blank text.
  return label ? label->getString() : std::string();
}

}  // namespace coupon_e2e
