// MainScene: the game buttons in the middle of the lobby, drawn from the
// application's button order and their picture groups, with the start timer
// of tournament buttons and the glow of highlighted ones.
#include "MainScene.h"

#include <random>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/StringHelper.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GameButtonRules.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "velmo/FileUtil.h"
#include "xmpp/records/UtcClock.h"

using namespace lobby::internal;

namespace {

// Applied with setScale to portrait buttons. getContentSize still gives the unscaled size, so
// heights are multiplied by this factor to compare them on screen and divided by it before being
// written back: a content height of 100 is drawn 146 high.
constexpr float kPortraitScale = 1.46f;

// Null when the tag is missing or belongs to another kind of node; both fill methods then stop
// before touching any button.
engine::ui::ScrollView* scrollViewOf(const engine::Node* lobby) {
  return dynamic_cast<engine::ui::ScrollView*>(lobby->getChildByTag(MainScene::kGameScrollViewTag));
}

// Holds the one source shared by setButtonOrderSourceForTesting and buttonOrder. While it is empty
// it tests false and the application's order is used; setting an empty function goes back to that.
std::function<std::vector<Zuver_Ediriz::ButtonOrderStruct>()>& orderSourceForTesting() {
  static std::function<std::vector<Zuver_Ediriz::ButtonOrderStruct>()> source;
  return source;
}

// The application's button order (its built-in play-now button until an
// order is shown); without an application, the same one button.
std::vector<Zuver_Ediriz::ButtonOrderStruct> buttonOrder() {
  // The test source wins over the application, which is asked only when no source is set. Without
  // either, the list starts empty.
  LobbyFace* current = app();
  std::vector<Zuver_Ediriz::ButtonOrderStruct> buttons =
      orderSourceForTesting() ? orderSourceForTesting()()
                              : current ? current->getButtonOrder() : std::vector<Zuver_Ediriz::ButtonOrderStruct>();
  // An empty list gets the standard button here, so the returned list always has at least one
  // entry.
  if (buttons.empty()) {
    Zuver_Ediriz::ButtonOrderStruct standard;
    standard.type = "public";
    standard.index = "1";
    standard.btnimageurl = "No Url";
    standard.fromServer = false;
    buttons.push_back(standard);
  }
  return buttons;
}

// Called once at the end of a fill, after the drawing passes have handed the missing pictures to
// the application through notifyServerForImg. Without an application nothing is sent.
void reportFailedPictures() {
  if (LobbyFace* current = app()) current->sendIssueButtonsToServer();
}

}  // namespace

void MainScene::setButtonOrderSourceForTesting(std::function<std::vector<Zuver_Ediriz::ButtonOrderStruct>()> source) {
  orderSourceForTesting() = std::move(source);
}

// The reported key is the two strings joined without a separator, so callers put "::" in front of
// the name: group "public" and "::btn_text.png" give "public::btn_text.png".
void MainScene::notifyServerForImg(const std::string& group, const std::string& name) {
  if (LobbyFace* current = app()) current->setButtonWhichHaveIssue(group + name);
}

// The orientation is read from visibleSize_ at each call, so a call after visibleSize_ has changed
// fills the other layout. The flag passed in plays no part.
void MainScene::createButtonScrollView(bool) {
  if (ScreenContext::isPortrait(visibleSize_)) {
    fillButtonsPortrait();
  } else {
    fillButtonsLandscape();
  }
}

