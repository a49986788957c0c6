// Card texts where they enter the table model: every road a card code text
// takes into a card (picks, deals, throws, declarations, snapshots, groups)
// over the shared table of texts. A card code becomes that card; any other
// text is refused as a code out of range is: no card is made, and what the
// model held stays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "tests/Classes/support/TableHarness.h"
#include "tests/xmpp/tasks/table/CardCodeCases.h"

namespace table_test {
namespace {

using card_cases::CardCodeCase;
using card_cases::CardCodeCases;

class RummyGameCardTextTest : public TableFixture {
 public:
  // Open to the roads below.
  using TableFixture::app;
  using TableFixture::game;
  using TableFixture::me;
  using TableFixture::open;
  using TableFixture::push;
  using TableFixture::reply;

  // A snapshot without a face-up or a wild card, so a card that arrives shows.
  std::unique_ptr<Zuver_Ediriz::TableInfoStruct> bareSnapshot() {
    auto info = snapshot();
    info->floorcard.clear();
    info->wildcard.clear();
    return info;
  }
  void openBare() { open(bareSnapshot()); }
  // The deal of one card `hand` and `field` set to `text`.
  void deal(std::string Zuver_Ediriz::RummyHandCardsInfoStruct::*field, const std::string& text) {
    auto* hand = new Zuver_Ediriz::RummyHandCardsInfoStruct();
    hand->table_jid = kTable;
    hand->hand_cards.emplace_back("1", -1);
    if (field) (hand->*field) = text;
    push(HAND_CARDS_RECEIVED, makeTableEventItem(hand));
  }
  static int codeOf(const Card* card) { return card ? card->getbaseVal() : -1; }
  // The code of the user's only card, -1 when the hand is not one card.
  int onlyCard() const { return me() && me()->getCardCount() == 1 ? me()->getCardAtIndex(0)->getbaseVal() : -1; }
};

// One road into the model: applies `text` and answers the code of the card
// it made, -1 when none was made.
struct Road {
  std::string name;
  std::function<int(RummyGameCardTextTest&, const std::string& text)> apply;
};

using Fixture = RummyGameCardTextTest;
using Hand = Zuver_Ediriz::RummyHandCardsInfoStruct;

// The deal: the user's hand and the table's cards.
std::vector<Road> DealRoads() {
  std::vector<Road> roads = {{"deal: the hand", [](Fixture& f, const std::string& text) {
                                f.openBare();
                                auto* hand = new Hand();
                                hand->hand_cards.emplace_back(text, -1);
                                f.push(HAND_CARDS_RECEIVED, makeTableEventItem(hand));
                                return f.onlyCard();
                              }}};
  struct Named {
    const char* name;
    std::string Hand::*field;
    Card* (RummyGame::*card)() const;
  };
  const Named kNamed[] = {
      {"deal: wild card", &Hand::wildcard, &RummyGame::getWildCard},
      {"deal: other wild card", &Hand::newwildcard, &RummyGame::getOtherWildCard},
      {"deal: upper wild card", &Hand::upperwildcard, &RummyGame::getUpperWildCard},
      {"deal: lower wild card", &Hand::lowerwildcard, &RummyGame::getLowerWildCard},
      {"deal: face-up card", &Hand::floorcard, &RummyGame::getFaceupCard},
  };
  for (const Named& n : kNamed) {
    roads.push_back({n.name, [n](Fixture& f, const std::string& text) {
                       f.openBare();
                       f.deal(n.field, text);
                       return Fixture::codeOf((f.game()->*n.card)());
                     }});
  }
  return roads;
}

// The moves: the user's pick, a throw pushed and answered, the declaring reply.
std::vector<Road> MoveRoads() {
  return {
      {"the user's pick",
       [](Fixture& f, const std::string& text) {
         f.openBare();
         auto* pick = new CPPPickCardReceived();
         pick->player = kMe;
         pick->card = text;
         f.push(PICK_CARD_RECEIVED, makeTableEventItem(pick));
         return f.me()->getCardCount() == 14 ? f.me()->getCardAtIndex(13)->getbaseVal() : -1;
       }},
      {"another player's throw",
       [](Fixture& f, const std::string& text) {
         f.openBare();
         auto* thrown = new CPPTableCardReceived();
         thrown->player = kOther;
         thrown->card = text;
         f.push(TABLE_CARD_RECEIVED, makeTableEventItem(thrown));
         return Fixture::codeOf(f.game()->getFaceupCard());
       }},
      {"the throw reply",
       [](Fixture& f, const std::string& text) {
         f.openBare();
         auto* reply = new CPPThrowCard();
         reply->card = text;
         reply->cardshash = "1";  // a mismatch if it were compared
         f.game()->setPendingKindForTesting(SEND_CARD_THROW);
         f.reply(THROW_CARD_SUCCESS, makeTableEventItem(reply));
         if (f.game()->getFaceupCard()) return f.game()->getFaceupCard()->getbaseVal();
         // Refused: the hand is as it was and no hand hash was compared.
         return f.me()->getCardCount() == 13 && f.app->lines("refetch").empty() ? -1 : -2;
       }},
      {"the declaring reply",
       [](Fixture& f, const std::string& text) {
         f.openBare();
         auto* reply = new CPPDeclaringSuccess();
         reply->card = text;
         f.game()->setPendingKindForTesting(SIGNAL_DECLARING);
         f.reply(DECLARING_SUCCESS, makeTableEventItem(reply));
         return Fixture::codeOf(f.game()->getFaceupCard());
       }},
  };
}

// The snapshot's cards and the user's groups.
std::vector<Road> SnapshotRoads() {
  return {
      {"snapshot: face-up and wild cards",
       [](Fixture& f, const std::string& text) {
         auto info = f.bareSnapshot();
         info->floorcard = info->wildcard = info->newwildcard = info->upperwildcard = info->lowerwildcard = text;
         f.open(std::move(info));
         const RummyGame& g = *f.game();
         const int code = Fixture::codeOf(g.getFaceupCard());
         for (const Card* card : {g.getWildCard(), g.getOtherWildCard(), g.getUpperWildCard(), g.getLowerWildCard()}) {
           if (Fixture::codeOf(card) != code) return -2;
         }
         return code;
       }},
      {"snapshot: the user's seat",
       [](Fixture& f, const std::string& text) {
         auto info = f.bareSnapshot();
         info->seats[0].hand_cards.assign(1, Zuver_Ediriz::CardInfoStruct(text, -1));
         f.open(std::move(info));
         return f.onlyCard();
       }},
      {"snapshot: the user's groups",
       [](Fixture& f, const std::string& text) {
         f.openBare();
         f.game()->setGroupsOfCards({Zuver_Ediriz::CardInfoStruct(text, 0)});
         return f.onlyCard();  // refused: the 13 cards stay
       }},
      {"the echo of the user's groups",
       [](Fixture& f, const std::string& text) {
         f.openBare();
         f.me()->removeAllCardsFromHand();
         f.me()->addCardInHand(std::make_unique<Card>(CARD_VALUE_BACK, CARD_SUIT_NONE));
         auto groups = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
         groups->group = {{text}};
         f.game()->setGroupingCardsStruct(std::move(groups));
         const Card* card = f.me()->getCardAtIndex(0);
         return card->getvalue() == CARD_VALUE_BACK ? -1 : card->getbaseVal();  // refused: the hand stays
       }},
  };
}

TEST_F(RummyGameCardTextTest, EveryRoadMakesACardOnlyFromACardCode) {
  std::vector<Road> roads = DealRoads();
  for (std::vector<Road> more : {MoveRoads(), SnapshotRoads()}) {
    for (Road& road : more) roads.push_back(std::move(road));
  }
  for (const Road& road : roads) {
    for (const CardCodeCase& row : CardCodeCases()) {
      SCOPED_TRACE(road.name + " / " + row.name);
      EXPECT_EQ(road.apply(*this, row.text), row.code);
    }
  }
}

}  // namespace
}  // namespace table_test
