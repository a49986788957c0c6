// ForcePopupLayer: building the panel from the first record and the button.
#include "ForcePopupLayer.h"

#include <algorithm>
#include <vector>

#include "jingle/talk_base/SafetyFlag.h"
#include "Classes/app/CommonFace.h"
#include "DimBackdrop.h"
#include "ForcePopupLayout.h"
#include "ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "xmpp/records/ForcePopupInfoStruct.h"

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
const engine::Color4B kLinkColour(0, 250, 52, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

bool landscapeNow() {
  CommonFace* app = CommonFace::current();
  return app ? !app->isPortraitMode() : !ScreenContext::isPortrait(ScreenContext::visibleSize());
}

// False without an application. addRules uses it to narrow the portrait rules view from 0.95 to
// 0.85 of the panel and to wrap the text a little earlier.
bool squarish() {
  CommonFace* app = CommonFace::current();
  return app && app->getDeviceType() == 2;
}

// The height of 0 leaves the label free to grow with its wrapped lines; addRules reads that height
// back to size the scrolled content and to place the next line.
engine::Label* rulesLabel(const std::string& text, const char* font, float size, float width) {
  return engine::Label::createWithTTF(text, font, size, engine::Size(width, 0), engine::TextHAlignment::LEFT,
                                      engine::TextVAlignment::TOP);
}

}  // namespace

