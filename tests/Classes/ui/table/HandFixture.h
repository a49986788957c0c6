#pragma once
// The fixture of the hand's scenario tests: a shown table (the table screen
// fixture) whose game layer is swapped for one that records the declarations
// it is asked for, with an application that writes each restart of the
// grouping countdown into its trace, the shipped rules script within reach,
// and a finger that can touch, move and lift on the virtual clock.

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "velmo/LuaManager.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"

namespace table_screen {

// The recording of the hand's application: each restart of the grouping
// countdown, then the application's own; and the grouping a screen offers
// the server, one line per offer: "offer: (1 2) (3)".
inline void recordHandCalls(table_test::TableApp& app) {
  std::vector<std::string>* trace = &app.trace;
  app.hooks.onStartSendCardsGroupingTimer = [trace] { trace->push_back("grouping countdown"); };
  app.hooks.sendGroupedCardsToServer = [trace](std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups,
                                               const std::string& tableId) {
    std::string line = "offer:";
    for (const auto& group : groups->group) {
      std::string text;
      for (const auto& code : group) text += (text.empty() ? "" : " ") + code;
      line += " (" + text + ")";
    }
    trace->push_back(line);
  };
}

// The real game layer, recording the declarations the controller asks of it.
class HandProbe : public GamePlayLayer {
 public:
  static HandProbe* create(RummyViewController* controller) {
    auto* layer = new HandProbe(controller);
    layer->init();
    layer->autorelease();
    return layer;
  }
  void declaringWithCardThrowFromIndex(int index, bool confirm, const std::string& groupKey) override {
    declarations.push_back(std::to_string(index) + " " + groupKey);
    GamePlayLayer::declaringWithCardThrowFromIndex(index, confirm, groupKey);
  }
  engine::Vec2 deckPlace() const { return deckPosition; }
  engine::Vec2 faceupPlace() const { return faceupPosition; }
  engine::Vec2 declareDeckPlace() const { return declareDeckPosition; }
  const std::map<int, engine::Vec2>& spans() const { return holderPositions; }
  // The closed-deck card offered on my turn, as a touchable card.
  RummyCard* offerDeckCard() {
    removeChildByTag(kTemporaryTag, true);
    const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
    RummyCard* card = RummyCard::create(&back, getParentViewController(), false, false, true);
    if (!card) return nullptr;
    card->setPosition(deckPosition);
    addChild(card, kTemporaryTag, kTemporaryTag);
    return card;
  }
  std::vector<std::string> declarations;

 protected:
  explicit HandProbe(RummyViewController* controller) : GamePlayLayer(controller) {}
};

// One finger on the screen, in world coordinates.
class Finger {
 public:
  void down(const engine::Vec2& at) {
    touch_ = engine::RefPtr<engine::Touch>(engine::Touch::create(7, at));
    send(engine::EventTouch::EventCode::BEGAN);
  }
  void moveTo(const engine::Vec2& to, int steps = 5) {
    const engine::Vec2 from = touch_->getLocation();
    for (int i = 1; i <= steps; ++i) {
      touch_->moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      send(engine::EventTouch::EventCode::MOVED);
    }
  }
  void up() { send(engine::EventTouch::EventCode::ENDED); }
  void cancel() { send(engine::EventTouch::EventCode::CANCELLED); }

 private:
  void send(engine::EventTouch::EventCode code) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(code, touch_.get());
  }
  engine::RefPtr<engine::Touch> touch_;
};

class HandFixture : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app->get());
    auto recording = tableLayerApp();
    recordHandCalls(*recording);
    app = std::move(recording);
    Screens::install(app->get());
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/scripts", true);
  }
  void TearDown() override {
    TableScreenFixture::TearDown();
    velmo::LuaManager::destruct();
  }

  // Shows the table with a recording game layer whose hand strip is 900 wide.
  HandProbe* showHand(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info) {
    show(std::move(info));
    RummyGameScene* table = scene();
    if (!table) return nullptr;
    table->deleteGamePlayLayer();
    HandProbe* probe = HandProbe::create(controller());
    table->addChild(probe, 0, GamePlayLayer::kTag);
    advance(0.1);
    probe->setHandAreaSize(engine::Size(900, 200));
    return probe;
  }

  // A 21-card table in the double-tier layout with the rules script, no
  // card-layout choice offered, dealt `hand`; `zivezi` is the table's
  // zivezi text.
  HandProbe* showTwoLanes(const Zuver_Ediriz::RummyHandCardsInfoStruct& hand, const std::string& zivezi = "") {
    app->setGroupingEnabledOnTable(true);
    app->setInteractive21TutorialFromLink(true);  // the double-tier layout
    loadRulesScript();
    auto info = snapshot();
    info->type = "TwentyOneCards";
    if (!zivezi.empty()) info->zivezi_info = zivezi;
    HandProbe* layer = showHand(std::move(info));
    if (!layer) return nullptr;
    engine::UserDefault::getInstance()->setBoolForKey("is_Watcher_User_FTUE", false);
    layer->distributeHandCards(&hand, false);
    advance(0.5);
    return layer;
  }

  // A dealt hand: one entry per code, in the group of the same index of `groups` (-1 when none given).
  static Zuver_Ediriz::RummyHandCardsInfoStruct dealt(const std::vector<int>& codes,
                                                      const std::vector<int>& groups = {}) {
    Zuver_Ediriz::RummyHandCardsInfoStruct hand;
    for (size_t i = 0; i < codes.size(); ++i) {
      hand.hand_cards.emplace_back(std::to_string(codes[i]), i < groups.size() ? groups[i] : -1);
    }
    return hand;
  }
  static std::vector<int> run(int first, int count) {
    std::vector<int> codes;
    for (int c = first; c < first + count; ++c) codes.push_back(c);
    return codes;
  }
  // The 21-card hand of two lanes in groups of 7, 7, 5 and 2: clubs 1-7,
  // diamonds 1-7, spades 1-5 and the pair of code 30.
  static Zuver_Ediriz::RummyHandCardsInfoStruct twoLaneGroupedHand() {
    std::vector<int> codes = run(1, 7);
    for (int c : run(14, 7)) codes.push_back(c);
    for (int c : run(40, 5)) codes.push_back(c);
    codes.push_back(30);
    codes.push_back(30);
    std::vector<int> groups;
    int key = 0;
    for (int size : {7, 7, 5, 2}) groups.insert(groups.end(), size, key++);
    return dealt(codes, groups);
  }

  // A point inside hand card i, in world coordinates.
  static engine::Vec2 onCard(GamePlayLayer* layer, int i) {
    RummyCard* card = layer->getRummyCardAtIndex(i);
    return card ? card->convertToWorldSpace(engine::Vec2(20, 40)) : engine::Vec2();
  }
  static engine::Vec2 world(GamePlayLayer* layer, const engine::Vec2& point) {
    return layer->convertToWorldSpace(point);
  }
  int traced(const std::string& line) const {
    int n = 0;
    for (const auto& entry : app->trace) n += entry == line ? 1 : 0;
    return n;
  }
  void loadRulesScript() { app->initializeDefaultRummyBrainLua(); }
  // The first node tagged `tag` below root, depth first, or null.
  static engine::Node* findUnder(engine::Node* root, int tag) {
    for (engine::Node* child : root->getChildren()) {
      if (child->getTag() == tag) return child;
      if (engine::Node* found = findUnder(child, tag)) return found;
    }
    return nullptr;
  }

  Finger finger;
};

}  // namespace table_screen
