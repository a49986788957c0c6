/*
 * Builds a modal popup from a dimming shade, a background sprite and the message and buttons that
 * hang on that background. onEnter() creates the parts in order, and later steps find the
 * background by its tag, doing nothing when it is absent. A press on the request button only sends
 * the packet; the popup stays open until updateMessage() swaps the text and hideButtons() leaves a
 * single closing button. Positions inside the popup are shares of the background's size, so they
 * follow the portrait or landscape size chosen in createBackground().
 */
#include "VipLayer.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"

using namespace lobby::internal;

namespace {

constexpr const char* kBold = "helvetica-bold.ttf";

// A nine-patch button sized around its label.
engine::ui::Button* labelledButton(const std::string& picture, const std::string& text, float fontSize, float widthFactor,
                                   float widthExtra, float heightFactor) {
  // One picture serves all three button states, so a press does not change the image.
  engine::ui::Button* button = engine::ui::Button::create(picture, picture, picture);
  engine::Label* caption = label(text, kBold, fontSize);
  // A failed caption still yields a button, unsized and without text; a failed button yields null,
  // which callers must check.
  if (!button || !caption) return button;
  button->setScale9Enabled(true);
  const engine::Size size = caption->getContentSize();
  // With factors 1 and 2 and an extra of 14, a caption of 100 by 20 gives a button of 114 by 40.
  // The size is set before the caption is placed, since the caption is centred on it.
  button->setContentSize(engine::Size(widthFactor * size.width + widthExtra, heightFactor * size.height));
  caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  button->addChild(caption, 1);
  return button;
}

}  // namespace

VipLayer* VipLayer::createVipLayer() {
  auto* layer = new VipLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void VipLayer::onEnter() {
  Layer::onEnter();
  // Read before anything is built: the shade, the background and the portrait decision all depend
  // on it.
  visibleSize_ = ScreenContext::visibleSize();
  if (getChildByTag(kBackgroundTag)) return;
  createBackground();
  createLabel();
  createButtons();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claiming the touch at its start is what brings its end to onTouchEnded, where the closing is
  // decided.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* background = getChildByTag(kBackgroundTag);
    // The bounding box is in this layer's coordinates, so the touch is converted to the same space
    // first. Only the end point counts: a drag that starts on the popup and ends on the shade
    // closes it too.
    if (background && !background->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
      removeFromParentAndCleanup(true);
    }
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  onKeyRelease(this, [this](bool backKey) {
    if (backKey) removeFromParentAndCleanup(true);
  });
}

void VipLayer::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  Layer::onExit();
}

void VipLayer::createBackground() {
  engine::LayerColor* shade =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), visibleSize_.width, visibleSize_.height);
  addChild(shade);
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  engine::Scale9Sprite* background = ninePatch("vipCall_popup_bg.png");
  // When the picture cannot be loaded an empty sprite takes its place, so the tag lookup in
  // createLabel() and createButtons() still finds a parent with a size.
  if (!background) background = engine::Scale9Sprite::create();
  // A 600 by 1000 portrait screen gives a popup of 420 by 550; a 1000 by 600 landscape screen
  // gives 650 by 360.
  background->setContentSize(portrait ? engine::Size(0.7f * visibleSize_.width, 0.55f * visibleSize_.height)
                                      : engine::Size(0.65f * visibleSize_.width, 0.6f * visibleSize_.height));
  background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(background, 1, kBackgroundTag);
  const engine::Size size = background->getContentSize();
  if (engine::Scale9Sprite* head = ninePatch("vipCall_popup_head.png")) {
    // Anchored at its top centre, the head sits flush with the background's upper edge whatever
    // its own height.
    head->setAnchorPoint(engine::Vec2(0.5f, 1));
    head->setPosition(size.width / 2, size.height);
    background->addChild(head, 1);
    if (engine::Label* title = label("CALL SUPPORT", kBold, ScreenContext::small())) {
      title->setTextColor(engine::Color4B::BLACK);
      title->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
      head->addChild(title);
    }
  }
}

