/*
 * Lets a player move the loose cards of a hand into blocks and then declare the hand to the
 * server. Both createLayer overloads copy the given cards, start the countdown and draw the loose
 * row, the wild card and a block; onEnter adds the table-dependent buttons and the listeners.
 * Touches gather loose cards in two parallel selection arrays, and a tap or a swipe that ends on a
 * block passes through checkTapOnCardBlock. Once no loose card is left, redrawCards offers the
 * declare button, and sendDeclaration packs the blocks and any leftovers. Child nodes are looked
 * up by tag rather than kept in members, so a tag must stay unique among its siblings.
 */
#include "RearrangeCardsLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardGroups.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"
#include "xmpp/records/UtcClock.h"

namespace {
constexpr const char* kCrashKey = "RearrangeCardsLayer";
// The two timers carry separate keys so that the melding can be stopped without stopping the
// countdown.
constexpr const char* kCountdownKey = "declareCountdown";
constexpr const char* kMeldKey = "declareMeld";
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr float kTitleBarHeight = 80;
// A move of more than 5 on either axis starts selecting the cards under the finger; more than 10
// at release makes the touch a swipe instead of a tap.
constexpr float kSwipeSelect = 5;
constexpr float kSwipeDrag = 10;
// Selecting a card lifts it by this much and a second tap lowers it by the same amount, so both
// sides must use the one constant.
constexpr float kRaise = 30;

// May be null, so callers test it first; the font helpers below fall back to ScreenContext.
TableFace* app() { return TableFace::current(); }
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
float largerFont() { return app() ? app()->GET_FONT_SIZE_LARGER() : ScreenContext::large(); }
float smallFont() { return app() ? app()->GET_FONT_SIZE_SMALL() : ScreenContext::small(); }
float headingFont() { return app() ? app()->GET_FONT_SIZE_HEADING() : ScreenContext::large(); }
// Loads the picture just to measure it. A picture that cannot be loaded counts as height 0, so the
// layout sums that use it still work.
float pictureHeight(const std::string& name) {
  SpriteBase* picture = SpriteBase::spriteWithKey(name);
  return picture ? picture->getContentSize().height : 0;
}
}  // namespace

RearrangeCardsLayer::RearrangeCardsLayer(RummyViewController* controller)
    : screenSize(engine::Director::getInstance()->getVisibleSize()), viewController(controller) {
  // The first block starts 5% in from the left, above the two picture heights plus 20: on a 1000
  // wide screen with heights 150 and 100 that is (50, 270).
  openBlockPosition = engine::Vec2(0.05f * screenSize.width,
                                   pictureHeight("card_block.png") + pictureHeight("Card_background.png") + 20);
}

RearrangeCardsLayer::~RearrangeCardsLayer() {
  // Balances the retain in handlingTouchesForVideo.
  if (videoTouchListener) videoTouchListener->release();
}

RearrangeCardsLayer* RearrangeCardsLayer::createLayer(RummyViewController* controller,
                                                      const std::vector<Card*>& cards, const Card* wild) {
  auto* layer = new RearrangeCardsLayer(controller);
  // The layer is not in the autorelease pool yet, so a failed init has to delete it by hand.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  // From here the pool owns the layer: the caller must add it to a parent or retain it before the
  // pool drains.
  layer->autorelease();
  layer->setAutoGroupingEnabled(false);
  layer->initWithViewController(controller, cards, wild);
  return layer;
}

RearrangeCardsLayer* RearrangeCardsLayer::createLayer(RummyViewController* controller,
                                                      const std::map<int, std::vector<Card*>>& groups,
                                                      const Card* wild) {
  auto* layer = new RearrangeCardsLayer(controller);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->setAutoGroupingEnabled(false);
  // Same steps as the other overload, but the groups are kept too, so that the cards can be melded
  // one group at a time.
  layer->initWithViewController(controller, groups, wild);
  return layer;
}

bool RearrangeCardsLayer::init() {
  if (!engine::Layer::init()) return false;
  setContentSize(screenSize);
  if (SpriteBase* background = SpriteBase::spriteWithKey("GameLayerBackground.jpg")) {
    const engine::Size size = background->getContentSize();
    background->setPosition(screenSize.width / 2, screenSize.height / 2);
    // Each axis is scaled on its own, so the picture fills the screen whatever its proportions;
    // the test avoids dividing by a zero size.
    if (size.width > 0 && size.height > 0) {
      background->setScaleX(screenSize.width / size.width);
      background->setScaleY(screenSize.height / size.height);
    }
    addChild(background, -1);
  }
  return true;
}

