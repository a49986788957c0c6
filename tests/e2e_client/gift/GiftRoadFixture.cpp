/*
 * Brings a logged-in client to a points table with both players seated, against a local game
 * service and an HTTPS peer that serves the gift sheet. begin builds the scenario from the base
 * JSON plus an optional overlay, starts the service with it, logs in, waits for the gift cells and
 * then joins the table by tapping through the lobby. Tests then advance the client through play,
 * playFor and tap, and learn what the service got by reading its log. TearDown dismantles the
 * client side before the service, because much of that state sits in process-wide singletons that
 * the next test uses again.
 */
#include "GiftRoadFixture.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <set>

#include "ClientScreens.h"
#include "Classes/app/CPPGiftStoreItemSuccess.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "ScenarioFile.h"
#include "ServiceLog.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ScrollView.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"

namespace gift_e2e {

namespace {

constexpr char kToken[] = "vtok-giftasha-e2e";
// begin waits for exactly this number of cut cells, so a store with more or fewer gifts runs into
// the timeout.
constexpr std::size_t kGifts = 6;

engine::Node* tagged(engine::Node* root, int tag) {
  return e2e_client::findNode(root, [tag](engine::Node* node) { return node->getTag() == tag; });
}

// False on a parse error or when the top level is no object, so callers may look up members
// straight away.
bool readJson(const std::string& path, rapidjson::Document* doc) {
  doc->Parse(rummy_test::ReadFile(path).c_str());
  return !doc->HasParseError() && doc->IsObject();
}

// The overlay's answers replace the base's; its pushes replace the base's pushes after those namespaces.
void layOver(rapidjson::Document& base, rapidjson::Document& overlay) {
  // Everything taken from the overlay is deep-copied with the base's allocator, since the overlay
  // document is destroyed before the base is written out.
  auto& alloc = base.GetAllocator();
  std::set<std::string> replaced;
  if (overlay.HasMember("answers")) {
    for (auto& answer : overlay["answers"].GetObject()) {
      replaced.insert(answer.name.GetString());
      // AddMember does not check for duplicates; without the removal the name would stand twice
      // and a lookup would find the base's answer first.
      base["answers"].RemoveMember(answer.name.GetString());
      base["answers"].AddMember(rapidjson::Value(answer.name, alloc), rapidjson::Value(answer.value, alloc), alloc);
    }
  }
  rapidjson::Value pushes(rapidjson::kArrayType);
  for (auto& push : base["pushes"].GetArray()) {
    // An overlay that answers game:iq:giftbuy and lists no pushes thus leaves no push after a
    // purchase, while pushes after other namespaces stay.
    if (!replaced.count(push["after"].GetString())) pushes.PushBack(rapidjson::Value(push, alloc), alloc);
  }
  if (overlay.HasMember("pushes")) {
    for (auto& push : overlay["pushes"].GetArray()) pushes.PushBack(rapidjson::Value(push, alloc), alloc);
  }
  // RapidJSON assignment moves the array, so pushes is null afterwards.
  base["pushes"] = pushes;
}

}  // namespace

GiftRoadFixture::GiftRoadFixture()
    : web_(std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/http/scenarios/gift.json"),
      driver_(std::make_unique<engine::TestDriver>()) {}

GiftRoadFixture::~GiftRoadFixture() = default;

// An empty overlay name means the base scenario alone. The peer's address is known only from web_,
// so it is filled in for the placeholder here, and scenarioFolder_ is kept for TearDown to delete.
bool GiftRoadFixture::writeScenario(const std::string& overlay, std::string* path) {
  rapidjson::Document base;
  if (!readJson(std::string(RUMMY_GIFT_DIR) + "/gift.json", &base)) return false;
  if (!overlay.empty()) {
    rapidjson::Document over;
    if (!readJson(std::string(RUMMY_GIFT_DIR) + "/" + overlay, &over)) return false;
    layOver(base, over);
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  base.Accept(writer);
  *path = e2e_client::writeScenario(buffer.GetString(), "{{HTTPS_URL}}", web_.httpsUrl(), "gift-scenario",
                                    "gift.json", &scenarioFolder_);
  return !path->empty();
}

// Its assertions return from this function only, so tests wrap the call in
// ASSERT_NO_FATAL_FAILURE. The order matters: the peer must be up before its address goes into the
// scenario, and its authority file must be set before the login that leads to the sheet's
// download.
void GiftRoadFixture::begin(const std::string& overlay) {
  ASSERT_TRUE(web_.ok()) << web_.error();
  std::string scenario;
  ASSERT_TRUE(writeScenario(overlay, &scenario)) << overlay;
  // The stored login below uses the same user and token, so the pair must stay equal in both
  // places.
  ASSERT_TRUE(server_.Start("gift-e2e", {std::string(kMe) + ":" + kToken}, scenario)) << server_.why();
  // The sheet comes over verified HTTPS from the peer, whose authority the downloads trust.
  velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(web_.caFile());
  ASSERT_TRUE(client_.Open("gift-e2e", env()));
  host::HostBridge::getInstance().clear();
  desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), client_.folder());
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
  engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
  ASSERT_TRUE(client_.LogInStored(kMe, kToken));
  // The login asks for the store's hash, then the store; the store's sheet is downloaded and cut.
  ASSERT_TRUE(play([&] { return app()->getGiftCellCount() == kGifts; }))
      << received() << "; store kept: " << (app()->getGiftStoreItem() != nullptr)
      << "; sheet requests: " << web_.records("/gifts/gift_sheet.png").size() << "; cells: " << app()->getGiftCellCount();
  ASSERT_NO_FATAL_FAILURE(joinThePointsTable());
}

void GiftRoadFixture::joinThePointsTable() {
  engine::Director::getInstance()->runWithScene(app()->getScreens()->createLobbyScene());
  driver_->tick();
  auto* buttons =
      dynamic_cast<engine::ui::ScrollView*>(tagged(e2e_client::screenLayer(), MainScene::kGameScrollViewTag));
  ASSERT_NE(buttons, nullptr);
  // front() on an empty list is undefined, hence the check before the tap.
  ASSERT_FALSE(buttons->getChildren().empty());
  ASSERT_TRUE(tap(buttons->getChildren().front()));
  TableSelectionLayer* chooser = nullptr;
  ASSERT_TRUE(play([&] {
    return (chooser = dynamic_cast<TableSelectionLayer*>(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)));
  })) << "no stake chooser";
  ASSERT_TRUE(tap(driver_->findByName("0", chooser)));
  engine::Node* question = nullptr;
  ASSERT_TRUE(play([&] {
    return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
  })) << received();
  ASSERT_TRUE(tap(tagged(question, PopUpDialog::kPositiveButtonTag)));
  ASSERT_TRUE(requested("rummy:iq:jointable"));
  ASSERT_TRUE(play([&] {
    // Seats alone are not enough: the controller's animation array must exist and be empty, so a
    // test starts with no table animation still queued.
    RummyViewController* controller = app()->getTableController();
    return table() && seatOf(kMe) && seatOf(kOther) && controller && controller->getanimationArray() &&
           controller->getanimationArray()->empty();
  })) << "no table with both seats";
  EXPECT_EQ(app()->getRummyGame()->getTableId(), kTable);
}

