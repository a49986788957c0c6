// The tutorial table layer: creation, stage entry, the welcome, the sit-here
// arrow, the deal note, the start of the tutorial game, the two instruction
// menus, the overlays, and the glows and arrows that mark cards.
#include "TutorialGamePlayLayer.h"

#include "Classes/app/TutorialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/tutorial/TutorialBackMenulayer.h"
#include "Classes/ui/tutorial/TutorialMarks.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "velmo/GameHelper.h"

namespace {

// The table type that twentyOne() takes for the 21-card tutorial.
constexpr int kMultiLineTableType = 5;
// How far showInstructionMenu lowers the rope on each call.
constexpr float kRopeDrop = 400.0f;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

using tutorial_marks::frameExists;

}  // namespace

TutorialGamePlayLayer* TutorialGamePlayLayer::createTutorialLayer(RummyViewController* controllerArg) {
  auto* layer = new TutorialGamePlayLayer(controllerArg);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

TutorialGamePlayLayer::TutorialGamePlayLayer(RummyViewController* controllerArg) : GamePlayLayer(controllerArg) {}

// The dialog callbacks wrapped by safety_.Guard capture this and can outlast the layer. The flag
// is marked here, before the members are destroyed, so it must not move to a later point.
TutorialGamePlayLayer::~TutorialGamePlayLayer() { safety_.flag()->SetNotAlive(); }

// A missing controller counts as the 13-card tutorial.
bool TutorialGamePlayLayer::twentyOne() const { return controller && controller->getTableType() == kMultiLineTableType; }

bool TutorialGamePlayLayer::glowsOnTable() const {
  return controller && (controller->getTableType() == 0 || controller->getTableType() == kMultiLineTableType);
}

void TutorialGamePlayLayer::onEnter() {
  GamePlayLayer::onEnter();
  // The welcome's sequence is started first; both wait 0.1 s.
  runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                     engine::CallFunc::create([this] { showWelcomeDialog(); })));
  runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                     engine::CallFunc::create([this] { indicateSitHereArrow(); })));
  // The chat button stays hidden until processTutorialGame shows it again.
  if (engine::Node* chat = getChildByTag(kChatButtonTag)) chat->setVisible(false);
  // The tutorial's back key asks to leave; it replaces the base's silent one.
  if (backKeyListener) dispatcher()->removeEventListener(backKeyListener);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    if (event) event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) backButtonPressed(nullptr);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  // The new listener takes over the base's field, which held the one just removed and would
  // otherwise point to a listener no longer registered.
  backKeyListener = keys;
}

void TutorialGamePlayLayer::onExit() {
  GamePlayLayer::onExit();
  unscheduleAllCallbacks();
}

// ---- Cards of the hand ----

engine::Node* TutorialGamePlayLayer::firstHandCardWithCode(int code) const {
  // Empty places in the hand are skipped. With two cards of the same code the first in hand order
  // is returned, and null means no such card is in the hand, so callers have to check.
  for (RummyCard* card : handCardSprites) {
    if (card && card->getCard().getbaseVal() == code) return card;
  }
  return nullptr;
}

engine::Node* TutorialGamePlayLayer::getJokerCardSprite() const {
  for (RummyCard* card : handCardSprites) {
    // The joker is found by its value and not by a single code, unlike the cards looked up below.
    if (card && card->getCard().getvalue() == CARD_VALUE_JOKER) return card;
  }
  return nullptr;
}
// The three codes fit 13 codes to a suit: 7 lies in the first group, 19 is 13 + 6 and 42 is 39 +
// 3.
engine::Node* TutorialGamePlayLayer::getSevenOfClub() const { return firstHandCardWithCode(7); }
engine::Node* TutorialGamePlayLayer::getSixOfDiamond() const { return firstHandCardWithCode(19); }
engine::Node* TutorialGamePlayLayer::getThreeOfSpade() const { return firstHandCardWithCode(42); }

// ---- Welcome, seat and deal note ----

void TutorialGamePlayLayer::showWelcomeDialog() {
  PopUpDialog::createAndShowPopUpDialog(tutorial_table::tutorialTitle(twentyOne()),
                                        "Welcome to our interactive tutorial. \n On the Quandrelo table, tap Sit Here.",
                                        kDialogTag);
}

