// The edges of a declaration on a 13-card points table, played only through
// the screens with the shipped rules scripts: groups rearranged in the
// declaration box until the hand counts nothing, a declaration the server
// refuses once and the same groups declared again (declare_edge_refused.json);
// a group of jokers and wild cards only (declare_edge_jokers.json); on a
// 21-card table three tunnelas counting nothing and the box's points following
// one broken and made again (declare_edge_tunnela.json); the deck's card held
// until the server names it and dropped on the declare deck, its question
// answered Yes, or No and the card then thrown from the hand;
// the declare time running out with a question open, on the declaration box
// (card grouping on) and on the declare screen (grouping off), and the
// server's results coming while the box or the screen is still up
// (declare_edge_timeup_box.json, declare_edge_timeup_screen.json, and the
// 21-card declare screen, declare_edge_timeup_screen21.json); and on the
// declare screen the back key's give-up question, answered No and then Yes
// with a block and loose cards, refused and declared again
// (declare_edge_screen_refused.json), and a block opened again, reset and
// filled again before declaring (declare_edge_screen.json).

#include "TableRoadsFixture.h"

#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "ServiceLog.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace rounds_e2e {
namespace {

constexpr int kLastHolderTag = 3010 + 13;  // a holder for each of thirteen cards

class DeclareEdgesE2ETest : public TableRoadsFixture {
 protected:
  // The lobby's points button, the first stake and Confirm: the table with my thirteen cards.
  void joinWithMyHand(bool grouping) {
    ASSERT_TRUE(joinPointsTable());
    ASSERT_TRUE(playUntil([&] {
      return table()->getRummyCardCount() == 13 && (!grouping || table()->areCardHoldersPlacedSuccessfully());
    }));
  }
  RearrangeCardsLayer* declareScreen() {
    auto* scene = screen<RummyGameScene>();
    return scene ? dynamic_cast<RearrangeCardsLayer*>(scene->getChildByTag(RummyGameScene::kDeclareScreenTag))
                 : nullptr;
  }
  // The card of `thrown` dragged from the hand onto the declare deck and Yes to the question (whose
  // text holds `asked` when given): the declaring sent with that card.
  void dropToDeclare(int thrown, const char* asked = nullptr) {
    engine::Node* deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
    ASSERT_NE(deck, nullptr);
    RummyCard* card = inHand(Card(thrown));
    ASSERT_NE(card, nullptr);
    driver_.drag(card->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(deck), 8);
    PopUpDialog* question = nullptr;
    ASSERT_TRUE(playUntil([&] { return (question = dialog(GamePlayLayer::kTableAlertTag)) != nullptr; }));
    if (asked) {
      EXPECT_NE(joined(question).find(asked), std::string::npos) << joined(question);
    }
    ASSERT_TRUE(tap(positiveButton(question)));
    std::string sent;
    ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
    EXPECT_NE(sent.find("<card>" + std::to_string(thrown) + "</card>"), std::string::npos) << sent;
  }
  // On my pick the deck's 34 into the hand, then `thrown` dropped to declare.
  void throwToDeclare(int thrown) {
    ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(14, 34));
    playFor(0.5);
    ASSERT_NO_FATAL_FAILURE(dropToDeclare(thrown));
  }
  // On my pick the deck's card taken and held until the server names it (`code`), then let go on the
  // declare deck: the finger's moves as the engine gets them, with frames played while it is held.
  void holdTheDeckCardOntoTheDeclareDeck(int code) {
    RummyGame* game = app()->getRummyGame();
    ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
    ASSERT_TRUE(tablePlayed());
    engine::Node* deckCard = nullptr;
    ASSERT_TRUE(playUntil([&] { return (deckCard = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }));
    engine::Node* deck = nullptr;
    ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag)) != nullptr; }));
    const engine::Vec2 from = centreOf(deckCard);
    const engine::Vec2 to = centreOf(deck);
    engine::EventDispatcher* fingers = engine::Director::getInstance()->getEventDispatcher();
    engine::RefPtr<engine::Touch> finger(engine::Touch::create(0, from));
    fingers->dispatchTouch(engine::EventTouch::EventCode::BEGAN, finger.get());
    for (int step = 1; step <= 4; ++step) {
      finger->moveTo(from + (to - from) * (0.1f * static_cast<float>(step)));
      fingers->dispatchTouch(engine::EventTouch::EventCode::MOVED, finger.get());
    }
    ASSERT_TRUE(playUntil([&] { return table()->gettempDeckCard() != nullptr; })) << "the pick was not answered";
    ASSERT_EQ(table()->gettempDeckCard()->getbaseVal(), code);
    for (int step = 5; step <= 10; ++step) {
      finger->moveTo(from + (to - from) * (0.1f * static_cast<float>(step)));
      fingers->dispatchTouch(engine::EventTouch::EventCode::MOVED, finger.get());
    }
    fingers->dispatchTouch(engine::EventTouch::EventCode::ENDED, finger.get());
  }
  // The n-th (1-based) request in that namespace the service received, once it has come.
  bool nthRequest(const std::string& ns, std::size_t n, std::string* body) {
    return playUntil([&] {
      std::size_t seen = 0;
      for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
        if (line.dir == "in" && line.kind == "iq" && line.type == "set" && line.ns == ns && ++seen == n) {
          *body = line.xml;
          return true;
        }
      }
      return false;
    });
  }
  std::size_t requestCount(const std::string& ns) { return e2e_client::serviceRequestCount(env().service_log, ns); }
  // The house of the declaration that holds the card of `code`.
  static std::string houseOf(const std::string& sent, int code) {
    const std::size_t at = sent.find("<card>" + std::to_string(code) + "</card>");
    if (at == std::string::npos) return "";
    const std::size_t start = sent.rfind("<house>", at);
    const std::size_t end = sent.find("</house>", at);
    return start == std::string::npos || end == std::string::npos ? "" : sent.substr(start, end - start);
  }
};

