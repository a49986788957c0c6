/*
 * Shows a second modal panel over the permission disclosure and takes itself away again without
 * giving an answer. On entering the scene it builds the panel with the disclosure's shared
 * builder, then adds the texts to the panel and the close button to its header, finding both by
 * tag. The close button, the back key and a tap outside the panel all end in the same removal from
 * the parent. No result is stored or reported, so the disclosure below simply goes on waiting.
 */
#include "ProminentDisclosureSafeAndSecureLayer.h"

#include "Classes/ui/common/ScreenContext.h"
#include "ProminentDisclosure.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kIconPicture = "Shield.png";
constexpr const char* kClosePicture = "cancel.png";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr const char* kTitle = "Safe and Secure";
constexpr const char* kFirstText =
    "Accessing your device id, IP address, router id and mac address will help us: \n";
constexpr const char* kSecondText =
    "\u2022 Maintain fair play and keep the app safe & secure. \n\u2022 Prevents loss of game progress.";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

engine::Label* textLabel(const std::string& text, float size, float width, engine::TextHAlignment alignment) {
  engine::Label* label = engine::Label::createWithTTF(text, kBoldFont, size);
  if (!label) return nullptr;
  label->setTextColor(engine::Color4B::WHITE);
  label->setMaxLineWidth(width);
  // Alignment works inside the line width set just above: the introduction is centred, while the
  // bulleted text is aligned left so that its bullets stand under each other.
  label->setHorizontalAlignment(alignment);
  return label;
}

}  // namespace

ProminentDisclosureSafeAndSecureLayer* ProminentDisclosureSafeAndSecureLayer::create() {
  auto* layer = new ProminentDisclosureSafeAndSecureLayer();
  if (!layer->initWithColor(engine::Color4B(0, 0, 0, 200))) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void ProminentDisclosureSafeAndSecureLayer::onEnter() {
  LayerColor::onEnter();
  // Read before the build steps, which derive the panel size and the portrait or landscape layout
  // from it. createBackground() must come first, since the other two look for its panel.
  visibleSize_ = ScreenContext::visibleSize();
  createBackground();
  createLabel();
  createButtons();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // The touch has to be claimed here for onTouchEnded to be called at all; claiming it also keeps
  // the tap from the disclosure's buttons underneath.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Without this the same back key release could travel on to the disclosure, which takes it as
    // "Deny" and would ask its question while this panel closes.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) removeFromParentAndCleanup(true);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ProminentDisclosureSafeAndSecureLayer::createBackground() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const engine::Size size = portrait ? engine::Size(0.9f * visibleSize_.width, 0.4f * visibleSize_.height)
                                     : engine::Size(0.7f * visibleSize_.width, 0.8f * visibleSize_.height);
  // The header gets its own tag here because createButtons() has to find it again; the disclosure
  // passes 0, as it does not look its header up.
  engine::Node* panel = ProminentDisclosure::addPanel(this, size, kTitle, kHeaderTag);
  if (!panel) return;
  if (engine::Sprite* icon = engine::Sprite::create(kIconPicture)) {
    icon->setScale(portrait ? 1.5f : 1.2f);
    icon->setPosition(size.width / 2, (portrait ? 0.7f : 0.65f) * size.height);
    panel->addChild(icon);
  }
}

void ProminentDisclosureSafeAndSecureLayer::createLabel() {
  engine::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const engine::Size size = panel->getContentSize();
  const float fontSize = portrait ? ScreenContext::smaller() : ScreenContext::small();
  engine::Label* first = textLabel(kFirstText, fontSize, 0.9f * size.width, engine::TextHAlignment::CENTER);
  if (!first) return;
  first->setPosition(size.width / 2, 0.4f * size.height);
  panel->addChild(first, 0, kTextTag);
  engine::Label* second = textLabel(kSecondText, fontSize, 0.9f * size.width, engine::TextHAlignment::LEFT);
  if (!second) return;
  // Distance between the centres of the two texts: half the first plus 0.6 of the second, which
  // leaves a gap of a tenth of the second's height. With heights of 40 and 60 it is 20 + 36 = 56,
  // and the gap is 6.
  const float below = first->getContentSize().height / 2 + 0.6f * second->getContentSize().height;
  second->setPosition(size.width / 2, first->getPositionY() - below);
  panel->addChild(second, 0, kTextTag);
}

void ProminentDisclosureSafeAndSecureLayer::createButtons() {
  engine::Node* panel = getChildByTag(kPanelTag);
  engine::Node* header = panel ? panel->getChildByTag(kHeaderTag) : nullptr;
  // The close button hangs on the header, so it is left out when the panel or its header could not
  // be made. The back key still closes the layer then.
  if (!header) return;
  engine::ui::Button* close = engine::ui::Button::create(kClosePicture);
  if (!close) return;
  close->setScale9Enabled(true);
  close->setContentSize(close->getNormalTextureSize());
  close->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  const engine::Size headerSize = header->getContentSize();
  // Centres the button in a square as high as the header at its right end: a header of 600 by 100
  // puts it at (550, 50).
  close->setPosition(engine::Vec2(headerSize.width - headerSize.height / 2, headerSize.height / 2));
  close->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { noButtonPressed(sender, type); });
  header->addChild(close, 0, kCloseButtonTag);
}

void ProminentDisclosureSafeAndSecureLayer::noButtonPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type == engine::ui::Widget::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}

// The point where the finger lifts decides, not where it went down. It is converted to the panel's
// own space, where the panel starts at (0, 0), so the test does not depend on where the panel
// stands on the screen. The header lies within that rectangle, so a tap on it does not close the
// layer.
void ProminentDisclosureSafeAndSecureLayer::onTouchEnded(engine::Touch* touch) {
  engine::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  const engine::Vec2 point = panel->convertTouchToNodeSpace(touch);
  if (!engine::Rect(engine::Vec2::ZERO, panel->getContentSize()).containsPoint(point)) {
    removeFromParentAndCleanup(true);
  }
}
