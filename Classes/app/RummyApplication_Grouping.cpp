// Card grouping at the table: whether it is active, the record of the
// table screen's groups, the debounce that sends them once the hand has been
// still for the table's grouping delay; the three glow countdowns the table
// screen reads; and the small joker mark on card pictures.

#include <string>
#include <vector>

#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/XmppAddress.h"
#include "xmpp/session/CFriend.h"
#include "Classes/model/RummyGame.h"
#include "RummyApplication.h"
#include "RummyApplication_TableArea_internal.h"
#include "RummyViewController.h"
#include "TableScreenHooks.h"
#include "TutorialAddresses.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// ---- Whether grouping is active ----

bool RummyApplication::isGroupingEnabledOnTable() const {
  // The tutorial table never groups.
  if (m_rummyGame && m_rummyGame->getTableId() == appcore::kTutorialTableAddress) return false;
  if (m_groupingEnabledOnTable) return true;  // forced on (setGroupingEnabledOnTable)
  if (!m_rummyGame) return false;
  // The kept configuration's flag: the player's switch writes it, a later configuration replaces it.
  const Zuver_Ediriz::GameStuffStruct* configuration = getGameStuff();
  return configuration && configuration->grouping_status;
}

void RummyApplication::OnGroupingFeatureInfoReceived(Zuver_Ediriz::GroupingFeatureStruct* grouping) {
  std::unique_ptr<Zuver_Ediriz::GroupingFeatureStruct> owned(grouping);
  tableArea().grouping = owned ? std::make_unique<Zuver_Ediriz::GroupingFeatureStruct>(owned.get()) : nullptr;
}

const Zuver_Ediriz::GroupingFeatureStruct* RummyApplication::getGroupingFeatureStruct() const {
  return tableAreaIfMade() ? tableAreaIfMade()->grouping.get() : nullptr;
}

void RummyApplication::setGroupingBtnPressedStatus(bool pressed) { tableArea().groupingButtonPressed = pressed; }

bool RummyApplication::isGroupingBtnPressed() const {
  return tableAreaIfMade() && tableAreaIfMade()->groupingButtonPressed;
}

std::string RummyApplication::getGroupingEnabledKey() const {
  const CFriend* mine = getMineInfo();
  if (!mine) return "grouping_enabled_key";
  return XmppAddress::bare(mine->GetJid().Str()) + "_grouping_enabled_key";
}

bool RummyApplication::isGroupingEnabled() const {
  const std::string key = getGroupingEnabledKey();
  return !key.empty() && engine::UserDefault::getInstance()->getBoolForKey(key.c_str(), false);
}

void RummyApplication::setOldCardMap(const std::map<std::string, int>& map) {
  TableArea& area = tableArea();
  if (&map != &area.oldCardMap) area.oldCardMap = map;
}

std::map<std::string, int> RummyApplication::getOldCardMap() const {
  return tableAreaIfMade() ? tableAreaIfMade()->oldCardMap : std::map<std::string, int>();
}

bool RummyApplication::isOldCardMapExist() const { return tableAreaIfMade() && !tableAreaIfMade()->oldCardMap.empty(); }

// ---- The groups of the hand ----

std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> RummyApplication::getGroupedCardsVector() const {
  engine::Node* layer = getSceneLayer();
  auto* scene = dynamic_cast<TableGameScene*>(layer);
  if (!scene) return getGroupedCardsOfModel();
  auto record = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  if (m_rummyGame) record->tableId = m_rummyGame->getTableId();
  TablePlayLayer* table = scene->getGamePlayLayer();
  const std::map<int, std::vector<Card>> groups = table ? table->getCardsGroupsForDeclaration()
                                                        : std::map<int, std::vector<Card>>();
  for (int key = 0; key < static_cast<int>(groups.size()); ++key) {
    std::vector<std::string> codes;
    auto group = groups.find(key);
    if (group != groups.end()) {
      for (const Card& card : group->second) codes.push_back(std::to_string(card.getbaseVal()));
    }
    record->group.push_back(std::move(codes));
  }
  return record;
}

void RummyApplication::updateGroupingCardsStructInGame() {
  if (!m_rummyGame || !isGroupingEnabledOnTable()) return;
  m_rummyGame->setGroupingCardsStruct(getGroupedCardsVector());
}

// ---- The debounce ----

void RummyApplication::startSendCardsGroupingTimer() {
  if (!m_rummyGame || !isGroupingEnabledOnTable()) return;
  if (!m_rummyGame->resetGroupingCardCounter()) return;
  // Scheduling the key again only changes its interval: a burst of changes
  // keeps one tick running, each change restarting the countdown.
  scheduler()->schedule([this](float elapsed) { updateCardGroupingTimer(elapsed); }, this, 1.0f, false,
                        table_area::kGroupingTimerKey);
}

