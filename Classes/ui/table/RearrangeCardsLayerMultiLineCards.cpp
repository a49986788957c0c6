/*
 * Builds the 21-card declare screen, lays out its loose cards and decides what a touch means.
 * createLayer makes the screen and initWithViewController fills it: the cards are copied first,
 * then the list, the target box and the arrows are built, and addABlock comes last because the
 * waiting block goes into that list. Touches turn loose cards into a selection, send the selection
 * towards a block, or open a block for editing. The done button's enabled state doubles as a lock:
 * while cards fly from the box into a block it is off, and the touch handlers ignore the loose
 * cards and the box.
 */
#include "RearrangeCardsLayerMultiLineCards.h"

#include <algorithm>
#include <cmath>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/RearrangeCardsRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"
#include "xmpp/records/GroupingCardsStruct.h"

namespace {
constexpr int kTwentyOneCardsTable = 5;
constexpr const char* kFont = "helvetica.ttf";

TableFace* app() { return TableFace::current(); }
float smallFont() { return app() ? app()->GET_FONT_SIZE_SMALL() : ScreenContext::small(); }
float pictureHeight(const std::string& name) {
  SpriteBase* picture = SpriteBase::spriteWithKey(name);
  return picture ? picture->getContentSize().height : 0;
}
float cardPictureHeight() {
  engine::Sprite* back =
      engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  return back ? back->getContentSize().height : 0;
}
}  // namespace

RearrangeCardsLayerMultiLineCards::RearrangeCardsLayerMultiLineCards(RummyViewController* controller)
    : RearrangeCardsLayer(controller) {}

RearrangeCardsLayerMultiLineCards* RearrangeCardsLayerMultiLineCards::createLayer(
    RummyViewController* controller, const std::vector<Card*>& cards, const Card* wild, const Card* upper,
    const Card* lower) {
  auto* layer = new RearrangeCardsLayerMultiLineCards(controller);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->setAutoGroupingEnabled(false);
  layer->initWithViewController(controller, cards, wild, upper, lower);
  return layer;
}

bool RearrangeCardsLayerMultiLineCards::twentyOneTable() const {
  return viewController && viewController->getTableType() == kTwentyOneCardsTable;
}

bool RearrangeCardsLayerMultiLineCards::initWithViewController(RummyViewController* controller,
                                                               const std::vector<Card*>& cards, const Card* wild,
                                                               const Card* upper, const Card* lower) {
  viewController = controller;
  if (wild) wildCard = std::make_unique<Card>(*wild);
  if (upper) upperWildCard = std::make_unique<Card>(*upper);
  if (lower) lowerWildCard = std::make_unique<Card>(*lower);
  for (const Card* card : cards) {
    if (card) cardArray.push_back(keepCard(card));
  }
  // The loose cards are kept in reverse hand order: a hand of A, B, C is stored as C, B, A, and
  // the redraw methods place them from that order.
  std::reverse(cardArray.begin(), cardArray.end());
  addTitleBar("9greenpatch.png", 10);
  if (twentyOneTable()) {
    blocksScrollView = engine::ui::ScrollView::create();
    if (blocksScrollView) {
      const engine::Size view(0.85f * screenSize.width, 0.3f * screenSize.height);
      blocksScrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
      blocksScrollView->setContentSize(view);
      blocksScrollView->setInnerContainerSize(view);
      blocksScrollView->setAnchorPoint(engine::Vec2(0, 1));
      blocksScrollView->setPosition(engine::Vec2(0, screenSize.height - titleBarHeight()));
      // The screen needs the same touches as the list: a touch that starts on the list may be a
      // tap on a block, which checkTapOnCardBlock has to find.
      blocksScrollView->setSwallowTouches(false);
      blocksScrollView->setBounceEnabled(false);
      addChild(blocksScrollView, 1);
      if (Scale9SpriteBase* background = Scale9SpriteBase::scale9SpriteWithKey("card_block.png")) {
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setContentSize(view);
        blocksScrollView->addChild(background, -1, kListBackgroundTag);
      }
    }
    // The waiting block is put here, in the list's coordinates, and the flying cards aim at it, so
    // this must be set before addABlock runs.
    openBlockPosition = engine::Vec2(0.05f * screenSize.width, pictureHeight("Club_12.png"));
    createFixedBlock();
    createScrollArrows();
  }
  startTimeoutTimer();
  redrawCards();
  showWildCard(wildCard.get());
  showHelpButton();
  addABlock();
  return true;
}