void TutorialGamePlayLayer::indicateSitHereArrow() {
  // Starts from a fresh overlay, so an arrow left from an earlier call goes with the old one. The
  // new arrow and text are its children and disappear with it.
  addInstructionBackground();
  engine::Node* overlay = getInstructionBackground();
  if (!overlay) return;
  engine::Sprite* arrow = nullptr;
  engine::Sprite* text = nullptr;
  // The 21-card pictures are loaded as image files, the others as sprite frames, which are checked
  // for before use.
  if (twentyOne()) {
    arrow = engine::Sprite::create("arrow_Sit_Here.png");
    text = engine::Sprite::create("sit_here_text.png");
  } else if (frameExists("tutorial_sit_here.png") && frameExists("sit_tut_arrow.png")) {
    arrow = engine::Sprite::createWithSpriteFrameName("sit_tut_arrow.png");
    text = engine::Sprite::createWithSpriteFrameName("tutorial_sit_here.png");
  }
  // Arrow and text are shown together or not at all. The overlay stays in either case.
  if (!arrow || !text) return;
  const engine::Size a = arrow->getContentSize();
  // The offsets scale with the arrow picture. For one 100 wide and 60 high, the 21-card arrow is
  // 240 left of the table centre and 21 below it, with its text 42 lower; the 13-card arrow is 100
  // left, with its text 30 lower.
  if (twentyOne()) {
    arrow->setPosition(engine::Vec2(tableCentre.x - 2.4f * a.width, tableCentre.y - 0.35f * a.height));
    arrow->setRotation(180);
    text->setPosition(engine::Vec2(arrow->getPosition().x, arrow->getPosition().y - 0.7f * a.height));
  } else {
    arrow->setPosition(engine::Vec2(tableCentre.x - a.width, tableCentre.y));
    text->setPosition(engine::Vec2(arrow->getPosition().x, arrow->getPosition().y - a.height / 2));
  }
  overlay->addChild(arrow, 0, kSitArrowTag);
  overlay->addChild(text, 0, kSitTextTag);
}

void TutorialGamePlayLayer::showAfterSittingNote() {
  // Must be cleared before the note opens. The setting is stored, so a true value left from an
  // earlier tutorial would make the note's callback return without starting the game.
  engine::UserDefault::getInstance()->setBoolForKey(kCardsDistributedKey, false);
  PopUpDialog::createAndShowPopUpDialog(tutorial_table::tutorialTitle(twentyOne()),
                                        tutorial_table::dealNoteText(twentyOne()), "Tap to Continue", "",
                                        safety_.Guard([this](int) {
                                          // Back from the background the game may have started
                                          // already; the note left open then only closes (a
                                          // second start would drop the rope out of reach).
                                          if (engine::UserDefault::getInstance()->getBoolForKey(kCardsDistributedKey,
                                                                                                false)) {
                                            return;
                                          }
                                          processTutorialGame();
                                        }),
                                        kDialogTag);
}

void TutorialGamePlayLayer::processTutorialGame() {
  // Set first, so that a deal note still open finds the game started and merely closes.
  engine::UserDefault::getInstance()->setBoolForKey(kCardsDistributedKey, true);
  if (controller) controller->startGame();
  if (engine::Node* chat = getChildByTag(kChatButtonTag)) chat->setVisible(true);
  // All three steps are marked as pending on each start, before the menu with Next is shown.
  throwSevenOfClubsPending = true;
  pickFloorCardPending = true;
  moveSixOfDiamondsPending = true;
  if (twentyOne()) {
    showInstructionMenu21Card();
    // Comes after the menu because the highlighting looks up the Next item to place its arrow; in
    // the reverse order a first start would have no arrow.
    addInstructionBackgroundForHighlighting();
  } else {
    showInstructionMenu();
  }
}

void TutorialGamePlayLayer::startGame() {
  // Passes the start on without the stored flag, the pending steps or the menu that
  // processTutorialGame sets up.
  if (controller) controller->startGame();
}

// ---- Instruction menus ----