TEST_F(DeclareEdgesE2ETest, GroupsRearrangedInTheBoxARefusedDeclarationAndTheSameGroupsDeclaredAgain) {
  begin("declare_edge_refused.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(true));
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20"; })) << seatPoints();

  // The four thrown to declare: the two eights and the deck's eight lie apart, and count.
  ASSERT_NO_FATAL_FAILURE(throwToDeclare(30));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("declare_edge_box_apart");
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_NE(boxPoints(), "0");
  EXPECT_EQ(boxPoints(), seatPoints());

  // In the box the eights are dragged together: a set, and the box and the seat count nothing.
  ASSERT_NO_FATAL_FAILURE(dragOnto(34, 21));
  ASSERT_NO_FATAL_FAILURE(dragOnto(8, 21));
  const std::vector<std::string> grouped = {"1st Life", "2nd Life", "pure", "set"};
  ASSERT_TRUE(playUntil([&] { return holderWords(kLastHolderTag) == grouped && boxPoints() == "0"; }))
      << boxPoints() << " " << testing::PrintToString(holderWords(kLastHolderTag));
  EXPECT_EQ(seatPoints(), "0");
  screenshot("declare_edge_box_set");

  // CLICK TO DECLARE: no question for a hand of no points; the groups as they lie now.
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  std::string sent;
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 1, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(houseOf(sent, 34), "<card>"), 3) << sent;

  // The server refuses it: its words at the top, and the table shown again in the declaration, with my
  // groups and a live box.
  ASSERT_TRUE(playUntil([&] { return shownLabel("An error has occured while sending declare cards.") != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr && !box()->hasDeclared() && tablePlayed(); }))
      << "no declaration box to declare again";
  playFor(1.0);
  screenshot("declare_edge_refused");
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_EQ(holderWords(kLastHolderTag), grouped);
  ASSERT_EQ(boxPoints(), "0") << "the refused groups were lost";
  EXPECT_EQ(resultBoard(), nullptr);
  auto* scene = screen<RummyGameScene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->getRummyDeclarationStatusLayer()) << "the status screen hides the refused declaration";

  // Declared again: the same four groups, and the results.
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 2, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  EXPECT_EQ(occurrences(houseOf(sent, 34), "<card>"), 3) << sent;
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  playFor(1.0);
  screenshot("declare_edge_refused_results");
  EXPECT_EQ(box(), nullptr) << "the declaration box stayed over the results";
  EXPECT_EQ(requestCount("rummy:iq:declare"), 2u);
}

