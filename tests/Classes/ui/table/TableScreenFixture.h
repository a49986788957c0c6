#pragma once
// The fixture of the table screen's scenario tests: the table model's event
// harness (a recording application, a snapshot with me at seat 1 and another
// player at seat 2) on the engine's virtual clock, with the placeholder art
// on the search path and the real screens installed, so showing the table
// builds the real table scene and game layer. advance() moves the session's
// clock and the engine's together; screenshot() writes what the running
// scene shows into the build's screenshots/table/ folder (a blank picture fails).

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LoginHooks.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/Classes/support/TableHarness.h"
#include "velmo/VHttpClient.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CFriend.h"
#include "tests/Classes/support/RunningSceneShot.h"

namespace table_screen {

// The table screen's notices and pop-ups written into `app`'s trace too.
inline void traceTableNotices(table_test::TableApp& app) {
  std::vector<std::string>* trace = &app.trace;
  app.hooks.showTopAnimatedNotificationWithMessage = [trace](const std::string& text) {
    trace->push_back("top: " + text);
  };
  app.hooks.startHandsValueCardBaseGlowTimer = [trace] { trace->push_back("glow timer"); };
  app.hooks.showGetChipsAlertWithMessage = [trace](const std::string& text, int source) {
    trace->push_back("get chips: " + text);
  };
  app.hooks.showAddCashPopupOnTable = [trace](const std::string& b1, const std::string& switchTableId,
                                              const std::string& unused, const std::string& title,
                                              const std::string& b2, const std::string& b3) {
    trace->push_back("add cash: " + b1 + "|" + switchTableId + "|" + unused + "|" + title + "|" + b2 + "|" + b3);
  };
}

// A fresh recording application with me signed in.
inline std::unique_ptr<table_test::TableApp> signedInApp() {
  auto app = std::make_unique<table_test::TableApp>();
  app->setMineInfo(std::make_unique<CFriend>("me", "", std::string(table_test::kMe) + "/Rummy", ""));
  return app;
}

// The application of the table screen's tests: the recording application
// with the table screen's notices and pop-ups traced, me signed in.
inline std::unique_ptr<table_test::TableApp> tableLayerApp() {
  auto app = signedInApp();
  traceTableNotices(*app);
  return app;
}

// One card of the probe's hand.
class ProbeHandCard : public TableHandCard {
 public:
  explicit ProbeHandCard(int code) : card_(code) {}
  Card getCard() const override { return card_; }
  int getHolderKey() const override { return 0; }

 private:
  Card card_;
};

// The seat ring with my seat taken (a plain node stands for my seat widget).
class ProbeRing : public RummyTableSprite {
 public:
  static ProbeRing* create() {
    auto* ring = new ProbeRing();
    if (!ring->initWithFile("Quan-drelo-Game_Table.png")) {
      delete ring;
      return nullptr;
    }
    ring->autorelease();
    ring->mySeat_ = engine::Node::create();
    ring->addChild(ring->mySeat_);
    return ring;
  }
  engine::Node* getMyPlayerObject() override { return seated ? mySeat_ : nullptr; }
  bool seated = true;

 private:
  engine::Node* mySeat_ = nullptr;
};

// The game layer with a hand of card codes (the hand's widgets join later)
// and its touch handlers within reach.
class ProbeLayer : public GamePlayLayer {
 public:
  static ProbeLayer* create(RummyViewController* controller) {
    auto* layer = new ProbeLayer(controller);
    layer->init();
    layer->autorelease();
    return layer;
  }
  int getRummyCardCount() const override { return static_cast<int>(hand.size()); }
  TableHandCard* getCardSpriteAtIndex(int index) override {
    return index >= 0 && index < static_cast<int>(hand.size()) ? &hand[index] : nullptr;
  }
  void removeCardSpriteAtIndex(int index) override {
    if (index >= 0 && index < static_cast<int>(hand.size())) hand.erase(hand.begin() + index);
  }
  void setHand(const std::vector<int>& codes) {
    hand.clear();
    for (int code : codes) hand.emplace_back(code);
  }
  bool touchBegan(engine::Touch* touch) { return onTableTouchBegan(touch, nullptr); }
  // Puts a ring with my seat in place of the hook-up's one.
  ProbeRing* seatMe() {
    removeChildByTag(kTableSpriteTag, true);
    ProbeRing* ring = ProbeRing::create();
    addChild(ring, kTableSpriteTag, kTableSpriteTag);
    return ring;
  }
  std::vector<ProbeHandCard> hand;

