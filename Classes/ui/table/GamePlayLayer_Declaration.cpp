// Declaring on the table: the declare deck, the refusals and confirmations of
// a declaration, the declaration itself, the groups it carries, and clearing
// the table for the in-table declaration box.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/CardSprite.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/DeclareRules.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/WildCardRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "velmo/GameHelper.h"

namespace {

using table_cards::DeclareUndo;

constexpr const char* kCrumbKey = "GamePlayLayer";
constexpr const char* kAlertTitle = "Quandrelo";
constexpr const char* kDeclareDeckPicture = "tap_to_declare.png";
constexpr float kDeclareDeckScale = 0.8f;

// Every breadcrumb of this part goes under the one key kCrumbKey; only the text tells the steps
// apart, so the numbered suffixes show how far a declaration got.
void crumb(const char* text) { GameHelper::logCrash(kCrumbKey, text); }

TableFace* app() { return TableFace::current(); }

// The text form of a card that signalDeclaring takes. It needs a live Card, so callers read it
// before they take the sprite off the table.
std::string wireText(const Card& card) { return CardUtils::ConvertCardInfoToString(card.getvalue(), card.getsuit()); }

// Covers the tournament and ladder tables only. isMTTTournamentTable is a separate question, which
// showDeclareYourCardsDialogBox asks in addition.
bool isTournamentLike(const RummyViewController& c) { return c.isTournamentTable() || c.isLadderTournament(); }

bool isKnockoutTable(const RummyViewController& c) { return c.isMTTTournamentTable() && c.isMTTKnockoutTable(); }

}  // namespace

// ---- Entries ----

void GamePlayLayer::declaringWithCardThrowFromIndex(int index, bool confirm, const std::string& groupKey) {
  // Both paths start only in the throw state. The confirmed path waits after this check, so
  // showDeclareAlert asks for the state again when the delay is over.
  if (!controller || !controller->isThrowState()) return;
  if (confirm) {
    crumb("-declaringWithCardThrowFromIndex-1");
    // The question comes 0.1 seconds later, as an action of this layer. The index and the group
    // key are copied into the callback because the caller's references may be gone by then.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create([this, index, groupKey] {
                                         crumb("-declaringWithCardThrowFromIndex-2");
                                         showDeclareAlert(index, groupKey);
                                         crumb("-declaringWithCardThrowFromIndex-3");
                                       })));
    return;
  }
  // Without a confirmation only a card of the hand can be declared: in a hand of 14 cards the
  // index must be 0 to 13. The face-up card and the pending deck card go through declareWithCard.
  if (index < 0 || index >= getRummyCardCount()) return;
  TableHandCard* sprite = getCardSpriteAtIndex(index);
  if (!sprite) return;
  // The text is taken before the removal, since the sprite may no longer exist once
  // removeCardSpriteAtIndex has taken it from its parent.
  const std::string card = wireText(sprite->getCard());
  if (app()) app()->signalDeclaring(controller->getTableId(), card, groupKey);
  removeCardSpriteAtIndex(index);
  // The selection holds positions, and these shift when a card leaves: after card 3 is removed, a
  // selected 5 would mean the card that stood at 6.
  selectedCardIndices.clear();
}

// The unnamed float is not used; it only sets this overload apart from the one below. This one
// first lets declareTap decide from the open box, the card count and the number of players (0
// without a ring) whether the tap is ignored, refused with a message or passed on to the question.
void GamePlayLayer::showDeclareAlert(float, int index, const std::string& groupKey) {
  RummyTableSprite* ring = getTableSprite();
  const table_cards::DeclareTapAnswer answer =
      table_cards::declareTap(getDeclarationDialogBox() != nullptr, getRummyCardCount(),
                              ring ? ring->getPlayerCount() : 0, index);
  switch (answer.tap) {
    case table_cards::DeclareTap::kIgnore: return;
    case table_cards::DeclareTap::kRefuse:
      PopUpDialog::createAndShowPopUpDialog(kAlertTitle, answer.message, kApplicationDialogTag);
      return;
    case table_cards::DeclareTap::kConfirm: showDeclareAlert(index, groupKey); return;
  }
}