ForcePopupLayer* ForcePopupLayer::createForcePopupLayer() {
  auto* layer = new ForcePopupLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Looked up afresh for building and for each press, since the pointer leads into the application's
// own list and must not be kept once that list may change. Null means there is no application or
// no record.
const Zuver_Ediriz::ForcePopupInfoStruct* ForcePopupLayer::record() const {
  CommonFace* app = CommonFace::current();
  if (!app || app->getForcePopupInfo().empty()) return nullptr;
  return &app->getForcePopupInfo().front();
}

void ForcePopupLayer::onEnter() {
  Layer::onEnter();
  // A layer can enter the scene more than once; the flag keeps a second entry from stacking
  // another panel and another touch listener on the first.
  if (built_) return;
  built_ = true;
  const engine::Size visible = ScreenContext::visibleSize();
  DimBackdrop* backdrop = DimBackdrop::create(engine::Color4B(0, 0, 0, 152));
  addChild(backdrop);
  engine::Sprite* panel = engine::Sprite::create("bg_forcepoup.png");
  // Without its picture the panel becomes an empty sprite, which still gives the icon, rules and
  // button a parent and a size to be laid out on.
  if (!panel) panel = engine::Sprite::create();
  panel->setContentSize(engine::Size(0.78f * visible.width, 0.78f * visible.height));
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 0, kPanelTag);
  createPopupLayer();
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // Claiming each touch and swallowing it keeps the lobby underneath from reacting while the popup
  // is up.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The order matters: addAmountBox looks up the icon by its tag and takes its place and size, and
// addButton centres itself on the footer band in landscape, so both come after what they measure.
// The rules view is passed on because the amount box may shrink it and the link listener searches
// it.
void ForcePopupLayer::createPopupLayer() {
  engine::Node* panel = getChildByTag(kPanelTag);
  const Zuver_Ediriz::ForcePopupInfoStruct* info = record();
  if (!panel || !info) return;
  const bool landscape = landscapeNow();
  const bool missions = info->heading == "Missions";
  addIcon(panel, missions, landscape);
  engine::ui::ScrollView* rules = addRules(panel, info->body, landscape);
  if (landscape) addfooterifLandscape();
  if (missions) addAmountBox(panel, rules, info->amount, landscape);
  addButton(panel, info->boxText, landscape);
  listenOnLinkArea(rules);
}

void ForcePopupLayer::addIcon(engine::Node* panel, bool missions, bool landscape) {
  engine::Sprite* icon = engine::Sprite::create(missions ? "icon_missions.png" : "icon.png");
  if (!icon) return;
  const engine::Size v = ScreenContext::visibleSize();
  const engine::Size p = panel->getContentSize();
  const engine::Size own = icon->getContentSize();
  // The scales below divide by the picture's own size, and addAmountBox divides by the icon's
  // width later, so a picture without a size is not added.
  if (own.width <= 0 || own.height <= 0) return;
  if (!missions && !landscape) {
    icon->setScale(0.2f * p.height / own.height);
    // The panel is 0.78 of the visible width, so 0.39 of that width is the panel's middle and
    // 0.195 the middle of its left half. With a visible area of 1000 x 2000 the panel is 780 x
    // 1560 and the icon 312 high, centred at x 390 and y 1000 + 780 - 312 - 100 = 1368.
    icon->setPosition(0.39f * v.width, 0.5f * v.height + 0.5f * p.height - 0.2f * p.height - 0.1f * v.width);
  } else if (!missions) {
    icon->setScale(0.25f * p.width / own.width);
    icon->setPosition(0.195f * v.width, panel->getPositionY());
  } else if (!landscape) {
    icon->setScaleX(0.3f * p.height / own.height);
    icon->setScaleY(0.35f * p.height / own.height);
    icon->setPosition(0.39f * v.width, 0.5f * v.height + 0.5f * p.height - own.height * icon->getScaleX() + 0.05f * v.width);
  } else {
    icon->setScaleX(0.3f * p.width / own.width);
    icon->setScaleY(0.55f * p.height / own.height);
    icon->setPosition(0.195f * v.width, panel->getPositionY() + 0.15f * own.height);
  }
  panel->addChild(icon, 1, kIconTag);
}

engine::ui::ScrollView* ForcePopupLayer::addRules(engine::Node* panel, const std::string& body, bool landscape) {
  const engine::Size p = panel->getContentSize();
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  scroll->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  // In landscape the view takes the panel's right half, centred at 0.75 of its width, and leaves
  // the left half to the icon. In portrait it is centred across the panel, from 0.305 to 0.655 of
  // its height.
  const engine::Size size = landscape ? engine::Size(0.5f * p.width, 0.5f * p.height)
                                      : engine::Size((squarish() ? 0.85f : 0.95f) * p.width, 0.35f * p.height);
  scroll->setContentSize(size);
  scroll->setPosition(landscape ? engine::Vec2(0.75f * p.width, 0.55f * p.height) : engine::Vec2(0.5f * p.width, 0.48f * p.height));
  panel->addChild(scroll, 1, kRulesTag);

  const std::vector<std::string> lines = ForcePopupLayout::getruleinfo(body, '#');
  engine::Label* probe = engine::Label::createWithTTF("abcd", kFont, ScreenContext::large());
  // The height of one sample line is the unit for the bullet's size, the indents and the wrap
  // width; 20 stands in when the font gives no label.
  const float h = probe ? probe->getContentSize().height : 20;
  const float wrap = size.width - (squarish() ? 1.35f : 1.15f) * h;
  float total = 0;
  // A first pass sums the heights, because the second places lines from the top down by
  // subtracting from this total, and so needs it before the first line.
  for (const std::string& line : lines) {
    if (engine::Label* measure = rulesLabel(line, kFont, ScreenContext::large(), size.width - 1.15f * h)) {
      total += measure->getContentSize().height;
    }
  }
  scroll->setInnerContainerSize(engine::Size(0.9f * size.width, total));
  // Content less than 20 taller than the view stays fixed: in a view of 350, a total of 360 cannot
  // be dragged and one of 370 can.
  if (total < size.height + 20) scroll->setTouchEnabled(false);

  // Turns the view's place on the panel into an x inside its content. On a panel 800 wide with h
  // 20, landscape gives 600 - 600 + 10 = 10 and the 0.95 wide portrait view 400 - 380 + 10 = 30.
  const float bulletX = landscape ? scroll->getPositionX() - 1.5f * size.width + 0.5f * h
                                  : scroll->getPositionX() - 0.5f * size.width + 0.5f * h;
  float y = 0;
  bool firstLinkArea = true;
  for (const std::string& line : lines) {
    const bool heading = ForcePopupLayout::isHeadingLine(line);
    engine::Sprite* bullet = engine::Sprite::create("iconbullet.png");
    const float bulletY = landscape ? total - y : total - y - 0.5f * h;
    if (bullet) {
      bullet->setContentSize(engine::Size(h, h));
      bullet->setScale(0.45f);
      bullet->setPosition(bulletX, bulletY);
      bullet->setVisible(!heading);
      scroll->addChild(bullet);
    }
    engine::Label* label = rulesLabel(line, heading ? kBoldFont : kFont, ScreenContext::small(), wrap);
    if (!label) continue;
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    const float half = 0.5f * label->getContentSize().width;
    // The label hangs from its top middle, so half its width is added to line up the left edges.
    // With bulletX 10 and h 20 a heading starts at 1, over the hidden bullet's place, and other
    // lines at 20.
    label->setPosition(heading ? bulletX - 0.45f * h + half : bulletX + 0.5f * h + half, bulletY + 0.5f * h);
    scroll->addChild(label);
    y += label->getContentSize().height;
    if (ForcePopupLayout::isLinkLine(line)) {
      label->setTextColor(kLinkColour);
      // The tap area covers its link line's text.
      engine::LayerColor* area = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
      area->setContentSize(label->getContentSize());
      area->setPosition(bulletX + 0.5f * h, total - y);
      // Just the first area gets the tag by which listenOnLinkArea finds its node.
      scroll->addChild(area, 0, firstLinkArea ? kLinkAreaTag : 0);
      firstLinkArea = false;
    } else {
      label->setTextColor(kWhite);
    }
  }
  return scroll;
}

void ForcePopupLayer::addfooterifLandscape() {
  engine::Node* panel = getChildByTag(kPanelTag);
  // A band that already exists is kept, so a repeated call adds no second one.
  if (!panel || panel->getChildByTag(kFooterTag)) return;
  engine::Sprite* footer = engine::Sprite::create("blue.png");
  if (!footer) return;
  const engine::Size p = panel->getContentSize();
  footer->setContentSize(engine::Size(p.width, 0.2f * p.height));
  footer->setPosition(0.5f * p.width, 0.1f * p.height);
  panel->addChild(footer, 0, kFooterTag);
}

void ForcePopupLayer::addAmountBox(engine::Node* panel, engine::ui::ScrollView* rules, const std::string& amount,
                                   bool landscape) {
  engine::Node* icon = panel->getChildByTag(kIconTag);
  engine::Sprite* box = engine::Sprite::create("amount-base.png");
  if (!icon || !box) return;
  const engine::Size v = ScreenContext::visibleSize();
  const engine::Size p = panel->getContentSize();
  const engine::Size iconSize = icon->getContentSize();
  box->setScaleX(0.3f * p.width / iconSize.width);
  box->setScaleY(0.32f * p.width / iconSize.width);
  box->setContentSize(engine::Size(0.95f * iconSize.width, 0.2f * iconSize.height));
  const engine::Size boxSize = box->getContentSize();
  box->setPosition(icon->getPositionX(), icon->getPositionY() - iconSize.height - boxSize.height - 10);
  if (!landscape) {
    box->setScaleX(0.6f * p.width / boxSize.width);
    box->setScaleY(0.65f * p.width / boxSize.width);
    // In portrait the box needs room under the rules, so their view gives up one and a half box
    // heights. A panel 1000 high with a box of 40 leaves 350 - 60 = 290. The view is anchored at
    // its middle, so it shrinks from both ends, and the lower limit of 0 keeps the height from
    // turning negative.
    rules->setContentSize(engine::Size(p.width, std::max(0.0f, 0.35f * p.height - 1.5f * boxSize.height)));
    box->setPosition(0.39f * v.width, 0.5f * v.height - 0.5f * p.height + 3.8f * boxSize.height);
  }
  if (engine::Label* label = engine::Label::createWithTTF("\u20B9" + amount, kBoldFont, ScreenContext::large())) {
    label->setTextColor(engine::Color4B(240, 219, 55, 255));
    label->setPosition(0.5f * boxSize.width, 0.5f * boxSize.height);
    const float labelHeight = label->getContentSize().height;
    // The label is fitted to the box's unscaled height, since as a child it takes on the box's own
    // scale as well.
    if (labelHeight > 0) label->setScale((landscape ? 0.6f : 0.7f) * boxSize.height / labelHeight);
    box->addChild(label);
  }
  panel->addChild(box, 1, kAmountBoxTag);
}

void ForcePopupLayer::addButton(engine::Node* panel, const std::string& text, bool landscape) {
  engine::ui::Button* button = engine::ui::Button::create("forcepopup_bottom_btn.png");
  if (!button) return;
  const engine::Size v = ScreenContext::visibleSize();
  const engine::Size p = panel->getContentSize();
  const engine::Size own = button->getContentSize();
  if (own.width <= 0 || own.height <= 0) return;
  button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  button->setPosition(engine::Vec2(0.39f * v.width, 0.5f * v.height - 0.5f * p.height - 20));
  button->setScale((landscape ? 0.25f : 0.6f) * p.width / own.width);
  // In landscape the button sits in the middle of the footer band; if that band could not be made,
  // the position set above stays.
  if (engine::Node* footer = landscape ? panel->getChildByTag(kFooterTag) : nullptr) {
    button->setPosition(engine::Vec2(0.39f * v.width, 0.5f * footer->getContentSize().height));
  }
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { btn_Pressed(sender, type); });
  if (engine::Label* label = engine::Label::createWithTTF(text, kBoldFont, ScreenContext::large())) {
    label->setTextColor(kWhite);
    label->setPosition(0.5f * own.width, 0.5f * own.height);
    const float labelHeight = label->getContentSize().height;
    if (labelHeight > 0) label->setScale(0.65f * own.height / labelHeight);
    button->addChild(label);
  }
  panel->addChild(button, 2, kButtonTag);
}