// Works in two passes over the sorted order: the first draws buttons just to add up their widths
// for the inner container, the second draws them again and places them from left to right. A
// button whose background is missing comes back null and takes no room in either pass.
void MainScene::fillButtonsLandscape() {
  engine::ui::ScrollView* scroll = scrollViewOf(this);
  std::vector<Zuver_Ediriz::ButtonOrderStruct> buttons = buttonOrder();
  if (!scroll || buttons.empty()) return;
  // The old buttons go first, together with the timer bars hanging on them, so a refill replaces
  // the row instead of stacking a second one on it.
  scroll->removeAllChildrenWithCleanup(true);
  buttons = GameButtonRules::sortedByIndex(std::move(buttons));
  const float width = visibleSize_.width;
  float total = 0;
  for (const auto& b : buttons) {
    if (engine::Node* measured = drawButton(b.type, b.type, b.actionurl_deeplink, b.brightness, b.actionurl_header)) {
      // The sum allows 0.035 of the width for each button, while the placing below starts at 0.035
      // and leaves gaps of 0.025. With a width of 1000 and three buttons of 200 the container is
      // 705 wide, the buttons start at 35, 260 and 485, and the last ends at 685.
      total += 0.035f * width + measured->getContentSize().width;
    }
  }
  scroll->setInnerContainerSize(engine::Size(total, scroll->getContentSize().height));
  float x = 0.035f * width;
  for (const auto& b : buttons) {
    engine::Node* button = drawButton(b.type, b.type, b.actionurl_deeplink, b.brightness, b.actionurl_header);
    if (!button) continue;
    // With the anchor at the lower left corner, x is the button's left edge and can move on by the
    // full content width plus the gap.
    button->setAnchorPoint(engine::Vec2::ZERO);
    if (b.type == kTwentyOneCardsName) button->setName(kTwentyOneCardsName);
    button->setPosition(x, 50);
    // Despite its name the value is an end time: updateTime subtracts the current clock time from
    // it. Zero means no timer. In landscape the bar hangs below the button's lower edge, in the
    // room left by the y of 50.
    if (b.btntimeleft != 0) createTimer(button, b.btntimeleft, 0);
    scroll->addChild(button);
    x += button->getContentSize().width + 0.025f * width;
  }
  reportFailedPictures();
}

void MainScene::fillButtonsPortrait() {
  std::vector<Zuver_Ediriz::ButtonOrderStruct> buttons = buttonOrder();
  engine::Node* down = getChildByTag(kScrollDownTag);
  engine::Node* up = getChildByTag(kScrollUpTag);
  // The arrows show from five buttons up and hide for four or fewer. They are set before the
  // scroll view is looked for, so they follow the order even when there is no scroll view.
  if (down && up) {
    down->setVisible(buttons.size() > 4);
    up->setVisible(buttons.size() > 4);
  }
  engine::ui::ScrollView* scroll = scrollViewOf(this);
  if (!scroll || buttons.empty()) return;
  scroll->removeAllChildrenWithCleanup(true);
  buttons = GameButtonRules::sortedByIndex(std::move(buttons));
  // Refers into the sorted vector, so it must be taken after the sort, and the vector must not be
  // changed while it is in use.
  const auto& first = buttons.front();
  engine::Node* firstDrawn = drawButton(first.type, first.type, first.actionurl_deeplink, first.brightness,
                                        first.actionurl_header);
  // The first button's height is the measure the others are fitted to; without it there is nothing
  // to lay out against.
  if (!firstDrawn) return;
  std::vector<float> heights;
  for (const auto& b : buttons) {
    engine::Node* measured = drawButton(b.type, b.type, b.actionurl_deeplink, b.brightness, b.actionurl_header);
    // A button that cannot be drawn adds 0 rather than being skipped, which keeps one height per
    // button in the sorted order.
    heights.push_back(measured ? measured->getContentSize().height * kPortraitScale : 0);
  }
  const float firstHeight = firstDrawn->getContentSize().height * kPortraitScale;
  heights.front() = firstHeight;
  const GameButtonRules::PortraitLayout layout =
      GameButtonRules::portraitLayout(heights, visibleSize_.width, visibleSize_.height);
  scroll->setContentSize(engine::Size(visibleSize_.width, layout.viewHeight));
  scroll->setInnerContainerSize(engine::Size(visibleSize_.width, layout.containerHeight));
  // Counts the drawn buttons, not the list entries, so a button without a background does not use
  // up a position.
  std::size_t placed = 0;
  for (const auto& b : buttons) {
    engine::Node* button = drawButton(b.type, b.type, b.actionurl_deeplink, b.brightness, b.actionurl_header);
    if (!button) continue;
    button->setScale(kPortraitScale);
    button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    if (b.type == kTwentyOneCardsName) button->setName(kTwentyOneCardsName);
    // Buttons of another height get the first one's. The compared heights are scaled, the stored
    // one is not: with a first height of 292 the content height becomes 200. This has to come
    // before createTimer, which places the bar by the button's content size.
    if (button->getContentSize().height * kPortraitScale != firstHeight) {
      button->setContentSize(engine::Size(button->getContentSize().width, firstHeight / kPortraitScale));
    }
    if (placed < layout.x.size()) button->setPosition(layout.x[placed], layout.y[placed]);
    if (b.btntimeleft != 0) createTimer(button, b.btntimeleft, 0);
    scroll->addChild(button);
    ++placed;
  }
  reportFailedPictures();
}