TEST_F(DeclareEdgesE2ETest, AGroupOfJokersAndWildCardsOnlyCountsNothingAndIsDeclaredAsItLies) {
  begin("declare_edge_jokers.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(true));
  // The lives, a pure run and a group of the printed joker and two wild fives: nothing to count.
  const std::vector<std::string> dealt = {"1st Life", "2nd Life", "pure", "joker"};
  ASSERT_TRUE(playUntil([&] { return holderWords(kLastHolderTag) == dealt && seatPoints() == "0"; }))
      << seatPoints() << " " << testing::PrintToString(holderWords(kLastHolderTag));

  // The deck's eight thrown to declare: the box counts nothing, and declares at once.
  ASSERT_NO_FATAL_FAILURE(throwToDeclare(34));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("declare_edge_jokers_box");
  EXPECT_EQ(holderWords(kLastHolderTag), dealt);
  EXPECT_EQ(boxPoints(), "0");
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  EXPECT_EQ(lobbyChild(DeclarationDialogBox::kConfirmationTag), nullptr) << "a question for a hand of no points";
  std::string sent;
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 1, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  const std::string jokers = houseOf(sent, 0);
  EXPECT_EQ(occurrences(jokers, "<card>"), 3) << sent;
  for (int code : {5, 18}) EXPECT_NE(jokers.find("<card>" + std::to_string(code) + "</card>"), std::string::npos) << sent;

  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  playFor(1.0);
  screenshot("declare_edge_jokers_results");
  EXPECT_EQ(box(), nullptr);
  EXPECT_NE(joined(resultBoard()).find("joker"), std::string::npos) << joined(resultBoard());
}

TEST_F(DeclareEdgesE2ETest, TheDeckCardDroppedOnTheDeclareDeckAsItIsPickedDeclaresWithIt) {
  begin("declare_edge_jokers.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(true));
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "0"; })) << seatPoints();

  // The deck's card taken and held until the server names it, then let go on the declare deck.
  ASSERT_NO_FATAL_FAILURE(holdTheDeckCardOntoTheDeclareDeck(34));
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(playUntil([&] { return (question = dialog(GamePlayLayer::kTableAlertTag)) != nullptr; }))
      << driver_.printTree(table());
  screenshot("declare_edge_deck_card_question");
  EXPECT_NE(joined(question).find("Do you want to declare cards ?"), std::string::npos) << joined(question);
  ASSERT_TRUE(tap(positiveButton(question)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
  EXPECT_NE(sent.find("<card>34</card>"), std::string::npos) << sent;

  // The box over my thirteen dealt cards; the deck's card is nowhere on the table.
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("declare_edge_deck_card_box");
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_EQ(inHand(Card(34)), nullptr);
  EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr) << "the deck's card stayed on the table";
  EXPECT_EQ(boxPoints(), "0");
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 1, &sent));
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  EXPECT_EQ(sent.find("<card>34</card>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  EXPECT_EQ(box(), nullptr);
}

TEST_F(DeclareEdgesE2ETest, TheDeckCardsDeclareQuestionAnsweredNoPutsItInTheHandAndTheHandGoesOn) {
  begin("declare_edge_jokers.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(true));
  ASSERT_NO_FATAL_FAILURE(holdTheDeckCardOntoTheDeclareDeck(34));
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(playUntil([&] { return (question = dialog(GamePlayLayer::kTableAlertTag)) != nullptr; }));
  ASSERT_TRUE(tap(driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kNegativeButtonTag), question)));

  // No: the card goes into my hand, nothing is declared, and my throw goes on.
  ASSERT_TRUE(playUntil([&] {
    return dialog(GamePlayLayer::kTableAlertTag) == nullptr && table()->getRummyCardCount() == 14 &&
           inHand(Card(34)) != nullptr && !inHand(Card(34))->isMoving() && tablePlayed();
  })) << table()->getRummyCardCount();
  playFor(1.0);
  screenshot("declare_edge_deck_card_no");
  EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr) << "the deck's card stayed on the table";
  EXPECT_EQ(requestCount("rummy:iq:declaring"), 0u);
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(app()->getRummyGame()->getGameState(), RummyGame::GAME_STATE_MY_THROW);

  // From the hand it is thrown to declare after all.
  ASSERT_NO_FATAL_FAILURE(dropToDeclare(34, "Are you ready to declare after throwing the selected card?"));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_EQ(inHand(Card(34)), nullptr);
}