// Copies the card so that the screen does not depend on the caller's objects. The copy lives on
// the heap behind a unique_ptr, so its address stays the same when keptCards grows; cardArray,
// cardGroups and the pictures' user data all hold that raw address.
Card* RearrangeCardsLayer::keepCard(const Card* card) {
  keptCards.push_back(std::make_unique<Card>(*card));
  return keptCards.back().get();
}

bool RearrangeCardsLayer::initWithViewController(RummyViewController* controller, const std::vector<Card*>& cards,
                                                 const Card* wild) {
  viewController = controller;
  // Must be set before redrawCards, because addSmallJokerIfJokerCard compares each card with this
  // copy and marks nothing while it is null.
  if (wild) wildCard = std::make_unique<Card>(*wild);
  for (const Card* card : cards) {
    if (card) cardArray.push_back(keepCard(card));
  }
  addTitleBar("9titleimage.png", kTitleBarTag);
  // The order matters: showWildCard gives up without the countdown label made here, and
  // showHelpButton gives up without the wild card's picture.
  startTimeoutTimer();
  redrawCards();
  showWildCard(wildCard.get());
  showHelpButton();
  addABlock();
  showingHelpLayer = false;
  return true;
}

bool RearrangeCardsLayer::initWithViewController(RummyViewController* controller,
                                                 const std::map<int, std::vector<Card*>>& groups, const Card* wild) {
  viewController = controller;
  builtFromGroups = true;
  if (wild) wildCard = std::make_unique<Card>(*wild);
  // Groups are read by the keys 0 to size - 1, so they must be numbered from 0 without gaps: three
  // groups need the keys 0, 1 and 2.
  for (int key = 0; key < static_cast<int>(groups.size()); ++key) {
    auto group = groups.find(key);
    if (group == groups.end()) continue;
    for (const Card* card : group->second) {
      if (!card) continue;
      cardArray.push_back(keepCard(card));
      // The group shares the pointer held in cardArray rather than a second copy. cardArray
      // therefore starts out in group order, which is what cardsToGroupsAutomator counts on when
      // it takes cards from the front of the row.
      cardGroups[key].push_back(cardArray.back());
    }
  }
  addTitleBar("9titleimage.png", 10);
  startTimeoutTimer();
  redrawCards();
  addABlock();
  showWildCard(wildCard.get());
  showHelpButton();
  return true;
}

// The top-centre anchor hangs the bar from the screen's upper edge. The z order varies by caller
// but the tag does not, because titleBarHeight, addTitleAndBackButton and showWildCard find the
// bar by kTitleBarTag.
void RearrangeCardsLayer::addTitleBar(const std::string& picture, int z) {
  Scale9SpriteBase* bar = Scale9SpriteBase::scale9SpriteWithKey(picture);
  if (!bar) return;
  bar->setContentSize(engine::Size(screenSize.width, kTitleBarHeight));
  bar->setAnchorPoint(engine::Vec2(0.5f, 1));
  bar->setPosition(screenSize.width / 2, screenSize.height);
  addChild(bar, z, kTitleBarTag);
}

float RearrangeCardsLayer::titleBarHeight() const {
  engine::Node* bar = getChildByTag(kTitleBarTag);
  return bar ? bar->getContentSize().height : 0;
}

float RearrangeCardsLayer::safeLeft() const { return app() ? app()->getSafeArea().leftInset : 0; }

// ---- Entering and leaving ----

void RearrangeCardsLayer::onEnter() {
  engine::Layer::onEnter();
  // onEnter can run again when the layer returns to a running scene, so addEnterItems tests tags
  // before adding anything.
  addEnterItems();
  addListeners();
}

void RearrangeCardsLayer::addTitleAndBackButton(bool backVisible) {
  engine::Node* bar = getChildByTag(kTitleBarTag);
  if (!bar) return;
  // The title appears on ordinary tables and not in the tutorial or without a controller. Tag 1 on
  // the bar marks it as already added.
  if (viewController && !viewController->isTutorialTable() && !bar->getChildByTag(1)) {
    if (engine::Label* title = engine::Label::createWithSystemFont("Declare Your Cards", kBoldFont, headingFont())) {
      title->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
      bar->addChild(title, 1, 1);
    }
  }
  // backVisible counts only when the button is created; a button that is already there keeps its
  // visibility.
  if (bar->getChildByTag(kBackButtonTag)) return;
  SpriteBase* normal = SpriteBase::spriteWithKey("back.png");
  SpriteBase* pressed = SpriteBase::spriteWithKey("back_pressed.png");
  if (!normal || !pressed) return;
  auto* item = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref*) { backButtonPressed(); });
  engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
  if (!menu) return;
  menu->setPosition(item->getContentSize().width, bar->getContentSize().height / 2);
  menu->setVisible(backVisible);
  bar->addChild(menu, kBackButtonTag, kBackButtonTag);
}

