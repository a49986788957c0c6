// The deck, the face-up card, the wild cards with their strip, the pick hint
// and the pick alerts, and the clearing of the table's temporary nodes.
//
// The table's cards are card sprites (CardSprite) found by their tags: the
// deck card 1014, the face-up card 1150 and the wild card 1012.
#include "GamePlayLayer.h"

#include "Classes/app/PickCardType.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/CardSprite.h"
#include "Classes/ui/table/WildCardRules.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kTableCardScale = 0.8f;
// One above kTableCardZ: the wild card is centred on the deck position too, so the deck card has
// to be drawn over it.
constexpr int kDeckCardZ = 1381;
constexpr int kTableCardZ = 1380;
constexpr int kStripZ = 1015;
// hideClickHereToPickAnimationNote() counts up from kPickHintArrowTag and stops at the first tag
// with no node, so the hint's tags have to follow one another without a gap.
constexpr int kFaceupHintArrowTag = 1387;
constexpr int kFaceupHintPictureTag = 1388;
constexpr int kDimmedHint = 150;
constexpr const char* kAlertTitle = "Quandrelo";
constexpr const char* kHintArrow = "pick_card_hint_arrow.png";
constexpr const char* kHintPicture = "pick_card_hint.png";
constexpr const char* kWildArrow = "left-arrow.png";

using engine::ui::Button;
using Res = engine::ui::Widget::TextureResType;

Card faceDownCard() { return Card(CARD_VALUE_BACK, CARD_SUIT_NONE); }

// A transparent button over `owner` (its content size, its anchor) that runs `tap`.
Button* coverButton(engine::Node* owner, const std::function<void()>& tap) {
  Button* button = Button::create();
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  button->setContentSize(owner->getContentSize());
  button->setAnchorPoint(owner->getAnchorPoint());
  // The button takes the owner's anchor but sits at the owner's origin, so it covers the owner
  // exactly only when that anchor is (0, 0). Both callers set that anchor before they call this.
  button->setPosition(engine::Vec2(0, 0));
  button->setSwallowTouches(true);
  // With an empty `tap` the button gets no listener but still swallows touches, which keeps the
  // card inert.
  if (tap) button->addClickEventListener([tap](engine::Ref*) { tap(); });
  owner->addChild(button);
  return button;
}

// Endless swing of 10 points to either side of where the node stands.
void swing(engine::Node* node) {
  // The centre is read once and the moves are absolute, so the node must be in its place before
  // this is called. From x = 200 it goes to 190, then back and forth between 210 and 190.
  const engine::Vec2 p = node->getPosition();
  node->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveTo::create(0.5f, engine::Vec2(p.x - 10, p.y)),
                               engine::MoveTo::create(0.5f, engine::Vec2(p.x + 10, p.y)))));
}

void setOpacityOfPicture(engine::Node* node, int opacity) {
  // The cast gives null for a missing node as well as for one of another type, so callers can pass
  // the result of a tag look-up unchecked.
  if (auto* picture = dynamic_cast<engine::Sprite*>(node)) picture->setOpacity(static_cast<uint8_t>(opacity));
}

}  // namespace

// ---- Look-ups ----

CardSprite* GamePlayLayer::tableCardSprite(int tag) const {
  return dynamic_cast<CardSprite*>(getChildByTag(tag));
}

// Asks for less than setDeckCard(), which also needs the game to be running.
bool GamePlayLayer::tableCardsAllowed() const { return controller && !controller->isGameReset(); }

// Returns null when no sprite could be made; otherwise the sprite is already a child of this
// layer, at table scale.
CardSprite* GamePlayLayer::addTableCard(const Card& card, int z, int tag, const engine::Vec2& position) {
  CardSprite* sprite = CardSprite::create(&card, true, controller, controller ? controller->getWildCard() : nullptr);
  if (!sprite) return nullptr;
  sprite->setPosition(position);
  sprite->setScale(kTableCardScale);
  addChild(sprite, z, tag);
  return sprite;
}