// Asks the player before declaring. declareDrop judges the index, the number of selected cards, a
// pending deck card and the throw state; if it refuses, the card goes back at once by the undo it
// names.
void GamePlayLayer::showDeclareAlert(int index, const std::string& groupKey) {
  const table_cards::DeclareDrop drop =
      table_cards::declareDrop(index, static_cast<int>(selectedCardIndices.size()), tempDeckCard != nullptr,
                               controller && controller->isThrowState());
  if (!drop.declares) {
    undoDeclareDrag(drop.undo);
    return;
  }
  crumb("-showDeclareAlert-1");
  // An answer that declares but carries no question ends here, with neither a dialog nor an undo.
  if (drop.question.empty()) return;
  crumb("-showDeclareAlert-2");
  PopUpDialog::createAndShowPopUpDialog(
      kAlertTitle, drop.question, "Yes", "No",
      [this, index, groupKey](int value) {
        // Only the value 2 declares; any other answer puts the card back. The undo is worked out
        // here and not taken from the earlier answer, because the pending deck card may have
        // changed while the dialog was up.
        if (value == 2) {
          declareWithCard(index, groupKey);
        } else {
          undoDeclareDrag(table_cards::declareUndo(index, tempDeckCard != nullptr));
        }
      },
      kTableAlertTag);
}

// ---- Undo and declare ----

void GamePlayLayer::undoDeclareDrag(DeclareUndo undo) {
  // Puts a card back where the refused declaration took it from: the face-up card or the deck card
  // moves into the hand, while a card of the hand only needs the hand laid out again.
  switch (undo) {
    case DeclareUndo::kFaceupToHand: animatePickCardFromTable(); return;
    case DeclareUndo::kDeckCardToHand: movePickedCardFromDeckToHand(); return;
    case DeclareUndo::kRedrawHand: redrawHandCards(); return;
  }
}

// Removes the card named by the index and returns its text. The two special indices are tested
// before the hand positions, and the text stays empty when no card is found there.
std::string GamePlayLayer::takeDeclaredCardOffTable(int index) {
  std::string card;
  if (index == table_cards::kFaceupCard) {
    // The face-up card is read before hideFaceupCard, which takes it off the table.
    const CardSprite* faceup = tableCardSprite(kFaceupCardTag);
    if (faceup && faceup->card()) card = wireText(*faceup->card());
    hideFaceupCard();
  } else if (index == table_cards::kDeckCard && tempDeckCard) {
    card = wireText(*tempDeckCard);
    removeItemsWithTemporaryTag();
    // The card is thrown to declare: no deck card is pending any more.
    tempDeckCard.reset();
  } else if (index >= 0 && index < getRummyCardCount()) {
    if (TableHandCard* sprite = getCardSpriteAtIndex(index)) {
      card = wireText(sprite->getCard());
      removeCardSpriteAtIndex(index);
      // Positions to the right of the removed card have shifted, so the old selection no longer
      // names the same cards.
      selectedCardIndices.clear();
    }
  }
  return card;
}

// Carries out a confirmed declaration. The card leaves the table first, then the player and the
// controller are marked and the declare layer comes up, and the signal goes out last, when the
// local state already shows me as the declarer.
void GamePlayLayer::declareWithCard(int index, const std::string& groupKey) {
  if (!controller) return;
  if (isTournamentLike(*controller) && !isKnockoutTable(*controller)) hideTournamentRanking();
  const std::string card = takeDeclaredCardOffTable(index);
  // Clears the earlier deadline; playDeclaringAccepted sets the new one from the answer.
  controller->setdeclareTimeoutTime(0);
  RummyTableSprite* ring = getTableSprite();
  RummyPlayer* mine = ring ? ring->getMyRummyPlayer() : nullptr;
  if (mine) mine->setDeclarer();
  // Without a ring or a player of mine on it, the declarer's id is left empty.
  controller->setDeclarerPlayer(mine ? mine->getPlayerId() : std::string());
  controller->showDeclareLayer();
  if (app()) app()->signalDeclaring(controller->getTableId(), card, groupKey);
}

// ---- The declare deck ----

