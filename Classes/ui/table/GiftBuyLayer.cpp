/*
 * Shows a modal dialog for buying one gift, with its picture, name, price and two buttons, one of
 * them for all. The factory builds the whole node tree up front and yields null if an essential
 * part cannot be made. Touch and key listeners exist only while the layer is in a scene: they are
 * added on entering and removed on leaving. A button hands its choice to the parent gift layer and
 * then closes the dialog, while a tap outside or the back key closes it without an answer.
 */
#include "GiftBuyLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GiftLayer.h"
#include "GiftStoreRules.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"
#include "xmpp/records/VirtualGift.h"

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

engine::Label* white(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", size);
  if (label) label->setTextColor({255, 255, 255, 255});
  return label;
}

// Measures through a throwaway label, so the dialog can be sized before its real labels exist; a
// label that cannot be made counts as 0.
float heightOf(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", size);
  return label ? label->getContentSize().height : 0;
}

float widthOf(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", size);
  return label ? label->getContentSize().width : 0;
}

// Null without a running table face; build then puts an empty node in the picture's place.
engine::Node* giftPicture(const VirtualGift& gift) {
  TableFace* a = TableFace::current();
  return a ? a->getVirutalItemImageForItemAtIndex(static_cast<int>(table_widgets::giftCostValue(gift.index)))
           : nullptr;
}
}  // namespace