void RearrangeCardsLayer::addEnterItems() {
  addTitleAndBackButton(false);
  // The sort button belongs to the tutorial table, and its tag lets redrawCards and
  // showDeclareHandCardsButton show or hide it later.
  if (viewController && viewController->isTutorialTable() && !getChildByTag(kSortButtonTag)) {
    engine::Node* sort = addPictureButton("sort_button.png", "sort_button_pressed.png", kSortButtonTag,
                                          [this](engine::Ref* sender) { sortHandCardsInDeclareLayer(sender); });
    if (sort) {
      sort->setScale(0.75f);
      const engine::Size size = sort->getContentSize();
      const float club = pictureHeight("Club_1.png");
      // A button 60 high with a card picture 140 high sits at y = 200, above the loose row;
      // without the card picture it rests at half its own height, 30.
      sort->setPosition(0.5f * size.width + 0.5f * safeLeft(), club > 0 ? size.height + club : 0.5f * size.height);
    }
  }
  if (app() && app()->isShowingVideo()) showTransparentLayerForVideo();
  if (app() && app()->isGroupingEnabledOnTable() && !getChildByTag(kMeldAllTag)) showSendAllGroupBtn();
}

void RearrangeCardsLayer::addListeners() {
  // Entering again would otherwise leave two sets of listeners, and one tap would select a card
  // and at once deselect it.
  dispatcher()->removeEventListenersForTarget(this);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // A touch claimed by onTouchBegan goes no further, so nodes under this screen do not react to
  // it.
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
  touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void RearrangeCardsLayer::onExit() {
  // Stops the countdown and the melding together, since both callbacks capture this layer.
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this, true);
  if (engine::Node* parent = getParent()) {
    // The give-up dialog's answer captures this layer as well, so the dialog is taken down from
    // the parent when the layer leaves.
    if (parent->getChildByTag(kGiveUpTag)) parent->removeChildByTag(kGiveUpTag, true);
  }
  engine::Layer::onExit();
}

void RearrangeCardsLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stops every key here, not just the back key, so listeners further down do not see it.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) backButtonPressed();
}

// ---- Touches ----

bool RearrangeCardsLayer::onTouchBegan(engine::Touch* touch) {
  // While cards move or meld on their own the touch is claimed but not used, which keeps it from
  // falling through to the nodes below.
  if (autoGroupingEnabled || isMoving) return true;
  const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
  if (!engine::Rect(0, 0, screenSize.width, screenSize.height).containsPoint(at)) return false;
  lastTouchLocation = touch->getLocation();
  // Cleared for each touch, or a plain tap would be judged by the distance of the swipe before it.
  touchDelta = engine::Vec2();
  touchMoved = false;
  return true;
}

// The swipe measure: how far the finger is from where the touch began.
void RearrangeCardsLayer::onTouchMoved(engine::Touch* touch) {
  if (autoGroupingEnabled || isMoving) return;
  touchMoved = true;
  // lastTouchLocation stays at the starting point during the move, so this is the net distance and
  // not the path: a finger that goes 40 to the right and returns to within 3 of its start ends as
  // a tap.
  touchDelta = touch->getLocation() - lastTouchLocation;
  // Small jitter selects nothing: (4, 5) is ignored, while (6, 0) goes on to the cards.
  if (std::fabs(touchDelta.x) <= kSwipeSelect && std::fabs(touchDelta.y) <= kSwipeSelect) return;
  const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
  for (size_t i = 0; i < cardSpriteArray.size(); ++i) {
    engine::Sprite* picture = cardSpriteArray[i];
    if (!picture->getBoundingBox().containsPoint(at)) continue;
    // Move events repeat while the finger stays on a card, so a card already chosen is skipped;
    // otherwise it would climb by kRaise and be listed again each time.
    if (std::find(selectedCardSpritesArray.begin(), selectedCardSpritesArray.end(), picture) !=
        selectedCardSpritesArray.end()) {
      continue;
    }
    selectLooseCard(i, swipeRaises());
  }
}

void RearrangeCardsLayer::onTouchEnded(engine::Touch* touch) {
  if (autoGroupingEnabled || isMoving) return;
  const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
  // After a real swipe the cards were already chosen on the way, so the release point is tried as
  // a block straight away. A shorter touch toggles the loose card under it first and reaches the
  // blocks only if no card was hit.
  if ((std::fabs(touchDelta.x) > kSwipeDrag || std::fabs(touchDelta.y) > kSwipeDrag) && touchMoved) {
    checkTapOnCardBlock(at);
    return;
  }
  if (!updateCardSpriteForTouchLocation(at)) checkTapOnCardBlock(at);
}

