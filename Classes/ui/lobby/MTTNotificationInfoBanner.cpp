/*
 * Builds a strip that shows one message with an optional button and takes itself off its parent
 * after a set time or on a tap. The size is fixed at construction, but the strip's nodes are made
 * on the first onEnter(). The order therefore matters: a record given earlier leaves its address
 * and title, but finds no strip to fill or to time. Once built, filling the strip also starts its
 * timed removal. Taps reach the same removal through the touch listener, opening the page first
 * when the button is enabled.
 */
#include "MTTNotificationInfoBanner.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "velmo/UrlPlaceholders.h"
#include "xmpp/records/MTTNotificationStruct.h"

using lobby::internal::app;

bool MTTNotificationInfoBanner::m_showCheckItOutBtn = true;

engine::Size mttBannerSize(const engine::Size& visible, bool portrait, bool notched, float topInset) {
  // Notch and inset count only upright. A landscape width of 1280 gives 768 x 80; a notched
  // upright screen with an inset of 44 gives a height of 184.
  if (!portrait) return engine::Size(0.6f * visible.width, 80);
  return engine::Size(visible.width, notched ? topInset + 140 : 160);
}

bool mttBannerPageSigned(const std::string& address) { return velmo::UrlPlaceholders::isVelmoUrl(address); }

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
// With no application the banner counts as landscape, so it takes the small size and skips the
// notch adjustments.
bool portrait() { return app() && app()->isPortraitMode(); }
bool notchedPortrait() { return portrait() && GameHelper::isNotchType(); }

}  // namespace

MTTNotificationInfoBanner* MTTNotificationInfoBanner::createNotificationInfoBanner(bool showCheckItButton) {
  // Set before construction because build() and the click handler read the shared flag, not a copy
  // held by the banner.
  m_showCheckItOutBtn = showCheckItButton;
  auto* banner = new MTTNotificationInfoBanner();
  // The banner is autoreleased, so the caller has to add it to a parent or retain it.
  banner->autorelease();
  return banner;
}

MTTNotificationInfoBanner::MTTNotificationInfoBanner() {
  init();
  // Measured once: the layout, the slide positions and the touch area all use this size, and a
  // later change of the screen does not alter it.
  banner_ = mttBannerSize(ScreenContext::visibleSize(), portrait(), GameHelper::isNotchType(),
                          app() ? app()->getSafeArea().first : 0.0f);
  setContentSize(banner_);
}

void MTTNotificationInfoBanner::onEnter() {
  Layer::onEnter();
  setAnchorPoint(engine::Vec2(0.5f, 0));
  // Entering again must not add a second strip under the same tags, so build() runs once per
  // banner.
  if (!built_) build();
}

