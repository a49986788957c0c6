/*
 * Lets the player slide to a chips-per-point value and asks the application for a private table at
 * that value. onEnter registers the touch and key listeners and calls build, which lays out the
 * panel and hands its body to addSliderAndButton. Slider moves reach slideBarCB, which keeps the
 * chosen level's text in pointValue_ and refreshes the point line; createTableCB later reads
 * pointValue_, checks the money and sends the request. Closing goes through closeWindow, which
 * takes the dialog out of the tree, so callers do nothing after it.
 */
#include "CreatePrivateTable.h"

#include <cstdlib>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LevelSliderRules.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

using namespace lobby::internal;

namespace {

constexpr const char* kFont = "helvetica.ttf";

// Fetched anew at each use, so the slider follows the application's current list. Without an
// application the list is empty, which callers must handle.
std::vector<std::string> pointLevels() {
  const LobbyFace* current = app();
  return current ? current->getrummyLevelsArray() : std::vector<std::string>();
}

// atoll stops at the first character that is not part of a whole number: "25" gives 25, "2.5"
// gives 2, and empty or non-numeric text gives 0.
long long valueOf(const std::string& text) { return std::atoll(text.c_str()); }

double myMoney() {
  const LobbyFace* current = app();
  return current ? current->getMyMoneyInint() : 0;
}

}  // namespace

CreatePrivateTable* CreatePrivateTable::createLayer() {
  auto* dialog = new CreatePrivateTable();
  if (!dialog->init()) {
    // Not yet autoreleased at this point, so a failed dialog has to be deleted by hand.
    delete dialog;
    return nullptr;
  }
  // From here the pool holds the only reference; the caller must add the dialog to a parent, which
  // retains it, before the pool drains.
  dialog->autorelease();
  return dialog;
}

bool CreatePrivateTable::init() {
  if (!Layer::init()) return false;
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  // A translucent dark sheet over the whole visible area. It is added at the default z order,
  // below the panel, which build adds at 1.
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 216), window.width, window.height));
  pointValue_ = "1";
  optionFlag_ = false;
  return true;
}

std::string CreatePrivateTable::pointText(long long value) const {
  return "1 Point : " + LobbyFace::getMoneyInFormat(static_cast<float>(value)) + " Chips";
}

void CreatePrivateTable::onEnter() {
  Layer::onEnter();
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Claiming each touch that reaches this listener, together with swallowing, keeps touches from
  // passing through to what lies beneath the dialog.
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    // The panel is a direct child, so its bounding box is in this layer's coordinates and the
    // touch must be converted to the same space before comparing. A touch ending on the panel
    // leaves the dialog open.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    engine::Node* panel = getChildByTag(kPanelTag);
    if (panel && panel->getBoundingBox().containsPoint(point)) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    if (engine::Rect(0, 0, size.width, size.height).containsPoint(point)) closeWindow(0);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  // onExit drops the listeners but not the children, so listeners are registered at each entry
  // while the panel is built only if it is not there yet. Without this test a second entry would
  // stack another panel under the same tag.
  if (!getChildByTag(kPanelTag)) build();
  // Releases of other keys are ignored. This route plays the button sound, while closing by an
  // outside touch is silent.
  onKeyRelease(this, [this](bool backKey) {
    if (!backKey) return;
    GameSoundManager::getInstance()->playButtonSound();
    closeWindow(0);
  });
}

void CreatePrivateTable::onExit() {
  // The listeners capture this, so they are removed before the layer leaves the scene; true
  // extends the removal to the children.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  Layer::onExit();
}

void CreatePrivateTable::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  engine::Scale9Sprite* panel = ninePatch("transparentbg.png");
  // A missing picture is replaced by an empty sprite, here and for the header and body below, so
  // that the sizes and positions computed from these nodes still hold.
  if (!panel) panel = engine::Scale9Sprite::create();
  panel->setContentSize(engine::Size(0.8f * visible.width, 0.7f * visible.height));
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  const engine::Size size = panel->getContentSize();
  // The cross is loaded only for its height, which sets the header's; it is not added to the
  // panel. For a 1000 x 600 screen the panel is 800 x 420, and a 40 high cross gives a header of
  // 48 and leaves 372 for the body.
  engine::Sprite* cross = picture("cross.png");
  const float crossHeight = cross ? cross->getContentSize().height : 40;
  engine::Scale9Sprite* header = ninePatch("newheader.png");
  if (!header) header = engine::Scale9Sprite::create();
  header->setContentSize(engine::Size(size.width, 1.2f * crossHeight));
  header->setAnchorPoint(engine::Vec2(0.5f, 1));
  header->setPosition(size.width / 2, size.height);
  panel->addChild(header, 1);
  const LobbyFace* current = app();
  if (engine::Label* money = label("You have " + (current ? current->getMyMoneyInFormat() : std::string()) + " chips",
                                   kFont, ScreenContext::large())) {
    money->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(money);
  }
  engine::Scale9Sprite* body = ninePatch("newpopupbg1.png");
  if (!body) body = engine::Scale9Sprite::create();
  const float bodyHeight = size.height - header->getContentSize().height;
  body->setContentSize(engine::Size(size.width, bodyHeight));
  body->setAnchorPoint(engine::Vec2(0.5f, 0));
  body->setPosition(size.width / 2, 0);
  panel->addChild(body, 0);
  addSliderAndButton(body);
}