engine::Node* MainScene::drawButton(const std::string& kind, const std::string& group, const std::string& pageAddress,
                                    const std::string& brightness, const std::string& pageTitle) {
  // The background sprite is the button's root and its content size is the button's size, which
  // the fill methods measure. Title, image, glow and a blank touch button are hung on it. A
  // missing title or image is reported and left out; a missing background gives null. The result
  // has no parent yet, so the caller must add it.
  engine::ui::Button* touch = engine::ui::Button::create("shadow_less_blank.png", "shadow_less_blank.png",
                                                         "shadow_less_blank.png");
  // The touch is not swallowed, so a drag that begins on a button can still reach the scroll view
  // and move it.
  touch->setSwallowTouches(false);
  // The strings are captured as copies because the references passed in may end with the caller's
  // loop, long before a tap. The scene is captured as a plain pointer, so the button must not
  // outlive it.
  touch->addTouchEventListener(
      [this, kind, pageAddress, pageTitle](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        PlayActionButtonCB(sender, type, kind, pageAddress, pageTitle);
      });
  engine::Sprite* title = picture(FileUtil::getImageForGroupandName(group, "btn_text.png"));
  // The group "pool" takes its background from a fixed file name instead of the group's picture
  // lookup.
  const std::string background = group == "pool" ? std::string("btn_bgpool.png")
                                                  : FileUtil::getImageForGroupandName(group, "btn_bg.png");
  engine::Sprite* base = picture(background);
  if (!base) {
    notifyServerForImg(group, "::btn_bg.png");
    return nullptr;
  }
  const engine::Size size = base->getContentSize();
  touch->setScale9Enabled(true);
  touch->setContentSize(size);
  // Anchored at its upper left corner and placed at (0, height), the stretched blank button covers
  // the background exactly.
  touch->setAnchorPoint(engine::Vec2(0, 1));
  touch->setPosition(engine::Vec2(0, size.height));
  float titleHeight = 0;
  if (title) {
    title->setAnchorPoint(engine::Vec2(0.5f, 0));
    // With the anchor in the middle of the lower edge, half the title's own width puts its left
    // edge at 0: a title 120 wide stands at x 60.
    title->setPosition(title->getContentSize().width / 2, 0);
    titleHeight = title->getContentSize().height;
    base->addChild(title);
  } else {
    notifyServerForImg(group, "::btn_text.png");
  }
  if (engine::Sprite* image = picture(FileUtil::getImageForGroupandName(group, "btn_image.png"))) {
    image->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The image stands on top of the title, or at 83 when there is no title. Its order of 5 keeps
    // it above the title and the touch button and below the timer bar, which is added with 6.
    image->setPosition(size.width / 2, title ? titleHeight : 83);
    base->addChild(image, 5);
  } else {
    notifyServerForImg(group, "::btn_image.png");
  }
  // Compared as text, so any value other than exactly "true" leaves the button without glow.
  if (brightness == "true") {
    runActionOnBaseSprite(base, FileUtil::getImageForGroupandName(group, "btn_glow1.png"),
                          FileUtil::getImageForGroupandName(group, "btn_glow2.png"), group);
  }
  if (group == kTwentyOneCardsName) {
    if (engine::MenuItemSprite* info = pictureItem("info-icon-lobby.png", [this](engine::Ref* s) { infoButtonPressed(s); })) {
      info->setTag(kInfoItemTag);
      engine::Menu* menu = engine::Menu::createWithItem(info);
      menu->setName("info-icon-lobby");
      // The menu carries the position and its item sits at the menu's origin, so the icon is
      // placed at 85% of the button's width and 75% of its height.
      menu->setPosition(0.85f * size.width, 0.75f * size.height);
      info->setPosition(0, 0);
      touch->addChild(menu, 2);
    }
  }
  base->addChild(touch);
  return base;
}

