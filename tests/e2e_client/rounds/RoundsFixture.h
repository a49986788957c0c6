#pragma once
// The whole app in the test's process, played only through its screens: a
// fresh Prosody set-up of tools/peers per test with the scripted game service
// playing the test's scenario file (beside this header), the stored account
// login of "roundsasha", the lobby scene, and the engine run on the test
// driver's clock, one frame per step of every wait. The client, its sandbox
// and the screenshots are those of ../support. "roundsmeera" is a second
// account for the roads that need another player (a kit-level login the test
// pumps on its own thread).
//
// Main thread of the test program. Every test calls begin() first.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ClientScreens.h"
#include "ClientSession.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "LoginSession.h"
#include "OnlineMainApp.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "TableHand.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/session/CJabber.h"

namespace rounds_e2e {

constexpr char kMe[] = "roundsasha";
constexpr char kMyToken[] = "vtok-roundsasha-e2e";
constexpr char kOther[] = "roundsmeera";
constexpr char kOtherPassword[] = "roundsmeera-pw";

class RoundsFixture : public ::testing::Test {
 protected:
  // Starts the set-up with the scenario file (a name beside this header),
  // logs in through the stored account and shows the lobby; `rulesScripts`
  // gives the hand the shipped rules scripts (the group words and points).
  void begin(const std::string& scenario, bool rulesScripts = false) {
    ASSERT_TRUE(server_.Start("rounds-e2e-" + scenario,
                              {std::string(kMe) + ":" + kMyToken, std::string(kOther) + ":" + kOtherPassword},
                              std::string(RUMMY_ROUNDS_DIR) + "/" + scenario))
        << server_.why();
    e2e_client::ClientOptions options;
    options.prefix = "rounds-e2e";
    options.rulesScripts = rulesScripts;
    std::string why;
    ASSERT_TRUE(client_.Open(std::move(options), env(), &why)) << why;
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
    client_.StartStoredLogin(kMe, kMyToken);
    ASSERT_TRUE(playUntil([&] { return session()->GetJabber()->IsLoggedIn() && app()->getMineInfo(); }));
    ASSERT_TRUE(playUntil([&] { return app()->getGameStuff() != nullptr; }));
    engine::Director::getInstance()->runWithScene(app()->getScreens()->createLobbyScene());
    driver_.tick();
  }
  void TearDown() override {
    MainScene::setButtonOrderSourceForTesting(nullptr);
    if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Disconnect();
    client_.Close();
    server_.Stop();
  }

  rummy_test::AppUnderTest* app() const { return client_.app(); }
  rummy_test::OnlineMainApp* session() const { return client_.session(); }
  const rummy_test::XmppTestEnv& env() const { return server_.env(); }

  // The button order the server pushed, shown without its picture packages
  // (no web server serves them here: the lobby draws the shipped pictures),
  // on a lobby built again once it came. Returns the lobby's game buttons.
  engine::ui::ScrollView* pushedButtons(std::size_t count) {
    if (!playUntil([&] { return app()->getLastButtonOrderReceived().size() == count; })) return nullptr;
    MainScene::setButtonOrderSourceForTesting([this] { return app()->getLastButtonOrderReceived(); });
    engine::Director::getInstance()->replaceScene(app()->getScreens()->createLobbyScene());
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
    return dynamic_cast<Screen*>(e2e_client::screenLayer());
  }
  engine::Node* lobbyChild(int tag) const {
    engine::Node* layer = app()->getSceneLayer();
    return layer ? layer->getChildByTag(tag) : nullptr;
  }
  GamePlayLayer* table() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? scene->getGamePlayLayer() : nullptr;
  }
  // The table is shown and every UI event queued for it is played.
  bool tablePlayed() {
    return playUntil([&] {
      RummyViewController* controller = app()->getTableController();
      return table() && table()->getTableSprite() && controller && controller->getanimationArray() &&
             controller->getanimationArray()->empty();
    });
  }
  // The first request in that namespace the service received (its XML into `body`).
  bool requestSeen(const std::string& ns, std::string* body = nullptr) {
    return playUntil([&] { return e2e_client::serviceReceived(env().service_log, ns, body); });
  }
  // How often `part` stands in `text`.
  static int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
  }
  static engine::Vec2 centreOf(engine::Node* node) { return e2e_client::centreOf(node); }
  bool tap(engine::Node* node) {
    EXPECT_NE(node, nullptr);
    return node && driver_.tap(node);
  }
  // My hand's card of that code on the table screen.
  RummyCard* inHand(const Card& wanted) const { return e2e_client::cardInHand(table(), wanted); }
  // The codes of my hand, sorted.
  std::vector<int> handCodes() const { return e2e_client::handCodes(table()); }
  // The result board over the table, or null.
  engine::Node* resultBoard() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? scene->getChildByTag(RummyGameScene::kResultBoardTag) : nullptr;
  }
  // The deck card offered on my turn, dragged onto the middle of my hand.
  void pickFromDeckByDragging() {
    engine::Node* deck = nullptr;
    ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }));
    ASSERT_TRUE(e2e_client::dragIntoHand(driver_, table(), deck));
  }
  // On my pick, drags the deck's card (`code`) into my hand and waits until it lies there, still, among
  // `handSize` cards, with my throw to come and the table's events played.
  void pickTheDeckCard(int handSize, int code) {
    RummyGame* game = app()->getRummyGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
    ASSERT_TRUE(tablePlayed());
    ASSERT_NO_FATAL_FAILURE(pickFromDeckByDragging());
    ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
    ASSERT_TRUE(tablePlayed());
    ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == handSize && inHand(Card(code)) != nullptr; }));
    ASSERT_TRUE(playUntil([&] { return !inHand(Card(code))->isMoving(); }));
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

  // roundsmeera (logged in on first use) asks the game service in `ns`, so
  // the scenario's pushes after that namespace go out now: a push the test
  // must see the state before is set off by the test, never by a delay.
  void trigger(const std::string& ns) {
    if (other_.state() != buzz::XmppEngine::STATE_OPEN) {
      ASSERT_NO_FATAL_FAILURE(otherLogsIn());
    }
    ASSERT_TRUE(other_.AskService(env().service_domain, ns)) << ns;
  }

  void screenshot(const std::string& name) { e2e_client::screenshot("rounds", name); }

  rummy_test::ServerSetup server_;
  e2e_client::ClientSession client_;
  rummy_test::LoginSession other_;
  engine::TestDriver driver_;
};

}  // namespace rounds_e2e
