// The gift store's roads through the launched app, on the test driver's
// clock: the app launched as on a phone with a stored login (its deployment's
// settings point at a fresh Prosody set-up of tools/peers per road playing
// giftroads.json with the road's sheet, hash answer and purchase pushes),
// joined through the lobby to a points table shared with giftmeera and
// giftarjun, every seat holding a gift, and from there the player's steps:
// the store's tabs and grids, its back key and taps outside, a gift to
// myself from my own seat, a purchase with too few chips, gifts pushed from
// other players, from another table and from a player's own address, a
// receiver who leaves while the store is open, the store before its sheet has
// come or without a store at all, a sheet that is not there, the home key,
// my removal from the table and a relaunch. giftmeera is a kit-level login
// that sets the scenario's pushes off by asking in a test namespace.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ScenarioFile.h"
#include "ServerSetup.h"
#include "ServiceRequests.h"
#include "Classes/app/CPPGiftStoreItemSuccess.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/GiftBuyLayer.h"
#include "Classes/ui/table/GiftCatagories.h"
#include "Classes/ui/table/GiftLayer.h"
#include "Classes/ui/table/GiftLayerTableView.h"
#include "Classes/ui/table/GiftTableScrollViewTouchHandler.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableView.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/records/VirtualGiftStore.h"

namespace {

constexpr char kUser[] = "giftsasha";
constexpr char kToken[] = "vtok-giftsasha";
constexpr char kOther[] = "giftmeera";
constexpr char kOtherPassword[] = "giftmeera-pw";
constexpr char kThird[] = "giftarjun";
constexpr char kArea[] = "giftroads";
constexpr char kTable[] = "giftroad@game.rummy.test";
constexpr int kMessageTag = 3211;
constexpr int kShufflePopupTag = 6000;
constexpr std::size_t kGifts = 8;
constexpr char kRemoval[] = "You were removed from the table for missing three turns.";

// The login web server and the gift sheets, once for the program.
class GiftRoadsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { web = std::make_unique<velmo_test::HttpPeer>(RUMMY_GIFTROADS_WEB_SCENARIO); }
  void TearDown() override { web.reset(); }
  std::unique_ptr<velmo_test::HttpPeer> web;
};
GiftRoadsEnvironment* g_environment = nullptr;

const char kHash[] = R"({"children": "<giftshash>h9</giftshash>"})";
const char kNoHash[] = R"({"error": {"type": "cancel", "condition": "item-not-found"}})";

// A gift pushed to the table after a purchase, from me. The sheet draws
// gifts 0 to 5; the Jewels' cells (6 and 7) are cut but empty.
std::string boughtPush(const std::string& to, int index) {
  return R"(, {"after": "game:iq:giftbuy", "ns": "game:iq:recvgift", "delay": 0.2, "children": "<from_id>giftsasha@rummy.test</from_id><to_id>)" +
         to + "@rummy.test</to_id><index>" + std::to_string(index) + R"(</index>"})";
}

enum class Step {
  kTabs,          // the store from her gift: four tabs from the top, Drinks' two rows, Jewels, an empty Sweets
  kKeysAndTaps,   // back closes the confirmation, then the store; a tap outside the dialog closes it alone
  kToMyself,      // my own gift opens the store; Tea bought for me lands on my seat at once
  kTooFewChips,   // the Diamond, and the Ring for all: the not-enough-money dialog, nothing sent; the Ring for her
  kPushed,        // gifts pushed: hers to giftarjun flies; to nobody, from a stranger, forged: nothing
  kReceiverLeaves,// giftarjun leaves while his store is open: Purchase buys nothing; her gift still sells
  kLeavesForAll,  // giftarjun leaves while his store is open: Purchase for all buys for the two of us seated
  kNoStore,       // no store hash: the seats show the gift frame; a tap opens and closes the store at once
  kLateSheet,     // the store before its sheet: names and prices, no pictures; later the pictures
  kSheetGone,     // the sheet is not there: no pictures, the store and a purchase still work
  kAway,          // the home key and back with the store open: it still takes taps
  kWatching,      // moved to watching: the store still opens; a purchase tells me I only watch
  kUnderShuffle,  // the table-shuffle popup over the open store takes the back key and the taps
  kRemoved,       // my removal from the table takes the store with the table
  kRelaunch,      // the app ends and is launched again: the store and its sheet once more
};