// Repeats until the look-up fails, because several nodes may carry the same tag and one removal
// does not clear them all.
void GamePlayLayer::removeAllChildrenTagged(int tag) {
  while (getChildByTag(tag)) removeChildByTag(tag, true);
}

// ---- Deck ----

void GamePlayLayer::setDeckCard(const Card* card) {
  // The old card goes before the checks, so a null card or a refused state leaves the deck place
  // empty.
  hideDeckCard();
  if (!card || !controller || !controller->isGameRunning() || controller->isGameReset()) return;
  addTableCard(*card, kDeckCardZ, kDeckCardTag, deckPosition);
}

void GamePlayLayer::hideDeckCard() {
  removeAllChildrenTagged(kDeckCardTag);
  deckCardSprite = nullptr;
}

void GamePlayLayer::addTemporaryDeckCard() {
  const Card back = faceDownCard();
  setDeckCard(&back);
}

void GamePlayLayer::showTemporaryCardOnCardDeckToPick() {
  removeItemsWithTemporaryTag();
  if (!tableCardsAllowed()) return;
  // This card has its own tag, so hideDeckCard() leaves it alone; removeItemsWithTemporaryTag()
  // takes it away. The tag also serves as the z-order.
  addTableCard(faceDownCard(), kTemporaryTag, kTemporaryTag, deckPosition);
}

engine::Node* GamePlayLayer::getTemporaryCard() {
  engine::Node* card = getChildByTag(kTemporaryTag);
  // More than a look-up: the card was added at 0.8 and every call puts it back to full size. The
  // result is null when there is no temporary card.
  if (card) card->setScale(1.0f);
  return card;
}

// Takes ownership; the card held before is destroyed, and null simply empties the slot.
void GamePlayLayer::settempDeckCard(std::unique_ptr<Card> card) { tempDeckCard = std::move(card); }

// ---- Face-up card ----

void GamePlayLayer::setFaceupCard(const Card* card) {
  hideFaceupCard();
  if (!card || !tableCardsAllowed()) return;
  addTableCard(*card, kTableCardZ, kFaceupCardTag, faceupPosition);
}

const Card* GamePlayLayer::getfaceupCard() const {
  // Reads the card from the tagged node itself, so the answer is null as soon as the face-up card
  // has been removed.
  const CardSprite* sprite = tableCardSprite(kFaceupCardTag);
  return sprite ? sprite->card() : nullptr;
}

void GamePlayLayer::hideFaceupCard() {
  if (getChildByTag(kFaceupCardTag)) removeChildByTag(kFaceupCardTag, true);
  faceupCardSprite = nullptr;
}

// ---- Wild cards ----

void GamePlayLayer::setWildCard(const Card* card) {
  // The strip shows the cards that belong to the old wild card, so it goes together with it.
  removeChildByTag(kWildCardStripTag, true);
  removeChildByTag(kWildCardTag, true);
  wildCardSprite = nullptr;
  if (!card || !tableCardsAllowed()) return;
  // The position is a placeholder: the real one depends on the size of the sprite, known only once
  // it exists.
  CardSprite* sprite = addTableCard(*card, kTableCardZ, kWildCardTag, engine::Vec2());
  if (!sprite) return;
  wildCardSprite = sprite;
  sprite->setAnchorPoint(engine::Vec2(0, 0));
  // Measured before the rotation, which would enlarge the box. The box includes the scale: a 100
  // by 140 card gives 80 by 112, so its lower left corner goes 40 left of and 56 below the deck
  // position, centring the upright card there.
  const engine::Rect box = sprite->getBoundingBox();
  sprite->setPosition(deckPosition.x - box.size.width / 2, deckPosition.y - box.size.height / 2);
  // Turns about the lower left corner, the anchor set above, so the card leans out from under the
  // deck card.
  sprite->setRotation(-30);
  const bool tutorial = controller->isTutorialTable();
  // On a tutorial table the card still takes the touch but does not open the strip.
  coverButton(sprite, tutorial ? std::function<void()>() : [this] { ShowWildCards(); });
  Button* arrow = Button::create(kWildArrow, kWildArrow, kWildArrow, Res::PLIST);
  if (!arrow) return;
  arrow->setSwallowTouches(true);
  arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // Child coordinates are those of the unscaled card, so the full content height puts the arrow on
  // its top left corner.
  arrow->setPosition(engine::Vec2(0, sprite->getContentSize().height));
  // Cancels the card's -30 degrees, so the arrow stands level on the screen.
  arrow->setRotation(30);
  arrow->addClickEventListener([this](engine::Ref*) { ShowWildCards(); });
  arrow->setVisible(!tutorial);
  sprite->addChild(arrow);
}