void RearrangeCardsLayer::selectLooseCard(size_t index, bool raise) {
  engine::Sprite* picture = cardSpriteArray[index];
  // Raising adds to the current height, whereas the other branch sets the lift from the bottom
  // edge, whatever height the card had.
  if (raise) {
    picture->setPositionY(picture->getPositionY() + kRaise);
  } else {
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPositionY(kRaise);
  }
  // The user data must be the Card that loosePicture stored. The card and its picture are pushed
  // together because both arrays are read by the same index.
  selectedCardsArray.push_back(static_cast<Card*>(picture->getUserData()));
  selectedCardSpritesArray.push_back(picture);
  // The automator appends to these same arrays without clearing them, so a card picked by hand
  // would end up in the first melded group; the button is withdrawn instead.
  disableMeldAllBtn();
}

bool RearrangeCardsLayer::updateCardSpriteForTouchLocation(const engine::Vec2& point) {
  // Walks from the last card back because redrawCards gives later cards a higher z order: where
  // cards 3 and 4 overlap, the tap goes to card 4, the one drawn on top.
  for (size_t i = cardSpriteArray.size(); i-- > 0;) {
    engine::Sprite* picture = cardSpriteArray[i];
    if (!picture->getBoundingBox().containsPoint(point)) continue;
    auto chosen = std::find(selectedCardSpritesArray.begin(), selectedCardSpritesArray.end(), picture);
    if (chosen == selectedCardSpritesArray.end()) {
      selectLooseCard(i, true);
    } else {
      picture->setPositionY(picture->getPositionY() - kRaise);
      // The picture's position gives the card's index. The card goes first, since erasing from the
      // picture array makes chosen invalid.
      selectedCardsArray.erase(selectedCardsArray.begin() + (chosen - selectedCardSpritesArray.begin()));
      selectedCardSpritesArray.erase(chosen);
    }
    return true;
  }
  return false;
}

// Turning the mode off also stops the melding timer, but turning it on starts nothing;
// addCardsFromGroupsToBlocks does that.
void RearrangeCardsLayer::setAutoGroupingEnabled(bool enabled) {
  autoGroupingEnabled = enabled;
  if (!enabled) unschedule(kMeldKey);
}

// Matches the pointer and not the face, so of two equal cards just the given one leaves the row.
// The Card itself stays alive in keptCards.
void RearrangeCardsLayer::removeCardFromCardArray(Card* card) {
  auto found = std::find(cardArray.begin(), cardArray.end(), card);
  if (found != cardArray.end()) cardArray.erase(found);
}

void RearrangeCardsLayer::removeCardSpriteFromCardSpriteArray(engine::Sprite* sprite) {
  // Takes the picture out of the list and no more; the node remains a child until somebody removes
  // it.
  auto found = std::find(cardSpriteArray.begin(), cardSpriteArray.end(), sprite);
  if (found != cardSpriteArray.end()) cardSpriteArray.erase(found);
}

// ---- Loose cards ----

engine::Sprite* RearrangeCardsLayer::loosePicture(Card* card) {
  engine::Sprite* picture =
      engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(card->getvalue(), card->getsuit()));
  if (!picture) return nullptr;
  picture->setAnchorPoint(engine::Vec2(0, 0));
  // Touch handling reads the card back from here, so a loose picture without it would put a null
  // card into the selection.
  picture->setUserData(card);
  addSmallJokerIfJokerCard(card, picture);
  // The joker mark above goes by this screen's own wildCard copy, while this call uses the
  // controller's current wild card and is skipped when there is none.
  const Card* tableWild = viewController ? viewController->getWildCard() : nullptr;
  if (app() && tableWild) app()->addJocker(picture, static_cast<int>(tableWild->getvalue()), card);
  return picture;
}

// Rebuilds the whole row from cardArray. The selection arrays are not cleared here, so a caller
// with cards chosen must clear them first, or they keep pointers to pictures removed below.
void RearrangeCardsLayer::redrawCards() {
  for (engine::Sprite* picture : cardSpriteArray) picture->removeFromParentAndCleanup(true);
  cardSpriteArray.clear();
  // Shown again before the test below, because showDeclareHandCardsButton hides it when the row is
  // empty.
  if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(true);
  // The declare button exists exactly while no loose card is left, so a card that comes back to
  // the row takes the button away again.
  if (cardArray.empty()) {
    showDeclareHandCardsButton();
    if (getChildByTag(kDoneTag)) removeChildByTag(kDoneTag, true);
    hideResetButton();
  } else {
    hideDeclareHandCardsButton();
  }
  // The first picture is made ahead of the layout because looseRow needs its width, and the loop
  // then reuses it for card 0 instead of making it twice.
  engine::Sprite* first = cardArray.empty() ? nullptr : loosePicture(cardArray.front());
  const float firstWidth = first ? first->getContentSize().width : 0;
  for (const declare_screen::CardPlace& place :
       declare_screen::looseRow(static_cast<int>(cardArray.size()), screenSize.width, firstWidth)) {
    engine::Sprite* picture = place.card == 0 && first ? first : loosePicture(cardArray[place.card]);
    if (!picture) continue;
    picture->setScale(place.scale);
    // Also drops any lift from an earlier selection, since the row is placed anew.
    picture->setPosition(place.x, place.y);
    // The base plus the card's index serves as both z order and tag, so cards further right cover
    // their neighbours.
    addChild(picture, kLooseCardTagBase + place.card, kLooseCardTagBase + place.card);
    cardSpriteArray.push_back(picture);
  }
}

