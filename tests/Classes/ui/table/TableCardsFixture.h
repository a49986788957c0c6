#pragma once
// The fixture of the table cards' scenario tests: a shown table (the table
// screen fixture) whose game layer can be swapped for one holding a hand of
// plain cards, so that picks, throws and declarations meet a hand. The hand
// stands in for the hand's widgets: each card is a card sprite child tagged
// 1100 + its index, and cards that land in the hand are recorded.

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/CardSprite.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {

class HandCard : public TableHandCard {
 public:
  HandCard(const Card& card, int key) : card_(card), key_(key) {}
  Card getCard() const override { return card_; }
  int getHolderKey() const override { return key_; }

 private:
  Card card_;
  int key_;
};

// A game layer holding a hand of plain cards.
class HandLayer : public GamePlayLayer {
 public:
  static constexpr int kHandTagBase = 1100;

  static HandLayer* create(RummyViewController* controller) {
    auto* layer = new HandLayer(controller);
    layer->init();
    layer->autorelease();
    return layer;
  }

  // The hand: one card per code, each in the group of the same index of `keys` (-1 when none given).
  void deal(const std::vector<int>& codes, const std::vector<int>& keys = {}) {
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) removeChildByTag(kHandTagBase + i, true);
    hand.clear();
    for (size_t i = 0; i < codes.size(); ++i) {
      const Card card(codes[i]);
      hand.push_back(std::make_unique<HandCard>(card, i < keys.size() ? keys[i] : -1));
      if (CardSprite* sprite = CardSprite::create(&card, false, nullptr, nullptr)) {
        sprite->setScale(0.6f);
        sprite->setPosition(60.0f + 62.0f * static_cast<float>(i), 70);
        addChild(sprite, 1100, kHandTagBase + static_cast<int>(i));
      }
    }
  }
  void select(const std::vector<int>& indices) { selectedCardIndices = indices; }
  const std::vector<int>& selected() const { return selectedCardIndices; }
  engine::Vec2 deck() const { return deckPosition; }
  engine::Vec2 faceup() const { return faceupPosition; }
  engine::Vec2 declareDeck() const { return declareDeckPosition; }
  const Card* pendingDeckCard() const { return tempDeckCard.get(); }

  int getRummyCardCount() const override { return static_cast<int>(hand.size()); }
  TableHandCard* getCardSpriteAtIndex(int index) override {
    return index >= 0 && index < static_cast<int>(hand.size()) ? hand[index].get() : nullptr;
  }
  void removeCardSpriteAtIndex(int index) override {
    if (index < 0 || index >= static_cast<int>(hand.size())) return;
    hand.erase(hand.begin() + index);
    removeChildByTag(kHandTagBase + index, true);
    for (int i = index + 1; i <= static_cast<int>(hand.size()); ++i) {
      if (engine::Node* card = getChildByTag(kHandTagBase + i)) card->setTag(kHandTagBase + i - 1);
    }
  }
  void setSelectedCardIndex(int index) override {
    selectedCardIndices.clear();
    if (index >= 0) selectedCardIndices.push_back(index);
  }

  std::vector<std::unique_ptr<HandCard>> hand;
  std::vector<Card> landed;  // cards that landed in the hand, in order

 protected:
  explicit HandLayer(RummyViewController* controller) : GamePlayLayer(controller) {}
  void handTakesCard(const Card& card) override { landed.push_back(card); }
};

class TableCardsFixture : public TableScreenFixture {
 protected:
  RummyViewController* controller() const { return app->getTableController(); }

  // Shows the table and puts a hand layer in place of its game layer, with no UI event waiting.
  HandLayer* showWithHand(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info) {
    show(std::move(info));
    RummyGameScene* table = scene();
    if (!table) return nullptr;
    table->deleteGamePlayLayer();
    HandLayer* hand = HandLayer::create(controller());
    table->addChild(hand, 0, GamePlayLayer::kTag);
    advance(0.1);
    // The snapshot's replayed UI events are dropped: each test starts from a quiet table.
    if (auto* queue = controller()->getanimationArray()) queue->clear();
    return hand;
  }

  // The open dialog tagged `tag` on the running scene's own layer, or null.
  PopUpDialog* dialog(int tag) const {
    engine::Node* own = app->getSceneLayer();
    return own ? dynamic_cast<PopUpDialog*>(own->getChildByTag(tag)) : nullptr;
  }
  std::string dialogText(int tag) const {
    PopUpDialog* open = dialog(tag);
    auto* label = open ? dynamic_cast<engine::Label*>(driver->findByTagPath(
                             "10100/10101/10103/10107/10106", open))
                       : nullptr;
    if (!label && open) label = dynamic_cast<engine::Label*>(findTag(open, PopUpDialog::kMessageLabelTag));
    return label ? label->getString() : std::string();
  }
  // Taps the dialog's green (2101) or yellow (2102) button.
  bool answer(int tag, int button) {
    PopUpDialog* open = dialog(tag);
    engine::Node* node = open ? findTag(open, button) : nullptr;
    return node && driver->tap(node);
  }

  // A tap of the first finger (touch id 0), the only one the table's own touch handler takes.
  static void tapTable(const engine::Vec2& point) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, point));
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, touch.get());
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, touch.get());
  }

  static engine::Node* findTag(engine::Node* root, int tag) {
    for (engine::Node* child : root->getChildren()) {
      if (child->getTag() == tag) return child;
      if (engine::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
  }
};

}  // namespace table_screen