struct Road {
  const char* name;
  const char* sheet;  // the sheet's path on the web server
  const char* hash;   // the answer to "game:iq:giftshash"
  std::string buyPushes;
  std::vector<Step> steps;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"tabs_keys_taps", "/gifts/sheet.png", kHash, "", {Step::kTabs, Step::kKeysAndTaps, Step::kAway}},
    {"to_myself", "/gifts/sheet.png", kHash, boughtPush(kUser, 3), {Step::kToMyself, Step::kRelaunch}},
    {"too_few_chips", "/gifts/sheet.png", kHash, boughtPush(kOther, 6), {Step::kTooFewChips}},
    {"pushed", "/gifts/sheet.png", kHash, "", {Step::kPushed, Step::kRemoved}},
    {"receiver_leaves", "/gifts/sheet.png", kHash, boughtPush(kOther, 5), {Step::kReceiverLeaves}},
    {"receiver_leaves_for_all", "/gifts/sheet.png", kHash, boughtPush(kUser, 5) + boughtPush(kOther, 5),
     {Step::kLeavesForAll}},
    {"watching", "/gifts/sheet.png", kHash, "", {Step::kWatching}},
    {"under_shuffle", "/gifts/sheet.png", kHash, "", {Step::kUnderShuffle, Step::kRemoved}},
    {"no_store", "/gifts/sheet.png", kNoHash, "", {Step::kNoStore}},
    {"late_sheet", "/gifts/late_sheet.png", kHash, "", {Step::kLateSheet}},
    {"sheet_gone", "/gifts/gone_sheet.png", kHash, boughtPush(kOther, 4), {Step::kSheetGone}},
};

class GiftRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web && g_environment->web->ok()) << g_environment->web->error();
    std::string scenario = rummy_test::ReadFile(RUMMY_GIFTROADS_GAME_SCENARIO);
    scenario = e2e_client::replaceAll(scenario, "{{HASH}}", GetParam().hash);
    scenario = e2e_client::replaceAll(scenario, "{{BUY_PUSHES}}", GetParam().buyPushes);
    const std::string file =
        e2e_client::writeScenario(scenario, "{{SHEET}}", g_environment->web->httpsUrl() + GetParam().sheet,
                                  std::string("gift-roads-") + GetParam().name, "giftroads.json", &scenarioFolder_);
    ASSERT_FALSE(file.empty());
    if (!server_.Start(std::string("gift-roads-") + GetParam().name,
                       {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherPassword}, file)) {
      GTEST_SKIP() << server_.why();
    }
    g_environment->web->skipExistingRecords();
    launchReady(server_.env(), *g_environment->web, std::string("gift-device-") + GetParam().name);
    engine::HostLifecycle::install();
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    server_.Stop();
    if (!scenarioFolder_.empty()) std::filesystem::remove_all(scenarioFolder_);
  }

  bool playOn(const std::function<bool()>& done, double seconds = 20) { return playWithPeer(done, seconds); }
  void playFor(double seconds) {
    playOn([] { return false; }, seconds);
  }
  void shot(const std::string& what) {
    e2e_client::screenshot(kArea, std::string(GetParam().name) + "_" + std::to_string(++shots_) + "_" + what);
  }
  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }
  std::size_t requests(const std::string& ns) const { return e2e_client::serviceRequestCount(env().service_log, ns); }
  std::size_t sheetRequests() const { return web().records(GetParam().sheet).size(); }
  void trigger(const std::string& ns) { ASSERT_NO_FATAL_FAILURE(peerAsks(kOther, kOtherPassword, ns)); }

  bool tablePlayed() const {
    RummyViewController* controller = app_->getTableController();
    return table() && table()->getTableSprite() && controller && controller->getanimationArray() &&
           controller->getanimationArray()->empty();
  }
  PlayerSprite* seatOf(const char* user) const {
    RummyTableSprite* ring = table() ? table()->getTableSprite() : nullptr;
    return ring ? ring->getPlayerSpriteForPlayerId(address(user)) : nullptr;
  }
  engine::Sprite* giftIcon(const char* user) const {
    PlayerSprite* seat = seatOf(user);
    return seat ? dynamic_cast<engine::Sprite*>(seat->getChildByTag(PlayerSprite::kGiftTag)) : nullptr;
  }
  // The seat shows gift `index` cut from the sheet (four cells of 96 a row).
  bool showsGift(const char* user, int index) const {
    engine::Sprite* icon = giftIcon(user);
    const engine::Rect cell((index % 4) * 96.0f, (index / 4) * 96.0f, 96, 96);
    return icon && icon->isVisible() && icon->getTexture() && icon->getTextureRect().equals(cell);
  }
  double myChips() const {
    RummyPlayer* me = table()->getTableSprite()->getMyRummyPlayer();
    return me ? me->getChipsForPurchases() : -1;
  }

  GiftLayer* store() const { return table() ? dynamic_cast<GiftLayer*>(table()->getChildByTag(GiftLayer::kTag)) : nullptr; }
  engine::Node* confirmation() const { return store() ? store()->getChildByTag(GiftLayer::kBuyLayerTag) : nullptr; }
  GiftCatagories* tab(int tag) const {
    auto* column = store() ? dynamic_cast<engine::ui::ScrollView*>(store()->getChildByTag(GiftLayer::kCategoryListTag))
                           : nullptr;
    return column ? dynamic_cast<GiftCatagories*>(column->getInnerContainer()->getChildByTag(tag)) : nullptr;
  }
  GiftLayerTableView* grid() const {
    return store() ? dynamic_cast<GiftLayerTableView*>(store()->getChildByTag(GiftLayer::kGridTag)) : nullptr;
  }
  GiftTableScrollViewTouchHandler* slot(const std::string& name) const {
    return dynamic_cast<GiftTableScrollViewTouchHandler*>(e2e_client::findNode(grid(), [&](engine::Node* node) {
      auto* slot = dynamic_cast<GiftTableScrollViewTouchHandler*>(node);
      return slot && slot->getGift().name == name;
    }));
  }
  std::size_t slotsShown() const {
    std::size_t count = 0;
    e2e_client::findNode(grid(), [&](engine::Node* node) {
      if (dynamic_cast<GiftTableScrollViewTouchHandler*>(node)) ++count;
      return false;
    });
    return count;
  }
  // Closes the message popup by its Close or Cancel button.
  void closeMessage() {
    engine::Label* close = shownLabel("Close");
    if (!close) close = shownLabel("Cancel");
    ASSERT_NE(close, nullptr) << messageShown();
    driver_->tap(e2e_client::centreOf(close));
    ASSERT_TRUE(playOn([&] { return tagged(scene(), kMessageTag) == nullptr; }));
  }

  // Launched to the lobby with the store (and, unless the road's sheet is
  // late or gone, its eight pictures), then the play-now button, the first
  // stake and Confirm: seated with giftmeera and giftarjun.
  void seated() {
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    const bool sheetServed = std::string(GetParam().sheet) == "/gifts/sheet.png";
    ASSERT_TRUE(playOn([&] {
      if (!inLobby() || !app_->getRealMoneyRummyPointsTableInfoStruct()) return false;
      if (std::string(GetParam().hash) == kNoHash) return requests("game:iq:giftshash") > 0;
      return app_->getGiftStoreItem() && (!sheetServed || app_->getGiftCellCount() == kGifts);
    }, 40)) << "cells: " << app_->getGiftCellCount();
    ASSERT_NO_FATAL_FAILURE(joinFromLobby([&](const std::function<bool()>& done) { return playOn(done); }));
    ASSERT_TRUE(playOn([&] { return seatOf(kUser) && seatOf(kOther) && seatOf(kThird) && tablePlayed(); }, 30))
        << driver_->printTree(scene());
    EXPECT_EQ(game()->getTableId(), kTable);
    playFor(0.5);
  }

  // A tap on that seat's gift: the store, built, with its first tab.
  void openStoreFrom(const char* user) {
    engine::Sprite* icon = giftIcon(user);
    ASSERT_NE(icon, nullptr) << user << "'s seat shows no gift";
    ASSERT_TRUE(driver_->tap(icon));
    ASSERT_NE(store(), nullptr) << "the gift opened no store";
    playFor(0.3);
    ASSERT_NE(store(), nullptr) << "the store closed by itself";
    EXPECT_EQ(store()->getCurrentTab(), 1);
  }
  void openTab(int tag) {
    ASSERT_NE(tab(tag), nullptr) << "no tab " << tag;
    ASSERT_TRUE(driver_->tap(tab(tag)));
    EXPECT_EQ(store()->getCurrentTab(), tag);
    playFor(0.2);
  }
  void chooseGift(const std::string& name) {
    ASSERT_NE(slot(name), nullptr) << "no " << name << " in the grid";
    ASSERT_TRUE(driver_->tap(slot(name)));
    ASSERT_NE(confirmation(), nullptr) << "the tap on " << name << " opened no confirmation";
    EXPECT_EQ(store()->getChosenGift().name, name);
    playFor(0.2);
  }
  // The confirmation's button of that tag; the store closes after it.
  void confirm(int buttonTag) {
    engine::Node* menu = e2e_client::findNode(confirmation(), [buttonTag](engine::Node* node) {
      return node->getTag() == buttonTag && !node->getChildren().empty();
    });
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(driver_->tap(menu->getChildren().front()));
    ASSERT_TRUE(playOn([&] { return store() == nullptr; })) << "the store stayed open";
  }
  // From that seat's gift: the tab, the gift and the button.
  void buy(const char* from, int tabTag, const std::string& gift, int buttonTag) {
    ASSERT_NO_FATAL_FAILURE(openStoreFrom(from));
    if (tabTag != 1) {
      ASSERT_NO_FATAL_FAILURE(openTab(tabTag));
    }
    ASSERT_NO_FATAL_FAILURE(chooseGift(gift));
    ASSERT_NO_FATAL_FAILURE(confirm(buttonTag));
  }
  std::string lastPurchase() const {
    std::string body;
    e2e_client::serviceReceived(env().service_log, "game:iq:giftbuy", &body);
    return body;
  }
  void awayAndBack() {
    host::native::engineView::onPause();
    ASSERT_TRUE(playOn([&] { return app_->IsApplicationRunningInBackground(); }));
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
    playFor(0.5);
  }

  void play(Step step);

  rummy_test::ServerSetup server_;
  std::string scenarioFolder_;
  int shots_ = 0;
};