// ---- Buttons ----

engine::Node* RearrangeCardsLayer::addPictureButton(const std::string& normal, const std::string& pressed, int tag,
                                                    const std::function<void(engine::Ref*)>& action) {
  // Returns the menu around the item, or null when either picture cannot be loaded, so callers
  // test the result before placing it.
  SpriteBase* up = SpriteBase::spriteWithKey(normal);
  SpriteBase* down = SpriteBase::spriteWithKey(pressed);
  if (!up || !down) return nullptr;
  auto* item = engine::MenuItemSprite::create(up, down, action);
  engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
  if (!menu) return nullptr;
  // Callers place the button from its content size, so the menu has to take on the size of its
  // item.
  menu->setContentSize(item->getContentSize());
  addChild(menu, tag, tag);
  return menu;
}

void RearrangeCardsLayer::showDeclareHandCardsButton() {
  // Removing the old button first means repeated calls leave one button and not a pile of them.
  hideDeclareHandCardsButton();
  if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(false);
  engine::Node* button = addPictureButton("declare_button.png", "declare_button_pressed.png", kDeclareButtonTag,
                                          [this](engine::Ref* sender) { declareButtonTappedCB(sender); });
  if (button) button->setPosition(0.5f * screenSize.width, 0.15f * screenSize.height);
}

void RearrangeCardsLayer::showResetButton() {
  hideResetButton();
  engine::Node* button = addPictureButton("reset_button.png", "reset_button.png", kResetButtonTag,
                                          [this](engine::Ref* sender) { resetButtonTappedCB(sender); });
  if (!button) return;
  button->setScale(0.7f);
  engine::Node* wild = getChildByTag(kWildCardTag);
  // The wild card is anchored at its top, so this counts down from its upper edge: with y = 600
  // and height 100 the button goes to 465. With no wild card it sits at 68% of the screen height.
  const float y = wild ? wild->getPositionY() - 1.35f * wild->getContentSize().height : 0.68f * screenSize.height;
  button->setPosition(screenSize.width - 0.6f * button->getContentSize().width, y);
}

void RearrangeCardsLayer::hideDeclareHandCardsButton() {
  if (engine::Node* button = getChildByTag(kDeclareButtonTag)) {
    // A node hung on the button through its user data is reachable only from the button, so it is
    // removed first. Whatever is stored there must be an engine::Node.
    if (auto* hung = static_cast<engine::Node*>(button->getUserData())) hung->removeFromParentAndCleanup(true);
    removeChildByTag(kDeclareButtonTag, true);
  }
}

void RearrangeCardsLayer::hideResetButton() {
  if (engine::Node* button = getChildByTag(kResetButtonTag)) {
    if (auto* hung = static_cast<engine::Node*>(button->getUserData())) hung->removeFromParentAndCleanup(true);
    removeChildByTag(kResetButtonTag, true);
  }
}

// ---- Declaring and giving up ----

std::vector<int> RearrangeCardsLayer::codes(const std::vector<Card*>& cards) {
  // The output keeps the input's order and length, and sortHandCardsInDeclareLayer relies on this
  // to use positions in the codes as indexes into cardArray. Text that is not a number would
  // become 0.
  std::vector<int> out;
  for (const Card* card : cards) {
    out.push_back(std::atoi(CardUtils::ConvertCardInfoToString(card->getvalue(), card->getsuit()).c_str()));
  }
  return out;
}

void RearrangeCardsLayer::sendDeclaration() {
  std::vector<std::vector<int>> blocks;
  // Each block's cards form one entry in the order of cardBlocks, and the cards still loose go
  // along separately, so a hand given up half sorted is declared as it stands.
  for (NewCardBlockSprite* block : cardBlocks) blocks.push_back(codes(block->getCardsArray()));
  auto groups = std::make_unique<CardGroups>(declare_screen::declaredGroups(blocks, codes(cardArray)));
  // Hands the groups over to the application; without it or a controller they are built and
  // dropped.
  if (app() && viewController) app()->sendDeclareCards(viewController->getTableId(), std::move(groups));
}