// My hand's card of that code in the group of that holder key, or null.
RummyCard* cardInGroup(GamePlayLayer* table, int code, int key) {
  for (int i = 0; i < table->getRummyCardCount(); ++i) {
    RummyCard* card = table->getRummyCardAtIndex(i);
    if (card->getCard().getbaseVal() == code && card->getHolderKey() == key) return card;
  }
  return nullptr;
}

TEST_F(DeclareEdgesE2ETest, TwentyOneCardsThreeTunnelasCountNothingAndTheBoxFollowsABrokenOne) {
  begin("declare_edge_tunnela.json", true);
  ASSERT_NO_FATAL_FAILURE(joinTwentyOneTable());
  // Four pure runs and three tunnelas (three sevens each of hearts, diamonds and clubs).
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "0"; })) << seatPoints();
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(22, 51));
  playFor(0.5);
  ASSERT_NO_FATAL_FAILURE(dropToDeclare(51));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return boxPoints() == "0"; })) << boxPoints();
  playFor(1.0);
  screenshot("declare_edge_tunnela_box");
  EXPECT_EQ(table()->getRummyCardCount(), 21);

  // A seven of hearts onto the diamonds: two tunnelas left, a zivezi and a wrong group to count.
  const int sevens = inHand(Card(33))->getHolderKey();
  const int diamonds = inHand(Card(20))->getHolderKey();
  RummyCard* seven = inHand(Card(33));
  driver_.drag(seven->convertToWorldSpace(engine::Vec2(20, 40)), inHand(Card(20))->convertToWorldSpace(engine::Vec2(20, 40)), 8);
  ASSERT_TRUE(playUntil([&] {
    RummyCard* moved = cardInGroup(table(), 33, diamonds);
    return moved && !moved->isMoving();
  })) << "the seven did not join the diamonds";
  ASSERT_TRUE(playUntil([&] { return !boxPoints().empty() && boxPoints() != "0"; })) << boxPoints();
  playFor(0.5);
  screenshot("declare_edge_tunnela_broken");
  EXPECT_EQ(boxPoints(), seatPoints()) << "the box and the seat show different points";

  // Back with the other sevens: three tunnelas again, nothing to count.
  RummyCard* back = cardInGroup(table(), 33, diamonds);
  ASSERT_NE(back, nullptr);
  RummyCard* other = cardInGroup(table(), 33, sevens);
  ASSERT_NE(other, nullptr);
  driver_.drag(back->convertToWorldSpace(engine::Vec2(20, 40)), other->convertToWorldSpace(engine::Vec2(20, 40)), 8);
  ASSERT_TRUE(playUntil([&] { return cardInGroup(table(), 33, diamonds) == nullptr && boxPoints() == "0"; }))
      << boxPoints();
  EXPECT_EQ(seatPoints(), "0");
  playFor(0.5);
  screenshot("declare_edge_tunnela_again");

  // No points: declared at once, the three tunnelas whole.
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  EXPECT_EQ(lobbyChild(DeclarationDialogBox::kConfirmationTag), nullptr) << "a question for a hand of no points";
  std::string sent;
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 1, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 7) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 21) << sent;
  for (int code : {33, 20, 7}) EXPECT_EQ(occurrences(houseOf(sent, code), "<card>" + std::to_string(code) + "</card>"), 3) << sent;
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  playFor(1.0);
  EXPECT_EQ(box(), nullptr);
}

