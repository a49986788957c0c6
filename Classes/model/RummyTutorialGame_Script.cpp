// The tutorial's rules for the user's moves, its fixed deal and its fixed result.

#include <vector>

#include "RummyTutorialGame.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SeatInfoStruct.h"

namespace {

// Plays the server's part for the tutorial: the user's moves are checked against a fixed course,
// and the answers go through m_relay as if a server had sent them. Two first-move flags and
// m_tutorialStep decide which move is allowed next. A move out of turn is refused, and often the
// state is set back so that the user can try again. The deal and the result come from the constant
// tables below, chosen by 13 or 21 cards.
constexpr double kDeclareSeconds = 120;
constexpr double kResultSeconds = 15;
constexpr double kResetSeconds = 10;

// Card codes and group type point to string literals, so a House owns no text and nothing has to
// be freed.
struct House {
  std::vector<const char*> cards;
  const char* type;
};

// Hands and groups must keep their sizes when edited: 13 codes here, and 4 + 3 + 3 + 3 = 13 in
// kMyHouses13.
const std::vector<const char*> kHand13 = {"7", "11", "12", "13", "28", "29", "30", "17", "18", "19", "42", "23", "0"};
const std::vector<const char*> kHand21 = {"0",  "13", "12", "7",  "8",  "11", "23", "21", "22", "20", "18",
                                          "19", "25", "47", "42", "31", "29", "30", "50", "48", "49"};

// Shown as written, whatever the user holds at the end. Against kHand13, the dealt 7 and 42 are
// gone and 10 and 24 have come in; kMyHouses21 differs from kHand21 by the same four codes.
const std::vector<House> kMyHouses13 = {{{"10", "11", "12", "13"}, "pure"},
                                        {{"28", "29", "30"}, "pure"},
                                        {{"17", "18", "19"}, "pure"},
                                        {{"0", "23", "24"}, "impure"}};
const std::vector<House> kBotHouses13 = {{{"20", "21", "22"}, "pure"},
                                         {{"2", "15", "41"}, "set"},
                                         {{"45", "46", "47", "48"}, "pure"},
                                         {{"31", "34", "27"}, "invalid"}};
const std::vector<House> kMyHouses21 = {{{"18", "19", "20", "21", "22", "23", "24", "25"}, "pure"},
                                        {{"29", "30", "31"}, "pure"},
                                        {{"47", "48", "49", "50"}, "pure"},
                                        {{"0", "8", "10", "11", "12", "13"}, "impure"}};
const std::vector<House> kBotHouses21 = {{{"19", "20", "21", "22", "23"}, "pure"},
                                         {{"2", "15", "41"}, "set"},
                                         {{"42", "43", "44", "45", "46", "47", "48"}, "pure"},
                                         {{"31", "34", "27", "32", "28", "40"}, "invalid"}};

// Points, win or loss and money are ready-made texts. Nothing derives them from the houses, so a
// change to a group does not change the numbers.
Zuver_Ediriz::PlayerResultStruct resultLine(const std::string& id, const std::string& name, const char* points,
                                            const char* winLoss, const char* money,
                                            const std::vector<House>& houses) {
  Zuver_Ediriz::PlayerResultStruct line;
  line.playerid = id;
  line.playername = name;
  line.points = points;
  line.winloss = winLoss;
  line.money = money;
  for (const House& house : houses) {
    Zuver_Ediriz::RummyHouseStruct group;
    group.cards.assign(house.cards.begin(), house.cards.end());
    group.type = house.type;
    line.houses.push_back(std::move(group));
  }
  return line;
}

}  // namespace

std::unique_ptr<Zuver_Ediriz::RummyHandCardsInfoStruct> RummyTutorialGame::scriptedDeal(const std::string& tableId,
                                                                                        bool twentyOne) {
  auto hand = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  hand->table_jid = tableId;
  hand->wildcard = "2";
  hand->floorcard = "15";
  hand->pointvalue = "1";
  hand->upperwildcard = "3";
  hand->lowerwildcard = "1";
  hand->deckcount = "2";
  // The codes keep the order of the table.
  for (const char* code : twentyOne ? kHand21 : kHand13) hand->hand_cards.emplace_back(code, 0);
  return hand;
}

std::unique_ptr<Zuver_Ediriz::RummyResultStruct> RummyTutorialGame::scriptedResult(const std::string& tableId,
                                                                                   bool twentyOne,
                                                                                   const std::string& me,
                                                                                   const std::string& myName,
                                                                                   const std::string& bot,
                                                                                   double now) {
  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = tableId;
  result->result_deadline = now + kResultSeconds;
  result->reset_deadline = now + kResetSeconds;
  // The user's line comes first and the bot's second. An empty me is kept as it is and gives a
  // line without a player id.
  result->players.push_back(resultLine(me, myName, "00", "13", "1013", twentyOne ? kMyHouses21 : kMyHouses13));
  result->players.push_back(
      resultLine(bot, kBotName, "14", "-14", "986", twentyOne ? kBotHouses21 : kBotHouses13));
  return result;
}