void RearrangeCardsLayerMultiLineCards::addEnterItems() {
  addTitleAndBackButton(true);
  if (getChildByTag(kSortButtonTag)) return;
  engine::Node* sort = addPictureButton("sort_button.png", "sort_button_pressed.png", kSortButtonTag,
                                        [this](engine::Ref* sender) { sortHandCardsInDeclareLayer(sender); });
  if (!sort) return;
  const engine::Size size = sort->getContentSize();
  sort->setPosition(0.5f * size.width, 0.5f * size.height + cardPictureHeight() + 5);
  // redrawCards first ran before this button existed, so the visibility has to be set here; later
  // redraws of a 21-card table keep it in step.
  sort->setVisible(!cardArray.empty());
}

void RearrangeCardsLayerMultiLineCards::onExit() {
  // The give-up dialog hangs on the parent and its answer calls back into this screen, so it must
  // go before the screen does.
  if (engine::Node* parent = getParent()) {
    if (parent->getChildByTag(kGiveUpTag21)) parent->removeChildByTag(kGiveUpTag21, true);
  }
  RearrangeCardsLayer::onExit();
}

// ---- The fixed target box and the list's arrows ----

void RearrangeCardsLayerMultiLineCards::createFixedBlock() {
  Scale9SpriteBase* box = Scale9SpriteBase::scale9SpriteWithKey("card_block.png");
  if (!box) return;
  const engine::Size size(0.7f * screenSize.width, 0.5f * pictureHeight("card_block.png"));
  box->setContentSize(size);
  box->setAnchorPoint(engine::Vec2(0, 0));
  box->setPosition(0.1f * screenSize.width, 0.4f * screenSize.height);
  addChild(box, 5, kFixedBoxTag);
  if (engine::Label* hint =
          engine::Label::createWithSystemFont("Select cards of a valid run or set and tap here.", kFont, smallFont())) {
    hint->setTextColor(engine::Color4B(0, 0, 0, 255));
    hint->setAnchorPoint(engine::Vec2(0, 0.5f));
    hint->setPosition(0.05f * size.width, 0.5f * size.height);
    box->addChild(hint);
  }
  SpriteBase* up = SpriteBase::spriteWithKey("done_button.png");
  SpriteBase* down = SpriteBase::spriteWithKey("done_button.png");
  // Leaving early keeps addCardsDoneItem null, which isAddCardsDoneButtonEnabled reads as enabled,
  // so a tap on the box still works without the button.
  if (!up || !down) return;
  addCardsDoneItem = engine::MenuItemSprite::create(up, down, [this](engine::Ref*) { addSelectedCardsToScrollView(); });
  if (!addCardsDoneItem) return;
  addCardsDoneItem->setAnchorPoint(engine::Vec2(1, 0));
  engine::Menu* menu = engine::Menu::createWithItem(addCardsDoneItem);
  if (!menu) return;
  menu->setPosition(0, 0);
  addCardsDoneItem->setPosition(size.width - 7, 5);
  box->addChild(menu);
}

void RearrangeCardsLayerMultiLineCards::enableAddCardsDoneButton() {
  if (addCardsDoneItem) addCardsDoneItem->setEnabled(true);
}

void RearrangeCardsLayerMultiLineCards::disableAddCardsDoneButton() {
  if (addCardsDoneItem) addCardsDoneItem->setEnabled(false);
}

bool RearrangeCardsLayerMultiLineCards::isAddCardsDoneButtonEnabled() const {
  // A screen without the button counts as enabled; otherwise the touch handlers would treat it as
  // locked for good.
  return !addCardsDoneItem || addCardsDoneItem->isEnabled();
}

void RearrangeCardsLayerMultiLineCards::createScrollArrows() {
  if (!blocksScrollView) return;
  std::vector<engine::MenuItem*> items;
  for (int i = 0; i < 2; ++i) {
    SpriteBase* up = SpriteBase::spriteWithKey("left_arrow_card.png");
    SpriteBase* down = SpriteBase::spriteWithKey("left_arrow_card.png");
    if (!up || !down) return;
    const bool toTop = i == 0;
    auto* item = engine::MenuItemSprite::create(up, down, nullptr);
    item->setCallback([this, toTop](engine::Ref*) {
      // The arrows are looked up at tap time, because their menu is built after the loop that
      // makes this callback.
      engine::Node* arrows = getChildByTag(kArrowsTag);
      const float percent = blocksScrollView->getScrolledPercentVertical();
      if ((toTop && percent <= 0) || (!toTop && percent >= 100)) return;
      if (toTop) {
        blocksScrollView->scrollToTop(0.5f, false);
      } else {
        blocksScrollView->scrollToBottom(0.5f, false);
      }
      // Both arrows rest for 0.5 s, the length of the scroll, so a second tap cannot disturb the
      // running one. The action runs on the menu itself, so the captured pointer is valid when it
      // fires.
      if (auto* menu = dynamic_cast<engine::Menu*>(arrows)) {
        menu->setEnabled(false);
        menu->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                 engine::CallFunc::create([menu] { menu->setEnabled(true); })));
      }
    });
    item->setRotation(toTop ? 90.0f : -90.0f);
    const float listY = blocksScrollView->getPositionY();
    item->setPosition(blocksScrollView->getPositionX() + blocksScrollView->getContentSize().width + 30,
                      (toTop ? 0.9f : 0.75f) * listY);
    items.push_back(item);
  }
  engine::Menu* menu = engine::Menu::createWithArray(items);
  if (!menu) return;
  menu->setPosition(0, 0);
  menu->setVisible(false);
  addChild(menu, 6, kArrowsTag);
}