void MTTNotificationInfoBanner::onExit() {
  dispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

void MTTNotificationInfoBanner::build() {
  built_ = true;
  engine::Scale9Sprite* band = engine::Scale9Sprite::create("Strip_slider_notif.png");
  // A missing picture leaves an empty band, because the message, the button and the slide all need
  // a node to hang on.
  if (!band) band = engine::Scale9Sprite::create();
  band->setContentSize(banner_);
  band->setPosition(banner_.width / 2, banner_.height / 2);
  addChild(band, 0, kStripTag);
  float size = ScreenContext::smaller() * (notchedPortrait() ? 1.2f : 1.0f);
  // Without the button the text has the whole strip to itself, so device types 1 and 2 get their
  // own sizes, which replace the notch scaling above.
  if (!m_showCheckItOutBtn && app()) {
    if (app()->getDeviceType() == 1) size = ScreenContext::small();
    if (app()->getDeviceType() == 2) size = ScreenContext::regular();
  }
  engine::Label* message = lobby::internal::label("Join the tournament/s you register for!", "helvetica-bold.ttf", size);
  if (message) {
    message->setTextColor(engine::Color4B(0, 0, 0, 255));
    message->setAlignment(m_showCheckItOutBtn ? engine::TextHAlignment::RIGHT : engine::TextHAlignment::CENTER);
    if (m_showCheckItOutBtn) {
      // The centre lies slightly more than half the text's width from the left, which leaves a
      // small margin: a text 380 wide is centred at 200 and starts at 10.
      message->setPosition(message->getContentSize().width / 1.9f, banner_.height / 2);
    } else {
      message->setPosition(banner_.width / 2, notchedPortrait() ? banner_.height / 3 : banner_.height / 2);
    }
    band->addChild(message, 1, kMessageTag);
  }
  engine::Sprite* up = lobby::internal::picture("Checkit.png");
  engine::Sprite* down = lobby::internal::picture("Checkit.png");
  if (up && down) {
    auto* item = engine::MenuItemSprite::create(up, down, [this](engine::Ref* s) { headerNotificationBtnClicked(s); });
    item->setScale(portrait() ? 1.1f : 0.8f);
    // The item is added even when hidden, so the tag lookup in the touch handler finds it either
    // way.
    item->setVisible(m_showCheckItOutBtn);
    // The offset uses the unscaled width. An item 100 wide is centred 60 from the right edge,
    // which leaves 20 free at scale 0.8 and 5 at scale 1.1.
    item->setPosition(banner_.width - 0.6f * item->getContentSize().width, banner_.height / 2);
    item->setTag(kCheckItTag);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    band->addChild(menu, 2, kCheckItMenuTag);
  }
  const Zuver_Ediriz::MTTNotificationStruct* record = app() ? app()->getMTTNotificationInfo() : nullptr;
  // With no page to open, the text is wrapped to the strip's width and centred, whatever the
  // button flag says; its height on the strip is kept.
  if (message && (!record || record->action_url.empty())) {
    message->setDimensions(banner_.width, 0);
    message->setAlignment(engine::TextHAlignment::CENTER);
    message->setPosition(banner_.width / 2, message->getPosition().y);
  }
  acceptTouchOnNotification();
}

void MTTNotificationInfoBanner::updateMttNotificationInfo() {
  if (const Zuver_Ediriz::MTTNotificationStruct* record = app() ? app()->getMTTNotificationInfo() : nullptr) {
    setMttNotificationInfo(*record);
  }
}

void MTTNotificationInfoBanner::setMttNotificationInfo(const Zuver_Ediriz::MTTNotificationStruct& record) {
  if (engine::Node* band = strip()) {
    if (auto* message = dynamic_cast<engine::Label*>(band->getChildByTag(kMessageTag))) {
      message->setString(record.msg);
      // Placed by its own width beside the check-it button: a message longer
      // than the first text would otherwise reach past the strip's left edge.
      if (m_showCheckItOutBtn && !record.action_url.empty()) {
        message->setPosition(message->getContentSize().width / 1.9f, message->getPosition().y);
      }
    }
  }
  // Kept for the click handler, which may run long after the caller's record has gone.
  address_ = record.action_url;
  title_ = record.header;
  showHideHeaderNotification(true, record.timeout);
}

void MTTNotificationInfoBanner::showHideHeaderNotification(bool show, double seconds) {
  engine::Node* band = strip();
  if (!band) return;
  if (show) {
    band->setVisible(true);
    // The delay starts after the slide, so a timeout of 5 removes the banner about 5.2 seconds
    // after this call. The whole banner goes, not just the strip.
    band->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, engine::Vec2(band->getPosition().x, banner_.height / 2)),
        engine::DelayTime::create(static_cast<float>(seconds)),
        engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
    return;
  }
  band->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, engine::Vec2(band->getPosition().x, 2 * banner_.height)),
                                           engine::CallFunc::create([band] { band->setVisible(false); })));
}

void MTTNotificationInfoBanner::headerNotificationBtnClicked(engine::Ref* /*sender*/) {
  showHideHeaderNotification(false, 0);
  // The page opens only if the button is enabled; otherwise a click here simply dismisses the
  // banner.
  if (m_showCheckItOutBtn) {
    lobby::internal::openPage(address_, title_, kPageKind, mttBannerPageSigned(address_));
  }
  removeFromParentAndCleanup(true);
}

void MTTNotificationInfoBanner::acceptTouchOnNotification() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    // Touches outside the banner are refused, so they travel on to the lobby below.
    if (!engine::Rect(0, 0, banner_.width, banner_.height).containsPoint(at)) return false;
    event->stopPropagation();
    return true;
  };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* band = strip();
    engine::Node* menu = band ? band->getChildByTag(kCheckItMenuTag) : nullptr;
    engine::Node* item = menu ? menu->getChildByTag(kCheckItTag) : nullptr;
    if (item) {
      const engine::Size size = item->getContentSize();
      const engine::Vec2 at = menu->convertToNodeSpace(touch->getLocation());
      // The item is placed by its centre, so the box starts half a size to the left and below. An
      // item 100 x 40 at (500, 80) covers 450 to 550 and 60 to 100. The scale is not counted.
      const engine::Rect box(item->getPosition().x - size.width / 2, item->getPosition().y - size.height / 2, size.width,
                             size.height);
      if (box.containsPoint(at)) {
        headerNotificationBtnClicked(item);
        // The click has already taken the banner off its parent, so nothing here may touch its
        // members afterwards.
        return;
      }
    }
    showHideHeaderNotification(false, 0);
    removeFromParentAndCleanup(true);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}