 protected:
  using GamePlayLayer::GamePlayLayer;
};

class TableScreenFixture : public table_test::TableFixture {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/table-layer-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = std::string(pattern) + "/";
    driver = std::make_unique<engine::TestDriver>();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder_);
    files->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    engine::UserDefault::getInstance()->reloadForTesting();
    for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    TableFixture::SetUp();
    app = tableLayerApp();
    Screens::install(app->get());
  }

  void TearDown() override {
    Screens::uninstall(app->get());
    // A picture a screen asked for may have started the network thread: it
    // stops here, not after the process's statics are gone.
    velmo::VHttpClient::destroyInstance();
    TableFixture::TearDown();
    driver.reset();
    GameSoundManager::resetForTesting();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Shows the table of the snapshot and lets the new scene run and replay it.
  void show(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info) {
    open(std::move(info));
    advance(0.1);
  }

  // The configuration's adding cash as `addFundsStatus` ("active" opens the
  // add-cash page; another status shows `message` instead), then the
  // snapshot's table with the floating add-cash button and the report button.
  void showTableWithAddCashAndReport(const std::string& addFundsStatus, const std::string& message = "") {
    Zuver_Ediriz::GameStuffStruct config;
    config.add_funds_status = addFundsStatus;
    if (addFundsStatus == "active") {
      config.add_funds_url_deeplink = "https://pay.example.com/add";
      config.add_funds_header = "Add Cash";
    }
    config.add_funds_message = message;
    app->OnGetRummyGameStuffSuccess(&config);
    auto info = snapshot();
    info->add_cash_button = true;
    info->open_report_problem = true;
    info->report_problem_url_deeplink = "https://web.rummy.test/report?d=";
    info->report_problem_header = "Report a problem";
    show(std::move(info));
    advance(1.0);
  }

  // The report button's item; null while the table shows no report button.
  engine::Node* reportItem() const {
    engine::Node* menu = layer() ? layer()->getChildByTag(GamePlayLayer::kReportButtonTag) : nullptr;
    return menu ? menu->getChildByTag(GamePlayLayer::kReportItemTag) : nullptr;
  }

  // Moves the session's clock and the engine's together, in engine ticks.
  void advance(double seconds) {
    const double step = 1.0 / 60;
    double left = seconds;
    while (left > 1e-9) {
      const double dt = left < step ? left : step;
      left -= dt;
      clocks.advance(dt);
      driver->tick(dt);
    }
  }

  // Shows the table with a probe game layer in place of the scene's own.
  ProbeLayer* showProbe(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info) {
    show(std::move(info));
    scene()->deleteGamePlayLayer();
    ProbeLayer* probe = ProbeLayer::create(app->getTableController());
    scene()->addChild(probe, 0, GamePlayLayer::kTag);
    advance(0.1);
    return probe;
  }
  RummyViewController* controller() const { return app->getTableController(); }
  // Appends a UI event as the model does (the controller then lets the layer play).
  void raise(RummyAnimationEvent code, TableEventItem item = nullptr, bool flag = false) {
    auto event = std::make_unique<RummyAnimations>(code, std::move(item));
    event->setEanFlag(flag);
    controller()->updateUIOnNetworkEvent(std::move(event));
  }
  std::size_t queued() const {
    auto* queue = app->getTableController()->getanimationArray();
    return queue ? queue->size() : 0;
  }
  double now() const { return UtcClock::Now(); }

  RummyGameScene* scene() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || running->getChildrenCount() < 2) return nullptr;
    return dynamic_cast<RummyGameScene*>(running->getChildren()[1]);
  }
  GamePlayLayer* layer() const { return scene() ? scene()->getGamePlayLayer() : nullptr; }

  void screenshot(const std::string& name) {
    rummy_test::saveRunningSceneShot(std::string(RUMMY_BINARY_ROOT) + "/screenshots/table", name);
  }

  std::string folder_;
  std::unique_ptr<engine::TestDriver> driver;
};

// The table screen's fixture for a table that loses its connection: the
// session's clock in whole microseconds (so the engine's 1/60 s steps land on
// whole seconds), and the login screen that ends a lost connection without a
// session to log in again recorded in the trace, so the table stays on screen.
class LostConnectionFixture : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    UtcClock::Set([this] { return std::round(clocks.utcNow() * 1e6) / 1e6; });
    LoginHooks login = app->getLoginHooks();
    login.showLoginScene = [this] { app->trace.push_back("login screen"); };
    app->setLoginHooks(login);
  }
  void TearDown() override {
    TableScreenFixture::TearDown();
    UtcClock::Set(nullptr);
  }
};

}  // namespace table_screen
