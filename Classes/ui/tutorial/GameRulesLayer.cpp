// GameRulesLayer: the frame, the list and its four sections.
#include "GameRulesLayer.h"

#include <algorithm>
#include <new>

#include "Classes/app/TutorialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GameRulesLayerRules.h"
#include "HelpScreenWidgets.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace {

// 2 when the long side is under 1.35 times the short one, 0 under 1.8, else 1.
int deviceType(const engine::Size& visible) {
  const float longSide = std::max(visible.width, visible.height);
  const float shortSide = std::min(visible.width, visible.height);
  // Works in either orientation. 1024 by 768 gives 2, as 1024 is below 1036.8; 1280 by 720 gives
  // 0, as 1280 is below 1296; 2400 by 1080 gives 1, as 2400 is above 1944.
  if (longSide < 1.35f * shortSide) return 2;
  return longSide < 1.8f * shortSide ? 0 : 1;
}

engine::Label* named(engine::Label* label, const std::string& text) {
  label->setName(text);
  return label;
}

}  // namespace

GameRulesLayer* GameRulesLayer::createRulesLayer(const std::string& mode) {
  auto* layer = help::initialised(new (std::nothrow) GameRulesLayer());
  if (!layer) return nullptr;
  layer->mode_ = mode;
  // The size is taken once here and the layout uses this copy, so a later change of the screen
  // does not alter the popup.
  layer->visibleSize_ = ScreenContext::visibleSize();
  return layer;
}

std::vector<std::string> GameRulesLayer::getruleinfo(const std::string& text, char delimiter) {
  return game_rules::split(text, delimiter);
}

void GameRulesLayer::onEnter() {
  Layer::onEnter();
  // A layer can enter the stage more than once; the flag prevents a second set of nodes with the
  // same tags.
  if (built_) return;
  built_ = true;
  // The order is fixed: the header needs the panel, and the close button and the list need the
  // header. A step that does not find its parent returns without adding anything.
  addBackground();
  addHeaderWithText();
  addCloseBtn();
  addScrollViewAlongWithContent();
  acceptTouchesOnPopUp();
}

// Looks the panel up by tag through the shade; null until addBackground() has run.
engine::Node* GameRulesLayer::panel() const {
  engine::Node* shade = getChildByTag(kShadeTag);
  return shade ? shade->getChildByTag(kPanelTag) : nullptr;
}

float GameRulesLayer::usableFraction() const { return ScreenContext::isPortrait(visibleSize_) ? 0.95f : 0.9f; }

void GameRulesLayer::addBackground() {
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), w, h);
  addChild(shade, 0, kShadeTag);
  const int type = deviceType(visibleSize_);
  engine::Size size(0.9f * w, type == 1 ? 0.65f * h : 0.7f * h);
  // Landscape screens other than type 2 get a narrower, taller panel: 1280 by 720 gives 768 by
  // 648. Portrait screens and type 2 keep 90% of the width.
  if (!ScreenContext::isPortrait(visibleSize_) && type != 2) size = engine::Size(0.6f * w, 0.9f * h);
  engine::Scale9Sprite* whitePanel = help::nineSlice("whiteBg.png", size);
  whitePanel->setPosition(w / 2, h / 2);
  shade->addChild(whitePanel, 0, kPanelTag);
}

void GameRulesLayer::addHeaderWithText() {
  engine::Node* box = panel();
  if (!box) return;
  const float cancelHeight = help::picture("cancel.png")->getContentSize().height;
  // Follows the close picture: one 60 high gives a header of 90 in portrait and 45 in landscape.
  // The button is drawn at half size in landscape, so the header is 1.5 times the button in both.
  const float height = cancelHeight * (ScreenContext::isPortrait(visibleSize_) ? 1.5f : 0.75f);
  engine::Scale9Sprite* header = help::nineSlice("TableSelection/blueheader.png", engine::Size(box->getContentSize().width, height));
  header->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  header->setPosition(box->getContentSize().width / 2, box->getContentSize().height);
  box->addChild(header, 1, kHeaderTag);
  engine::Label* title = named(help::label("Game Rules", "roboto_bold_condense.ttf", help::large(),
                                           engine::Color4B(255, 255, 255, 255)),
                               "Game Rules");
  title->setPosition(header->getContentSize().width / 2, height / 2);
  header->addChild(title);
}

void GameRulesLayer::addCloseBtn() {
  engine::Node* box = panel();
  engine::Node* header = box ? box->getChildByTag(kHeaderTag) : nullptr;
  if (!header) return;
  engine::ui::Button* close = engine::ui::Button::create("cancel.png");
  if (!close) return;
  close->setName("close");
  close->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
  if (!ScreenContext::isPortrait(visibleSize_)) close->setScale(0.5f);
  const engine::Size size = close->getContentSize();
  // The anchor is the middle of the right edge, so half a picture width stays free beside the
  // button.
  close->setPosition(engine::Vec2(header->getContentSize().width - size.width / 2, header->getContentSize().height / 2));
  close->addClickEventListener([this](engine::Ref* sender) { backButtonPressed(sender); });
  header->addChild(close);
}

void GameRulesLayer::addScrollViewAlongWithContent() {
  engine::Node* box = panel();
  engine::Node* header = box ? box->getChildByTag(kHeaderTag) : nullptr;
  if (!header) return;
  const engine::Size size(box->getContentSize().width,
                          box->getContentSize().height - header->getContentSize().height - 80);
  engine::ui::ListView* list = engine::ui::ListView::create();
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setContentSize(size);
  list->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  list->setPosition(engine::Vec2(size.width / 2, 50));
  list->setScrollBarEnabled(true);
  list->setScrollBarOpacity(220);
  // The list must be in the panel before the sections are built, because pushItem() finds it there
  // by tag.
  box->addChild(list, 1, kListTag);
  if (game_rules::showsExampleHand(mode_)) addValidBlock();
  addThirteenCards();
  addRulesText();
  addTable();
  list->jumpToTop();
}

// Wraps the content in a row of full panel width and centres it, so the content needs a centred
// anchor and the caller must give a height that fits it. Without a list the content is not added.
void GameRulesLayer::pushItem(engine::Node* content, float height) {
  engine::Node* box = panel();
  auto* list = box ? dynamic_cast<engine::ui::ListView*>(box->getChildByTag(kListTag)) : nullptr;
  if (!list) return;
  engine::ui::Layout* item = engine::ui::Layout::create();
  item->setContentSize(engine::Size(box->getContentSize().width, height));
  content->setPosition(box->getContentSize().width / 2, height / 2);
  item->addChild(content);
  list->pushBackCustomItem(item);
}