TEST_F(DeclareEdgesE2ETest, TheDeclareScreenGivenUpWithLooseCardsRefusedAndDeclaredAgain) {
  begin("declare_edge_screen_refused.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(false));
  ASSERT_NO_FATAL_FAILURE(throwToDeclare(30));
  RearrangeCardsLayer* arrange = nullptr;
  ASSERT_TRUE(playUntil([&] { return (arrange = declareScreen()) != nullptr; })) << "no declare screen";
  playFor(1.0);
  ASSERT_EQ(arrange->getCardArray().size(), 13u);

  // Three loose cards into a block; ten stay loose.
  ASSERT_NO_FATAL_FAILURE(tapLooseCards(arrange, 3));
  std::vector<int> blocked;
  for (const Card* card : arrange->getSelectedCards()) blocked.push_back(card->getbaseVal());
  ASSERT_EQ(blocked.size(), 3u);
  NewCardBlockSprite* open = arrange->getAnOpenCardBlockSprite();
  ASSERT_NE(open, nullptr);
  driver_.tap(centreOf(open));
  ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() == 10u; }));
  playFor(1.0);

  // The back key asks first; No keeps the screen and sends nothing.
  driver_.pressBack();
  PopUpDialog* giveUp = nullptr;
  ASSERT_TRUE(playUntil([&] { return (giveUp = dialog(RearrangeCardsLayer::kGiveUpTag)) != nullptr; }));
  EXPECT_NE(joined(giveUp).find("Give up Declaring?"), std::string::npos) << joined(giveUp);
  screenshot("declare_edge_give_up");
  ASSERT_TRUE(tap(driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kNegativeButtonTag), giveUp)));
  ASSERT_TRUE(playUntil([&] { return dialog(RearrangeCardsLayer::kGiveUpTag) == nullptr; }));
  playFor(0.5);
  ASSERT_EQ(declareScreen(), arrange);
  EXPECT_EQ(arrange->getCardArray().size(), 10u);
  EXPECT_EQ(requestCount("rummy:iq:declare"), 0u);

  // Yes declares what lies there: the block, then the loose cards as one more group.
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return (giveUp = dialog(RearrangeCardsLayer::kGiveUpTag)) != nullptr; }));
  ASSERT_TRUE(tap(positiveButton(giveUp)));
  std::string sent;
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 1, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 2) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  const std::string first = sent.substr(0, sent.find("</house>"));
  for (int code : blocked) EXPECT_NE(first.find("<card>" + std::to_string(code) + "</card>"), std::string::npos) << sent;

  // The server refuses it: its words, and the declare screen again for the whole hand; nothing else left.
  ASSERT_TRUE(playUntil([&] { return shownLabel("An error has occured while sending declare cards.") != nullptr; }));
  ASSERT_TRUE(playUntil([&] {
    RearrangeCardsLayer* again = declareScreen();
    return again && again->getCardArray().size() == 13u && tablePlayed();
  })) << "no declare screen to declare again";
  playFor(1.0);
  screenshot("declare_edge_screen_refused");
  arrange = declareScreen();
  auto* scene = screen<RummyGameScene>();
  EXPECT_FALSE(scene->getRummyDeclarationStatusLayer()) << "the status screen hides the refused declaration";
  EXPECT_EQ(resultBoard(), nullptr);
  EXPECT_EQ(dialog(RearrangeCardsLayer::kGiveUpTag), nullptr);

  // Every card into blocks and Declare: the results.
  for (std::size_t take : {3u, 3u, 3u, 4u}) {
    const std::size_t before = arrange->getCardArray().size();
    ASSERT_NO_FATAL_FAILURE(tapLooseCards(arrange, take));
    NewCardBlockSprite* block = arrange->getAnOpenCardBlockSprite();
    ASSERT_NE(block, nullptr);
    driver_.tap(centreOf(block));
    ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() == before - take; }));
    playFor(1.0);
  }
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  ASSERT_TRUE(tap(declare->getChildren().front()));
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 2, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  playFor(1.0);
  screenshot("declare_edge_screen_refused_results");
  EXPECT_EQ(declareScreen(), nullptr);
  EXPECT_EQ(requestCount("rummy:iq:declare"), 2u);
}