// The first pick must come from the floor and later ones from the deck. A wrong choice sets the
// state back to the pick and leaves the flag alone, so the same lesson is repeated until the user
// gets it right.
void RummyTutorialGame::answerPick(bool faceUp) {
  const std::string& table = getTableId();
  if (m_firstPickPending) {
    if (faceUp) {
      m_relay->OnPickCardSuccess(table, kPickedCard, true);
      m_firstPickPending = false;
    } else {
      setGameState(GAME_STATE_MY_PICK);
      refuse("This is deck card, please pick floor card.");
    }
    return;
  }
  if (faceUp) {
    setGameState(GAME_STATE_MY_PICK);
    refuse("This is floor card, please pick deck card.");
    return;
  }
  m_relay->OnPickCardSuccess(table, kPickedCard, false);
  // The success releases the request, and this second record brings the card into the hand and
  // sets the throw state.
  m_relay->OnPickCardReceived(table, myBareJid(), kPickedCard, false, true);
}

void RummyTutorialGame::answerThrow(const std::string& card) {
  // The tutorial accepts a single throw. After it, each further one is refused, with a hint to
  // declare if it is the user's turn to throw.
  if (!m_firstThrowPending) {
    refuse(getGameState() == GAME_STATE_MY_THROW ? "Learn how to declare your cards now."
                                                 : "An error has occured while throwing card.");
    return;
  }
  if (card != kFirstThrowCard) {
    setGameState(GAME_STATE_MY_THROW);
    refuse("Wrong move!! Please throw 7 of clubs.");
    return;
  }
  if (getGameState() != GAME_STATE_MY_THROW) {
    refuse("An error has occured while throwing card.");
    return;
  }
  // Dropped before the answer goes out, so a second throw can no longer be accepted.
  m_firstThrowPending = false;
  m_relay->OnThrowCardSuccess(getTableId(), card, std::string());
  // The bot's round is played only on the way from step 1 to step 2, so it cannot be started twice
  // from here.
  if (m_tutorialStep != 1) return;
  // The bot's turn waits behind the throw's answer; each step is answered
  // once the answer before it has been applied.
  m_tutorialStep = 2;
  tutorialBotFirstTurn();
  botPickedACard();
  botThrowACardOnTable(kBotThrowCard);
  sendMyTurn();
}

// The tests run from general to particular: lesson reached, right moment, right card. Step 1 ends
// in answerThrow, so a declaration before the accepted throw gets the first refusal whatever the
// card is.
void RummyTutorialGame::answerDeclaring(const std::string& card) {
  if (m_tutorialStep == 1) {
    refuse("Don't be in a hurry...Learn how to pick and throw card before you declare.");
  } else if (getGameState() != GAME_STATE_MY_THROW) {
    refuse("An error has occured while initiating declare.");
  } else if (card != kDeclareCard) {
    setGameState(GAME_STATE_MY_THROW);
    refuse("Declare using 3 of spades.");
  } else {
    // The deadline is absolute: with now() at 1000 it is 1120.
    m_relay->OnDeclaringSuccess(getTableId(), now() + kDeclareSeconds, card);
  }
}

void RummyTutorialGame::answerDeclaredCards() {
  // The request is released here because no success reply is sent for it. If it stayed pending,
  // applyIncomingNetworkEvent would hold back the declarations and the result, which are pushes
  // and not replies.
  clearPending();
  const std::string& table = getTableId();
  m_relay->OnPlayerDeclareReceived(table, m_relay->getTutorialBotAddress());
  if (myPlayer()) {
    m_relay->OnPlayerDeclareReceived(table, myBareJid());
    // Sent before the watch update, which makes the user stand up. Once the user has no seat, the
    // result would be built with an empty id.
    sendTutorialGameResult();
    Zuver_Ediriz::SeatInfoStruct seat;
    // applySeatUpdate acts on "watch" only if this index is the user's own.
    seat.index = getMyIndex();
    seat.player = myBareJid();
    seat.event = "watch";
    m_relay->OnTableUpdateReceived(table, seat, false);
  } else {
    sendTutorialGameResult();
  }
  m_relay->showTopAnimatedNotificationWithMessage("You have completed the tutorial...play on live tables now.");
}

void RummyTutorialGame::sendTutorialGameResult() {
  if (!m_relay) return;
  // A user without a seat still gets a result, but the first line then has no id, only the name.
  const std::string me = myPlayer() ? myBareJid() : std::string();
  m_relay->OnRummyResultReceived(scriptedResult(getTableId(), isItMultiLineCardsRummy(), me, m_relay->getMyName(),
                                                m_relay->getTutorialBotAddress(), now()));
}
