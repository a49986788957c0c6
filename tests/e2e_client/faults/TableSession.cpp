/*
 * Drives the whole client through a table game on a virtual clock and reports each step as true or
 * false. `open()` ties the wall clock to the driver's clock, starts the client and waits for the
 * login. The later steps act on the screen, then wait in `playUntil()`, which ticks frames until a
 * condition holds or real time runs out. The conditions read the screen layer, the game model and
 * the service's log, so a step ends only when the sides it checks agree. `open()` must come first,
 * and `close()` undoes it.
 */
#include "TableSession.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "ClientScreens.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "ServiceRequests.h"
#include "TableHand.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"

namespace rummy_test {

namespace {

// Value and suit are the whole identity here, so two cards alike in both compare equal.
std::pair<int, int> faceOf(const Card& card) {
  return {static_cast<int>(card.getvalue()), static_cast<int>(card.getsuit())};
}

}  // namespace

TableSession::TableSession() : driver_(std::make_unique<engine::TestDriver>()) {}

TableSession::~TableSession() { close(); }

bool TableSession::open(const XmppTestEnv& env, int port, const std::string& user, const std::string& token,
                        const std::string& sandboxPrefix, std::string* why) {
  // Set before anything can fail, so that `close()` also takes down a half-finished `open()`.
  open_ = true;
  // The wall clock the table's timers and reply time-out read follows the virtual clock.
  const double start = UtcClock::Now();
  engine::VirtualClock* clock = &driver_->clock();
  const double virtualStart = clock->now();
  // Only the virtual time elapsed since this point is added: with start 1000 and virtualStart 5, a
  // clock at 7.5 reads 1002.5. The lambda keeps a raw pointer into `driver_`, so it must be
  // removed before the driver goes.
  UtcClock::Set([start, clock, virtualStart] { return start + (clock->now() - virtualStart); });
  serviceLog_ = env.service_log;
  e2e_client::ClientOptions options;
  options.prefix = sandboxPrefix;
  options.port = port;
  options.rulesScripts = false;
  if (!client_.Open(std::move(options), env, why)) return false;
  client_.StartStoredLogin(user, token);
  // The comma expression stores the reason and then yields false, so `why` must not be null.
  if (!playUntil([&] { return loggedIn(); })) return *why = "no login", false;
  // The login's own active-table check comes before any join.
  if (!playUntil([&] { return requestCount("game:iq:activetable") >= 1; })) return *why = "no active-table check", false;
  return true;
}

void TableSession::close() {
  // Makes a second call harmless, as when the destructor follows an explicit `close()`.
  if (!open_) return;
  open_ = false;
  client_.Close();
  UtcClock::Set(nullptr);
}

// The limit is real time, not virtual. With the default frame and pause, 20 seconds allow at most
// 20000 frames, about 333 virtual seconds. The condition is tested before the deadline, so one
// already true costs no frame and one met by the last frame still counts.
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
    RummyViewController* controller = client_.app()->getTableController();
    // A missing controller or queue counts as not played yet, so the wait goes on.
    return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
  });
}

bool TableSession::loggedIn() const {
  OnlineMainApp* session = client_.session();
  return session && session->GetJabber() && session->GetJabber()->IsLoggedIn() && client_.app()->getMineInfo();
}

GamePlayLayer* TableSession::layer() const {
  auto* table = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
  return table ? table->getGamePlayLayer() : nullptr;
}

RummyGame* TableSession::game() const { return client_.app() ? client_.app()->getRummyGame() : nullptr; }

int TableSession::gameState() const { return game() ? game()->getGameState() : -1; }

// Read from the sprites, skipping empty slots. Sorting drops the screen order, so the result can
// be compared directly with `modelHand()`.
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

RummyCard* TableSession::inHand(const Card& wanted) const { return e2e_client::cardInHand(layer(), wanted); }

std::size_t TableSession::requestCount(const std::string& ns) const {
  return e2e_client::serviceRequestCount(serviceLog_, ns);
}

bool TableSession::joinAndDeal(const std::string& table) {
  client_.app()->joinTable(false, table, "3", "lobby");
  // The order matters: the layer must exist before its cards are counted, and the queue is checked
  // only once the model has reached my pick, so that the events leading there are played.
  return playUntil([&] { return layer() != nullptr && layer()->getTableSprite() != nullptr; }) &&
         playUntil([&] { return gameState() == RummyGame::GAME_STATE_MY_PICK; }) && playedAll() &&
         playUntil([&] { return layer()->getRummyCardCount() == 13; });
}

bool TableSession::dragDeckCardIntoHand() {
  engine::Node* deck = nullptr;
  // The condition also stores the node it finds, leaving `deck` set when the wait succeeds.
  if (!playUntil([&] { return (deck = layer()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; })) return false;
  return e2e_client::dragIntoHand(*driver_, layer(), deck);
}

bool TableSession::pickByDragging() {
  return dragDeckCardIntoHand() && playUntil([&] { return gameState() == RummyGame::GAME_STATE_MY_THROW; }) &&
         playedAll() && playUntil([&] {
           // The thirteen dealt cards plus the one picked.
           return layer()->getRummyCardCount() == 14 && client_.app()->getTableController()->isThrowState();
         });
}

// True means only that the drag was made; whether the game took the throw is for the caller to
// wait for.
bool TableSession::throwByDragging(const Card& card) {
  RummyCard* sprite = inHand(card);
  engine::Node* faceup = layer() ? layer()->getChildByTag(GamePlayLayer::kFaceupCardTag) : nullptr;
  if (!sprite || !faceup) return false;
  driver_->drag(sprite->convertToWorldSpace(engine::Vec2(20, 40)), e2e_client::centreOf(faceup), 8);
  return true;
}

bool TableSession::screenshot(const std::string& binaryRoot, const std::string& area, const std::string& name,
                              std::string* why) const {
  return e2e_client::saveScreenshot(binaryRoot, area, name, why);
}

}  // namespace rummy_test