// Runs even when begin stopped halfway, so each step has to cope with parts that were never
// started.
void GiftRoadFixture::TearDown() {
  client_.Close();
  desktop_.reset();  // joins the host's thread
  host::HostBridge::getInstance().clear();
  velmo::WebManager::destroyInstanceForTesting();
  velmo::VHttpClient::destroyInstance();
  engine::network::HttpClient::destroyInstance();
  server_.Stop();
  if (!scenarioFolder_.empty()) {
    // The error_code overload reports a failed deletion instead of throwing, so a leftover folder
    // does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(scenarioFolder_, ignored);
  }
}

// Looked up afresh on each call and null while another screen shows, which lets wait conditions
// call it before the table exists.
GamePlayLayer* GiftRoadFixture::table() const {
  auto* shown = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
  return shown ? shown->getGamePlayLayer() : nullptr;
}

PlayerSprite* GiftRoadFixture::seatOf(const char* user) const {
  RummyTableSprite* ring = table() ? table()->getTableSprite() : nullptr;
  return ring ? ring->getPlayerSpriteForPlayerId(address(user)) : nullptr;
}

bool GiftRoadFixture::play(const std::function<bool()>& done, double seconds) {
  return e2e_client::playUntil(*driver_, done, seconds);
}

void GiftRoadFixture::playFor(double seconds) { e2e_client::playFor(*driver_, seconds); }

// Accepts the result of a lookup directly: null records a failure and gives false, without ending
// the caller.
bool GiftRoadFixture::tap(engine::Node* node) {
  EXPECT_NE(node, nullptr);
  return node && driver_->tap(node);
}

// Plays frames until the log holds a match, rereading it from the start each time. An earlier
// request of the same namespace therefore satisfies it at once, and body gets the first match, not
// the latest; on a timeout body is left unchanged.
bool GiftRoadFixture::requested(const std::string& ns, std::string* body) {
  return play([&] {
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && line.ns == ns) {
        if (body) *body = line.xml;
        return true;
      }
    }
    return false;
  });
}

// Counts what is logged right now without playing a frame, so wait with requested first.
int GiftRoadFixture::requestCount(const std::string& ns) const {
  int count = 0;
  for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
    if (line.dir == "in" && line.kind == "iq" && line.ns == ns) ++count;
  }
  return count;
}

// Text for failure messages: namespaces in log order, repeats included, as in "the service
// received: rummy:iq:jointable game:iq:giftbuy".
std::string GiftRoadFixture::received() const {
  std::string text = "the service received:";
  for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
    if (line.dir == "in" && line.kind == "iq" && !line.ns.empty()) text += " " + line.ns;
  }
  return text;
}

}  // namespace gift_e2e