// Declaring takes the player back to the table, which removes this screen:
// the screen holds itself until the engine's next sweep and touches nothing after.
void RearrangeCardsLayer::declareButtonTapped() {
  unscheduleAllCallbacks();
  sendDeclaration();
  hideDeclareHandCardsButton();
  RummyViewController* controller = viewController;
  // The extra reference is given back when the pool drains. It must be taken before the controller
  // calls, which can remove the layer while this method and the button or dialog callback that
  // called it are still running.
  retain();
  autorelease();
  if (!controller) return;
  controller->showDeclarationStatusLayer();
  controller->showGamePlayLayer();
}

void RearrangeCardsLayer::backButtonPressed() {
  if (!viewController) return;
  engine::Node* parent = getParent();
  if (viewController->isTutorialTable()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Exit tutorial now?", "Yes", "No", [](int answer) {
      // Answer 2 is the one that acts, in both dialogs. This callback captures nothing, so it does
      // not depend on the layer still being there.
      if (answer != 2 || !app()) return;
      app()->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
      app()->setLayerState(appcore::kNoSubLayer);
    }, kNoMoreBlocksTag);
    return;
  }
  // One give-up dialog at a time: pressing back again while it is open does nothing.
  if (parent && parent->getChildByTag(kGiveUpTag)) return;
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Give up Declaring?", "Yes", "No", [this](int answer) {
    // Giving up is not a separate message: it declares the blocks and loose cards as they are now.
    if (answer == 2) declareButtonTapped();
  }, kGiveUpTag);
}

// ---- Countdown ----

void RearrangeCardsLayer::startTimeoutTimer() {
  if (getChildByTag(kCountdownTag)) removeChildByTag(kCountdownTag, true);
  engine::Label* label = engine::Label::createWithSystemFont("0:00", kFont, largerFont());
  if (!label) return;
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size size = label->getContentSize();
  // With a centred anchor, 0.6 of the width leaves a margin of 0.1: a label 50 wide has its centre
  // 30 from the edge and its right side 5 from it.
  label->setPosition(screenSize.width - 0.6f * size.width, screenSize.height - 0.6f * size.height);
  addChild(label, kCountdownTag, kCountdownTag);
  // The first tick comes after one second, and the label reads 0:00 until then.
  schedule([this](float dt) { updateTime(dt); }, 1.0f, kCountdownKey);
  scaleTimeoutLabelUpAndDown();
}

engine::Label* RearrangeCardsLayer::getTimeoutLabel() const {
  return dynamic_cast<engine::Label*>(getChildByTag(kCountdownTag));
}

void RearrangeCardsLayer::updateTime(float) {
  engine::Label* label = getTimeoutLabel();
  if (!label) return;
  // Read again on each tick, so a deadline the controller changes is picked up within a second.
  // Zero means that none is set.
  const double deadline = viewController ? viewController->getdeclareTimeoutTime() : 0;
  const declare_screen::CountdownTick tick =
      declare_screen::countdownTick(deadline != 0, deadline != 0 ? deadline - UtcClock::Now() : 0);
  if (tick.pulse) scaleTimeoutLabelUpAndDown();
  if (tick.alarm) {
    if (GameSoundManager* sounds = GameSoundManager::getInstance()) sounds->playTimeOverSound();
    // The colour changes on alarm ticks alone and otherwise stays as the last one left it.
    label->setTextColor(tick.red ? engine::Color4B(255, 0, 0, 255) : engine::Color4B(255, 255, 255, 255));
  }
  label->setString(tick.text);
}

void RearrangeCardsLayer::scaleTimeoutLabelUpAndDown() {
  engine::Label* label = getTimeoutLabel();
  if (!label) return;
  GameHelper::logCrash(kCrashKey, "Crash Check 55");
  // The last step ends at 1.0, so the label returns to its normal size after 1.8 seconds.
  label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.3f), engine::ScaleTo::create(0.5f, 0.7f),
                                            engine::ScaleTo::create(0.5f, 1.3f), engine::ScaleTo::create(0.3f, 1.0f)));
}

// ---- Wild card and help ----