// A failed build is deleted directly, as nothing else owns the layer yet. On success the layer is
// autoreleased, so the caller must add it to a parent or retain it to keep it.
GiftBuyLayer* GiftBuyLayer::CreateGiftBuyLayer(const VirtualGift& gift) {
  auto* layer = new GiftBuyLayer(gift);
  if (!layer->build()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool GiftBuyLayer::build() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  W = visible.width;
  H = visible.height;
  if (!initWithColor({5, 33, 5, 190}, W, H)) return false;
  const float regular = ScreenContext::regular(), smaller = ScreenContext::smaller();
  engine::Node* picture = giftPicture(gift);
  // Loaded only for its height, which sets the header's; 48 stands in when it is missing.
  SpriteBase* cross = SpriteBase::spriteWithKey("cross.png");
  const float crossHeight = cross ? cross->getContentSize().height : 48;
  // Without a picture its 96-high empty place is counted too.
  const float pictureHeight = picture ? picture->getContentSize().height : 96;
  dialogWidth = widthOf("Purchase For All", smaller) + 260;
  // Room for the two buttons as they are drawn (1.7 x a regular line each,
  // with their gaps), so they stay inside the dialog.
  dialogHeight = 4 * heightOf("Purchase For All", regular) + 20 + heightOf(gift.name, regular) + 1.5f * pictureHeight +
                 1.2f * crossHeight + heightOf("Cost", regular) + 90;
  Scale9SpriteBase* dialog = Scale9SpriteBase::scale9SpriteWithKey("transparentbg.png");
  // The dialog and body backgrounds are essential, so their absence fails the build. A missing
  // header is merely skipped, though its height stays reserved.
  if (!dialog) return false;
  dialog->setContentSize({dialogWidth, dialogHeight});
  dialog->setPosition(W / 2, H / 2);
  addChild(dialog, 1, kDialogTag);
  const float headerHeight = 1.2f * crossHeight;
  if (Scale9SpriteBase* header = Scale9SpriteBase::scale9SpriteWithKey("newheader.png")) {
    header->setContentSize({dialogWidth, headerHeight});
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(dialogWidth / 2, dialogHeight);
    if (engine::Label* title = white("Velmo Rummy", regular)) {
      title->setPosition(dialogWidth / 2, headerHeight / 2);
      header->addChild(title);
    }
    dialog->addChild(header, 1);
  }
  const float bodyHeight = dialogHeight - headerHeight;
  Scale9SpriteBase* body = Scale9SpriteBase::scale9SpriteWithKey("newpopupbg1.png");
  if (!body) return false;
  body->setContentSize({dialogWidth, bodyHeight});
  body->setAnchorPoint({0.5f, 0});
  body->setPosition(dialogWidth / 2, 0);
  dialog->addChild(body);
  // The empty node has the same 96 height that was counted above, so the layout below needs no
  // special case.
  if (!picture) {
    picture = engine::Node::create();
    picture->setContentSize({96, 96});
  }
  picture->setAnchorPoint({0.5f, 1});
  picture->setPosition(dialogWidth / 2, bodyHeight - 20);
  body->addChild(picture);
  // From here y is the top edge of the next item and moves down the body. In the example the
  // picture spans 414 to 318 and y starts at 308; the two lines bring it to 228.
  float y = picture->getPositionY() - picture->getContentSize().height - 10;
  const std::string price = TableFace::getMoneyInFormat(std::to_string(table_widgets::giftCostValue(gift.cost)));
  for (const std::string& line : {gift.name, price}) {
    if (engine::Label* label = white(line, regular)) {
      label->setAnchorPoint({0.5f, 1});
      label->setPosition(dialogWidth / 2, y);
      body->addChild(label);
      y -= label->getContentSize().height + 10;
    }
  }
  y -= 10;
  const float buttonWidth = widthOf("Purchase For All", regular) + 60;
  // Buttons are stacked downwards, 51 high in the example: the first spans 218 to 167, the second
  // 157 to 106. One that cannot be made is skipped without using up space.
  for (auto [caption, forAll, tag] : {std::tuple{"Purchase for all", true, kForAllTag},
                                      std::tuple{"Purchase", false, kPurchaseTag}}) {
    // Two separate faces are built because a node can have only one parent, so the normal and
    // pressed states cannot share one.
    engine::Node* normal = getSpriteWithText(caption, "newbluebtnbg.png", buttonWidth);
    engine::Node* pressed = getSpriteWithText(caption, "newbluebtnbg.png", buttonWidth);
    if (!normal || !pressed) continue;
    // A plain copy for the lambda, since structured bindings cannot be captured before C++20.
    const bool all = forAll;
    auto* item = engine::MenuItemSprite::create(normal, pressed, [this, all](engine::Ref*) { answer(all); });
    engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
    if (!menu) continue;
    const float h = normal->getContentSize().height;
    menu->setPosition(dialogWidth / 2, y - h / 2);
    item->setPosition(0, 0);
    body->addChild(menu, 1, tag);
    y -= h + 10;
  }
  return true;
}

// Builds a button face of the given width, 1.7 times as high as its text: a 30-high label gives
// 51. Null if either the background or the label is missing.
engine::Node* GiftBuyLayer::getSpriteWithText(const std::string& text, const std::string& picture, float width) {
  Scale9SpriteBase* face = Scale9SpriteBase::scale9SpriteWithKey(picture);
  engine::Label* label = white(text, ScreenContext::regular());
  if (!face || !label) return nullptr;
  face->setContentSize({width, 1.7f * label->getContentSize().height});
  label->setPosition(width / 2, face->getContentSize().height / 2);
  face->addChild(label);
  return face;
}

void GiftBuyLayer::onEnter() {
  LayerColor::onEnter();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claiming each touch, with swallowing on, keeps taps from reaching whatever lies under the
  // dialog.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* dialog = getChildByTag(kDialogTag);
    if (!dialog || !dialog->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
      // Closing is left to the scheduler, so the layer is not removed in the middle of its own
      // touch callback.
      scheduleOnce([this](float dt) { removeLayer(dt); }, 0, "giftBuyClose");
    }
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Stops each key, not just back, from reaching listeners behind the dialog.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) removeLayer(0);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Undoes onEnter, so entering again does not double the listeners, and cancels a close that is
// still pending.
void GiftBuyLayer::onExit() {
  dispatcher()->removeEventListenersForTarget(this, false);
  unscheduleAllCallbacks();
  LayerColor::onExit();
}

void GiftBuyLayer::answer(bool forAll) {
  // The store's handler or the removal may drop the last outside reference; this one keeps the
  // layer alive until the method ends.
  engine::RefPtr<GiftBuyLayer> hold(this);
  // The parent has to be read before removeLayer detaches the layer. Under any other kind of
  // parent the choice goes nowhere and the dialog just closes.
  if (auto* store = dynamic_cast<GiftLayer*>(getParent())) store->getDatafromPurchaseLayer(forAll);
  removeLayer(0);
}

// The unused float lets the scheduled close pass its time step.
void GiftBuyLayer::removeLayer(float) {
  engine::RefPtr<GiftBuyLayer> hold(this);
  removeFromParentAndCleanup(true);
}