void ForcePopupLayer::listenOnLinkArea(engine::ui::ScrollView* rules) {
  engine::Node* area = rules ? rules->getChildByTag(kLinkAreaTag) : nullptr;
  if (!area) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this, area](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = area->convertTouchToNodeSpace(touch);
    if (engine::Rect(engine::Vec2::ZERO, area->getContentSize()).containsPoint(point)) {
      // The press is passed on at touch-began as if it had ended, because returning false gives
      // the touch up and no end event would follow. Not claiming it leaves the touch free for the
      // rules view to scroll with.
      btn_Pressed(area, engine::ui::Widget::TouchEventType::ENDED);
    }
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, area);
}

// A missions press claims them (claimMissions); an update press follows the
// action link on the store build, else starts the compulsory update.
void ForcePopupLayer::btn_Pressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  CommonFace* app = CommonFace::current();
  const Zuver_Ediriz::ForcePopupInfoStruct* info = record();
  if (!app || !info) return;
  switch (ForcePopupLayout::pressFor(info->heading, app->isgooglePlayStoreBuild())) {
    case ForcePopupLayout::Press::kClaim:
      app->sendUserJourneyEvent("ForcedClaim_MissionClaim");
      claimMissions(*info);
      break;
    case ForcePopupLayout::Press::kDeepLink:
      app->sendUserJourneyEvent("ForcedClaim_AppUpdate");
      app->processDeepLink(info->ctaText);
      break;
    case ForcePopupLayout::Press::kDownload:
      app->sendUserJourneyEvent("ForcedClaim_AppUpdate");
      app->updateForGame();
      break;
    case ForcePopupLayout::Press::kNothing:
      break;
  }
}