// ---- Start timers ----

void MainScene::createTimer(engine::Node* button, double endTime, int) {
  // Written as a negated comparison, so a NaN end time is turned away along with zero and negative
  // ones.
  if (!button || !(endTime > 0)) return;
  engine::Sprite* bar = picture("mtt_timer_bg.png");
  if (!bar) return;
  const engine::Size size = button->getContentSize();
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  if (portrait) {
    const float barHeight = bar->getContentSize().height;
    // Stretches the bar to the button's width: a bar of 150 on a button of 300 gets a scale of 2.
    // The check avoids a division by zero. Portrait then stands the bar on the button's upper
    // edge, landscape hangs it from the lower one.
    if (bar->getContentSize().width > 0) bar->setScaleX(size.width / bar->getContentSize().width);
    bar->setContentSize(engine::Size(bar->getContentSize().width, barHeight));
    bar->setAnchorPoint(engine::Vec2(0.5f, 0));
    bar->setPosition(size.width / 2, size.height);
  } else {
    bar->setAnchorPoint(engine::Vec2(0.5f, 1));
    bar->setPosition(size.width / 2, 0);
  }
  button->addChild(bar, 6, kTimerBarTag);
  float fontSize = portrait ? ScreenContext::smallest() : ScreenContext::smaller();
  // Tall screens get a font one size smaller. The limit is included: 1080 by 1620 is exactly 1.5
  // and already counts as tall.
  if (portrait && visibleSize_.height >= 1.5f * visibleSize_.width) fontSize -= 1;
  engine::Label* text = label("Starts in : ", "Helvetica", fontSize);
  if (!text) return;
  // Multiplies the scales already set, so the stretching to the button's width is kept in
  // proportion: 2 becomes 1.8.
  if (portrait) bar->setScale(bar->getScaleX() * 0.9f, bar->getScaleY() * 0.9f);
  text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  text->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
  // The label must hang on the bar before updateTime runs, because an ended timer finds the bar to
  // remove through the label's parent.
  bar->addChild(text, 1, kTimerLabelTag);
  updateTime(text, endTime);
}

void MainScene::updateTime(engine::Label* text, double endTime) {
  if (!text) return;
  // At 1 s or less the bar goes and a fresh button order is asked for; the
  // button stays until that order rebuilds the scroll view.
  auto finish = [](engine::Label* timer) {
    if (LobbyFace* current = app()) current->sendGetButtonOrder();
    // Removing the bar takes the label with it, so this stays the last use of the label.
    if (engine::Node* bar = timer->getParent()) bar->removeFromParentAndCleanup(true);
  };
  // An end time already reached is handled at once, without starting the repeating action.
  if (GameButtonRules::timerEnds(endTime - UtcClock::Now())) {
    finish(text);
    return;
  }
  // The step runs as an action of the label itself, so the captured label is there whenever it
  // runs. It follows a delay of one second, so the bare "Starts in : " shows until the first step.
  auto* step = engine::CallFunc::create([text, endTime, finish] {
    const double left = endTime - UtcClock::Now();
    if (GameButtonRules::timerEnds(left)) {
      text->stopAllActions();
      finish(text);
      return;
    }
    // The clock difference is in seconds and the formatter takes milliseconds: 90.5 becomes 90500.
    text->setString("Starts in : " + StringHelper::humanReadableTimeFromMillisecondForMttTimer(left * 1000));
  });
  text->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::DelayTime::create(1.0f), step, nullptr)));
}

