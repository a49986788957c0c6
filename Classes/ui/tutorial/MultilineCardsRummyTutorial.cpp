// MultilineCardsRummyTutorial: the title bar, the three choices and the close button.
#include "MultilineCardsRummyTutorial.h"

#include <new>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TutorialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "HelpHooks.h"
#include "HelpScreenWidgets.h"
#include "MultilineCardsRummyTutorialRules.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"

namespace {

using twenty_one_chooser::Choice;

TutorialFace* app() { return TutorialFace::current(); }

// The choice's journey event and, where it has one, its button sound.
void announce(Choice choice) {
  const twenty_one_chooser::ChoiceRule& rule = twenty_one_chooser::ruleFor(choice);
  // Without an app the event is skipped, but the sound below still plays.
  if (TutorialFace* current = app()) current->sendUserJourneyEvent(rule.journeyEvent);
  if (rule.buttonSound) GameSoundManager::getInstance()->playButtonSound();
}

}  // namespace

MultilineCardsRummyTutorial* MultilineCardsRummyTutorial::createLayer() {
  auto* layer = help::initialised(new (std::nothrow) MultilineCardsRummyTutorial());
  if (!layer) return nullptr;
  return layer;
}

bool MultilineCardsRummyTutorial::init() {
  if (!Layer::init()) return false;
  visibleSize_ = ScreenContext::visibleSize();
  // Both ends of the gradient have the same colour, so it shows as plain white, behind everything
  // else at z -1.
  engine::LayerGradient* white = engine::LayerGradient::create(engine::Color4B(255, 255, 255, 255),
                                                               engine::Color4B(255, 255, 255, 255), engine::Vec2(-1, 1));
  white->setContentSize(visibleSize_);
  white->setPosition(0, 0);
  addChild(white, -1);
  return true;
}

// Clears what an earlier entry left, then lays the screen out for the current size. The bar comes
// before the choices, whose positions depend on the height left under it, and before the close
// button, which becomes its child.
void MultilineCardsRummyTutorial::onEnter() {
  Layer::onEnter();
  GameHelper::logCrash("MultilineCardsRummyTutorial", "build");
  visibleSize_ = ScreenContext::visibleSize();
  if (engine::Node* old = getChildByTag(kTitleBarTag)) old->removeFromParentAndCleanup(true);
  // These names must match those given to addChoiceButton below, or a second entry would stack new
  // buttons on the old ones.
  for (const char* name : {"interactive", "learn", "skip"}) {
    if (engine::Node* old = getChildByName(name)) old->removeFromParentAndCleanup(true);
  }
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const bool notch = portrait && GameHelper::isNotchType();
  const TutorialFace* current = app();
  const float inset = current ? current->getSafeArea().first : 0.0f;
  acceptTouchesOnPopUp();

  // With an inset of 44 the notched bar is 184 high; plain portrait gets 160 and landscape 80.
  const float barHeight = notch ? 140 + inset : (portrait ? 160 : 80);
  engine::Scale9Sprite* bar = help::nineSlice("setting_bg.png", engine::Size(visibleSize_.width, barHeight));
  bar->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  bar->setPosition(0, visibleSize_.height - barHeight);
  addChild(bar, 1, kTitleBarTag);
  engine::Label* title = help::label(twenty_one_chooser::kTitle, help::kBoldFont, help::heading() * (notch ? 1.2f : 1.0f),
                                     engine::Color4B(255, 255, 255, 255));
  title->setName(twenty_one_chooser::kTitle);
  title->setPosition(visibleSize_.width / 2, barHeight / 2 - (notch ? title->getContentSize().height / 2 : 0));
  bar->addChild(title);

  // The art is drawn at 0.6 in landscape and, in either orientation, on device type 2.
  const float scale = (!portrait || GameHelper::getDeviceType() == 2) ? 0.6f : 1.0f;
  const float w = visibleSize_.width;
  const float a = visibleSize_.height - barHeight;
  // Never added to the layer; it is here to measure the art. Both large buttons are placed by this
  // one size, so the two images are expected to match.
  engine::Sprite* probe = help::picture("Interactive-tutorial-button.png");
  const float bw = probe->getContentSize().width * scale;
  const float bh = probe->getContentSize().height * scale;
  if (portrait) {
    // The pair stands around 0.6 of the free height with a gap of a tenth of the width. On 720 x
    // 1280 with a bar of 160, a is 1120; buttons 200 high are centred at 672 + 36 + 100 = 808 and
    // 672 - 36 - 100 = 536, leaving 72 between them.
    addChoiceButton("Interactive-tutorial-button.png", "interactive", w / 2, 0.6f * a + 0.05f * w + bh / 2, scale,
                    &MultilineCardsRummyTutorial::interactiveBtnPressed);
    addChoiceButton("Learn-how-to-play-button.png", "learn", w / 2, 0.6f * a - 0.05f * w - bh / 2, scale,
                    &MultilineCardsRummyTutorial::learnBtnPressed);
  } else {
    // Side by side, again a tenth of the width apart: at width 1280, buttons 300 wide are centred
    // at 576 - 150 = 426 and 704 + 150 = 854, with 128 between them.
    addChoiceButton("Interactive-tutorial-button.png", "interactive", 0.45f * w - bw / 2, 0.6f * a, scale,
                    &MultilineCardsRummyTutorial::interactiveBtnPressed);
    addChoiceButton("Learn-how-to-play-button.png", "learn", 0.55f * w + bw / 2, 0.6f * a, scale,
                    &MultilineCardsRummyTutorial::learnBtnPressed);
  }
  addChoiceButton("Skip-text.png", "skip", w / 2, 0.15f * a, scale, &MultilineCardsRummyTutorial::playBtnAction);
  showCloseButton();
  help::onBackKey(this, [this] { backButton(nullptr); });
}