// The claim: a form post to the record's action address under the loading
// dialog "Processing...". The reply removes the loading dialog; only a
// "success" also removes the popup, through the application (the popup may
// be gone by then: the reply touches only the application, while it lives).
void ForcePopupLayer::claimMissions(const Zuver_Ediriz::ForcePopupInfoStruct& info) {
  CommonFace* app = CommonFace::current();
  if (!app) return;
  app->showMessageDialog("Processing...");
  // The player's id as the application offers it to screens (empty when not logged in).
  const std::string userId = app->getMyJidString();
  auto request = engine::network::HttpRequest::create();
  request->setUrl(info.ctaText);
  request->setRequestType(engine::network::HttpRequest::Type::POST);
  request->setRequestData(ForcePopupLayout::claimBody(userId, info.popupKind, info.mission_id));
  request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
  std::shared_ptr<talk_base::SafetyFlag> alive = app->requestGuard();
  request->setResponseCallback([alive](engine::network::HttpClient*, engine::network::HttpResponse* response) {
    CommonFace* owner = CommonFace::current();
    if (!alive->alive() || !owner) return;
    // Removed before the reply is judged, so after a failed claim the player has the popup back
    // and can press the button again.
    owner->removeMessageDialog();
    if (response && ForcePopupLayout::claimSucceeded(response->isSucceed(), response->getResponseCode(),
                                                     response->getResponseDataString())) {
      owner->removeForcePopupLayer();
    }
  });
  engine::network::HttpClient::getInstance()->send(request);
}
