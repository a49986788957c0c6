#include "TableSession.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#include <tuple>

#include "Classes/app/RummyApplication.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace rummy_test {

namespace {

const char* const kSheets[] = {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"};

std::pair<int, int> faceOf(const Card& card) {
  return {static_cast<int>(card.getvalue()), static_cast<int>(card.getsuit())};
}

}  // namespace

TableSession::TableSession() : driver_(std::make_unique<engine::TestDriver>()) {}

TableSession::~TableSession() { close(); }

bool TableSession::open(const XmppTestEnv& env, int port, const std::string& user, const std::string& token,
                        const std::string& sandboxPrefix, std::string* why) {
  if (!sandbox_.Open(sandboxPrefix)) return *why = "no sandbox", false;
  open_ = true;
  // The wall clock the table's timers and reply time-out read follows the virtual clock.
  const double start = UtcClock::Now();
  engine::VirtualClock* clock = &driver_->clock();
  const double virtualStart = clock->now();
  UtcClock::Set([start, clock, virtualStart] { return start + (clock->now() - virtualStart); });
  serviceLog_ = env.service_log;
  TrustRoots(env.ca);
  engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
  for (const char* sheet : kSheets) {
    if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) {
      return *why = std::string("no sprite sheet ") + sheet, false;
    }
  }
  session_ = std::make_unique<OnlineMainApp>();
  CMainApp::Config config = MainAppConfig(env);
  config.serverPort = port;
  session_->SetConfig(config);
  app_ = std::make_unique<RummyApplication>();
  Screens::install(app_.get());
  app_->registerWithSession(session_.get());
  session_->StartApp();
  engine::UserDefault* plain = engine::UserDefault::getInstance();
  plain->setStringForKey("LoginKey", "VelmoLogin");
  plain->setStringForKey("", user);
  plain->setStringForKey("0", std::to_string(static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970()) + 3600));
  engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", token);
  session_->DoLoginMainApp();
  if (!playUntil([&] { return loggedIn(); })) return *why = "no login", false;
  // The login's own active-table check comes before any join.
  if (!playUntil([&] { return requestCount("game:iq:activetable") >= 1; })) return *why = "no active-table check", false;
  return true;
}

void TableSession::close() {
  if (!open_) return;
  open_ = false;
  if (app_) app_->setRummyGame(nullptr);
  for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
  if (app_) Screens::uninstall(app_.get());
  app_.reset();
  session_.reset();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  UtcClock::Set(nullptr);
  sandbox_.Close();
}

bool TableSession::playUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    driver_->tick(frameSeconds_);
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros_));
  }
  return true;
}

bool TableSession::playedAll() {
  return playUntil([&] {
    RummyViewController* controller = app_->getTableController();
    return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
  });
}

bool TableSession::loggedIn() const {
  return session_ && session_->GetJabber() && session_->GetJabber()->IsLoggedIn() && app_->getMineInfo();
}

GamePlayLayer* TableSession::layer() const {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildrenCount() < 2) return nullptr;
  auto* table = dynamic_cast<RummyGameScene*>(scene->getChildren()[1]);
  return table ? table->getGamePlayLayer() : nullptr;
}

RummyGame* TableSession::game() const { return app_ ? app_->getRummyGame() : nullptr; }

int TableSession::gameState() const { return game() ? game()->getGameState() : -1; }

HandCards TableSession::shownHand() const {
  HandCards hand;
  GamePlayLayer* table = layer();
  for (int i = 0; table && i < table->getRummyCardCount(); ++i) {
    if (RummyCard* card = table->getRummyCardAtIndex(i)) {
      hand.push_back(faceOf(card->getCard()));
    }
  }
  std::sort(hand.begin(), hand.end());
  return hand;
}

HandCards TableSession::modelHand() const {
  HandCards hand;
  if (!game() || !game()->myPlayer()) return hand;
  for (const auto& card : game()->myPlayer()->gethandCards()) hand.push_back(faceOf(*card));
  std::sort(hand.begin(), hand.end());
  return hand;
}

bool TableSession::holds(const HandCards& hand, const Card& card) {
  return std::find(hand.begin(), hand.end(), faceOf(card)) != hand.end();
}

RummyCard* TableSession::inHand(const Card& wanted) const {
  GamePlayLayer* table = layer();
  for (int i = 0; table && i < table->getRummyCardCount(); ++i) {
    RummyCard* card = table->getRummyCardAtIndex(i);
    if (card && card->getCard().getvalue() == wanted.getvalue() && card->getCard().getsuit() == wanted.getsuit()) {
      return card;
    }
  }
  return nullptr;
}

std::size_t TableSession::requestCount(const std::string& ns) const {
  std::size_t count = 0;
  for (const ServiceLogLine& line : ServiceLog(serviceLog_).Read()) {
    if (line.dir == "in" && line.kind == "iq" && (line.type == "get" || line.type == "set") && line.ns == ns) ++count;
  }
  return count;
}

bool TableSession::joinAndDeal(const std::string& table) {
  app_->joinTable(false, table, "3", "lobby");
  return playUntil([&] { return layer() != nullptr && layer()->getTableSprite() != nullptr; }) &&
         playUntil([&] { return gameState() == RummyGame::GAME_STATE_MY_PICK; }) && playedAll() &&
         playUntil([&] { return layer()->getRummyCardCount() == 13; });
}

engine::Vec2 TableSession::worldOf(engine::Node* node) {
  return node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

bool TableSession::dragDeckCardIntoHand() {
  engine::Node* deck = nullptr;
  if (!playUntil([&] { return (deck = layer()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; })) return false;
  RummyCard* middle = layer()->getRummyCardAtIndex(layer()->getRummyCardCount() / 2);
  if (!middle) return false;
  driver_->drag(worldOf(deck), middle->convertToWorldSpace(engine::Vec2(20, 60)), 8);
  return true;
}

bool TableSession::pickByDragging() {
  return dragDeckCardIntoHand() && playUntil([&] { return gameState() == RummyGame::GAME_STATE_MY_THROW; }) &&
         playedAll() && playUntil([&] {
           return layer()->getRummyCardCount() == 14 && app_->getTableController()->isThrowState();
         });
}

bool TableSession::throwByDragging(const Card& card) {
  RummyCard* sprite = inHand(card);
  engine::Node* faceup = layer() ? layer()->getChildByTag(GamePlayLayer::kFaceupCardTag) : nullptr;
  if (!sprite || !faceup) return false;
  driver_->drag(sprite->convertToWorldSpace(engine::Vec2(20, 40)), worldOf(faceup), 8);
  return true;
}

bool TableSession::screenshot(const std::string& binaryRoot, const std::string& area, const std::string& name,
                              std::string* why) const {
  engine::SoftwareRenderer renderer(960, 640);
  if (!engine::renderRunningScene(renderer)) return *why = name + ": nothing rendered", false;
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < 640 && colours.size() < 2; y += 7) {
    for (int x = 0; x < 960 && colours.size() < 2; x += 7) {
      const engine::Color4B c = renderer.getPixel(x, y);
      colours.insert({c.r, c.g, c.b});
    }
  }
  if (colours.size() < 2) return *why = name + " is blank", false;
  const std::string folder = binaryRoot + "/screenshots/" + area;
  std::filesystem::create_directories(folder);
  if (!renderer.saveToPNG(folder + "/" + name + ".png")) return *why = name + ": not saved", false;
  return true;
}

}  // namespace rummy_test
