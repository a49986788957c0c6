// The card-flow cases of the UI event queue: the turn, the deal, picks, the
// echo of a throw and the server's acceptance of my throw. Each case reads
// its payload through the payload's own type; the event record keeps it and
// frees it after the case.
#include "GamePlayLayer.h"

#include "RummyCard.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardInfo.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/CardSprite.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"

namespace {

constexpr int kMultiLineTableType = 5;

void turnCrumb(int step) { GameHelper::logCrash("GamePlayLayer", "ANIMATEPLAYERTURN RECEIVED " + std::to_string(step)); }

// A decimal text as an integer; 0 when it is not one.
int wholeNumber(const std::string& text) {
  std::size_t used = 0;
  try {
    const long value = std::stol(text, &used);
    return used > 0 ? static_cast<int>(value) : 0;
  } catch (...) {
    return 0;
  }
}

double decimalNumber(const std::string& text) {
  try {
    return std::stod(text);
  } catch (...) {
    return 0;
  }
}

// A card made from its code text (a text that is not a code gives the joker).
Card cardFromText(const std::string& text) {
  CardValue value = CARD_VALUE_JOKER;
  CardSuit suit = CARD_SUIT_NONE;
  CardUtils::ConvertCardInfoFromString(text, value, suit);
  return Card(value, suit);
}

bool isHandFull(int count) { return count == 13 || count == 21; }
bool holdsThrownCard(int count) { return count == 14 || count == 22; }

engine::Node* tableAlert() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  engine::Node* layer = scene && scene->getChildrenCount() >= 2 ? scene->getChildren()[1] : nullptr;
  return layer ? layer->getChildByTag(GamePlayLayer::kTableAlertTag) : nullptr;
}

}  // namespace

int GamePlayLayer::handCardHash() {
  int hash = 0;
  const int count = getRummyCardCount();
  for (int i = 0; i < count; ++i) {
    if (TableHandCard* sprite = getCardSpriteAtIndex(i)) {
      const Card card = sprite->getCard();
      hash += static_cast<int>(card.getvalue()) * card.getbaseVal();
    }
  }
  return hash;
}

// ---- Codes 2 and 3: a player's turn ----

void GamePlayLayer::playTurn(const RummyAnimations& event, bool live) {
  turnCrumb(1);
  RummyTableSprite* ring = getTableSprite();
  if (ring) ring->unscheduleTickTick();
  if (engine::Node* parent = getParent()) {
    while (parent->getChildByTag(kTableAlertTag)) parent->removeChildByTag(kTableAlertTag, true);
    while (parent->getChildByTag(kApplicationDialogTag)) parent->removeChildByTag(kApplicationDialogTag, true);
  }
  hideTapToPlay();
  removeItemsWithTemporaryItemTag();
  hideClickHereToPickAnimationNote();
  turnCrumb(2);
  auto* turn = event.getItemAs<CPPTurnReceived>();
  if (!turn) return;
  turnCrumb(3);
  jokerPickableText = turn->jokerpickable;
  controller->setisJokerPickable(turn->jokerpickable == "true");
  controller->setmoveCount(wholeNumber(turn->movecount));
  turnCrumb(4);
  if (!isMine(turn->player)) {
    controller->setOtherPlayerTurn();
    if (getRummyCardCount() > 0 && !turn->cards.empty()) {
      std::vector<Card> serverHand;
      for (const auto& card : turn->cards) {
        if (card) serverHand.push_back(*card);
      }
      checkMyHandCards(serverHand);
    }
    turnCrumb(10);
  } else {
    startMyTurn(live);
  }
  if (ring) {
    turnCrumb(11);
    ring->animatePlayerByTurn(turn, live);
  }
  turnCrumb(12);
}

void GamePlayLayer::startMyTurn(bool live) {
  turnCrumb(5);
  if (!selectedCardIndices.empty()) redrawHandCards();
  turnCrumb(6);
  if (!controller->isThrowState()) {
    turnCrumb(7);
    const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
    setDeckCard(&back);
    if (live) GameSoundManager::getInstance()->playCardPickSound();
    controller->setMyTurn();
    showTemporaryCardOnCardDeckToPick();
    if (controller->getmoveCount() <= 0 && !controller->isPoolTable()) showClickHereToPickAnimationNote();
    turnCrumb(8);
  }
  turnCrumb(9);
}