void GamePlayLayer::showDeclareCardDeck() {
  // The old deck goes before the checks, so a call while no game is running, or during a reset,
  // also leaves no deck on the table.
  hideDeclareCardDeck();
  if (!controller || !controller->isGameRunning() || controller->isGameReset()) return;
  engine::Sprite* deck = engine::Sprite::createWithSpriteFrameName(kDeclareDeckPicture);
  if (!deck) return;
  deck->setPosition(declareDeckPosition);
  deck->setScale(kDeclareDeckScale);
  // The tag serves as the z-order too, so changing its value also changes what the deck covers.
  addChild(deck, kDeclareDeckTag, kDeclareDeckTag);
  declareDeckSprite = deck;
}

void GamePlayLayer::hideDeclareCardDeck() {
  removeChildByTag(kDeclareDeckTag, true);
  // The pointer is cleared together with the child, so that it never names a removed sprite.
  declareDeckSprite = nullptr;
}

// ---- The groups a declaration carries ----

std::map<int, std::vector<Card>> GamePlayLayer::getCardsGroupsForDeclaration() const {
  // With grouping off the declaration carries no groups, and the map is empty.
  if (!app() || !app()->isGroupingEnabledOnTable()) return {};
  // The hand's look-ups are not const; reading the hand changes nothing.
  auto* self = const_cast<GamePlayLayer*>(this);
  const int count = self->getRummyCardCount();
  std::vector<Card> cards;
  std::vector<int> keys;
  std::vector<bool> held;
  for (int i = 0; i < count; ++i) {
    TableHandCard* sprite = self->getCardSpriteAtIndex(i);
    held.push_back(sprite != nullptr);
    // The Card(0) only keeps the three lists in step when a position has no sprite; held makes
    // sure that it is passed on as a null pointer.
    cards.push_back(sprite ? sprite->getCard() : Card(0));
    keys.push_back(sprite ? sprite->getHolderKey() : -1);
  }
  std::vector<table_cards::HandGroupCard> hand;
  // The pointers into cards are taken in a second loop because push_back in the first may move the
  // elements. From here cards must not grow until declarationGroups has returned.
  for (int i = 0; i < count; ++i) hand.push_back({held[i] ? &cards[i] : nullptr, keys[i]});
  return table_cards::declarationGroups(hand);
}

// ---- The in-table declaration box ----

void GamePlayLayer::showDeclareYourCardsDialogBox() {
  // Clears the table piece by piece and then puts the declaration box over it. Most pieces are
  // only hidden or taken down by their own methods, so this method must not assume which of them
  // are present.
  if (!controller) return;
  if (controller->getTableType() == table_cards::kTwentyOneCardsTable &&
      (controller->isDeclaring() || controller->hasDeclared())) {
    removeSortBtn();
  }
  if (RummyTableSprite* ring = getTableSprite()) ring->setVisible(false);
  if (app()) app()->removeNotificationMessage();
  hideButtonsOnGamePlayScene();
  hideTapToPlay();
  showTimerBox(false);
  removeTemporaryObjectsFromGameLayer();
  hideItemsForDeclare();
  hideTableidLabel();
  hideGameInfoLines();
  if (isTournamentLike(*controller) || controller->isMTTTournamentTable()) {
    // Knockout tables keep the state of their statistics button; the ranking is hidden for them as
    // well.
    if (!isKnockoutTable(*controller)) showTournamentStatsButton(false);
    hideTournamentRanking();
  }
  if (auto* scene = dynamic_cast<RummyGameScene*>(getParent())) scene->createAddCashButton(false, false);
  hideAddCashIndication();
  // The menu is built only when none is there, so a repeated call does not stack a second one.
  if (!getChildByTag(kBackMenuTag)) createMenuLayer();
  hideTableCentreMsg();
  hideTimeDelayLabel();
  DeclarationDialogBox* box = DeclarationDialogBox::createDeclarationDialogBox(controller);
  if (!box) return;
  // True when the declarer is someone else, so the box can tell my own declaration from another
  // player's.
  box->setShowOtherPlayerStartedDeclaration(!isMine(controller->getDeclarerPlayer()));
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::SpriteFrame* seat = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("playing_player_bg.png");
  // Lifts the box by 0.4 of the seat picture's height. With a visible height of 640 and a seat 100
  // high, its centre stands at 384 + 40 = 424; without the picture it stays at 384.
  const float raise = seat ? 0.4f * seat->getOriginalSize().height : 0.0f;
  box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  box->setPosition(visible.width / 2, 0.6f * visible.height + raise);
  addChild(box, kDeclarationDialogTag, kDeclarationDialogTag);
}