void GiftRoadsE2ETest::play(Step step) {
  switch (step) {
    case Step::kTabs: {
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      shot("store_drinks");
      // Drinks' four gifts in two rows, the second holding one slot.
      ASSERT_NE(grid(), nullptr);
      EXPECT_EQ(grid()->numberOfCellsInTableView(grid()->getTableView()), 2);
      EXPECT_EQ(slotsShown(), 4u);
      EXPECT_EQ(slot("Soda") ? slot("Soda")->getTag() : 0, 1);
      // The four tabs stand from the top in the catalogue's order.
      for (int tag = 1; tag < 4; ++tag) {
        ASSERT_TRUE(tab(tag) && tab(tag + 1));
        EXPECT_GT(tab(tag)->convertToWorldSpace(engine::Vec2::ZERO).y, tab(tag + 1)->convertToWorldSpace(engine::Vec2::ZERO).y);
      }
      // A long drag over a gift is no tap: it opens nothing.
      const engine::Vec2 tea = e2e_client::centreOf(slot("Tea"));
      driver_->drag(tea, engine::Vec2(tea.x, tea.y - 120), 10);
      playFor(0.3);
      EXPECT_EQ(confirmation(), nullptr) << "a drag over the Tea opened its confirmation";
      ASSERT_NO_FATAL_FAILURE(openTab(3));
      EXPECT_NE(slot("Ring"), nullptr);
      EXPECT_NE(slot("Diamond"), nullptr);
      EXPECT_EQ(slotsShown(), 2u);
      GiftLayerTableView* jewels = grid();
      shot("store_jewels");
      // The current tab again keeps its grid.
      ASSERT_TRUE(driver_->tap(tab(3)));
      playFor(0.2);
      EXPECT_EQ(grid(), jewels);
      ASSERT_NO_FATAL_FAILURE(openTab(4));
      EXPECT_EQ(slotsShown(), 0u) << "Sweets has no gifts";
      shot("store_sweets_empty");
      ASSERT_NO_FATAL_FAILURE(openTab(2));
      EXPECT_NE(slot("Lily"), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return store() == nullptr; }));
      break;
    }
    case Step::kKeysAndTaps: {
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      ASSERT_NO_FATAL_FAILURE(chooseGift("Coffee"));
      shot("confirmation");
      // The back key closes the confirmation alone.
      driver_->pressBack();
      playFor(0.3);
      EXPECT_EQ(confirmation(), nullptr);
      ASSERT_NE(store(), nullptr) << "the back key closed the store under the confirmation";
      // A tap on the dark area outside the dialog closes it alone too.
      ASSERT_NO_FATAL_FAILURE(chooseGift("Juice"));
      driver_->tap(engine::Vec2(20, 20));
      playFor(0.3);
      EXPECT_EQ(confirmation(), nullptr);
      ASSERT_NE(store(), nullptr);
      // A tap on the store where her seat lies under it reaches nothing under the store.
      driver_->tap(engine::Vec2(20, 20));
      driver_->tap(e2e_client::centreOf(seatOf(kThird)));
      playFor(0.5);
      EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag), nullptr) << "a tap reached a seat under the store";
      ASSERT_NE(store(), nullptr);
      if (confirmation()) driver_->pressBack();
      playFor(0.3);
      shot("store_after_taps");
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return store() == nullptr; }));
      playFor(0.5);
      EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kBackMenuTag) ? table()->getChildByTag(GamePlayLayer::kBackMenuTag)->isVisible() : false,
                false) << "the store's back key reached the table";
      EXPECT_EQ(requests("game:iq:giftbuy"), 0u);
      shot("store_closed");
      break;
    }
    case Step::kToMyself: {
      ASSERT_TRUE(showsGift(kUser, 0));
      ASSERT_NO_FATAL_FAILURE(buy(kUser, 1, "Soda", GiftBuyLayer::kPurchaseTag));
      ASSERT_TRUE(playOn([&] { return requests("game:iq:giftbuy") == 1; }));
      const std::string sent = lastPurchase();
      EXPECT_NE(sent.find("<friend_id>" + address(kUser) + "</friend_id>"), std::string::npos) << sent;
      EXPECT_EQ(sent.find(address(kOther)), std::string::npos) << sent;
      EXPECT_NE(sent.find("<cost>20</cost>"), std::string::npos) << sent;
      ASSERT_TRUE(playOn([&] { return showsGift(kUser, 3) && tablePlayed(); })) << "my seat does not show the Soda";
      EXPECT_TRUE(showsGift(kOther, 1));
      EXPECT_EQ(myChips(), 880);
      playFor(0.5);
      shot("soda_on_my_seat");
      break;
    }
    case Step::kTooFewChips: {
      // The Diamond (1000) for her alone: more than my 900.
      ASSERT_NO_FATAL_FAILURE(buy(kOther, 3, "Diamond", GiftBuyLayer::kPurchaseTag));
      ASSERT_TRUE(playOn([&] { return !messageShown().empty(); })) << "no dialog for the want of chips";
      EXPECT_NE(messageShown().find("You don't have enough Money to play this table!"), std::string::npos)
          << messageShown();
      playFor(0.3);
      shot("diamond_too_dear");
      ASSERT_NO_FATAL_FAILURE(closeMessage());
      // The Ring (400) for the three of us: 1200.
      ASSERT_NO_FATAL_FAILURE(buy(kOther, 3, "Ring", GiftBuyLayer::kForAllTag));
      ASSERT_TRUE(playOn([&] { return !messageShown().empty(); })) << "no dialog for the want of chips";
      ASSERT_NO_FATAL_FAILURE(closeMessage());
      playFor(0.5);
      EXPECT_EQ(requests("game:iq:giftbuy"), 0u);
      EXPECT_EQ(myChips(), 900);
      // The Ring for her alone: bought.
      ASSERT_NO_FATAL_FAILURE(buy(kOther, 3, "Ring", GiftBuyLayer::kPurchaseTag));
      ASSERT_TRUE(playOn([&] { return showsGift(kOther, 6) && tablePlayed(); })) << "her seat lacks the Ring";
      EXPECT_NE(lastPurchase().find("<cost>400</cost>"), std::string::npos) << lastPurchase();
      EXPECT_EQ(myChips(), 500);
      EXPECT_EQ(messageShown(), "");
      playFor(0.5);
      shot("ring_on_her_seat");
      break;
    }
    case Step::kPushed: {
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:fromher"));
      ASSERT_TRUE(playOn([&] { return showsGift(kThird, 4) && tablePlayed(); })) << "her Rose did not reach giftarjun";
      playFor(0.6);
      shot("her_rose_for_him");
      // To a player not at this table: nothing changes.
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:stranger"));
      playFor(1.0);
      EXPECT_TRUE(showsGift(kUser, 0) && showsGift(kOther, 1) && showsGift(kThird, 4));
      // From a player of another table to her: her seat shows the Juice she now holds.
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:othertable"));
      ASSERT_TRUE(playOn([&] { return showsGift(kOther, 2) && tablePlayed(); }, 5))
          << "her seat does not show the gift she now holds";
      shot("gift_from_another_table");
      // Her own client's push to me, as if from the server: dropped.
      ASSERT_TRUE(peer_->client()->SendRaw("<iq type='set' id='forged1' to='" + jabber()->GetMyJid().Str() +
                                           "'><query xmlns='game:iq:recvgift'><from_id>" + address(kOther) +
                                           "</from_id><to_id>" + address(kUser) +
                                           "</to_id><index>7</index></query></iq>") == buzz::XMPP_RETURN_OK);
      playFor(1.5);
      EXPECT_TRUE(showsGift(kUser, 0)) << "a player's own push gave me a gift";
      break;
    }
    case Step::kReceiverLeaves:
    case Step::kLeavesForAll: {
      // His store open with the Lily chosen, then he leaves.
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kThird));
      ASSERT_NO_FATAL_FAILURE(openTab(2));
      ASSERT_NO_FATAL_FAILURE(chooseGift("Lily"));
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:leave"));
      ASSERT_TRUE(playOn([&] { return seatOf(kThird) == nullptr && tablePlayed(); })) << "he did not leave";
      ASSERT_NE(confirmation(), nullptr) << "his leaving closed the confirmation";
      shot("he_left_store_open");
      if (step == Step::kReceiverLeaves) {
        ASSERT_NO_FATAL_FAILURE(confirm(GiftBuyLayer::kPurchaseTag));
        playFor(1.0);
        EXPECT_EQ(requests("game:iq:giftbuy"), 0u) << "a gift was bought for a player who left";
        EXPECT_EQ(myChips(), 900);
        // Her store: the Lily for her still sells.
        ASSERT_NO_FATAL_FAILURE(buy(kOther, 2, "Lily", GiftBuyLayer::kPurchaseTag));
        ASSERT_TRUE(playOn([&] { return showsGift(kOther, 5) && tablePlayed(); })) << "her seat lacks the Lily";
        EXPECT_EQ(myChips(), 870);
        playFor(0.5);
        shot("lily_for_her");
        break;
      }
      // Purchase for all, he gone: bought for the two of us still seated.
      ASSERT_NO_FATAL_FAILURE(confirm(GiftBuyLayer::kForAllTag));
      ASSERT_TRUE(playOn([&] { return requests("game:iq:giftbuy") == 1; })) << "Purchase for all bought nothing";
      const std::string sent = lastPurchase();
      EXPECT_NE(sent.find("<friend_id>" + address(kUser) + "</friend_id><friend_id>" + address(kOther) + "</friend_id>"),
                std::string::npos)
          << sent;
      EXPECT_EQ(sent.find(address(kThird)), std::string::npos) << sent;
      ASSERT_TRUE(playOn([&] { return showsGift(kUser, 5) && showsGift(kOther, 5) && tablePlayed(); }));
      EXPECT_EQ(myChips(), 840);
      playFor(0.5);
      shot("lily_for_the_two_left");
      break;
    }
    case Step::kNoStore: {
      EXPECT_EQ(app_->getGiftStoreItem(), nullptr);
      EXPECT_EQ(requests("game:iq:giftitems"), 0u);
      ASSERT_NE(giftIcon(kOther), nullptr) << "her seat shows no gift frame";
      shot("seats_without_store");
      ASSERT_TRUE(driver_->tap(giftIcon(kOther)));
      ASSERT_TRUE(playOn([&] { return store() == nullptr; })) << "the store without data stayed open";
      playFor(0.5);
      // The table still takes the next tap on her gift.
      ASSERT_TRUE(driver_->tap(giftIcon(kOther)));
      ASSERT_TRUE(playOn([&] { return store() == nullptr; }));
      EXPECT_NE(table(), nullptr);
      shot("store_closed_at_once");
      break;
    }
    case Step::kLateSheet: {
      EXPECT_EQ(app_->getGiftCellCount(), 0u) << "the late sheet came early";
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      ASSERT_NE(slot("Tea"), nullptr);
      EXPECT_NE(labelSaying("Tea", slot("Tea")), nullptr);
      EXPECT_EQ(e2e_client::findFirst<engine::Sprite>(slot("Tea")), nullptr) << "a picture before the sheet";
      ASSERT_NO_FATAL_FAILURE(chooseGift("Tea"));
      shot("store_before_sheet");
      driver_->pressBack();
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return store() == nullptr; }));
      ASSERT_TRUE(playOn([&] { return app_->getGiftCellCount() == kGifts; }, 20)) << "the sheet never came";
      EXPECT_EQ(sheetRequests(), 1u);
      playFor(0.5);
      shot("seats_after_sheet");
      EXPECT_TRUE(showsGift(kOther, 1)) << "her seat kept the frame after the sheet came";
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      EXPECT_NE(e2e_client::findFirst<engine::Sprite>(slot("Tea")), nullptr) << "no picture after the sheet";
      shot("store_after_sheet");
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return store() == nullptr; }));
      break;
    }
    case Step::kSheetGone: {
      ASSERT_TRUE(playOn([&] { return sheetRequests() >= 1; }));
      playFor(1.0);
      EXPECT_EQ(app_->getGiftCellCount(), 0u);
      ASSERT_NE(giftIcon(kOther), nullptr) << "her seat shows no gift frame";
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      ASSERT_NO_FATAL_FAILURE(openTab(2));
      shot("store_without_pictures");
      ASSERT_NO_FATAL_FAILURE(chooseGift("Rose"));
      shot("confirmation_without_picture");
      ASSERT_NO_FATAL_FAILURE(confirm(GiftBuyLayer::kPurchaseTag));
      ASSERT_TRUE(playOn([&] { return requests("game:iq:giftbuy") == 1; }));
      ASSERT_TRUE(playOn([&] { return myChips() == 875 && tablePlayed(); })) << myChips();
      EXPECT_EQ(seatOf(kOther)->getRummyPlayer()->getGiftIndex(), 4);
      EXPECT_NE(giftIcon(kOther), nullptr);
      playFor(0.5);
      shot("rose_without_sheet");
      break;
    }
    case Step::kAway: {
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      ASSERT_NO_FATAL_FAILURE(awayAndBack());
      ASSERT_TRUE(playOn([&] { return tablePlayed(); }));
      playFor(0.5);
      shot("back_from_background");
      // The table shown again may close the store; then her gift opens it again.
      if (!store()) {
        ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      }
      ASSERT_NO_FATAL_FAILURE(openTab(2));
      ASSERT_NO_FATAL_FAILURE(chooseGift("Rose"));
      shot("store_back_from_background");
      driver_->pressBack();
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return store() == nullptr; }));
      break;
    }
    case Step::kWatching: {
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:watch"));
      ASSERT_TRUE(playOn([&] { return seatOf(kUser) == nullptr && tablePlayed(); })) << "I still have a seat";
      playFor(0.5);
      ASSERT_NO_FATAL_FAILURE(buy(kOther, 1, "Tea", GiftBuyLayer::kPurchaseTag));
      ASSERT_TRUE(playOn([&] { return !messageShown().empty(); })) << "no word for a watcher's purchase";
      EXPECT_NE(messageShown().find("You can't buy gifts while watching the game."), std::string::npos)
          << messageShown();
      playFor(0.3);
      shot("watcher_cannot_buy");
      ASSERT_NO_FATAL_FAILURE(closeMessage());
      EXPECT_EQ(requests("game:iq:giftbuy"), 0u);
      EXPECT_TRUE(showsGift(kOther, 1));
      break;
    }
    case Step::kUnderShuffle: {
      ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
      ASSERT_NO_FATAL_FAILURE(chooseGift("Tea"));
      engine::Node* purchase = e2e_client::findNode(confirmation(), [](engine::Node* node) {
        return node->getTag() == GiftBuyLayer::kPurchaseTag && !node->getChildren().empty();
      });
      ASSERT_NE(purchase, nullptr);
      const engine::Vec2 purchaseAt = e2e_client::centreOf(purchase->getChildren().front());
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:shuffle"));
      ASSERT_TRUE(playOn([&] { return tagged(scene(), kShufflePopupTag) != nullptr; }));
      playFor(0.5);
      shot("shuffle_over_store");
      // The back key and a tap on Purchase under the popup reach neither the confirmation nor the store.
      driver_->pressBack();
      playFor(0.3);
      EXPECT_NE(confirmation(), nullptr) << "the back key reached the confirmation under the shuffle popup";
      ASSERT_NE(store(), nullptr) << "the back key reached the store under the shuffle popup";
      driver_->tap(purchaseAt);
      playFor(0.5);
      EXPECT_NE(store(), nullptr);
      EXPECT_EQ(requests("game:iq:giftbuy"), 0u) << "a tap under the shuffle popup bought a gift";
      EXPECT_NE(tagged(scene(), kShufflePopupTag), nullptr);
      shot("shuffle_after_keys");
      break;
    }
    case Step::kRemoved: {
      if (!store()) {
        ASSERT_NO_FATAL_FAILURE(openStoreFrom(kOther));
        ASSERT_NO_FATAL_FAILURE(chooseGift("Tea"));
      }
      ASSERT_NO_FATAL_FAILURE(trigger("test:iq:gift:kill"));
      ASSERT_TRUE(playOn([&] { return lobby() != nullptr && table() == nullptr; }, 30)) << driver_->printTree(scene());
      ASSERT_TRUE(playOn([&] { return messageShown().find(kRemoval) != std::string::npos; })) << messageShown();
      EXPECT_EQ(e2e_client::findFirst<GiftLayer>(scene()), nullptr) << "the store outlived the table";
      playFor(0.5);
      shot("removed_store_gone");
      ASSERT_NO_FATAL_FAILURE(closeMessage());
      EXPECT_TRUE(inLobby());
      break;
    }
    case Step::kRelaunch: {
      const std::size_t sheets = sheetRequests();
      const std::size_t hashes = requests("game:iq:giftshash");
      endAndMakeAgain();
      ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
      driver_->tick();
      ASSERT_TRUE(playOn([&] { return inLobby() && app_->getGiftCellCount() == kGifts; }, 40))
          << "cells: " << app_->getGiftCellCount();
      EXPECT_EQ(requests("game:iq:giftshash"), hashes + 1);
      // The same hash: the sheet comes from the download cache, not the server.
      EXPECT_EQ(sheetRequests(), sheets);
      playFor(0.5);
      shot("relaunched_lobby");
      break;
    }
  }
}

TEST_P(GiftRoadsE2ETest, Road) {
  ASSERT_NO_FATAL_FAILURE(seated());
  shot("seated");
  for (Step step : GetParam().steps) {
    ASSERT_NO_FATAL_FAILURE(play(step)) << "step " << static_cast<int>(step);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, GiftRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new GiftRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