engine::Node* TutorialGamePlayLayer::menuItem(int tag) const {
  engine::Node* rope = getChildByTag(kRopeTag);
  // The 13-card menu hangs on the rope and the 21-card menu directly on the layer, so both places
  // are tried. When a rope exists, only its menu is searched.
  engine::Node* menu = rope ? rope->getChildByTag(kInstructionMenuTag) : getChildByTag(kInstructionMenuTag);
  return menu ? menu->getChildByTag(tag) : nullptr;
}

void TutorialGamePlayLayer::setMenuItemVisible(int tag, bool visible) {
  // An absent item is ignored. The 21-card menu has no Done item, so setting kDoneTag changes
  // nothing there.
  if (engine::Node* item = menuItem(tag)) item->setVisible(visible);
}

void TutorialGamePlayLayer::showInstructionMenu() {
  currentInstruction = 0;
  evaluateNextInstruction = true;
  engine::Node* rope = getChildByTag(kRopeTag);
  // A rope from an earlier start is reused, and its items just return to their first state: Next
  // and Skip shown, Done hidden.
  if (rope) {
    setMenuItemVisible(kDoneTag, false);
    setMenuItemVisible(kNextTag, true);
    setMenuItemVisible(kSkipTag, true);
  } else {
    auto* done = engine::MenuItemImage::create("done_button.png", "done_button_pressed.png",
                                               [this](engine::Ref* sender) { donePressed(sender); });
    auto* next = engine::MenuItemImage::create("next.png", "next_pressed.png",
                                               [this](engine::Ref* sender) { nextPressed(sender); });
    auto* skip = engine::MenuItemImage::create("skip.png", "skip_pressed.png",
                                               [this](engine::Ref* sender) { skipPressed(sender); });
    engine::Sprite* ropePicture = engine::Sprite::createWithSpriteFrameName("rope.png");
    // With any picture missing no rope is added, so a later call tries to build it again.
    if (!done || !next || !skip || !ropePicture) return;
    rope = ropePicture;
    rope->setAnchorPoint(engine::Vec2(0, 0));
    // Anchored at its lower left corner, the rope starts just above the visible area and is
    // lowered into it at the end.
    rope->setPosition(engine::Vec2(next->getContentSize().width / 2, visibleSize().height));
    // This comes to 0 in the rope's own coordinates. With Next 120 wide the rope stands at x = 60,
    // so the centred item covers 0 to 120 and touches the left screen edge.
    const float x = rope->getPosition().x - next->getContentSize().width / 2;
    const float doneHeight = done->getContentSize().height;
    next->setPosition(engine::Vec2(x, 1.5f * doneHeight + 100));
    // Done shares the place of Next, so only one of the two should be visible at a time. With Done
    // 60 high both are at 190 and Skip is at 80.
    done->setPosition(engine::Vec2(x, 1.5f * doneHeight + 100));
    skip->setPosition(engine::Vec2(x, 0.5f * doneHeight + 50));
    next->setTag(kNextTag);
    skip->setTag(kSkipTag);
    done->setTag(kDoneTag);
    engine::Menu* menu = engine::Menu::create(next, skip, done, nullptr);
    menu->setPosition(engine::Vec2(0, 0));
    rope->addChild(menu, 0, kInstructionMenuTag);
    done->setVisible(false);
    addChild(rope, kRopeTag, kRopeTag);
  }
  // The move is relative: on a screen 640 high a new rope ends at y = 240. A reused rope has to be
  // back above the screen before this call, since each call lowers it by another 400.
  rope->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, -kRopeDrop)));
}

