/*
 * Builds one tab from a size and a name and turns a tap on it into a call on the store further up
 * the node tree. The listener registered at creation feeds each touch to the tracker, which is
 * asked for its verdict when the touch ends. The highlight layer, looked up by tag, carries both
 * the label and the selected look, so selecting and reverting touch only that layer.
 */
#include "GiftCatagories.h"

#include "Classes/ui/common/ScreenContext.h"
#include "GiftLayer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/ui/LayerColor.h"

GiftCatagories* GiftCatagories::create(const engine::Size& size, const std::string& name) {
  auto* tab = new GiftCatagories();
  if (!tab->init()) {
    delete tab;
    return nullptr;
  }
  // The size and name must be set before initOptions, which lays out the highlight and label from
  // them.
  tab->autorelease();
  tab->tabSize = size;
  tab->categoryName = name;
  tab->initOptions();
  tab->addEvents();
  return tab;
}

GiftCatagories::~GiftCatagories() {
  // The listener's lambdas capture this, so the listener must not outlive the tab.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
}

void GiftCatagories::initOptions() {
  setContentSize(tabSize);
  setAnchorPoint({0, 0});
  auto* highlight = engine::LayerColor::create({0, 0, 0, 0}, tabSize.width, tabSize.height);
  if (!highlight) return;
  addChild(highlight, 0, kHighlightTag);
  if (engine::Label* label = engine::Label::createWithSystemFont(categoryName, "helvetica.ttf", ScreenContext::regular())) {
    label->setTextColor({255, 255, 255, 255});
    label->setAnchorPoint({0, 0.5f});
    // The text starts at 0.4 of the width, which leaves the left part to the picture the store may
    // add: in a tab 300 wide it starts at 120.
    label->setPosition(0.4f * tabSize.width, tabSize.height / 2);
    highlight->addChild(label);
  }
}

void GiftCatagories::addEvents() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // The touch is left unswallowed so that the surrounding scroll view can also follow it.
  touches->setSwallowTouches(false);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    const engine::Vec2 p = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    // The bounding box is in the parent's coordinates, hence the conversion of the touch into the
    // parent's space first.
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
    // tab, scroll content, scroll view, store
    engine::Node* up = getParent() ? getParent()->getParent() : nullptr;
    auto* store = up ? dynamic_cast<GiftLayer*>(up->getParent()) : nullptr;
    if (!store) return;
    atEnter();
    store->showScrollView(getTag());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void GiftCatagories::revertBackground() {
  if (auto* highlight = dynamic_cast<engine::LayerColor*>(getChildByTag(kHighlightTag))) {
    highlight->setColor({0, 0, 0});
    highlight->setOpacity(0);
  }
}

void GiftCatagories::atEnter() {
  if (auto* highlight = dynamic_cast<engine::LayerColor*>(getChildByTag(kHighlightTag))) {
    highlight->setColor({128, 128, 128});
    highlight->setOpacity(255);
  }
}