// ---- Glow ----

void MainScene::runActionOnBaseSprite(engine::Node* base, const std::string& firstGlow, const std::string& secondGlow,
                                      const std::string& group) {
  // Seeded once and shared by later calls, so the buttons draw their speeds from one running
  // sequence.
  static std::mt19937 random{std::random_device{}()};
  const engine::Size size = base->getContentSize();
  // The remainder runs from 0 to 9, so a leg lasts 0.25 to 1.15 seconds in steps of 0.1. The four
  // strips of a button share the value and stay in step; a full cycle takes two legs plus one
  // second, 1.5 to 3.3 seconds.
  const float leg = 0.25f + 0.1f * static_cast<float>(random() % 10);
  // Reads the opacity when called: a hidden strip fades in, any other fades out. The fade lasts as
  // long as the pause after it in the cycle, so it is over before the strip moves on.
  auto toggleFade = [](engine::Node* piece) {
    piece->runAction(engine::FadeTo::create(0.25f, piece->getOpacity() == 0 ? 255 : 0));
  };
  // The two strips of a pair take turns. The leading one runs visibly to the far point, fades out
  // and returns hidden. The other waits hidden at its corner, fades in as the first one fades out,
  // and then makes its own run. Starting both the same way would show them together.
  auto cycle = [leg, toggleFade](engine::Node* piece, const engine::Vec2& far, const engine::Vec2& corner, bool leading) {
    const engine::Vec2 firstTarget = leading ? far : corner;
    const engine::Vec2 secondTarget = leading ? corner : far;
    auto fade = [piece, toggleFade] { toggleFade(piece); };
    piece->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(leg, firstTarget), engine::DelayTime::create(0.25f), engine::CallFunc::create(fade),
        engine::DelayTime::create(0.25f), engine::MoveTo::create(leg, secondTarget), engine::DelayTime::create(0.25f),
        engine::CallFunc::create(fade), engine::DelayTime::create(0.25f), nullptr)));
  };
  engine::Sprite* one = picture(firstGlow);
  engine::Sprite* two = picture(firstGlow);
  // The pair needs both sprites. If one is missing the picture is reported and the second pair is
  // still tried.
  if (!one || !two) {
    notifyServerForImg(group, "::" + firstGlow);
  } else {
    one->setAnchorPoint(engine::Vec2(0.35f, 0));
    one->setPosition(0, 0);
    two->setRotation(90);
    two->setAnchorPoint(engine::Vec2(0.35f, 0));
    two->setPosition(0, size.height);
    two->setOpacity(0);
    base->addChild(one);
    base->addChild(two);
    // The light climbs the left edge, then runs along the top. Both stop one strip length before
    // the end: on a button of 300 by 200 with strips 60 high, the first goes to y 140 and the
    // turned one to x 240.
    cycle(one, engine::Vec2(0, size.height - one->getContentSize().height), engine::Vec2(0, 0), true);
    cycle(two, engine::Vec2(size.width - two->getContentSize().height, size.height), engine::Vec2(0, size.height), false);
  }
  engine::Sprite* three = picture(secondGlow);
  engine::Sprite* four = picture(secondGlow);
  if (!three || !four) {
    notifyServerForImg(group, "::" + secondGlow);
    return;
  }
  three->setAnchorPoint(engine::Vec2(0.5f, 1));
  three->setPosition(size.width, size.height);
  four->setRotation(90);
  four->setAnchorPoint(engine::Vec2(0.5f, 1));
  four->setPosition(size.width, 0);
  four->setOpacity(0);
  base->addChild(three);
  base->addChild(four);
  // The mirrored pair comes down the right edge and then runs left along the bottom, stopping in
  // the same example at y 60 and x 60.
  cycle(three, engine::Vec2(size.width, three->getContentSize().height), engine::Vec2(size.width, size.height), true);
  cycle(four, engine::Vec2(four->getContentSize().height, 0), engine::Vec2(size.width, 0), false);
}
