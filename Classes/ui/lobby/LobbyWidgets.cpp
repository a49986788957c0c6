/*
 * Makes pictures, labels, buttons and touch or key listeners for the lobby's screens, and passes a
 * few requests on to the application. The builders look names up when called and keep nothing, so
 * a screen may use them in any order. Listeners are tied to the node they are given and act by its
 * place in the scene graph. The application is fetched afresh on each call, and without one the
 * request is dropped or an empty text returned.
 */
#include "LobbyWidgets_internal.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemSprite.h"

namespace lobby::internal {

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

LobbyFace* app() { return LobbyFace::current(); }

engine::Sprite* picture(const std::string& name) {
  // A sheet frame wins over a file of the same name, and the file is tried only when the cache has
  // no such frame.
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    return engine::Sprite::createWithSpriteFrameName(name);
  }
  return engine::Sprite::create(name);
}

engine::Scale9Sprite* ninePatch(const std::string& name) {
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    return engine::Scale9Sprite::createWithSpriteFrameName(name);
  }
  return engine::Scale9Sprite::create(name);
}

engine::ui::Button* pictureButton(const std::string& name) {
  engine::ui::Button* button = engine::ui::Button::create(name, name, name);
  // The button object can exist although its picture does not, so a normal texture of zero width
  // is what tells a missing picture.
  return button && button->getNormalTextureSize().width > 0 ? button : nullptr;
}

engine::Label* label(const std::string& text, const std::string& font, float size) {
  // The test is case-sensitive and needs a name before the ending: "a.ttf" is loaded as a file,
  // while "a.TTF" or a bare ".ttf" goes to the system font.
  const bool file = font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0;
  engine::Label* made = file ? engine::Label::createWithTTF(text, font, size)
                             : engine::Label::createWithSystemFont(text, font, size);
  if (made) made->setTextColor(engine::Color4B::WHITE);
  return made;
}

engine::MenuItemSprite* pictureItem(const std::string& name, const std::function<void(engine::Ref*)>& callback) {
  // Two sprites are needed because a node can have only one parent, and the item holds both states
  // as children.
  engine::Sprite* normal = picture(name);
  engine::Sprite* pressed = picture(name);
  if (!normal || !pressed) return nullptr;
  return engine::MenuItemSprite::create(normal, pressed, callback);
}

engine::Node* spriteWithText(const std::string& text, const std::string& name) {
  engine::Label* caption = label(text, "helvetica-bold.ttf", ScreenContext::regular());
  engine::Scale9Sprite* box = ninePatch(name);
  // An empty box stands in for a missing picture, so the caption still has a sized parent. A 100 x
  // 30 caption gives a 150 x 60 box with its centre at (75, 30).
  if (!box) box = engine::Scale9Sprite::create();
  if (!caption) return box;
  const engine::Size size = caption->getContentSize();
  box->setContentSize(engine::Size(1.5f * size.width, 2 * size.height));
  caption->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  caption->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
  box->addChild(caption);
  return box;
}

void swallowAllTouches(engine::Node* node) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void swallowTouchesInside(engine::Node* node) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [node](engine::Touch* touch, engine::Event*) {
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the node's own.
    const engine::Vec2 point = node->getParent() ? node->getParent()->convertToNodeSpace(touch->getLocation())
                                                 : touch->getLocation();
    return node->getBoundingBox().containsPoint(point);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void onKeyRelease(engine::Node* node, const std::function<void(bool backKey)>& handler) {
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [handler](engine::KeyCode key, engine::Event* event) {
    // The release is stopped before the handler runs, since the handler may remove the node. It is
    // called for other keys too, with false.
    if (event) event->stopPropagation();
    handler(key == engine::KeyCode::KEY_BACK);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
}

void journey(const std::string& event) {
  if (LobbyFace* current = app()) current->sendUserJourneyEvent(event);
}

std::string withCurrency(std::string money) {
  // The symbol is inserted in place, which is why the text is taken by value: the caller's string
  // stays as it was.
  LobbyFace::insertCurrencySymbol(money);
  return money;
}

std::string urlOf(const std::string& key) {
  const LobbyFace* current = app();
  if (!current) return "";
  const auto& map = current->getGameUrlMap();
  auto found = map.find(key);
  return found == map.end() ? std::string() : found->second;
}

void openPage(const std::string& address, const std::string& title, int kind, bool signedPage) {
  LobbyFace* current = app();
  if (current && current->getLobbySeams().openPage) {
    current->getLobbySeams().openPage(address, title, kind, "", signedPage);
  }
}

}  // namespace lobby::internal