// Brings back only the ladder's time box. The declaration box itself is removed by tag in the
// event cases.
void GamePlayLayer::hideDeclareYourCardsDialogBox() { showTimerBox(true); }

void GamePlayLayer::showTimerBox(bool visible) {
  if (engine::Node* box = getChildByTag(kLadderTimeLeftTag)) box->setVisible(visible);
}

void GamePlayLayer::hideItemsForDeclare() {
  // The nodes are made invisible and stay children of the layer, so they can be shown again
  // without being rebuilt.
  for (int tag : {kDeclareDeckTag, kFaceupCardTag, kGroupingButtonTag, kWildCardStripTag, kWildCardTag}) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
  }
  if (engine::Node* deck = getChildByTag(kDeckCardTag)) {
    if (deck->isVisible()) deck->setVisible(false);
  }
  // The layer lets go of its deck card pointer, although the node itself stays as a hidden child
  // under kDeckCardTag.
  deckCardSprite = nullptr;
}

void GamePlayLayer::showDeclareMsg(const std::string& text) {
  // One message at a time: a new one replaces the one shown.
  removeChildByTag(kDeclareMessageTag, true);
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica-bold.ttf", ScreenContext::smaller());
  if (!label) return;
  // The anchor is the middle of the lower edge, so the text is centred and grows upwards from a
  // height of 40.
  label->setAnchorPoint(engine::Vec2(0.5f, 0));
  label->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2, 40);
  addChild(label, 0, kDeclareMessageTag);
}

std::string GamePlayLayer::getDeclarationPointsOfPlayer() const {
  return table_cards::declarationPointsText(declarationPoints);
}

// The declaration box takes the points through its own operation; without
// a box on the layer there is nobody to tell.
void GamePlayLayer::modifyDeclarationPointsOfPlayerOnDeclarationBox(const std::string& points) {
  // The cast gives null both for a missing child and for a child of another type, so one test
  // covers both.
  if (auto* box = dynamic_cast<DeclarationDialogBox*>(getChildByTag(kDeclarationDialogTag))) {
    box->modifyPlayerDeclarationPoints(points);
  }
}

// ---- The plain declare and reset buttons ----

void GamePlayLayer::addPlainButton(const std::string& text, const engine::Vec2& position,
                                   const std::function<void(engine::Ref*, int)>& handler) {
  constexpr const char* kPicture = "group_btn.png";
  engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", ScreenContext::small());
  auto* button = engine::ui::Button::create(kPicture, kPicture, kPicture, engine::ui::Widget::TextureResType::PLIST);
  if (!label || !button) return;
  const engine::Size size = label->getContentSize();
  button->setScale9Enabled(true);
  // The button is cut to its text with a margin: a label of 100 by 20 gives a button of 150 by 26,
  // and the label's position of 75 by 13 is the button's centre.
  button->setContentSize(engine::Size(1.5f * size.width, 1.3f * size.height));
  label->setPosition(0.75f * size.width, 0.65f * size.height);
  button->addChild(label);
  button->setPosition(position);
  // The handler is copied into the listener and gets every kind of touch as a number; the
  // callbacks pick out the finished touch themselves.
  button->addTouchEventListener([handler](engine::Ref* sender, engine::ui::Widget::TouchEventType kind) {
    handler(sender, static_cast<int>(kind));
  });
  addChild(button);
}

void GamePlayLayer::showDeclareBtn() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  addPlainButton("Declare", engine::Vec2(visible.width / 2, visible.height / 2),
                 [this](engine::Ref* sender, int kind) { DeclareBtnCB(sender, kind); });
}

void GamePlayLayer::showResetBtn() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  addPlainButton("Reset", engine::Vec2(0.85f * visible.width, visible.height / 2),
                 [this](engine::Ref* sender, int kind) { resetBtnCB(sender, kind); });
}

void GamePlayLayer::DeclareBtnCB(engine::Ref*, int touchEvent) {
  // A finished touch puts up the reset button; no declaration is sent from here.
  if (touchEvent == static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) showResetBtn();
}

void GamePlayLayer::resetBtnCB(engine::Ref*, int touchEvent) {
  // Shows the holders with an empty list and -1 for both indices, the same call the hand uses
  // after each regrouping.
  if (touchEvent == static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) showHolders(true, {}, -1, -1);
}