// Gathered anew on each call. The pointers are borrowed from the sprite and the three owned cards,
// so the result must not be kept across a change of wild cards.
table_cards::WildCards GamePlayLayer::tableWildCards() const {
  table_cards::WildCards cards;
  cards.wild = wildCardSprite ? wildCardSprite->card() : nullptr;
  cards.other = otherWildCard.get();
  cards.upper = upperWildCard.get();
  cards.lower = lowerWildCard.get();
  cards.twentyOne = controller && controller->getTableType() == table_cards::kTwentyOneCardsTable;
  return cards;
}

void GamePlayLayer::ShowWildCards() {
  // The table with 21 cards gets another closing picture and a strip whose cards also close it
  // when tapped.
  if (controller && controller->getTableType() == table_cards::kTwentyOneCardsTable) {
    ShowWildCards_MultiLineCardsRummy();
    return;
  }
  openWildCardStrip("Right-arrow.png", false);
}

void GamePlayLayer::ShowWildCards_MultiLineCardsRummy() { openWildCardStrip("right_arrow_card.png", true); }

void GamePlayLayer::openWildCardStrip(const std::string& closePicture, bool closingPictures) {
  if (!wildCardSprite || !wildCardSprite->card()) return;
  const engine::Size card = wildCardSprite->getContentSize();
  // Hidden, not removed: its card and position are still needed below, and removeWcardScrollView()
  // shows it again.
  wildCardSprite->setVisible(false);
  removeChildByTag(kWildCardStripTag, true);
  setOpacityOfPicture(getChildByTag(kPickHintPictureTag), kDimmedHint);
  setOpacityOfPicture(getChildByTag(kPickHintArrowTag), kDimmedHint);

  Button* close = Button::create(closePicture, closePicture, closePicture, Res::PLIST);
  if (!close) return;
  close->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // Centres the button in the first card's place. Content sizes are unscaled, hence the factor: a
  // 100 by 140 card gives (40, 56).
  close->setPosition(engine::Vec2(card.width * kTableCardScale * 0.5f, card.height * kTableCardScale * 0.5f));
  close->addClickEventListener([this](engine::Ref*) { removeWcardScrollView(); });
  const float button = close->getContentSize().width;

  const table_cards::WildCards cards = tableWildCards();
  const engine::Size size(table_cards::wildStripWidth(cards, button, card.width), kTableCardScale * card.height);
  auto* strip = engine::ui::ScrollView::create();
  if (!strip) return;
  strip->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  strip->setEnabled(true);
  strip->setScrollBarEnabled(false);
  // Anchored at its lower right corner, the strip grows to the left from the wild card's corner:
  // 300 wide at x = 400, it covers 100 to 400.
  strip->setAnchorPoint(engine::Vec2(1, 0));
  strip->setPosition(wildCardSprite->getPosition());
  strip->setContentSize(size);
  // The inner container is as large as the view, so there is nothing to scroll.
  strip->setInnerContainerSize(size);
  addChild(strip, kStripZ, kWildCardStripTag);
  strip->addChild(close);

  const std::vector<int> codes = table_cards::wildStripCodes(cards);
  for (size_t i = 0; i < codes.size(); ++i) {
    CardValue value = CARD_VALUE_JOKER;
    CardSuit suit = CARD_SUIT_NONE;
    CardUtils::ConvertCardBaseValueToInfo(codes[i], value, suit);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(value, suit));
    // A card without a picture leaves its place empty, since the later ones are still placed by
    // their index.
    if (!picture) continue;
    // Must come before coverButton(), which copies this anchor.
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setScale(kTableCardScale);
    picture->setPosition(table_cards::wildStripPictureX(static_cast<int>(i), button, picture->getContentSize().width),
                         0);
    if (closingPictures) coverButton(picture, [this] { removeWcardScrollView(); });
    strip->addChild(picture);
  }
}