void TutorialGamePlayLayer::showInstructionMenu21Card() {
  currentInstruction = 0;
  evaluateNextInstruction = true;
  // This menu is rebuilt on each call, so the old one goes first and just one remains under the
  // tag.
  removeChildByTag(kInstructionMenuTag, true);
  auto* next = engine::MenuItemImage::create("nextBtn.png", "nextBtn.png",
                                             [this](engine::Ref* sender) { nextPressed(sender); });
  auto* skip = engine::MenuItemImage::create("skipBtn.png", "skipBtn.png",
                                             [this](engine::Ref* sender) { skipPressed(sender); });
  if (!next || !skip) return;
  const engine::Size visible = visibleSize();
  next->setScale(next->getScale() * 0.45f);
  skip->setScale(skip->getScale() * 0.45f);
  // The places are fractions of the visible size: at 1136 by 640 Next is at about (1000, 576) and
  // Skip 64 lower.
  next->setPosition(engine::Vec2(0.88f * visible.width, 0.9f * visible.height));
  skip->setPosition(engine::Vec2(0.88f * visible.width, 0.8f * visible.height));
  next->setTag(kNextTag);
  skip->setTag(kSkipTag);
  engine::Menu* menu = engine::Menu::create(next, skip, nullptr);
  menu->setPosition(engine::Vec2(0, 0));
  // kRopeTag serves as the drawing order here, and the tag is kInstructionMenuTag. menuItem finds
  // the menu on the layer by that tag.
  addChild(menu, kRopeTag, kInstructionMenuTag);
}

// ---- Overlays ----

void TutorialGamePlayLayer::addInstructionBackground() {
  // Removing the old overlay first keeps the translucent layers from adding up and hiding the
  // table more with each call.
  removeInstructionBackground();
  const engine::Size visible = visibleSize();
  engine::LayerColor* overlay =
      engine::LayerColor::create(engine::Color4B(255, 255, 255, 100), visible.width, visible.height);
  overlay->setPosition(engine::Vec2(0, 0));
  addChild(overlay, kInstructionOverlayTag, kInstructionOverlayTag);
}

void TutorialGamePlayLayer::addInstructionBackgroundForHighlighting() {
  removeInstructionBackgroundForHighlighting();
  const engine::Size visible = visibleSize();
  engine::LayerColor* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180), visible.width, visible.height);
  overlay->setPosition(engine::Vec2(0, 0));
  addChild(overlay, kHighlightOverlayTag, kHighlightOverlayTag);
  // Looks for the menu directly on the layer, where the 21-card tutorial puts it. With the menu on
  // the rope the dark overlay is still added, but without an arrow.
  engine::Node* menu = getChildByTag(kInstructionMenuTag);
  engine::Node* next = menu ? menu->getChildByTag(kNextTag) : nullptr;
  engine::Sprite* arrow = next ? engine::Sprite::create("arrow_Sit_Here.png") : nullptr;
  if (!arrow) return;
  arrow->setFlippedY(true);
  // The content size leaves out the item's 0.45 scale. For Next at (1000, 576), 200 wide before
  // scaling, and an arrow 100 high, the arrow is centred at (900, 526).
  arrow->setPosition(engine::Vec2(next->getPosition().x - next->getContentSize().width / 2,
                                  next->getPosition().y - arrow->getContentSize().height / 2));
  // As a child of the overlay the arrow goes when the overlay is removed.
  overlay->addChild(arrow);
}

void TutorialGamePlayLayer::removeInstructionBackground() {
  while (getChildByTag(kInstructionOverlayTag)) removeChildByTag(kInstructionOverlayTag, true);
}

void TutorialGamePlayLayer::removeInstructionBackgroundForHighlighting() {
  while (getChildByTag(kHighlightOverlayTag)) removeChildByTag(kHighlightOverlayTag, true);
}

engine::Node* TutorialGamePlayLayer::getInstructionBackground() const { return getChildByTag(kInstructionOverlayTag); }

void TutorialGamePlayLayer::removeItemsWithTutTemporaryItemTag() { removeChildByTag(kStateInfoTag, true); }

engine::Sprite* TutorialGamePlayLayer::addOverlayPicture(const std::string& frame, int tag,
                                                         const engine::Vec2& position) {
  engine::Node* overlay = getInstructionBackground();
  // Gives null when the overlay is not open or the frame is missing, so callers have to check. The
  // returned picture belongs to the overlay and must not be used after
  // removeInstructionBackground.
  engine::Sprite* picture = overlay && frameExists(frame) ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
  if (!picture) return nullptr;
  picture->setPosition(position);
  overlay->addChild(picture, 0, tag);
  return picture;
}

// ---- Glow and hint arrow ----

