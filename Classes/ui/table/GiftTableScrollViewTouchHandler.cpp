/*
 * Draws one gift and turns a tap on it into a request for the purchase confirmation. The slot is
 * sized and filled once at creation, while its touch listener exists only between onEnter and
 * onExit. When a touch ends as a tap, the slot climbs its ancestors to the store and hands it the
 * gift.
 */
#include "GiftTableScrollViewTouchHandler.h"

#include "Classes/app/TableFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GiftLayer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "xmpp/records/VirtualGift.h"

GiftTableScrollViewTouchHandler* GiftTableScrollViewTouchHandler::createGiftLayerHandler(const VirtualGift& gift,
                                                                                         float width, float height) {
  auto* slot = new GiftTableScrollViewTouchHandler(gift);
  if (!slot->initWithColor({0, 0, 0, 0}, width, height)) {
    delete slot;
    return nullptr;
  }
  slot->autorelease();
  // Both sizes must be set before build, which places the picture and labels by them.
  slot->width = width;
  slot->height = height;
  slot->build();
  return slot;
}

void GiftTableScrollViewTouchHandler::build() {
  TableFace* a = TableFace::current();
  if (a) {
    if (engine::Node* picture =
            a->getVirutalItemImageForItemAtIndex(static_cast<int>(table_widgets::giftCostValue(gift->index)))) {
      // Half the picture's height below the top brings the upper edge of a picture anchored at its
      // middle level with the slot's: in a slot of 150, a picture 90 high is placed at 105.
      picture->setPosition(width / 2, height - picture->getContentSize().height / 2);
      addChild(picture);
    }
  }
  const float size = 0.75f * ScreenContext::regular();
  if (engine::Label* name = engine::Label::createWithSystemFont(gift->name, "helvetica.ttf", size)) {
    name->setTextColor({255, 255, 255, 255});
    name->setAnchorPoint({0.5f, 1});
    name->setPosition(width / 2, 49);
    addChild(name);
  }
  // The price goes from text to number and back before formatting, so spaces in front and anything
  // after the digits are dropped, and unreadable text is shown as a price of 0.
  const std::string price =
      TableFace::getMoneyInFormat(std::to_string(table_widgets::giftCostValue(gift->cost)));
  if (engine::Label* cost = engine::Label::createWithSystemFont(price, "helvetica.ttf", size)) {
    cost->setTextColor({255, 255, 255, 255});
    cost->setAnchorPoint({0.5f, 1});
    // Both labels hang from their top edge. With a size of 20 the name starts at 49 and the price
    // at 24, one text size plus 5 lower.
    cost->setPosition(width / 2, 44 - size);
    addChild(cost);
  }
}

void GiftTableScrollViewTouchHandler::onEnter() {
  LayerColor::onEnter();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // Left unswallowed so that the table view can scroll with the same touch.
  touches->setSwallowTouches(false);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    const engine::Vec2 p = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    if (!getBoundingBox().containsPoint(p)) return false;
    tracker.begin(p.x, p.y);
    return true;
  };
  touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    const engine::Vec2 p = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    tracker.move(p.x, p.y);
  };
  touches->onTouchEnded = [this](engine::Touch*, engine::Event*) {
    if (!tracker.isTap()) return;
    // The store is the first ancestor that is one (slot, cell, table content, table view, grid, store).
    for (engine::Node* up = getParent(); up; up = up->getParent()) {
      // Searching by type keeps the slot independent of how deep it sits in the tree. Without a
      // store above it, the tap does nothing.
      if (auto* store = dynamic_cast<GiftLayer*>(up)) {
        store->createBuyLayer(*gift);
        return;
      }
    }
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void GiftTableScrollViewTouchHandler::onExit() {
  // The lambdas capture this, so the listener goes before the slot can be destroyed.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  LayerColor::onExit();
}