void GamePlayLayer::removeWcardScrollView() {
  // While the declaration dialog is open the strip stays as it is, even when its close button is
  // tapped.
  if (getChildByTag(kDeclarationDialogTag)) return;
  removeChildByTag(kWildCardStripTag, true);
  setOpacityOfPicture(getChildByTag(kPickHintPictureTag), 255);
  setOpacityOfPicture(getChildByTag(kPickHintArrowTag), 255);
  if (engine::Node* wild = getChildByTag(kWildCardTag)) wild->setVisible(true);
}

// Only hides the nodes: wildCardSprite stays set, so getWildCard() and isWildCard() still work
// with this card.
void GamePlayLayer::hideWildCard() {
  if (engine::Node* strip = getChildByTag(kWildCardStripTag)) strip->setVisible(false);
  if (engine::Node* wild = getChildByTag(kWildCardTag)) wild->setVisible(false);
}

// Unlike hideWildCard(), this ends getWildCard() as well. The upper, lower and other wild cards
// are kept until their setters replace them.
void GamePlayLayer::removeWildCard() {
  removeChildByTag(kWildCardStripTag, true);
  removeChildByTag(kWildCardTag, true);
  wildCardSprite = nullptr;
}

const Card* GamePlayLayer::getWildCard() const { return wildCardSprite ? wildCardSprite->card() : nullptr; }

void GamePlayLayer::setUpperWildCard(const Card* card) {
  // Keeps a copy of its own, so the caller's card may go away afterwards; null clears the slot.
  // The next two setters work the same way.
  upperWildCard = card ? std::make_unique<Card>(*card) : nullptr;
}

void GamePlayLayer::setLowerWildCard(const Card* card) {
  lowerWildCard = card ? std::make_unique<Card>(*card) : nullptr;
}

void GamePlayLayer::setOtherWildCards(const Card* card) {
  otherWildCard = card ? std::make_unique<Card>(*card) : nullptr;
}

bool GamePlayLayer::isWildCard(int value, int code) const {
  // Uses the same set of cards as the strip, so the rule and the picture agree.
  return table_cards::isWildCard(tableWildCards(), value, code);
}

bool GamePlayLayer::isValueCard(int value, int code, int suit) const {
  return controller && table_cards::isValueCard(tableWildCards(), value, code, suit);
}

// ---- Pick alerts ----

void GamePlayLayer::showCanNotPickJokerAlert() {
  PopUpDialog::createAndShowPopUpDialog(kAlertTitle, "Sorry! You can't pick joker from the table.", kTableAlertTag);
}

void GamePlayLayer::showPickWildCardConfirmationAlert() {
  PopUpDialog::createAndShowPopUpDialog(
      kAlertTitle, "This card can't be used as a wild card.\n\nDo you want to pick this card.", "Yes", "No",
      [this](int value) {
        // Only the answer 2 picks the card. The state is checked again because the turn may have
        // moved on while the dialog was open.
        if (value != 2 || !controller || !controller->isPickState()) return;
        controller->cardPicked(PICK_FACEUP_CARD);
        hideClickHereToPickAnimationNote();
        animatePickCardFromTable();
      },
      kTableAlertTag);
}

// ---- Pick hint ----