void RearrangeCardsLayerMultiLineCards::showArrowsWhenNeeded() {
  if (!blocksScrollView) return;
  if (engine::Node* arrows = getChildByTag(kArrowsTag)) {
    arrows->setVisible(blocksScrollView->getContentSize().height < blocksScrollView->getInnerContainerSize().height);
  }
}

// ---- Loose cards ----

void RearrangeCardsLayerMultiLineCards::redrawCards() {
  if (twentyOneTable()) {
    redrawCards_MultiLineCardsRummy();
    return;
  }
  // Pictures are rebuilt from nothing. selectedCardSpritesArray borrows them, so a caller has to
  // empty the selection first or be left with pointers to removed pictures.
  for (engine::Sprite* picture : cardSpriteArray) picture->removeFromParentAndCleanup(true);
  cardSpriteArray.clear();
  if (cardArray.empty()) {
    showDeclareHandCardsButton();
    hideResetButton();
  } else {
    hideDeclareHandCardsButton();
  }
  float x = 2;
  for (size_t i = 0; i < cardArray.size(); ++i) {
    engine::Sprite* picture = loosePicture(cardArray[i]);
    if (!picture) continue;
    picture->setScale(0.9f);
    picture->setPosition(x, 3);
    // Each card covers part of the one before it. The bounding box already includes the scale: a
    // picture 100 wide is 90 at scale 0.9, and 0.72 of that, 64.8, is cut to a step of 64, so
    // cards start at 2, 66, 130.
    x += std::trunc(0.72f * picture->getBoundingBox().size.width);
    addChild(picture, kLooseCardTagBase + static_cast<int>(i), kLooseCardTagBase + static_cast<int>(i));
    cardSpriteArray.push_back(picture);
  }
}

void RearrangeCardsLayerMultiLineCards::redrawCards_MultiLineCardsRummy() {
  for (engine::Sprite* picture : cardSpriteArray) picture->removeFromParentAndCleanup(true);
  cardSpriteArray.clear();
  if (cardArray.empty()) {
    showDeclareHandCardsButton();
    if (getChildByTag(kDoneTag)) removeChildByTag(kDoneTag, true);
    hideResetButton();
  } else {
    hideDeclareHandCardsButton();
  }
  const int count = static_cast<int>(cardArray.size());
  int upper = 0;
  for (const declare_screen::CardPlace& place : declare_screen::looseLines(count, screenSize.width)) {
    engine::Sprite* picture = loosePicture(cardArray[place.card]);
    if (!picture) continue;
    picture->setScale(place.scale);
    picture->setPosition(place.x, place.y);
    // The number of pictures already placed picks the line: the first 13 belong to the lower one,
    // the rest to the upper. Of 21 cards, card 4 gets z 64 and tag 1117, while the 14th picture
    // starts the upper count with z 60 and tag 1100. Up to 13 upper cards keep the two tag ranges
    // apart.
    const bool lowerLine = cardSpriteArray.size() < std::min<size_t>(cardArray.size(), 13);
    const int n = lowerLine ? place.card : upper++;
    addChild(picture, kLooseCardTagBase + n, (lowerLine ? kLowerLineTagBase : kUpperLineTagBase) + n);
    cardSpriteArray.push_back(picture);
  }
  if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(count > 0);
}