// ---- Code 4: the deal is about to start ----

void GamePlayLayer::playDealStarting() {
  controller->dismissDeclarationStatusLayer();
  if (RummyTableSprite* ring = getTableSprite()) ring->removeTemporaryObjectsFormTable();
  removeItemsWithTemporaryItemTag();
  removeItemsWithTemporaryTag();
  showStateInfoWithString("Distributing Cards...");
  holdQueueFor(1.0);
}

// ---- Codes 5 and 6: the deal ----

void GamePlayLayer::playDeal(const RummyAnimations& event, bool live) {
  GameHelper::logCrash("ANIMATE_HAND_CARDS", "ANIMATE_HAND_CARDS_RECEIVED");
  prepareTableForDeal();
  auto* hand = event.getItemAs<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  if (!hand) return;
  TableFace* app = TableFace::current();
  if (!hand->isRebuilt && controller->getTableType() == kMultiLineTableType && app) {
    app->startHandsValueCardBaseGlowTimer();
  }
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTableIdLabelTag))) {
    label->setString(hand->table_jid.substr(0, hand->table_jid.find('@')) + " - " + hand->roundno);
  }
  const int round = wholeNumber(hand->roundno);
  if (controller->isPoolTable()) controller->setRoundCount(round);
  if (hand->isNewDeal) {
    controller->setGameStarted();
    if (RummyTableSprite* ring = getTableSprite()) ring->redrawTableSprite();
  }
  const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
  setDeckCard(&back);
  layDealtTableCards(*hand);
  showDeclareCardDeck();
  controller->setdeckCount(wholeNumber(hand->deckcount));
  controller->setPointValue(decimalNumber(hand->pointvalue));
  controller->setRoundCount(round);
  showGameInfoLines();
  hideTournamentRanking();
  const float dealing = distributeHandCards(hand, live);
  if (live || doesCardsHaveNotGroupingSet()) sortHandCardsAfterDistribution();
  // My turn can be played before its deal (both were pushed before the table
  // was on the screen): the deal cleared the deck card offered to me, so it
  // is offered again, or I could not pick.
  if (controller->isPickState() && !getChildByTag(kTemporaryTag)) showTemporaryCardOnCardDeckToPick();
  holdQueueFor(dealing);
  GameHelper::logCrash("ANIMATE_HAND_CARDS", "ANIMATE_HAND_CARDS2");
  GameHelper::logCrash("ANIMATE_HAND_CARDS", "ANIMATE_HAND_CARDS3");
}

void GamePlayLayer::prepareTableForDeal() {
  selectedCardIndices.clear();
  pickStandIn.reset();
  removeItemsWithTemporaryItemTag();
  removeItemsWithTemporaryTag();
  cardsDistributedSuccessfully = false;
  const bool knockout = controller->isMTTTournamentTable() && controller->isMTTKnockoutTable();
  if ((controller->isTournamentTable() || controller->isLadderTournament()) && !controller->isMTTKnockoutTable()) {
    showTournamentStatsButton(true);
  }
  RummyPlayerWithCards* mine = controller->getMyPlayer();
  if (!(knockout && (!mine || mine->getIsPlayerWatching()))) hideTimeDelayLabel();
  if (isShowingBackMenu() && controller->getmyIndex() >= 1) hideMenuLayer();
  controller->setRummyResultStruct(nullptr);
  controller->setPreviousHandInfo(nullptr);
  controller->dismissDeclarationStatusLayer();
  controller->setdialogTimeoutTime(0);
  if (RummyTableSprite* ring = getTableSprite()) {
    ring->removeTemporaryObjectsFormTable();
    ring->clearPlayersHands();
  }
  clearMyHandCards();
}

