// The tutorial table's events: the turn with its pick and throw prompts, the
// pick that reached the hand, the confirmed throw, the result and the
// settling after it, the seat confirmation; the information buttons on the
// joker and the wild card; the notification line; Exit and Play Now.
// Events the tutorial plays as any table does go to the base's cases.
#include "TutorialGamePlayLayer.h"

#include "Classes/app/TutorialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/tutorial/TutorialMarks.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/UtcClock.h"

namespace {

using tutorial_table::ArrowDirection;

// Plays table events as tutorial steps: dispatchEvent picks a handler by event code, and the
// handler updates the controller, marks cards with arrows and replaces the notification line. Two
// flags carry the script from turn to turn: pickFloorCardPending falls at the first throw prompt,
// and throwSevenOfClubsPending falls at event 12, after which the throw prompt asks for a
// declaration. The turn, result and seat-change handlers end with holdQueueFor, which spaces the
// events out. After the result, a watch update brings up the two leave buttons, and a confirmed
// seat removes them and starts the script again.
constexpr const char* kAfterTutorialText = "Click sit here to join table and start tutorial...";

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// Reads leading digits and turns a failure into 0: "12" gives 12, while empty text, letters or a
// number too large for int give 0.
int wholeNumber(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

}  // namespace

void TutorialGamePlayLayer::dispatchEvent(const RummyAnimations& event) {
  const int code = static_cast<int>(event.getEvent());
  switch (code) {
    case 1: playTutorialTableUpdate(event); break;
    case 2: playTutorialTurn(event, true); break;
    case 3: playTutorialTurn(event, false); break;
    case 9: showThrowStateIndication(); break;
    case 12:
      // The base plays the throw first; clearing the flag afterwards makes the next throw prompt
      // ask for the declaration.
      GamePlayLayer::dispatchEvent(event);
      throwSevenOfClubsPending = false;
      break;
    case 19: playTutorialResult(event); break;
    case 27: playSeatConfirmed(); break;
    case 4:
    case 10:
    case 13:
    case 22:
    // These codes are swallowed on purpose: neither the tutorial nor the base acts on them.
    case 23: break;
    default:
      // Codes from 28 up are dropped here, so a new event with a higher code needs its own case to
      // have any effect.
      if (code < 28) GamePlayLayer::dispatchEvent(event);
      break;
  }
}

// ---- Codes 2 and 3: a turn ----

void TutorialGamePlayLayer::playTutorialTurn(const RummyAnimations& event, bool live) {
  // Marks and notes of the previous turn are cleared before anything new is drawn, whoever's turn
  // it is.
  if (RummyTableSprite* ring = getTableSprite()) ring->unscheduleTickTick();
  hideTapToPlay();
  removeItemsWithTemporaryItemTag();
  hideClickHereToPickAnimationNote();
  showInfoBtnOnWildCardAndJoker();
  auto* turn = event.getItemAs<CPPTurnReceived>();
  if (!turn) {
    // An event without a turn record still holds the queue, so the pacing matches a normal turn.
    holdQueueFor(1.0);
    return;
  }
  controller->setmoveCount(wholeNumber(turn->movecount));
  if (!isMine(turn->player)) {
    showStateInfoWithString("QD is playing it's turn.");
    controller->setOtherPlayerTurn();
    // The hand is compared only when cards are on the table and the record lists some; an empty
    // list would otherwise be checked against a full hand. Null entries are skipped while copying.
    if (getRummyCardCount() > 0 && !turn->cards.empty()) {
      std::vector<Card> serverHand;
      for (const auto& card : turn->cards) {
        if (card) serverHand.push_back(*card);
      }
      checkMyHandCards(serverHand);
    }
  } else {
    // Code 3 arrives with live false and skips setMyTurn, so the prompts below follow whatever
    // state the controller already holds.
    if (live) controller->setMyTurn();
    const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
    setDeckCard(&back);
    showTemporaryCardOnCardDeckToPick();
    if (controller->isPickState()) {
      engine::Node* floor = getChildByTag(kFaceupCardTag);
      engine::Node* deck = getChildByTag(kTemporaryTag);
      // The prompt depends on the script flag and on which piles are on the layer now. Once the
      // first throw prompt has cleared the flag, later turns pass false here.
      switch (tutorial_table::pickPrompt(pickFloorCardPending, floor != nullptr, deck != nullptr)) {
        case tutorial_table::PickPrompt::kFloorCard:
          startArrowAndGlowAnimation(floor, ArrowDirection::kLeft);
          showStateInfoWithString("Please pick the floor card");
          break;
        case tutorial_table::PickPrompt::kDeckCard:
          startArrowAndGlowAnimation(deck, ArrowDirection::kRight);
          showStateInfoWithString("Please pick a card from deck");
          break;
        case tutorial_table::PickPrompt::kNone: break;
      }
    } else if (controller->isThrowState()) {
      showThrowStateIndication();
    }
  }
  if (RummyTableSprite* ring = getTableSprite()) ring->animatePlayerByTurn(turn);
  holdQueueFor(1.0);
}

// ---- Throw and declare prompts ----

void TutorialGamePlayLayer::showThrowStateIndication() {
  // The flag stays set until event 12 confirms a throw, so repeated prompts before that keep
  // asking for the same card.
  if (throwSevenOfClubsPending) {
    pickFloorCardPending = false;
    startArrowAndGlowAnimation(getSevenOfClub(), ArrowDirection::kAbove);
    showStateInfoWithString("Great! Now throw 7 of clubs.");
    return;
  }
  showStateInfoWithString("Great! Now declare your cards..Using 3 of spade.");
  startArrowAndGlowAnimation(getThreeOfSpade(), ArrowDirection::kAbove);
  if (engine::Node* declareDeck = getChildByTag(kDeclareDeckTag)) {
    startArrowAndGlowAnimation(declareDeck, ArrowDirection::kRight);
  }
  // The deck card is turned face down only if one is shown; this prompt does not add a deck.
  if (getChildByTag(kDeckCardTag)) {
    const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
    setDeckCard(&back);
  }
}

// ---- Code 19: the result ----

void TutorialGamePlayLayer::playTutorialResult(const RummyAnimations& event) {
  // Recorded before anything else, so leaving during the result board still counts.
  engine::UserDefault::getInstance()->setBoolForKey(kTutorialCompleteKey, true);
  // Flushing at once means the completion mark does not wait for some later write.
  engine::UserDefault::getInstance()->flush();
  // Set before the base runs, because getResultComes() is an override the base can consult while
  // it plays the result.
  resultComes = true;
  GamePlayLayer::dispatchEvent(event);
  controller->settableState(static_cast<RummyTableState>(0));
  showStateInfoWithString(kAfterTutorialText);
  holdQueueFor(2.0);
}

// ---- Code 1: a seat changed ----

void TutorialGamePlayLayer::playTutorialTableUpdate(const RummyAnimations& event) {
  // An event with the flag set is treated as carrying no update, yet it still goes to the base
  // below.
  auto* update = event.getEanFlag() ? nullptr : event.getItemAs<Zuver_Ediriz::TableUpdateStruct>();
  TutorialFace* a = TutorialFace::current();
  // Evaluated before the base handles the event, so the test sees my player info as it was on
  // arrival. It needs a seat whose event is "watch" and an existing player info.
  const bool watch = update && update->seat && update->seat->event == "watch" && a && a->getMineInfo();
  GamePlayLayer::dispatchEvent(event);
  // Runs after the base so that it clears what the base has just drawn.
  if (watch) setupAfterTutorial();
  holdQueueFor(2.0);
  showTableStateInfo();
}

// ---- Code 27: my seat is confirmed ----

void TutorialGamePlayLayer::playSeatConfirmed() {
  // Both leave buttons may remain from setupAfterTutorial when the player sits down again, so they
  // go before the deal note appears.
  removeChildByTag(kExitButtonTag, true);
  removeChildByTag(kPlayNowButtonTag, true);
  removeInstructionBackground();
  showAfterSittingNote();
}

// ---- The notification line ----

void TutorialGamePlayLayer::showStateInfoWithString(const std::string& text) {
  // The old plate goes first, so there is one line at a time, and empty text simply clears it.
  removeChildByTag(kStateInfoTag, true);
  removeItemsWithTemporaryItemTag();
  if (text.empty()) return;
  engine::Sprite* plate = tutorial_marks::notificationPlate(text, 0.5f);
  if (!plate) return;
  const engine::Size visible = visibleSize();
  plate->setPosition(engine::Vec2(0.5f * visible.width, 0.7f * visible.height));
  addChild(plate, kStateInfoTag, kStateInfoTag);
}

// ---- Information buttons on the joker and the wild card ----

void TutorialGamePlayLayer::showInfoBtnOnWildCardAndJoker() {
  engine::Node* joker = getJokerCardSprite();
  // A joker that already has its button ends the call. With no joker in the hand, the wild card is
  // still tried.
  if (joker && joker->getChildByTag(kInfoButtonOnCardTag)) return;
  auto addButton = [this](engine::Node* card, bool isJoker) {
    if (!card || card->getChildByTag(kInfoButtonOnCardTag)) return;
    engine::ui::Button* button = engine::ui::Button::create("info_learn_rummy.png");
    if (!button) return;
    button->setScale9Enabled(true);
    button->setZoomScale(0);
    button->setScale(0.6f);
    // The size is scaled by hand to match setScale. A 50 by 50 picture counts as 30 by 30, which
    // puts the button at x = 9 and 9 below the card's top edge.
    const engine::Size size = button->getContentSize() * 0.6f;
    button->setPosition(engine::Vec2(0.3f * size.width, card->getContentSize().height - 0.3f * size.height));
    // isJoker is captured by value because the listener outlives this call.
    button->addTouchEventListener([this, isJoker](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      if (isJoker) {
        showJokerCardInfo(sender, static_cast<int>(type));
      } else {
        showWildCardInfo(sender, static_cast<int>(type));
      }
    });
    // As a child of the card, the button moves and disappears with it.
    card->addChild(button, 0, kInfoButtonOnCardTag);
  };
  addButton(joker, true);
  addButton(getChildByTag(kWildCardTag), false);
}

void TutorialGamePlayLayer::showJokerCardInfo(engine::Ref*, int touchType) {
  // The listener forwards every touch phase; reacting to one value opens a single dialog per tap.
  if (touchType != 2) return;
  showDialog("This is Joker. This can stand for any card in a sequence or run.", false, false, 0);
}

void TutorialGamePlayLayer::showWildCardInfo(engine::Ref*, int touchType) {
  if (touchType != 2) return;
  showDialog("This is Wild Card. This can stand for any card in a sequence or run.", false, false, 0);
}

// ---- After the tutorial ----

void TutorialGamePlayLayer::setupAfterTutorial() {
  // The table is cleared before the new line and the buttons are added.
  stopAnimatingPlayers();
  removeItemsWithTemporaryTag();
  hideDeckCard();
  hideDeclareCardDeck();
  showStateInfoWithString(kAfterTutorialText);
  showExitTutorialBtn();
  showPlayAGameTutorialBtn();
}

namespace {

// A menu of one picture-file item scaled to 0.8, tagged and placed as given.
void addLeaveButton(engine::Node* layer, const std::string& picture, int tag, float x,
                    const std::function<void()>& action) {
  layer->removeChildByTag(tag, true);
  // The action is copied into the callback, since the parameter refers to a temporary that ends
  // with the caller's statement.
  auto* item = engine::MenuItemImage::create(picture, picture, [action](engine::Ref*) { action(); });
  if (!item) return;
  item->setScale(item->getScale() * 0.8f);
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  // The bounding box includes the 0.8 scale, so a 200 by 80 picture gives a menu of 160 by 64.
  menu->setContentSize(item->getBoundingBox().size);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The callers pass 0.35 and 0.65, so on a width of 1000 the buttons stand at 350 and 650, evenly
  // about the middle.
  menu->setPosition(engine::Vec2(x * visible.width, 0.57f * visible.height));
  layer->addChild(menu, tag, tag);
}

}  // namespace

void TutorialGamePlayLayer::showExitTutorialBtn() {
  addLeaveButton(this, "ExitBtn.png", kExitButtonTag, 0.35f, [this] { exitTutorialNow(); });
}

void TutorialGamePlayLayer::showPlayAGameTutorialBtn() {
  addLeaveButton(this, "PlayNowBtn.png", kPlayNowButtonTag, 0.65f, [this] { playAGameNow(); });
}

void TutorialGamePlayLayer::hideExitTutorialBtn() { removeChildByTag(kExitButtonTag, true); }
void TutorialGamePlayLayer::hidePlayAGameBtn() { removeChildByTag(kPlayNowButtonTag, true); }

// Without a face nothing happens and the table stays. The table is hidden first and the started
// flag and layer state are reset afterwards; past the hide call only the face is used, not the
// layer's own fields.
void TutorialGamePlayLayer::exitTutorialNow() {
  TutorialFace* a = TutorialFace::current();
  if (!a) return;
  a->hideRummyTableWithEventTypeAndPerformEventWithData(tutorial_table::followUpAfterLeaving(false, twentyOne()), "");
  a->setInteractiveTutorialStarted(false);
  if (tutorial_table::leavingClearsLayerState(false, a->getLayerState())) a->setLayerState(0);
}

// Resets the flag and the layer state before hiding the table, the reverse of exitTutorialNow. The
// true passed to both rule functions selects the play-a-game outcome, so keep the two arguments in
// step.
void TutorialGamePlayLayer::playAGameNow() {
  TutorialFace* a = TutorialFace::current();
  if (!a) return;
  a->setInteractiveTutorialStarted(false);
  if (tutorial_table::leavingClearsLayerState(true, a->getLayerState())) a->setLayerState(0);
  a->hideRummyTableWithEventTypeAndPerformEventWithData(tutorial_table::followUpAfterLeaving(true, twentyOne()), "");
}