bool RearrangeCardsLayerMultiLineCards::addSmallJokerIfJokerCard(const Card* card, engine::Sprite* sprite) {
  // All three wild cards must be known and the table must show mini jokers before a card is
  // marked. One match is then enough: the value of the wild card, or the base value of the upper
  // or the lower one.
  if (!sprite || !card || !wildCard || !upperWildCard || !lowerWildCard) return false;
  if (!viewController || !viewController->getMiniJokerShowStatus()) return false;
  if (card->getvalue() != wildCard->getvalue() && card->getbaseVal() != upperWildCard->getbaseVal() &&
      card->getbaseVal() != lowerWildCard->getbaseVal()) {
    return false;
  }
  addJoker(sprite);
  return true;
}

void RearrangeCardsLayerMultiLineCards::addJoker(engine::Sprite* sprite) {
  // viewController needs no check of its own here: twentyOneTable is false without one, and the
  // test stops there.
  if (!twentyOneTable() || viewController->isItMultiLineCardsRummy()) {
    RearrangeCardsLayer::addJoker(sprite);
    return;
  }
  engine::Sprite* mark = engine::Sprite::create("Joker_New.png");
  if (!mark) return;
  mark->setAnchorPoint(engine::Vec2(1, 1));
  mark->setPosition(sprite->getContentSize().width, sprite->getContentSize().height);
  sprite->addChild(mark);
}

// ---- Touches ----

void RearrangeCardsLayerMultiLineCards::onTouchMoved(engine::Touch* touch) {
  if (autoGroupingEnabled || isMoving) return;
  // Cards are on their way into a block: the movement is noted for onTouchEnded, but nothing may
  // be selected until they arrive.
  if (!isAddCardsDoneButtonEnabled()) {
    touchMoved = true;
    touchDelta = touch->getLocation() - lastTouchLocation;
    return;
  }
  RearrangeCardsLayer::onTouchMoved(touch);
  if (!blocksScrollView) return;
  // A movement of more than 10 on either axis is a swipe: 8 is still a tap, 12 is not. The flag is
  // worked out anew on each move, so a finger that leaves the list ends the scroll state.
  const bool swiped = std::fabs(touchDelta.x) > 10 || std::fabs(touchDelta.y) > 10;
  scrollingBlocks = swiped && blocksScrollView->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void RearrangeCardsLayerMultiLineCards::onTouchEnded(engine::Touch* touch) {
  if (autoGroupingEnabled || isMoving) return;
  const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
  // Taken and cleared before the returns below, so this scroll cannot affect the next touch.
  const bool scrolled = scrollingBlocks;
  scrollingBlocks = false;
  if (engine::Node* copy = getChildByTag(kBlockCopyTag)) {
    if (copy->getBoundingBox().containsPoint(at)) {
      if (selectedCardsArray.empty()) return;
      NewCardBlockSprite* block = restoreEditedBlock();
      if (!block) return;
      addSelectedCardsToResetCardsBlock(block);
      hideResetButton();
      // The cards fly for 0.35 s; the layout waits 0.5 s so that it measures the block with its
      // new cards.
      runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                         engine::CallFunc::create([this] { resetBlocksPositions(true); })));
      return;
    }
  }
  engine::Node* box = getChildByTag(kFixedBoxTag);
  if (box && box->isVisible() && box->getBoundingBox().containsPoint(at)) {
    if (isAddCardsDoneButtonEnabled()) addSelectedCardsToScrollView();
    return;
  }
  const bool drag = (std::fabs(touchDelta.x) > 10 || std::fabs(touchDelta.y) > 10) && touchMoved;
  const bool inList = blocksScrollView && blocksScrollView->getBoundingBox().containsPoint(at);
  // The swipe has already selected cards while it moved, so its end must not reach
  // updateCardSpriteForTouchLocation, which would treat the last card as tapped.
  if (drag && !inList) {
    checkTapOnCardBlock(at);
    syncCards(3);
    return;
  }
  if (isAddCardsDoneButtonEnabled() && updateCardSpriteForTouchLocation(at)) return;
  if (!scrolled && checkTapOnCardBlock(at)) syncCards(3);
}

bool RearrangeCardsLayerMultiLineCards::checkTapOnCardBlock(const engine::Vec2& point) {
  // Block boxes are in the coordinates of the list's inner container, which moves as the list
  // scrolls, so the point goes through world space to get there. Without a list the blocks are
  // children of the screen and the point fits as it is.
  const engine::Vec2 at =
      blocksScrollView ? blocksScrollView->getInnerContainer()->convertToNodeSpace(convertToWorldSpace(point)) : point;
  for (NewCardBlockSprite* block : cardBlocks) {
    if (block->isVisible() && block->getBoundingBox().containsPoint(at)) {
      // Return at once: processTheBlock can append to cardBlocks, which would invalidate this
      // loop.
      processTheBlock(block);
      return true;
    }
  }
  return false;
}
