/*
 * Runs the chooser from its first entry on screen to its removal. onEnter builds the frame and the
 * waiting view once; the button row needs the scroll view made there, so createButtonScrollView
 * must come after it. Each button reports its touches to playButtonCB, which tells taps from drags
 * by the shared count moves_. The closing paths all meet in backButton, whose removal of the layer
 * leads to onExit, and there chosen_ decides whether the table picker opens.
 */
#include "PoolRummySelectLayer.h"

#include <cstdlib>
#include <vector>

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "PoolSelectRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"

using lobby::internal::app;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Without an application object the screen context supplies the orientation, and likewise the font
// size below.
bool portrait() { return app() ? app()->isPortraitMode() : ScreenContext::isPortrait(); }

float veryVeryLarge() { return app() ? app()->GET_FONT_SIZE_VERY_VERY_LARGE() : ScreenContext::large(); }

// A toggle of the streak's light: up when it is out, out when it is up.
engine::FiniteTimeAction* toggle(engine::Node* streak) {
  // The opacity is read when the step runs, not when the sequence is built, so one action serves
  // both directions. The fade runs beside the sequence, which does not wait for it; the caller
  // must leave 0.25 s before the light is needed in its new state.
  return engine::CallFunc::create(
      [streak] { streak->runAction(engine::FadeTo::create(0.25f, streak->getOpacity() == 0 ? 255 : 0)); });
}

}  // namespace

// Returns an autoreleased layer, or null when init fails; the caller keeps it alive by adding it
// to a parent. The visible size is stored here because onEnter lays everything out from it.
PoolRummySelectLayer* PoolRummySelectLayer::createPoolRummySelectLayer() {
  auto* chooser = new PoolRummySelectLayer();
  if (!chooser->init()) {
    delete chooser;
    return nullptr;
  }
  chooser->visible_ = ScreenContext::visibleSize();
  chooser->autorelease();
  return chooser;
}

void PoolRummySelectLayer::onEnter() {
  Layer::onEnter();
  // A layer can enter more than once; the guard prevents a second veil, listener and scroll view.
  if (built_) return;
  built_ = true;
  const float w = visible_.width;
  const float h = visible_.height;
  engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(5, 33, 5, 255), w, h);
  veil->setOpacity(216);
  addChild(veil);
  moves_ = 0;
  acceptTouches();
  lobby::internal::onKeyRelease(this, [this](bool backKey) {
    if (backKey) backButton(nullptr);
  });
  const engine::Size view(0.7f * w, 0.7f * h);
  engine::Scale9Sprite* base = lobby::internal::ninePatch("poolSelectPlaceHolder.png");
  // An empty sprite stands in when the picture is missing, since the scroll view needs a parent
  // and its size.
  if (!base) base = engine::Scale9Sprite::create();
  base->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  base->setContentSize(portrait() ? engine::Size(0.8f * w, 0.4f * h) : engine::Size(view.width + 10, view.height));
  base->setPosition(0.5f * w, 0.5f * h);
  scroll_ = engine::ui::ScrollView::create();
  scroll_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  scroll_->setTouchEnabled(true);
  scroll_->setContentSize(view);
  // The inner container starts as wide as the view, and createButtonScrollView sets its real width
  // once the buttons are known.
  scroll_->setInnerContainerSize(view);
  scroll_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  scroll_->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
  scroll_->setTag(kScrollViewTag);
  scroll_->setScrollBarEnabled(false);
  addChild(base);
  base->addChild(scroll_, 0, kScrollViewTag);
  createWaitingView();
}

void PoolRummySelectLayer::onExit() {
  // A chosen pool variant opens its table picker on the lobby as the chooser goes.
  if (chosen_) {
    // playButtonCB has recorded the pool type before it starts the removal that leads here, so the
    // type is already set when the picker opens.
    if (LobbyFace* current = app()) current->createAndShowPoolSelectLayer();
  }
  Layer::onExit();
}

void PoolRummySelectLayer::createWaitingView() {
  const float w = visible_.width;
  const float h = visible_.height;
  engine::Label* text = lobby::internal::label("Loading...", "helvetica.ttf", veryVeryLarge());
  // The spinner is placed by the label's height, so without a label neither is shown.
  if (!text) return;
  text->setPosition(0.5f * w, 0.5f * h);
  addChild(text, 1, kWaitingLabelTag);
  engine::Sprite* spinner = lobby::internal::picture("activityindicator.png");
  if (!spinner) return;
  spinner->setFlippedX(true);
  spinner->setScale(0.7f);
  // With both anchored at their middles, the spinner's lower edge lies 0.6 of the label's height
  // above the centre and the label's upper edge 0.5, which leaves a gap of a tenth of that height.
  spinner->setPosition(0.5f * w, 0.5f * h + 0.5f * spinner->getBoundingBox().size.height +
                                      0.6f * text->getBoundingBox().size.height);
  // The rotation takes no time, so the spinner jumps 36 degrees every 0.2 s: ten steps, or 2 s, to
  // a turn.
  spinner->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(0.2f), engine::RotateBy::create(0, 36), nullptr)));
  addChild(spinner, 1, kSpinnerTag);
}