// Creates one centred button that calls the given member function on this layer. If the button
// cannot be created, that choice is left out and the rest of the screen still appears.
void MultilineCardsRummyTutorial::addChoiceButton(const char* art, const char* name, float x, float y, float scale,
                                                  void (MultilineCardsRummyTutorial::*action)(engine::Ref*)) {
  engine::ui::Button* button = engine::ui::Button::create(art);
  if (!button) return;
  button->setName(name);
  button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  button->setScale(scale);
  button->setPosition(engine::Vec2(x, y));
  button->addClickEventListener([this, action](engine::Ref* sender) { (this->*action)(sender); });
  addChild(button, 2);
}

// Needs the title bar and does nothing without it. If the bar already holds the close menu, that
// one is shown again; after onEnter has replaced the bar, a new one is built.
void MultilineCardsRummyTutorial::showCloseButton() {
  engine::Node* bar = getChildByTag(kTitleBarTag);
  if (!bar) return;
  if (engine::Node* menu = bar->getChildByTag(kCloseMenuTag)) {
    menu->setVisible(true);
    return;
  }
  engine::MenuItemSprite* item =
      help::menuItem(help::picture("cancel.png"), nullptr, [this](engine::Ref* sender) { backButton(sender); });
  item->setName("close");
  const engine::Size size = item->getContentSize();
  const float barHeight = bar->getContentSize().height;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const TutorialFace* current = app();
  const float rightInset = current ? current->getSafeArea().rightInset : 0.0f;
  if (!portrait) {
    item->setPosition(visibleSize_.width - 0.7f * size.width - rightInset, barHeight / 2);
  } else if (GameHelper::isNotchType()) {
    item->setScale(1.4f);
    item->setPosition(visibleSize_.width - size.width, barHeight / 2 - size.height / 2);
  } else {
    item->setScale(1.4f);
    // Offsets use the unscaled width: an item 60 wide is drawn 84 wide at scale 1.4, and a centre
    // 72 from the edge leaves a margin of 30.
    item->setPosition(visibleSize_.width - 1.2f * size.width, barHeight / 2);
  }
  bar->addChild(help::menuWith(item), 1000, kCloseMenuTag);
}

// Makes the screen modal. The previous listener is removed first, so repeated calls leave a single
// one.
void MultilineCardsRummyTutorial::acceptTouchesOnPopUp() {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  if (touchListener_) events->removeEventListener(touchListener_);
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point)) {
      ENGINE_LOG_INFO("sprite began... x = %f, y = %f", static_cast<double>(point.x), static_cast<double>(point.y));
    }
    // Claims touches outside the rectangle too; the test above decides nothing but the logging.
    // Together with swallowing, this keeps touches from the layers below.
    return true;
  };
  events->addEventListenerWithSceneGraphPriority(touchListener_, this);
  touchListener_->setEnabled(true);
  // Dispatching is global and another screen, such as the learn menu, may have switched it off;
  // without this the buttons would not respond.
  events->setEnabled(true);
}

// The local reference keeps the object alive through its own removal, which may release the last
// other one.
void MultilineCardsRummyTutorial::removeDialog() {
  engine::RefPtr<MultilineCardsRummyTutorial> hold(this);
  removeFromParentAndCleanup(true);
}

// Takes the dialog away before the tutorial starts, and sets the started flag before the hook
// runs. The reference held here outlasts removeDialog, so the layer survives until this handler is
// done.
void MultilineCardsRummyTutorial::interactiveBtnPressed(engine::Ref*) {
  announce(Choice::kInteractive);
  engine::RefPtr<MultilineCardsRummyTutorial> hold(this);
  removeDialog();
  if (TutorialFace* current = app()) current->setInteractiveTutorialStarted(true);
  if (HelpHooks::get().start21CardTutorial) HelpHooks::get().start21CardTutorial();
}

// The page is requested while the dialog is still up. If the lobby has no openPage, the dialog
// closes all the same; without an address hook the page gets an empty address.
void MultilineCardsRummyTutorial::learnBtnPressed(engine::Ref*) {
  announce(Choice::kLearn);
  const HelpHooks& hooks = HelpHooks::get();
  const TutorialFace* current = app();
  if (current && current->getLobbySeams().openPage) {
    const std::string address = hooks.pageAddress ? hooks.pageAddress(HelpPage::kInfo21RummyTutorial) : std::string();
    current->getLobbySeams().openPage(address, twenty_one_chooser::kTitle, 1, "", false);
  }
  removeDialog();
}

// Skipping leads to the points table for the twenty-one card game, opened before the dialog goes.
void MultilineCardsRummyTutorial::playBtnAction(engine::Ref*) {
  announce(Choice::kSkip);
  engine::RefPtr<MultilineCardsRummyTutorial> hold(this);
  if (TutorialFace* current = app()) current->showPointsTable(twenty_one_chooser::kTwentyOneCards, false);
  removeDialog();
}

// Serves the cross and the back key. Listeners are dropped before removal, and the pointer is
// cleared so that acceptTouchesOnPopUp would not hand a stale one to the dispatcher.
void MultilineCardsRummyTutorial::backButton(engine::Ref*) {
  announce(Choice::kClose);
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  touchListener_ = nullptr;
  removeDialog();
}