void RearrangeCardsLayer::showWildCard(const Card* card) {
  // The countdown label must exist even when the title bar decides the height, so
  // startTimeoutTimer has to run first.
  engine::Label* countdown = getTimeoutLabel();
  if (!countdown) return;
  hideWildCard();
  // A null card therefore just clears the picture shown before.
  if (!card) return;
  engine::Sprite* picture =
      engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(card->getvalue(), card->getsuit()));
  if (!picture) return;
  addSmallJokerIfJokerCard(card, picture);
  picture->setAnchorPoint(engine::Vec2(1, 1));
  const Card* tableWild = viewController ? viewController->getWildCard() : nullptr;
  if (app() && tableWild) app()->addJocker(picture, static_cast<int>(tableWild->getvalue()), card);
  picture->setScale(0.9f);
  // With the bar 80 high on a screen 720 high, the card's upper edge is at 634. Without a bar it
  // goes below the countdown.
  const float y = getChildByTag(kTitleBarTag) ? screenSize.height - titleBarHeight() - 6
                                              : countdown->getPositionY() - countdown->getContentSize().height;
  picture->setPosition(screenSize.width - 6, y);
  addChild(picture, kWildCardTag, kWildCardTag);
  if (engine::Label* label = engine::Label::createWithSystemFont("Wild Card", kFont, smallFont())) {
    label->setAnchorPoint(engine::Vec2(1, 1));
    // The label is a child of the picture, so it shares its 0.9 scale, and the negative y puts it
    // just under the card.
    label->setPosition(picture->getContentSize().width, -5);
    picture->addChild(label, kWildCardLabelTag, kWildCardLabelTag);
  }
}

void RearrangeCardsLayer::hideWildCard() {
  if (getChildByTag(kWildCardTag)) removeChildByTag(kWildCardTag, true);
}

bool RearrangeCardsLayer::addSmallJokerIfJokerCard(const Card* card, engine::Sprite* sprite) {
  // The value alone decides, so cards of any suit with the wild card's value get the mark. True
  // means that the mark was asked for; addJoker can still return without one when its picture
  // fails to load.
  if (!sprite || !card || !wildCard || card->getvalue() != wildCard->getvalue()) return false;
  if (!viewController || !viewController->getMiniJokerShowStatus()) return false;
  addJoker(sprite);
  return true;
}

void RearrangeCardsLayer::addJoker(engine::Sprite* sprite) {
  engine::Sprite* mark = engine::Sprite::create("jocker.png");
  if (!mark) return;
  mark->setScale(0.9f);
  mark->setAnchorPoint(engine::Vec2(1, 1));
  // Both callers mark the picture before scaling it, so the box equals the unscaled size: 100 by
  // 140 puts the mark's upper right corner at (96, 138.6).
  const engine::Rect box = sprite->getBoundingBox();
  mark->setPosition(0.96f * box.size.width, 0.99f * box.size.height);
  sprite->addChild(mark);
}

void RearrangeCardsLayer::showHelpButton() {
  engine::Node* wild = getChildByTag(kWildCardTag);
  // The button hangs below the wild card's picture, so without that picture none is shown.
  if (!wild || getChildByTag(kHelpButtonTag)) return;
  engine::Node* button = addPictureButton("help_button.png", "help_button_pressed.png", kHelpButtonTag,
                                          [this](engine::Ref* sender) { declareHelpButtonTapped(sender); });
  if (!button) return;
  // Copied before the content size shrinks to 0.7, so the position below still uses the full size:
  // a wild card at y = 634 and 140 high with a button 60 high gives 634 - 280 - 30 = 324.
  const engine::Size size = button->getContentSize();
  button->setContentSize(engine::Size(0.7f * size.width, 0.7f * size.height));
  button->setPosition(screenSize.width - 0.6f * size.width,
                      wild->getPositionY() - 2 * wild->getContentSize().height - 0.5f * size.height);
}

// The how-to-declare help belongs to the tutorial room: the application
// hands out its maker (null without one, and then the tap only closes a help
// already shown).
void RearrangeCardsLayer::declareHelpButtonTapped(engine::Ref*) {
  hideDeclareHelpLayer();
  engine::Node* help = app() ? app()->createDeclarationHelpLayer() : nullptr;
  if (!help) return;
  help->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  help->setPosition(0, 0);
  addChild(help, kHelpLayerTag, kHelpLayerTag);
  showingHelpLayer = true;
}

void RearrangeCardsLayer::hideDeclareHelpLayer() {
  showingHelpLayer = false;
  if (getChildByTag(kHelpLayerTag)) removeChildByTag(kHelpLayerTag, true);
}

// ---- Sorting and automatic melding ----

void RearrangeCardsLayer::sortHandCardsInDeclareLayer(engine::Ref*) {
  if (isMoving) return;
  // The redraw below destroys the pictures these arrays point to, so both are emptied first.
  selectedCardsArray.clear();
  selectedCardSpritesArray.clear();
  std::vector<Card*> sorted;
  // Each value is an index into the old row: 2, 0, 1 puts the third card first. An index left out
  // of the order would drop its card from the row.
  for (int index : declare_screen::tutorialSortOrder(codes(cardArray))) sorted.push_back(cardArray[index]);
  cardArray = sorted;
  redrawCards();
}