void GamePlayLayer::showClickHereToPickAnimationNote() {
  // Clearing first means repeated calls leave one hint, not several on top of each other.
  hideClickHereToPickAnimationNote();
  if (!controller || controller->isGameReset()) return;
  engine::Sprite* deckArrow = engine::Sprite::createWithSpriteFrameName(kHintArrow);
  engine::Sprite* deckPicture = engine::Sprite::createWithSpriteFrameName(kHintPicture);
  engine::Sprite* faceupArrow = engine::Sprite::createWithSpriteFrameName(kHintArrow);
  engine::Sprite* faceupPicture = engine::Sprite::createWithSpriteFrameName(kHintPicture);
  // All four are made before the first is added, so the hint appears whole or not at all and its
  // run of tags has no gap.
  if (!deckArrow || !deckPicture || !faceupArrow || !faceupPicture) return;
  deckArrow->setAnchorPoint(engine::Vec2(1, 0.5f));
  deckArrow->setPosition(deckPosition.x - 30, deckPosition.y - 10);
  addChild(deckArrow, kPickHintArrowTag, kPickHintArrowTag);
  swing(deckArrow);
  // Puts the picture to the left of the arrow. With the deck at x = 500, a picture 120 wide and an
  // arrow 40 wide, its centre is 500 - 120 - 20 - 10 = 350.
  deckPicture->setPosition(deckPosition.x - deckPicture->getBoundingBox().size.width -
                               0.5f * deckArrow->getBoundingBox().size.width - 10,
                           deckPosition.y - 10);
  addChild(deckPicture, kPickHintPictureTag, kPickHintPictureTag);
  faceupArrow->setAnchorPoint(engine::Vec2(1, 0.5f));
  // The half turn is about the arrow's right end, its anchor, so the body lies to the right of the
  // position and points the other way.
  faceupArrow->setRotation(180);
  faceupArrow->setPosition(faceupPosition.x + 20, faceupPosition.y);
  addChild(faceupArrow, kFaceupHintArrowTag, kFaceupHintArrowTag);
  swing(faceupArrow);
  // Mirrors the deck side: with the face-up card at x = 700 and the same sizes, the centre is 700
  // + 120 + 20 - 5 = 835.
  faceupPicture->setPosition(faceupPosition.x + faceupPicture->getBoundingBox().size.width +
                                 0.5f * faceupArrow->getBoundingBox().size.width - 5,
                             faceupPosition.y);
  addChild(faceupPicture, kFaceupHintPictureTag, kFaceupHintPictureTag);
}

void GamePlayLayer::hideClickHereToPickAnimationNote() {
  // Ends at the first unused tag, so any node whose tag directly continues this run would be
  // removed too.
  for (int tag = kPickHintArrowTag; getChildByTag(tag); ++tag) removeChildByTag(tag, true);
}

// ---- Temporary nodes and clearing ----

void GamePlayLayer::removeItemsWithTemporaryTag() { removeAllChildrenTagged(kTemporaryTag); }

void GamePlayLayer::removeItemsWithTemporaryItemTag() { removeAllChildrenTagged(kTemporaryItemTag); }

void GamePlayLayer::removeTemporaryObjectsFromGameLayer() {
  removeItemsWithTemporaryItemTag();
  removeItemsWithTemporaryTag();
}

void GamePlayLayer::removeTempObjectsFromTable() {
  if (controller) controller->setanimatingPlayerKey(-1);
  stopAnimatingPlayers();
  // The turn timer is a child of the ring, not of this layer, so it has to be removed through the
  // ring.
  if (RummyTableSprite* ring = getTableSprite()) {
    ring->clearPlayersHands();
    ring->removeChildByTag(RummyTableSprite::kTurnTimerTag, true);
  }
  hideFaceupCard();
  // A null card makes these setters remove the old card and add none.
  setDeckCard(nullptr);
  setWildCard(nullptr);
  hideDeclareCardDeck();
  hideTapToPlay();
  // Clears kTemporaryTag only; removeTemporaryObjectsFromGameLayer() also covers nodes under
  // kTemporaryItemTag.
  removeItemsWithTemporaryTag();
}