void TutorialGamePlayLayer::startArrowAndGlowAnimation(engine::Node* card, tutorial_table::ArrowDirection direction) {
  if (!card) return;
  // Any earlier glow goes first, so repeated calls do not stack glows on the card.
  card->removeChildByTag(kGlowTag, true);
  engine::Sprite* glow = frameExists("tutorial_glow.png") ? engine::Sprite::createWithSpriteFrameName("tutorial_glow.png")
                                                          : nullptr;
  if (glow) {
    const float scale = card->getScale();
    // Children are placed in the card's unscaled coordinates, so the box is measured at scale 1
    // and the scale restored afterwards. A card 100 wide at scale 0.5 would measure 50 and put the
    // glow at x = 25 instead of 50.
    card->setScale(1.0f);
    const engine::Size box = card->getBoundingBox().size;
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The wild card's glow is off centre: for a box of 100 by 140 it is at (30, 56) and not (50,
    // 70).
    glow->setPosition(card->getTag() == kWildCardTag ? engine::Vec2(0.3f * box.width, 0.4f * box.height)
                                                     : engine::Vec2(box.width / 2, box.height / 2));
    card->addChild(glow, kGlowTag, kGlowTag);
    card->setScale(scale);
    tutorial_marks::pulse(glow, 1.1f, 0.9f, 1.0f);
  }
  // Runs even when the glow picture is missing, so the card can still be marked by the arrow
  // alone.
  if (direction != tutorial_table::ArrowDirection::kGlowOnly) startArrowAnimationOn(card, direction);
}

void TutorialGamePlayLayer::startArrowAnimationOn(engine::Node* card, tutorial_table::ArrowDirection direction) {
  if (!card) return;
  card->removeChildByTag(kHintArrowTag, true);
  const engine::Size box = card->getBoundingBox().size;
  const tutorial_table::ArrowPlacement place =
      tutorial_table::arrowPlacement(static_cast<int>(direction), box.width, box.height);
  // The arrow is a child of the card, so it moves with the card and is found again by its tag for
  // removal.
  if (engine::Sprite* arrow = tutorial_marks::bobbingArrow(place)) card->addChild(arrow, kHintArrowTag, kHintArrowTag);
}

void TutorialGamePlayLayer::removeArrowAndGlowAnimation(engine::Node* card) {
  if (!card) return;
  // One removal for each tag is enough, because the two start methods take the old child away
  // before adding a new one.
  for (int tag : {kHintArrowTag, kGlowTag}) {
    if (engine::Node* child = card->getChildByTag(tag)) {
      child->stopAllActions();
      child->unscheduleAllCallbacks();
      card->removeChildByTag(tag, true);
    }
  }
}

// ---- Tutorial dialogs ----

void TutorialGamePlayLayer::showDialog(const std::string& text, bool withContinue, bool highlightAfter,
                                       int endOfBasics) {
  // dialogPlan decides both the kind of dialog and what its closing does; this method carries the
  // plan out.
  const tutorial_table::DialogPlan plan = tutorial_table::dialogPlan(twentyOne(), withContinue, highlightAfter,
                                                                     endOfBasics);
  const std::string title = tutorial_table::tutorialTitle(twentyOne());
  if (plan.kind == tutorial_table::DialogKind::kPlainMessage) {
    PopUpDialog::createAndShowPopUpDialog(title, text, kDialogTag);
    return;
  }
  // Copied out so that the callback holds the value itself, since plan is gone by the time the
  // dialog is closed.
  const tutorial_table::DialogClose close = plan.close;
  PopUpDialog::createAndShowPopUpDialog(title, text, "Tap to Continue", "", safety_.Guard([this, close](int) {
    switch (close) {
      case tutorial_table::DialogClose::kDonePressed: donePressed(nullptr); break;
      case tutorial_table::DialogClose::kBotFirstTurn:
        // Next and Skip are hidden before the bot's turn begins, so neither can be tapped during
        // it.
        setMenuItemVisible(kNextTag, false);
        setMenuItemVisible(kSkipTag, false);
        startBotFirstTurn();
        break;
      case tutorial_table::DialogClose::kSwapToHighlight:
        // The light overlay goes before the dark one is added, so the two do not lie over each
        // other.
        removeInstructionBackground();
        addInstructionBackgroundForHighlighting();
        break;
      case tutorial_table::DialogClose::kNothing: break;
    }
  }), kDialogTag);
}