TEST_F(DeclareEdgesE2ETest, TheDeclareScreenABlockOpenedAgainResetAndFilledAgainBeforeDeclaring) {
  begin("declare_edge_screen.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(false));
  ASSERT_NO_FATAL_FAILURE(throwToDeclare(30));
  RearrangeCardsLayer* arrange = nullptr;
  ASSERT_TRUE(playUntil([&] { return (arrange = declareScreen()) != nullptr; })) << "no declare screen";
  playFor(1.0);
  auto fill = [&](std::size_t take) {
    const std::size_t before = arrange->getCardArray().size();
    ASSERT_NO_FATAL_FAILURE(tapLooseCards(arrange, take));
    NewCardBlockSprite* block = arrange->getAnOpenCardBlockSprite();
    ASSERT_NE(block, nullptr);
    driver_.tap(centreOf(block));
    ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() == before - take; }));
    playFor(1.0);
  };
  for (std::size_t take : {3u, 3u, 3u, 4u}) ASSERT_NO_FATAL_FAILURE(fill(take));
  ASSERT_NE(arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);

  // The first block tapped opens again: Reset shows and Declare goes.
  NewCardBlockSprite* first = arrange->getCardBlocks().front();
  ASSERT_EQ(first->getCardsCount(), 3);
  driver_.tap(centreOf(first));
  ASSERT_TRUE(playUntil([&] { return first->isBlockOpen() && first->getNumberOfRunningActions() == 0; }));
  playFor(0.5);
  screenshot("declare_edge_screen_reopened");
  EXPECT_EQ(arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);
  engine::Node* reset = arrange->getChildByTag(RearrangeCardsLayer::kResetButtonTag);
  ASSERT_NE(reset, nullptr);

  // Reset: its three cards are loose again and nothing can be declared until they are placed.
  ASSERT_TRUE(tap(reset->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() == 3u; }));
  playFor(0.5);
  screenshot("declare_edge_screen_reset");
  EXPECT_EQ(arrange->getChildByTag(RearrangeCardsLayer::kResetButtonTag), nullptr);
  EXPECT_EQ(arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);

  // Placed again: Declare sends four groups of all thirteen cards.
  ASSERT_NO_FATAL_FAILURE(fill(3));
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  screenshot("declare_edge_screen_placed_again");
  ASSERT_TRUE(tap(declare->getChildren().front()));
  std::string sent;
  ASSERT_TRUE(nthRequest("rummy:iq:declare", 1, &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  EXPECT_EQ(declareScreen(), nullptr);
}

// The declare time runs out with a question open: nothing is declared by the
// client, and the server's results, set off by the test, end the declaration.
struct TimeUpCase {
  const char* name;
  const char* scenario;
  bool grouping;   // the declaration box (on) or the declare screen (off)
  bool twentyOne;  // a 21-card table: the deck's 44 picked and the lone 46 thrown
};

class DeclareTimeUpE2ETest : public DeclareEdgesE2ETest, public testing::WithParamInterface<TimeUpCase> {};

TEST_P(DeclareTimeUpE2ETest, TheTimeRunsOutNothingIsSentAndTheResultsEndIt) {
  const TimeUpCase& road = GetParam();
  begin(road.scenario, true);
  if (road.twentyOne) {
    ASSERT_NO_FATAL_FAILURE(joinTwentyOneTable());
    ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(22, 44));
    playFor(0.5);
    ASSERT_NO_FATAL_FAILURE(dropToDeclare(46));
  } else {
    ASSERT_NO_FATAL_FAILURE(joinWithMyHand(road.grouping));
    ASSERT_NO_FATAL_FAILURE(throwToDeclare(30));
  }
  const std::string shot = std::string("declare_edge_timeup_") + road.name;
  const int giveUpTag = road.twentyOne ? RearrangeCardsLayerMultiLineCards::kGiveUpTag21 : RearrangeCardsLayer::kGiveUpTag;

  engine::Label* clock = nullptr;
  if (road.grouping) {
    ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
    ASSERT_TRUE(tablePlayed());
    // Points to lose: the question is asked and left open.
    ASSERT_NE(boxPoints(), "0");
    ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
    ASSERT_TRUE(playUntil([&] { return dialog(DeclarationDialogBox::kConfirmationTag) != nullptr; }));
    clock = box()->getTimeoutLabel();
  } else {
    ASSERT_TRUE(playUntil([&] { return declareScreen() != nullptr; })) << "no declare screen";
    playFor(1.0);
    // The back key's give-up question, left open.
    driver_.pressBack();
    ASSERT_TRUE(playUntil([&] { return lobbyChild(giveUpTag) != nullptr; }));
    EXPECT_NE(joined(lobbyChild(giveUpTag)).find("Give up Declaring?"), std::string::npos);
    clock = declareScreen()->getTimeoutLabel();
  }
  ASSERT_NE(clock, nullptr);
  // The clock counts (the declare screen's reads "0:00" until its first tick).
  const std::string nought = road.grouping ? "00:00" : "0:00";
  ASSERT_TRUE(playUntil([&] { return clock->getString().find(':') != std::string::npos && clock->getString() != nought; }))
      << clock->getString();
  screenshot(shot + "_asking");

  // The time runs out: the clock reads nought and nothing was declared.
  ASSERT_TRUE(playUntil([&] { return clock->getString() == nought; }, 40)) << clock->getString();
  playFor(2.0);
  screenshot(shot + "_over");
  EXPECT_EQ(requestCount("rummy:iq:declare"), 0u) << "the client declared by itself";
  if (road.grouping) {
    EXPECT_EQ(dialog(DeclarationDialogBox::kConfirmationTag), nullptr) << "the question stayed after the time";
    ASSERT_NE(box(), nullptr);
  } else {
    ASSERT_NE(declareScreen(), nullptr);
  }

  // The server's results while the box or the screen is still up.
  ASSERT_NO_FATAL_FAILURE(trigger("test:edge:timeup"));
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  playFor(1.0);
  screenshot(shot + "_results");
  EXPECT_TRUE(resultBoard()->isVisible());
  EXPECT_EQ(box(), nullptr) << "the declaration box stayed over the results";
  EXPECT_EQ(declareScreen(), nullptr) << "the declare screen stayed over the results";
  for (int tag : {DeclarationDialogBox::kConfirmationTag, giveUpTag}) {
    EXPECT_EQ(lobbyChild(tag), nullptr) << "question " << tag << " stayed over the results";
  }
  EXPECT_EQ(requestCount("rummy:iq:declare"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Roads, DeclareTimeUpE2ETest,
                         testing::Values(TimeUpCase{"box", "declare_edge_timeup_box.json", true, false},
                                         TimeUpCase{"screen", "declare_edge_timeup_screen.json", false, false},
                                         TimeUpCase{"screen21", "declare_edge_timeup_screen21.json", false, true}),
                         [](const testing::TestParamInfo<TimeUpCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rounds_e2e
