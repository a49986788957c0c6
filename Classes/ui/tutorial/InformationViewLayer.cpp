// InformationViewLayer: the panel, the subtitle, the scrolling rules or text.
#include "InformationViewLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Classes/app/TutorialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "HelpScreenWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/records/GameRulesStruct.h"

namespace {
const engine::Color4B kWhite(255, 255, 255, 255);
constexpr const char* kClosingKey = "InformationViewLayer.close";
}  // namespace

// Title, subtitle and text are passed as strings, but the rules come as a pointer, so the caller's
// vector and its records must stay alive until the layer has built itself.
InformationViewLayer::InformationViewLayer(const std::string& title, const std::string& subtitle, const std::string& text,
                                           const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules)
    : title_(title), subtitle_(subtitle), text_(text), rules_(rules) {}

InformationViewLayer* InformationViewLayer::createInformationView(
    const std::string& title, const std::string& subtitle, const std::string& text,
    const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules) {
  auto* layer = help::initialised(new (std::nothrow) InformationViewLayer(title, subtitle, text, rules));
  if (!layer) return nullptr;
  // Set before the layer is handed out, as build takes its measures from it when the layer enters
  // the scene.
  layer->visibleSize_ = ScreenContext::visibleSize();
  return layer;
}

// For callers whose rules don't outlive the call: the layer keeps copies and points rules_ at
// them. With no rules, rules_ stays null and the text is shown.
InformationViewLayer* InformationViewLayer::createInformationViewWithOwnRules(
    const std::string& title, const std::string& subtitle, const std::string& text,
    const std::vector<Zuver_Ediriz::GameRulesStruct>& rules) {
  InformationViewLayer* layer = createInformationView(title, subtitle, text, nullptr);
  if (!layer || rules.empty()) return layer;
  layer->ownRules_ = rules;
  // The pointers are taken only after the whole vector is copied. Resizing ownRules_ later would
  // move the records and leave these pointers dangling.
  for (Zuver_Ediriz::GameRulesStruct& rule : layer->ownRules_) layer->ownRulePointers_.push_back(&rule);
  layer->rules_ = &layer->ownRulePointers_;
  return layer;
}

InformationViewLayer::~InformationViewLayer() = default;

void InformationViewLayer::onEnter() {
  Layer::onEnter();
  // onEnter runs again if the layer leaves the scene and comes back; without this flag a second
  // set of widgets and listeners would be added.
  if (built_) return;
  built_ = true;
  build();
}

void InformationViewLayer::build() {
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  acceptTouchesOnPopUp();
  engine::LayerGradient* shade =
      engine::LayerGradient::create(engine::Color4B(0, 0, 0, 255), engine::Color4B(0, 0, 0, 255), engine::Vec2(0.5f, 0.5f));
  shade->setContentSize(visibleSize_);
  shade->setOpacity(180);
  addChild(shade);
  const engine::Size panelSize(0.8f * w, 0.8f * h);
  engine::Scale9Sprite* panel = help::nineSlice("transparentbg.png", panelSize);
  panel->setPosition(w / 2, h / 2);
  addChild(panel);
  // A cross picture is made here just to be measured, so the header is always a fifth higher than
  // the close button's picture.
  const float headerHeight = 1.2f * help::picture("cross.png")->getContentSize().height;
  engine::Scale9Sprite* header = help::nineSlice("newheader.png", engine::Size(panelSize.width, headerHeight));
  header->setPosition(panelSize.width / 2, panelSize.height - headerHeight / 2);
  panel->addChild(header);
  engine::Label* title = help::label(title_, help::kBoldFont, help::heading(), kWhite);
  title->setName("title");
  title->setPosition(panelSize.width / 2, headerHeight / 2);
  header->addChild(title);
  const engine::Size bodySize(panelSize.width, panelSize.height - headerHeight);
  engine::Scale9Sprite* body = help::nineSlice("newpopupbg1.png", bodySize);
  body->setPosition(panelSize.width / 2, bodySize.height / 2);
  panel->addChild(body, 0, kBodyTag);
  // What the scroll view may use: 10 is kept free, and a subtitle takes 1.3 times its height. A
  // body of 400 with a subtitle of 20 leaves 400 - 10 - 26 = 364.
  float areaHeight = bodySize.height - 10;
  const float textWidth = bodySize.width - 10;
  if (!subtitle_.empty()) {
    engine::Label* subtitle = help::label(subtitle_, help::kBoldFont, help::small(), kWhite, 0.9f * bodySize.width);
    subtitle->setName("subtitle");
    const float height = subtitle->getContentSize().height;
    subtitle->setPosition(bodySize.width / 2, bodySize.height - 0.6f * height);
    body->addChild(subtitle);
    areaHeight -= 1.3f * height;
  }
  scroll_ = engine::ui::ScrollView::create();
  scroll_->setName("scroll");
  scroll_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  scroll_->setContentSize(engine::Size(bodySize.width, areaHeight));
  scroll_->setPosition(engine::Vec2(5, 10));
  body->addChild(scroll_, 0, kScrollTag);
  // Rules win over the text when both are given. With neither, the scroll view stays empty.
  if (rules_ && !rules_->empty()) {
    fillWithRules(areaHeight, textWidth);
  } else if (!text_.empty()) {
    fillWithText(areaHeight, textWidth);
  }
  engine::MenuItemSprite* cross =
      help::menuItem(help::picture("cross.png"), nullptr, [this](engine::Ref* sender) { backButton(sender); });
  cross->setScale(0.9f);
  const engine::Size crossSize = cross->getContentSize();
  // The menu is a child of the layer, not of the panel, so the panel's top right corner is worked
  // out in layer coordinates. For 1000x600 the panel is 800x480 and that corner is at (900, 540).
  cross->setPosition(w / 2 + panelSize.width / 2 - 0.6f * crossSize.width, h / 2 + panelSize.height / 2 - crossSize.height / 2);
  engine::Menu* menu = help::menuWith(cross);
  menu->setVisible(false);
  addChild(menu, 1000, kCloseMenuTag);
  // Sent once the widgets are in the tree, so a listener that gets the layer can find them by name
  // or tag.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ShowInformationViewLayer", this);
  help::onBackKey(this, [this] { backButton(nullptr); });
}