void PoolRummySelectLayer::removeWaitingView() {
  removeChildByTag(kWaitingLabelTag);
  removeChildByTag(kSpinnerTag);
}

// Fills the row from the current button order and does nothing before onEnter has made the scroll
// view, without an application or with an empty order. It adds to the inner container without
// clearing it, so it expects an empty one.
void PoolRummySelectLayer::createButtonScrollView() {
  LobbyFace* current = app();
  if (!scroll_ || !current) return;
  const std::vector<Zuver_Ediriz::ButtonOrderStruct> entries = pool_select::sortedByIndex(current->getPoolButtonOrder());
  if (entries.empty()) return;
  const engine::Size view = scroll_->getContentSize();
  const std::size_t n = entries.size();
  // The first entry's background measures every button; it is not shown.
  engine::RefPtr<engine::Sprite> probe(drawButton(entries[0].type, entries[0].type, "", "", ""));
  // A missing first background gives width 0, and the row is then sized from its margins alone.
  const float bw = probe ? probe->getContentSize().width : 0;
  float inner = pool_select::containerWidth(n, bw, view.width);
  scroll_->setInnerContainerSize(engine::Size(inner, view.height));
  float x = pool_select::firstX(n, bw, view.width);
  for (const Zuver_Ediriz::ButtonOrderStruct& entry : entries) {
    engine::Sprite* button =
        drawButton(entry.type, entry.type, entry.actionurl_deeplink, entry.brightness, entry.actionurl_header);
    // A button without a background leaves no hole: x stays put for the next one and the container
    // shrinks by the measured width. The count n is not lowered, so the spacing formula remains
    // that of the full list.
    if (!button) {
      inner -= bw;
      scroll_->setInnerContainerSize(engine::Size(inner, view.height));
      continue;
    }
    // A lone button is centred in the view and does not use firstX; the others are anchored at
    // their left edge, which is what x measures.
    if (n == 1) {
      button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      button->setPosition(0.5f * view.width, 0.5f * view.height);
      if (portrait()) button->setScale(1.5f);
    } else {
      button->setAnchorPoint(engine::Vec2(0, 0.5f));
      button->setPosition(x, 0.5f * view.height);
      x = pool_select::nextX(n, x, button->getContentSize().width, view.width);
    }
    scroll_->getInnerContainer()->addChild(button);
  }
}

std::string PoolRummySelectLayer::getImagePath(const std::string& kind, const std::string& file) {
  // Without an application the path is the bare file name.
  return (app() ? app()->getPoolImagePathForKey(kind) : std::string()) + file;
}

// Just the background is required; any other picture that fails to load is left out. The draw
// order is strip 0, touch target 4, image 5, so the tap glow appears over the strip and under the
// image.
engine::Sprite* PoolRummySelectLayer::drawButton(const std::string& kind, const std::string& folderKey,
                                                 const std::string& link, const std::string& brightness,
                                                 const std::string& title) {
  engine::Sprite* background = engine::Sprite::create(getImagePath(folderKey, "btn_bg.png"));
  if (!background) return nullptr;
  const engine::Size size = background->getContentSize();
  float stripHeight = 0;
  if (engine::Sprite* strip = engine::Sprite::create(getImagePath(folderKey, "btn_text.png"))) {
    strip->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Half its own width puts the strip's left edge on the background's; its height then becomes
    // the floor on which the image stands.
    strip->setPosition(strip->getContentSize().width / 2, 0);
    stripHeight = strip->getContentSize().height;
    background->addChild(strip);
  }
  if (engine::Sprite* image = engine::Sprite::create(getImagePath(folderKey, "btn_image.png"))) {
    image->setAnchorPoint(engine::Vec2(0.5f, 0));
    image->setPosition(size.width / 2, stripHeight);
    background->addChild(image, 5);
  }
  // The flag is text, and nothing but exactly "true" starts the light.
  if (brightness == "true") {
    runActionOnBaseSprite(background, getImagePath(folderKey, "btn_glow1.png"), getImagePath(folderKey, "btn_glow2.png"));
  }
  // The touch target lets touches through, so a drag on it still scrolls the row.
  engine::ui::Button* target = engine::ui::Button::create("Main_Categaries_Shadow.png",
                                                          getImagePath(folderKey, "btn_tap_glow.png"),
                                                          "Main_Categaries_Shadow.png");
  if (target) {
    target->setSwallowTouches(false);
    target->setAnchorPoint(engine::Vec2(0, 1));
    target->setPosition(engine::Vec2(0, size.height));
    // The strings are captured by copy because the parameters are references that may not outlive
    // this call.
    target->addTouchEventListener([this, kind, link, title](engine::Ref* sender, TouchType type) {
      playButtonCB(sender, type, kind, link, title);
    });
    background->addChild(target, 4);
  }
  return background;
}