void GamePlayLayer::layDealtTableCards(const Zuver_Ediriz::RummyHandCardsInfoStruct& hand) {
  upperWildCard.reset();
  lowerWildCard.reset();
  if (!hand.upperwildcard.empty()) {
    const Card card = cardFromText(hand.upperwildcard);
    setUpperWildCard(&card);
  }
  if (!hand.lowerwildcard.empty()) {
    const Card card = cardFromText(hand.lowerwildcard);
    setLowerWildCard(&card);
  }
  if (!hand.wildcard.empty()) {
    const Card card = cardFromText(hand.wildcard);
    TableFace* app = TableFace::current();
    if (RummyViewController* current = app ? app->getTableController() : nullptr) current->setWildCard(&card);
    setWildCard(&card);
  }
  if (!hand.floorcard.empty()) {
    const Card card = cardFromText(hand.floorcard);
    setFaceupCard(&card);
  }
  if (!hand.newwildcard.empty()) {
    const Card card = cardFromText(hand.newwildcard);
    setOtherWildCards(&card);
  }
}

// ---- Code 8: a pick ----

void GamePlayLayer::playPick(const RummyAnimations& event) {
  GameHelper::logCrash("Game_Play_Layer", "ANIMATE_PICK_CARD_RECEIVED_Crash_1");
  auto* pick = event.getItemAs<CPPPickCardReceived>();
  if (!pick) return;
  if (!isMine(pick->player)) {
    holdQueueFor(animateOtherPlayerPickCard(pick->player, pick->cardfromtable));
    return;
  }
  TableFace* app = TableFace::current();
  if (app && app->isShowingVideo()) {
    if (pick->cardfromtable) {
      holdQueueFor(animatePickCardFromTable());
      return;
    }
    animatePickCardFromDeck();
    holdQueueFor(movePickedCardFromDeckToHand());
  }
  deliverMyPick(*pick);
}

void GamePlayLayer::deliverMyPick(const CPPPickCardReceived& pick) {
  const Card picked = cardFromText(pick.card);
  if (!pick.cardfromtable && replacePickStandIn(picked)) {
    controller->setDeckCardReceived();
    hideClickHereToPickAnimationNote();
    return;
  }
  tempDeckCard = std::make_unique<Card>(picked.getvalue(), picked.getsuit());
  engine::Node* temporary = getChildByTag(kTemporaryTag);
  if (!pick.cardfromtable) showPickedFaceOnTemporaryCard(temporary, picked);
  const bool alreadyThrowing = controller->isThrowState();
  controller->setDeckCardReceived();
  if (!pick.cardfromtable && temporary && !temporary->getActionByTag(1001) && !isMovingCard(temporary) &&
      !tableAlert() && !alreadyThrowing) {
    addCardSpriteForCard(tempDeckCard.get());
    tempDeckCard.reset();
    removeItemsWithTemporaryItemTag();
    removeItemsWithTemporaryTag();
    hideClickHereToPickAnimationNote();
    return;
  }
  engine::Node* faceup = getChildByTag(kFaceupCardTag);
  if (pick.cardfromtable && faceup && !isMovingCard(faceup) && !faceup->getActionByTag(101) && !tableAlert() &&
      !alreadyThrowing) {
    tempDeckCard.reset();
    faceup->removeFromParentAndCleanup(true);
    faceupCardSprite = nullptr;
    removeItemsWithTemporaryItemTag();
    removeItemsWithTemporaryTag();
    hideClickHereToPickAnimationNote();
  }
  // Otherwise my pick animation is still running and finishes the move with tempDeckCard.
}

bool GamePlayLayer::replacePickStandIn(const Card& picked) {
  if (!pickStandIn) return false;
  const std::unique_ptr<Card> standIn = std::move(pickStandIn);
  RummyCard* held = getRummyCardSpriteForCard(standIn.get());
  if (!held) return false;
  const int index = held->getIndex();
  const engine::Vec2 at = held->getPosition();
  removeCardSpriteAtIndex(index);
  addCardSpriteForCard(&picked, index, at);
  tempDeckCard.reset();
  redrawHandCards(-1, -1);
  return true;
}