void RummyApplication::updateCardGroupingTimer(float) {
  if (!m_rummyGame || !isGroupingEnabledOnTable()) return;
  const int counter = m_rummyGame->getGroupingCardCounter();
  m_rummyGame->setGroupingCardCounter(counter - 1);
  if (counter > 1) return;
  scheduler()->unschedule(table_area::kGroupingTimerKey, this);
  // Through the table model's queue, so that it waits for a request still in flight.
  m_rummyGame->sendGroupedCards();
}

void RummyApplication::stopSendCardsGroupingTimer() { scheduler()->unschedule(table_area::kGroupingTimerKey, this); }

void RummyApplication::sendPendingGrouping() {
  if (!m_rummyGame || !isGroupingEnabledOnTable()) return;
  if (!scheduler()->isScheduled(table_area::kGroupingTimerKey, this)) return;
  stopSendCardsGroupingTimer();
  // The model holds the arrangement at once: a table shown again before the
  // server answers is drawn from it.
  updateGroupingCardsStructInGame();
  m_rummyGame->sendGroupedCards();
}

// ---- Glow countdowns ----

namespace {

// One tick of a countdown: the counter drops by the elapsed time (truncated
// toward zero); at 0 it stays 0 and the tick stops. True when it stopped.
bool tickCountdown(int& counter, float elapsed, const char* key, void* target) {
  if (counter >= 1) {
    counter = static_cast<int>(static_cast<float>(counter) - elapsed);
    return false;
  }
  counter = 0;
  scheduler()->unschedule(key, target);
  return true;
}

}  // namespace

void RummyApplication::startHandsValueCardBaseGlowTimer() {
  if (getHandValueCardsGlowTimer() == 0) setHandValueCardsGlowTimer(table_area::kHandGlowSeconds);
  scheduler()->schedule([this](float t) { updateHandsValueCardBaseGlowTimer(t); }, this, 1.0f, false,
                        table_area::kHandGlowKey);
}

void RummyApplication::startTableValueCardBaseGlowTimer() {
  if (getTableValueCardsGlowTimer() == 0) setTableValueCardsGlowTimer(table_area::kTableGlowSeconds);
  scheduler()->schedule([this](float t) { updateTableValueCardBaseGlowTimer(t); }, this, 1.0f, false,
                        table_area::kTableGlowKey);
}

void RummyApplication::startGroupHolderGlowTimer() {
  if (getGroupHolderGlowTimer() == 0) setGroupHolderGlowTimer(table_area::kGroupHolderGlowSeconds);
  scheduler()->schedule([this](float t) { updateGroupHolderGlowTimer(t); }, this, 1.0f, false,
                        table_area::kGroupHolderGlowKey);
}

void RummyApplication::updateHandsValueCardBaseGlowTimer(float elapsed) {
  int counter = getHandValueCardsGlowTimer();
  tickCountdown(counter, elapsed, table_area::kHandGlowKey, this);
  setHandValueCardsGlowTimer(counter);
}

void RummyApplication::updateTableValueCardBaseGlowTimer(float elapsed) {
  int counter = getTableValueCardsGlowTimer();
  tickCountdown(counter, elapsed, table_area::kTableGlowKey, this);
  setTableValueCardsGlowTimer(counter);
}

void RummyApplication::updateGroupHolderGlowTimer(float elapsed) { tickGroupHolderGlow(elapsed); }

void RummyApplication::tickGroupHolderGlow(float elapsed) {
  int counter = getGroupHolderGlowTimer();
  const bool stopped = tickCountdown(counter, elapsed, table_area::kGroupHolderGlowKey, this);
  setGroupHolderGlowTimer(counter);
  if (!stopped) return;
  // The holders are drawn again without highlight.
  if (TablePlayLayer* layer = getTablePlayLayer()) layer->showHolders(true, {}, -1, -1);
}

// ---- The small joker mark ----

namespace {

engine::Sprite* pictureNamed(const std::string& name) {
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    return engine::Sprite::createWithSpriteFrameName(name);
  }
  return engine::Sprite::create(name);
}

}  // namespace

void RummyApplication::addJocker(engine::Sprite* picture, int wildValue, const Card* card) {
  if (!picture || !card || !m_tableController) return;
  if (static_cast<int>(card->getvalue()) != wildValue || !m_tableController->getMiniJokerShowStatus()) return;
  const engine::Rect box = picture->getBoundingBox();
  const bool twentyOneOneRow = !m_tableController->isItMultiLineCardsRummy() && m_tableController->getTableType() == 5;
  engine::Sprite* mark = pictureNamed(twentyOneOneRow ? "Joker_New.png" : "jocker.png");
  if (!mark) return;
  mark->setAnchorPoint(engine::Vec2(1, 1));
  if (twentyOneOneRow) {
    mark->setPosition(box.size.width, box.size.height);
  } else {
    mark->setPosition(0.96f * box.size.width, 0.99f * box.size.height);
    mark->setScale(0.9f);
  }
  picture->addChild(mark);
}