void RearrangeCardsLayer::showSendAllGroupBtn() {
  engine::Label* caption = engine::Label::createWithSystemFont("Meld All", kBoldFont, smallFont());
  Scale9SpriteBase* face = Scale9SpriteBase::scale9SpriteWithKey("qn_standup_btn.png");
  // The same picture is loaded twice because the normal and pressed faces are separate nodes of
  // one item.
  Scale9SpriteBase* pressed = Scale9SpriteBase::scale9SpriteWithKey("qn_standup_btn.png");
  if (!caption || !face || !pressed) return;
  const engine::Size size = caption->getContentSize() * 1.3f;
  face->setContentSize(size);
  pressed->setContentSize(size);
  caption->setPosition(size.width / 2, size.height / 2);
  face->addChild(caption);
  auto* item = engine::MenuItemSprite::create(face, pressed, [this](engine::Ref* sender) {
    showSendAllGroupBtnPressed(sender);
  });
  engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
  if (!menu) return;
  float y = 0.6f * screenSize.height;
  if (engine::Node* wild = getChildByTag(kWildCardTag)) {
    // Three caption heights below the wild card's lower edge; the bounding box takes the picture's
    // scale into account.
    y = wild->getBoundingBox().getMinY() - 3 * caption->getContentSize().height;
  }
  menu->setPosition(screenSize.width - 20 - size.width / 2, y - size.height / 2);
  addChild(menu, 0, kMeldAllTag);
}

void RearrangeCardsLayer::showSendAllGroupBtnPressed(engine::Ref*) {
  schedule([this](float dt) { cardsToGroupsAutomator(dt); }, 1.0f, kMeldKey);
  // The button goes once melding is scheduled, so a second press cannot come while groups are
  // being placed.
  disableMeldAllBtn();
}

void RearrangeCardsLayer::disableMeldAllBtn() {
  if (getChildByTag(kMeldAllTag)) removeChildByTag(kMeldAllTag, true);
}

void RearrangeCardsLayer::addCardsFromGroupsToBlocks() {
  schedule([this](float dt) { cardsToGroupsAutomator(dt); }, 1.0f, kMeldKey);
}

// Places one group per tick. It picks the group's cards from the front of the loose row as if the
// player had tapped them, then lets processTheBlock act on the open block.
void RearrangeCardsLayer::cardsToGroupsAutomator(float) {
  // A tick during a movement is skipped without advancing, so the same group is tried again a
  // second later.
  if (isMoving) return;
  if (cardArray.empty() || cardGroups.empty()) {
    // Finishing resets the index for a later run, lets touches through again and stops the timer.
    nextGroupIndex = 0;
    autoGroupingEnabled = false;
    unschedule(kMeldKey);
    return;
  }
  auto group = cardGroups.find(nextGroupIndex);
  // The group supplies a count and not the cards themselves: groups of 3 and 4 take the first
  // three loose cards, then the first four of those left. A key that is not found counts as 0, and
  // the row's length caps the count.
  const size_t count = std::min(group == cardGroups.end() ? 0 : group->second.size(), cardArray.size());
  for (size_t i = 0; i < count && i < cardSpriteArray.size(); ++i) {
    selectedCardsArray.push_back(cardArray[i]);
    selectedCardSpritesArray.push_back(cardSpriteArray[i]);
  }
  // Removes the lowest key, which is the group just used as long as the keys run from 0 without
  // gaps; nextGroupIndex moves on in step with it.
  cardGroups.erase(cardGroups.begin());
  // Loops over a copy, so a change to cardBlocks while a block is processed does not upset the
  // iteration.
  const std::vector<NewCardBlockSprite*> blocks = cardBlocks;
  for (NewCardBlockSprite* block : blocks) {
    if (block->isBlockOpen()) processTheBlock(block);
  }
  ++nextGroupIndex;
}

// ---- Video cover ----

void RearrangeCardsLayer::showTransparentLayerForVideo() {
  if (getChildByTag(kVideoCoverTag)) return;
  engine::LayerColor* cover =
      engine::LayerColor::create(engine::Color4B(255, 255, 255, 200), screenSize.width, screenSize.height);
  if (!cover) return;
  // Fully transparent: the cover is there to catch touches, and the colour given above does not
  // show.
  cover->setOpacity(0);
  addChild(cover, 2000, kVideoCoverTag);
  handlingTouchesForVideo();
}

void RearrangeCardsLayer::handlingTouchesForVideo() {
  engine::Node* cover = getChildByTag(kVideoCoverTag);
  if (!cover || videoTouchListener) return;
  videoTouchListener = engine::EventListenerTouchOneByOne::create();
  // The member outlives the dispatcher's registration, so it needs a reference of its own; the
  // destructor gives it back.
  videoTouchListener->retain();
  videoTouchListener->setSwallowTouches(true);
  videoTouchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  // Bound to the cover and not to this layer, so it ranks by the cover's place above the cards and
  // claims each touch before the layer's own listener.
  dispatcher()->addEventListenerWithSceneGraphPriority(videoTouchListener, cover);
}