// The temporary deck card shows the picked card's face, with the joker mark
// when the card is wild and, while no card lies face up, the 21-card
// value-card base.
void GamePlayLayer::showPickedFaceOnTemporaryCard(engine::Node* temporary, const Card& picked) {
  auto* sprite = dynamic_cast<CardSprite*>(temporary);
  if (!sprite || !sprite->card()) return;
  sprite->setDisplayFrameFromCard(&picked);
  sprite->addSmallJokerIfWildCard(picked.getvalue(), picked.getbaseVal(), controller, getWildCard());
  if (!getChildByTag(kFaceupCardTag)) {
    sprite->addBaseHighlightIfValueCard(picked.getvalue(), picked.getbaseVal(), picked.getsuit(), false, controller);
  }
}

// A card widget carried by a finger or moving across the table.
bool GamePlayLayer::isMovingCard(engine::Node* card) const {
  if (const auto* widget = dynamic_cast<const RummyCard*>(card)) return widget->isMoving();
  return card && card->getNumberOfRunningActions() > 0;
}

// ---- Code 11: a throw reaches the face-up place ----

void GamePlayLayer::playThrowEcho(const RummyAnimations& event) {
  GameHelper::logCrash("ANIMATE_THROW_CARD_RECEIVED", "ANIMATE_THROW_CARD_RECEIVED");
  auto* thrown = event.getItemAs<CPPTableCardReceived>();
  // A card text the parser refused (no card has that code) is no throw to
  // show: read as the joker, it would fly onto the open pile as one.
  if (!thrown || !Zuver_Ediriz::CardInfo(thrown->card).valid) return;
  const Card card = cardFromText(thrown->card);
  const bool dialogOpen = getChildByTag(kDeclarationDialogTag) != nullptr;
  if (isMine(thrown->player)) {
    const int count = getRummyCardCount();
    if (isHandFull(count)) {
      setFaceupCard(&card);
      removeItemsWithTemporaryItemTag();
      removeItemsWithTemporaryTag();
      if (engine::Node* faceup = getChildByTag(kFaceupCardTag)) faceup->setVisible(!dialogOpen);
      redrawHandCards();
      showHolders(true, {}, -1, -1);
      return;
    }
    if (!holdsThrownCard(count)) return;
  }
  holdQueueFor(animatePlayerThrowCard(thrown->player, card.getvalue(), card.getsuit(), !dialogOpen));
  if (dialogOpen) {
    if (engine::Node* faceup = getChildByTag(kFaceupCardTag)) faceup->setVisible(false);
  }
}

// ---- Code 12: the server accepted my throw ----

void GamePlayLayer::playThrowAccepted(const RummyAnimations& event) {
  GameHelper::logCrash("ANIMATE_THROW_CARD_SUCCESS", "ANIMATE_THROW_CARD_SUCCESS");
  // The payload is checked before its card is read.
  auto* thrown = event.getItemAs<CPPThrowCard>();
  // A refused card text moves no card and checks no hash, as in the model.
  if (!thrown || !Zuver_Ediriz::CardInfo(thrown->card).valid) return;
  RummyTableSprite* ring = getTableSprite();
  if (!ring || !ring->getMyPlayerObject()) return;
  const Card card = cardFromText(thrown->card);
  if (holdsThrownCard(getRummyCardCount())) {
    setFaceupCard(&card);
    removeHandCardSprite(card);
  }
  checkHandHash(handCardHash(), thrown->cardshash);
}

// My hand card of that value and suit leaves the hand (the first one, in hand order).
void GamePlayLayer::removeHandCardSprite(const Card& card) {
  const int count = getRummyCardCount();
  for (int i = 0; i < count; ++i) {
    TableHandCard* sprite = getCardSpriteAtIndex(i);
    if (!sprite) continue;
    const Card held = sprite->getCard();
    if (held.getvalue() == card.getvalue() && held.getsuit() == card.getsuit()) {
      removeCardSpriteAtIndex(i);
      return;
    }
  }
}