void CreatePrivateTable::addSliderAndButton(engine::Node* body) {
  const engine::Size size = body->getContentSize();
  const float bodyHeight = size.height;
  engine::Label* caption = label("Chips per point", kFont, ScreenContext::regular());
  const float captionHeight = caption ? caption->getContentSize().height : 0;
  if (caption) {
    caption->setAnchorPoint(engine::Vec2(0, 1));
    caption->setPosition(20, bodyHeight - 20);
    body->addChild(caption, 3);
  }
  engine::ui::Slider* slider = engine::ui::Slider::create();
  slider->loadBarTexture("sliderbg.png");
  slider->loadSlidBallTextureNormal("tap_1_normal.png");
  slider->loadSlidBallTexturePressed("tap_1_pressed.png");
  slider->loadProgressBarTexture("filler_slider.png");
  slider->setScale9Enabled(true);
  slider->setCapInsets(engine::Rect(0, 0, 0, 0));
  slider->setContentSize(engine::Size(0.7f * size.width, 6));
  engine::Sprite* ball = picture("tap_1_normal.png");
  const float ballHeight = ball ? ball->getContentSize().height : 30;
  // Stacks downwards from the body's top: a margin of 20, the caption, another 20, then one ball
  // height. A body of 372 with a caption of 20 and a ball of 30 puts the slider at 282, the end
  // labels' tops at 312 and the point line at 252.
  const float sliderY = bodyHeight - 20 - captionHeight - 20 - ballHeight;
  slider->setPosition(engine::Vec2(size.width / 2, sliderY));
  slider->setPercent(0);
  slider->addEventListener([this](engine::Ref* s, engine::ui::Slider::EventType type) { slideBarCB(s, type); });
  const std::vector<std::string> levels = pointLevels();
  // Without the server's levels there is nothing to slide over: no slider
  // and no 0 to 0 range; the point line shows the value Create Table sends.
  const long long shown = levels.empty() ? valueOf(pointValue_) : valueOf(levels.front());
  // The slider joins the tree, and slider_ is set, only when there are levels. Otherwise slider_
  // stays null and the slider goes away with the autorelease pool.
  if (!levels.empty()) {
    body->addChild(slider, 2, kSliderTag);
    slider_ = slider;
    const float left = size.width / 2 - slider->getContentSize().width / 2;
    if (engine::Label* low = label(std::to_string(valueOf(levels.front())), kFont, ScreenContext::regular())) {
      low->setAnchorPoint(engine::Vec2(0, 1));
      low->setPosition(left, sliderY + ballHeight);
      body->addChild(low, 4);
    }
    if (engine::Label* high = label(std::to_string(valueOf(levels.back())), kFont, ScreenContext::regular())) {
      high->setAnchorPoint(engine::Vec2(1, 1));
      high->setPosition(left + slider->getContentSize().width, sliderY + ballHeight);
      body->addChild(high, 5);
    }
  }
  pointLabel_ = label(pointText(shown), kFont, ScreenContext::regular());
  if (pointLabel_) {
    // With no slider, slideBarCB will not run to set the opacity, so the affordability hint is
    // given here: 255 when the money suffices, 100 when it does not.
    if (levels.empty()) pointLabel_->setOpacity(LevelSliderRules::pointValueAffordable(shown, myMoney()) ? 255 : 100);
    pointLabel_->setPosition(size.width / 2, sliderY - ballHeight);
    body->addChild(pointLabel_, 2, kPointLabelTag);
  }
  auto* create = engine::MenuItemSprite::create(spriteWithText("Create Table", "newbluebtnbg.png"), nullptr,
                                                [this](engine::Ref* s) { createTableCB(s); });
  // The button is centred halfway between the body's bottom and a point just below the point line.
  // If that label could not be made, the slider's height stands in for it.
  const float pointY = pointLabel_ ? pointLabel_->getPositionY() - 0.7f * pointLabel_->getContentSize().height : sliderY;
  create->setPosition(size.width / 2, pointY / 2);
  engine::Menu* menu = engine::Menu::createWithItem(create);
  menu->setPosition(0, 0);
  body->addChild(menu, 2, kCreateMenuTag);
}

void CreatePrivateTable::slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type) {
  auto* slider = dynamic_cast<engine::ui::Slider*>(sender);
  if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !slider) return;
  const std::vector<std::string> levels = pointLevels();
  // The far right end is pulled back to 99 before the percentage is turned into a level index.
  if (slider->getPercent() == 100) slider->setPercent(99);
  const int index = LevelSliderRules::indexForPercent(slider->getPercent(), static_cast<int>(levels.size()));
  // An empty list or an index outside it leaves pointValue_ and the point line as they were.
  if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return;
  // The level's own text is stored, not the parsed number, because the application is given the
  // value as a string.
  pointValue_ = levels[static_cast<std::size_t>(index)];
  if (!pointLabel_) return;
  const long long value = valueOf(pointValue_);
  pointLabel_->setString(pointText(value));
  pointLabel_->setOpacity(LevelSliderRules::pointValueAffordable(value, myMoney()) ? 255 : 100);
}

// Whether the request is sent or the get-chips alert is shown, the dialog closes. Only a missing
// application leaves it open. The money is read again here, since it may have changed after the
// slider last moved.
void CreatePrivateTable::createTableCB(engine::Ref*) {
  LobbyFace* current = app();
  if (!current) return;
  if (!LevelSliderRules::pointValueAffordable(valueOf(pointValue_), myMoney())) {
    current->showGetChipsAlertWithMessage("You don't have sufficient chips to play on this level.", 0);
  } else {
    GameSoundManager::getInstance()->playButtonSound();
    current->CreatePrivareTable(pointValue_, optionFlag_);
    current->showMessageDialog("Creating Private table ...");
  }
  closeWindow(0);
}

void CreatePrivateTable::Goback(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  closeWindow(0);
}

// The float is not used. Removal drops the parent's reference and may destroy the dialog, so this
// has to be the last thing a caller does with it.
void CreatePrivateTable::closeWindow(float) { removeFromParentAndCleanup(true); }