// Goes over the rules twice: first to make the labels and add up their heights, then to place them
// from the top down, which needs the full height. Expects rules_ and scroll_ to be set, as build
// sees to.
void InformationViewLayer::fillWithRules(float areaHeight, float textWidth) {
  struct Paragraph {
    engine::Label* head;
    engine::Label* text;
  };
  std::vector<Paragraph> paragraphs;
  float total = 0;
  for (const Zuver_Ediriz::GameRulesStruct* rule : *rules_) {
    // A null entry is skipped and takes no room.
    if (!rule) continue;
    const char* headFont = rule->head == "I AM BACK" ? help::kFont : help::kBoldFont;
    engine::Label* head = help::label(rule->head, headFont, help::small(), kWhite, 0.9f * textWidth);
    head->setName(rule->head);
    engine::Label* text = help::label(TutorialFace::convertRulesVectorToString(rule->line), help::kFont, help::small(),
                                      kWhite, 0.9f * textWidth);
    // The three tens are the space above the head, between head and text, and below the text. A
    // head of 20 and a text of 60 take 110.
    total += 10 + head->getContentSize().height + 10 + text->getContentSize().height + 10;
    paragraphs.push_back({head, text});
  }
  // Never less than the visible area: rules shorter than that would otherwise start from a lower
  // top edge and not at the top of the view.
  const float inner = std::max(total, areaHeight);
  const float width = scroll_->getContentSize().width;
  scroll_->setInnerContainerSize(engine::Size(width, inner));
  float y = inner;
  for (const Paragraph& p : paragraphs) {
    const float headHeight = p.head->getContentSize().height;
    p.head->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    p.head->setPosition(width / 2, y - 10);
    scroll_->addChild(p.head);
    p.text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    p.text->setPosition(width / 2, y - 10 - headHeight - 10);
    scroll_->addChild(p.text);
    // Must match the sum in the first pass, or the last rule ends above or below the container's
    // lower edge.
    y -= 10 + headHeight + 10 + p.text->getContentSize().height + 10;
  }
  scroll_->jumpToTop();
}

void InformationViewLayer::fillWithText(float areaHeight, float textWidth) {
  engine::Label* text = help::label(text_, help::kFont, help::small(), kWhite, 0.9f * textWidth, engine::TextHAlignment::LEFT);
  text->setName("text");
  const float inner = std::max(text->getContentSize().height, areaHeight);
  scroll_->setInnerContainerSize(engine::Size(textWidth, inner));
  text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  // The text hangs from the top of the inner container, so a short one starts at the top of the
  // view as well.
  text->setPosition(textWidth / 2, inner);
  scroll_->addChild(text);
  scroll_->jumpToTop();
}

bool InformationViewLayer::closeOnTouchEnd(const engine::Vec2& point) const {
  // The point is in the layer's own coordinates and is tested against the whole layer, not against
  // the panel.
  return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point);
}

void InformationViewLayer::acceptTouchesOnPopUp() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // A touch that began on the scroll view drags the text: it never closes.
  auto onText = std::make_shared<bool>(false);
  touches->onTouchBegan = [this, onText](engine::Touch* touch, engine::Event*) {
    *onText = scroll_ && scroll_->getParent() &&
              scroll_->getBoundingBox().containsPoint(scroll_->getParent()->convertTouchToNodeSpace(touch));
    return true;
  };
  touches->onTouchEnded = [this, onText](engine::Touch* touch, engine::Event*) {
    if (*onText || !closeOnTouchEnd(convertTouchToNodeSpace(touch))) return;
    // Comes before backButton, as the layer may be gone once that returns.
    unschedule(kClosingKey);
    backButton(nullptr);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void InformationViewLayer::backButton(engine::Ref*) {
  // Keeps the layer alive through its own removal, which may drop the last other reference. When
  // this goes out of scope the layer can be destroyed, so callers must not touch members
  // afterwards.
  engine::RefPtr<InformationViewLayer> hold(this);
  removeFromParentAndCleanup(true);
}

// Has the signature of a scheduled callback; the elapsed time is ignored. The timer is stopped
// first, while the layer is sure to exist.
void InformationViewLayer::closeWindow(float) {
  unschedule(kClosingKey);
  backButton(nullptr);
}