void VipLayer::createLabel() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  const LobbyFace* current = app();
  // Without an application there is no text to show and no label is made; updateMessage() then
  // finds nothing to change and leaves the buttons as they are.
  if (!background || !current) return;
  const engine::Size size = background->getContentSize();
  // The zero height leaves the label free to grow downwards with its lines, while the text wraps
  // at 80 percent of the popup: 520 units on a width of 650.
  engine::Label* message = engine::Label::createWithTTF(current->getVipCallBackString(), kBold, ScreenContext::small(),
                                                        engine::Size(0.8f * size.width, 0), engine::TextHAlignment::CENTER);
  if (!message) return;
  message->setTextColor(engine::Color4B::WHITE);
  message->setPosition(size.width / 2, 0.57f * size.height);
  background->addChild(message, 1, kMessageTag);
}

void VipLayer::createButtons() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  if (!background) return;
  const engine::Size size = background->getContentSize();
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  engine::ui::Button* yes =
      labelledButton("vipCall_popup_btn_green.png", "Request Callback", ScreenContext::smallest(), 1, 14, 2);
  if (yes) {
    yes->setScale(1.2f);
    // In landscape the button is anchored at its right edge and Cancel at its left, so longer
    // captions grow towards the middle. On a popup 650 wide those outer edges stand at 585 and 65.
    yes->setAnchorPoint(portrait ? engine::Vec2::ANCHOR_MIDDLE : engine::Vec2(1, 0.5f));
    yes->setPosition(engine::Vec2((portrait ? 0.5f : 0.9f) * size.width, 0.2f * size.height));
    yes->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { yesButtonPressed(s, t); });
    background->addChild(yes, 2, kYesTag);
  }
  engine::ui::Button* no = nullptr;
  if (portrait) {
    no = pictureButton("PastHands_Cross.png");
    if (no) {
      no->setScale(1.4f);
      no->setPosition(engine::Vec2(size.width, size.height));
    }
  } else {
    // The factors 0, 0 and 1 give a button of no width; its real size is copied from the request
    // button just below.
    no = labelledButton("vipCall_popup_btn_blue.png", "Cancel", ScreenContext::smallest(), 0, 0, 1);
    if (no && yes) {
      no->setContentSize(yes->getContentSize());
      if (!no->getChildren().empty()) {
        // The caption was centred for the earlier size and has to be centred again. It is the last
        // child because labelledButton() adds it last.
        no->getChildren().back()->setPosition(no->getContentSize().width / 2, no->getContentSize().height / 2);
      }
      no->setScale(1.2f);
      no->setAnchorPoint(engine::Vec2(0, 0.5f));
      no->setPosition(engine::Vec2(0.1f * size.width, 0.2f * size.height));
    }
  }
  if (no) {
    no->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { noButtonPressed(s, t); });
    background->addChild(no, 2, kNoTag);
  }
}

void VipLayer::yesButtonPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // A press reports several event types; acting on the end alone sends one packet per completed
  // press.
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (LobbyFace* current = app()) current->sendPacketForVipCall();
}

void VipLayer::noButtonPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // Cancel, the portrait corner cross and the later Close button all arrive here.
  if (type == engine::ui::Widget::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}

void VipLayer::updateMessage(const std::string& text) {
  engine::Node* background = getChildByTag(kBackgroundTag);
  auto* message = background ? dynamic_cast<engine::Label*>(background->getChildByTag(kMessageTag)) : nullptr;
  if (!message) return;
  message->setString(text.empty() ? "Your request has been processed." : text);
  hideButtons();
}

void VipLayer::hideButtons() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  if (!background) return;
  // The corner cross and Cancel share kNoTag, so this covers both orientations.
  for (int tag : {kYesTag, kNoTag}) {
    if (engine::Node* button = background->getChildByTag(tag)) button->setVisible(false);
  }
  // A caption of 100 by 20 gives a button of 180 by 30.
  engine::ui::Button* close = labelledButton("vipCall_popup_btn_blue.png", "Close", ScreenContext::small(), 1.8f, 0, 1.5f);
  if (!close) return;
  const engine::Size size = background->getContentSize();
  close->setPosition(engine::Vec2(size.width / 2, 0.2f * size.height));
  close->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { noButtonPressed(s, t); });
  background->addChild(close, 2, kCloseTag);
}
