#pragma once
// The whole app in the test's process, played only through its screens: a
// fresh Prosody set-up of tools/peers per test with the scripted game service
// playing the test's scenario file (beside this header), the stored account
// login of "roundsasha", the lobby scene, and the engine run on the test
// driver's clock, one frame per step of every wait. "roundsmeera" is a second
// account for the roads that need another player (a kit-level login the test
// pumps on its own thread).
//
// Main thread of the test program. Every test calls begin() first.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "EngineSandbox.h"
#include "LoginSession.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace rounds_e2e {

constexpr char kMe[] = "roundsasha";
constexpr char kMyToken[] = "vtok-roundsasha-e2e";
constexpr char kOther[] = "roundsmeera";
constexpr char kOtherPassword[] = "roundsmeera-pw";

class RoundsFixture : public ::testing::Test {
 protected:
  // Starts the set-up with the scenario file (a name beside this header),
  // logs in through the stored account and shows the lobby.
  void begin(const std::string& scenario) {
    ASSERT_TRUE(server_.Start("rounds-e2e-" + scenario,
                              {std::string(kMe) + ":" + kMyToken, std::string(kOther) + ":" + kOtherPassword},
                              std::string(RUMMY_ROUNDS_DIR) + "/" + scenario))
        << server_.why();
    ASSERT_TRUE(sandbox_.Open("rounds-e2e"));
    rummy_test::TrustRoots(env().ca);
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    session_ = std::make_unique<rummy_test::OnlineMainApp>();
    session_->SetConfig(rummy_test::MainAppConfig(env()));
    app_ = std::make_unique<RummyApplication>();
    Screens::install(app_.get());
    app_->registerWithSession(session_.get());
    session_->StartApp();
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setStringForKey("LoginKey", "VelmoLogin");
    plain->setStringForKey("", kMe);
    plain->setStringForKey("0",
                           std::to_string(static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970()) + 3600));
    plain->setBoolForKey("HasSeenTutorial", true);
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", kMyToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(playUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
    ASSERT_TRUE(playUntil([&] { return app_->getGameStuff() != nullptr; }));
    engine::Director::getInstance()->runWithScene(app_->getScreens()->createLobbyScene());
    driver_.tick();
  }
  void TearDown() override {
    MainScene::setButtonOrderSourceForTesting(nullptr);
    if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Disconnect();
    if (app_) app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    if (app_) Screens::uninstall(app_.get());
    app_.reset();
    session_.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    sandbox_.Close();
    server_.Stop();
  }

  const rummy_test::XmppTestEnv& env() const { return server_.env(); }

  // The button order the server pushed, shown without its picture packages
  // (no web server serves them here: the lobby draws the shipped pictures),
  // on a lobby built again once it came. Returns the lobby's game buttons.
  engine::ui::ScrollView* pushedButtons(std::size_t count) {
    if (!playUntil([&] { return app_->getLastButtonOrderReceived().size() == count; })) return nullptr;
    MainScene::setButtonOrderSourceForTesting([this] { return app_->getLastButtonOrderReceived(); });
    engine::Director::getInstance()->replaceScene(app_->getScreens()->createLobbyScene());
    playFor(0.2);
    auto* buttons = dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
    return buttons && buttons->getChildren().size() == count ? buttons : nullptr;
  }

  // Frames on the driver's clock (and the other player's pump, once logged
  // in) until `done` holds; false after `seconds` of real time.
  bool playUntil(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      driver_.tick(1.0 / 60);
      if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Pump(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // A second of frames (animations and delayed steps run out).
  void playFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) driver_.tick(1.0 / 60);
  }
  // The running scene's own layer (its second child), as that screen.
  template <class Screen>
  Screen* screen() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || running->getChildrenCount() < 2) return nullptr;
    return dynamic_cast<Screen*>(running->getChildren()[1]);
  }
  engine::Node* lobbyChild(int tag) const {
    engine::Node* layer = app_->getSceneLayer();
    return layer ? layer->getChildByTag(tag) : nullptr;
  }
  GamePlayLayer* table() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? scene->getGamePlayLayer() : nullptr;
  }
  // The table is shown and every UI event queued for it is played.
  bool tablePlayed() {
    return playUntil([&] {
      RummyViewController* controller = app_->getTableController();
      return table() && table()->getTableSprite() && controller && controller->getanimationArray() &&
             controller->getanimationArray()->empty();
    });
  }
  // The first request in that namespace the service received (its XML into `body`).
  bool requestSeen(const std::string& ns, std::string* body = nullptr) {
    return playUntil([&] {
      for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
        if (line.dir == "in" && line.kind == "iq" && line.ns == ns) {
          if (body) *body = line.xml;
          return true;
        }
      }
      return false;
    });
  }
  // How often `part` stands in `text`.
  static int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
  }
  engine::Vec2 centreOf(engine::Node* node) const {
    return node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
  }
  bool tap(engine::Node* node) {
    EXPECT_NE(node, nullptr);
    return node && driver_.tap(node);
  }
  // My hand's card of that code on the table screen.
  RummyCard* inHand(const Card& wanted) const {
    for (int i = 0; table() && i < table()->getRummyCardCount(); ++i) {
      RummyCard* card = table()->getRummyCardAtIndex(i);
      if (card && card->getCard().getvalue() == wanted.getvalue() && card->getCard().getsuit() == wanted.getsuit()) {
        return card;
      }
    }
    return nullptr;
  }
  // The deck card offered on my turn, dragged onto the middle of my hand.
  void pickFromDeckByDragging() {
    engine::Node* deck = nullptr;
    ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }));
    RummyCard* middle = table()->getRummyCardAtIndex(table()->getRummyCardCount() / 2);
    ASSERT_NE(middle, nullptr);
    driver_.drag(centreOf(deck), middle->convertToWorldSpace(engine::Vec2(20, 60)), 8);
  }
  // Taps the first `count` loose cards of a declare screen, each at a point of
  // its picture that no later (upper) picture covers.
  void tapLooseCards(RearrangeCardsLayer* screen, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::vector<engine::Sprite*>& loose = screen->getCardSprites();
      ASSERT_LT(i, loose.size());
      const engine::Rect box = loose[i]->getBoundingBox();
      bool tapped = false;
      for (float fy = 0.2f; fy < 0.9f && !tapped; fy += 0.2f) {
        for (float x = box.getMinX() + 4; x < box.getMaxX() && !tapped; x += 4) {
          const engine::Vec2 at(x, box.getMinY() + fy * box.size.height);
          bool covered = false;
          for (std::size_t later = i + 1; later < loose.size(); ++later) {
            covered = covered || loose[later]->getBoundingBox().containsPoint(at);
          }
          if (covered) continue;
          driver_.tap(screen->convertToWorldSpace(at));
          tapped = true;
        }
      }
      ASSERT_TRUE(tapped) << "loose card " << i << " is covered";
    }
  }

  // The other player logs in, available (so chat to the bare address reaches
  // her) and known to the game service (her presence sent to it).
  void otherLogsIn() {
    ASSERT_EQ(other_.Run(rummy_test::LoginSession::Settings(env(), kOther, kOtherPassword, env().host)),
              buzz::XmppEngine::STATE_OPEN);
    ASSERT_EQ(other_.client()->SendRaw("<presence/>"), buzz::XMPP_RETURN_OK);
    ASSERT_EQ(other_.client()->SendRaw("<presence to='" + env().service_domain + "'/>"), buzz::XMPP_RETURN_OK);
  }
  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }

  void screenshot(const std::string& name) {
    engine::SoftwareRenderer renderer(960, 640);
    ASSERT_TRUE(engine::renderRunningScene(renderer)) << name;
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 640 && colours.size() < 2; y += 7) {
      for (int x = 0; x < 960 && colours.size() < 2; x += 7) {
        const engine::Color4B c = renderer.getPixel(x, y);
        colours.insert({c.r, c.g, c.b});
      }
    }
    EXPECT_GE(colours.size(), 2u) << name << " is blank";
    const std::string folder = std::string(RUMMY_BINARY_ROOT) + "/screenshots/rounds";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.saveToPNG(folder + "/" + name + ".png")) << name;
  }

  rummy_test::ServerSetup server_;
  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<RummyApplication> app_;
  rummy_test::LoginSession other_;
  engine::TestDriver driver_;
};

}  // namespace rounds_e2e