void PoolRummySelectLayer::runActionOnBaseSprite(engine::Node* base, const std::string& glow1,
                                                 const std::string& glow2) {
  const engine::Size size = base->getContentSize();
  // A random step from 0 to 9 gives 0.25 to 1.15 s per run, so buttons tend not to move in unison.
  // The four streaks of one button share the value and keep step.
  const float t = 0.25f + 0.1f * static_cast<float>(lrand48() % 10);
  struct Streak {
    const std::string* picture;
    engine::Vec2 anchor;
    float rotation;
    engine::Vec2 start;
  };
  // The order is left, right, top, bottom. The tables first and second below are indexed the same
  // way, so a change of order must be made in all three.
  const Streak streaks[] = {{&glow1, {0.35f, 0}, 0, {0, 0}},
                            {&glow2, {0.5f, 1}, 0, {size.width, size.height}},
                            {&glow1, {0.35f, 0}, 90, {0, size.height}},
                            {&glow2, {0.5f, 1}, 90, {size.width, 0}}};
  for (int i = 0; i < 4; ++i) {
    engine::Sprite* streak = engine::Sprite::create(*streaks[i].picture);
    if (!streak) continue;
    streak->setAnchorPoint(streaks[i].anchor);
    streak->setRotation(streaks[i].rotation);
    streak->setPosition(streaks[i].start);
    // Top and bottom start dark, so the same toggles light them while left and right are out.
    if (i >= 2) streak->setOpacity(0);
    base->addChild(streak);
    // The streak's length; it is subtracted so that a run stops at the corner. On a 200 x 100
    // background with a 40 long streak, the left one climbs from y 0 to 60, goes out, returns
    // unseen and lights again.
    const float sh = streak->getContentSize().height;
    // Left and right run their edge and back; top and bottom wait, then run theirs.
    const engine::Vec2 first[] = {{0, size.height - sh}, {size.width, sh}, streaks[2].start, streaks[3].start};
    const engine::Vec2 second[] = {{0, 0}, {size.width, size.height}, {size.width - sh, size.height}, {sh, 0}};
    // Equals the fade time in toggle, so the opacity has reached 0 or 255 before the next run
    // begins. With four waits a cycle lasts 2t + 1 seconds.
    auto wait = [] { return engine::DelayTime::create(0.25f); };
    streak->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(t, first[i]), wait(), toggle(streak), wait(), engine::MoveTo::create(t, second[i]),
        wait(), toggle(streak), wait(), nullptr)));
  }
}

void PoolRummySelectLayer::playButtonCB(engine::Ref*, TouchType type, const std::string& kind,
                                        const std::string& link, const std::string& title) {
  if (type == TouchType::BEGAN) {
    moves_ = 0;
    return;
  }
  // Neither event acts on the button. They raise the count, which the next BEGAN clears.
  if (type == TouchType::MOVED || type == TouchType::CANCELED) {
    ++moves_;
    return;
  }
  // What remains is the end of a press: 5 moves still make a tap, 6 make a drag.
  if (moves_ >= pool_select::kDragMoves) {
    moves_ = 0;
    return;
  }
  LobbyFace* current = app();
  // backButton takes the layer off its parent, which may drop the last reference to it and to the
  // button now calling; this one keeps both alive until the handler returns.
  engine::RefPtr<PoolRummySelectLayer> hold(this);
  if (pool_select::isPoolKind(kind)) {
    if (current) current->setPoolType(kind);
    // Must be set before backButton, because onExit runs inside that call and reads it.
    chosen_ = true;
    backButton(nullptr);
    if (current) current->sendUserJourneyEvent("Play_Now_Pool_Rummy_202");
    return;
  }
  // The promotion page in the in-app view, signed only for the game's own hosts.
  lobby::internal::openPage(link, title, 1, true);
  // chosen_ is still false on this path, so onExit opens no picker.
  backButton(nullptr);
}

void PoolRummySelectLayer::acceptTouches() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Returning true claims the touch, and with swallowing on it does not reach the lobby beneath.
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { backButton(nullptr); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PoolRummySelectLayer::backButton(engine::Ref*) {
  // The sub-layer is reset before the removal, so a picker opened from onExit comes after the
  // reset.
  if (LobbyFace* current = app()) current->setLayerState(0);
  engine::RefPtr<PoolRummySelectLayer> hold(this);
  // The flag includes the children, so the buttons and the scroll view stop receiving touches too.
  dispatcher()->removeEventListenersForTarget(this, true);
  removeFromParentAndCleanup(true);
}
