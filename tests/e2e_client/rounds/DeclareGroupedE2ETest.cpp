// Declaring on a 13-card points table with card grouping on and the shipped
// rules scripts, played only through the screens: the hand's groups with
// their words and points, a card dragged from one group onto another, the
// declare deck tapped ("TAP TO DECLARE") without and with a selected card,
// the declaration box with the hand's points, and what follows it: a valid
// show and the results board (declare_valid.json), a wrong show and the
// invalid declaration screen with its points (declare_wrong.json), and
// another player's declaration while I confirm my groups
// (declare_other.json).

#include "TableRoadsFixture.h"

#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/InvalidDeclarationLayerNew.h"
#include "engine/ui/MenuItemSprite.h"

namespace rounds_e2e {
namespace {

constexpr int kLastHolderTag = 3010 + 13;  // a holder for each of thirteen cards

class DeclareGroupedE2ETest : public TableRoadsFixture {
 protected:
  // The lobby's points button, the first stake and Confirm: the table with my thirteen cards.
  void joinWithMyHand() {
    ASSERT_TRUE(joinPointsTable());
    ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && table()->areCardHoldersPlacedSuccessfully(); }));
  }
  void tapDeclareDeck() {
    engine::Node* deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
    ASSERT_NE(deck, nullptr);
    driver_.tap(centreOf(deck));
  }
  // Waits for my pick and drags the deck's card (the scenario's 34) into my hand.
  void pickTheDeckCard() {
    ASSERT_NO_FATAL_FAILURE(RoundsFixture::pickTheDeckCard(14, 34));
    playFor(0.5);
  }
  // Picks the deck card, taps `thrown` and taps the declare deck; Yes to the question.
  void pickAndTapToDeclare(int thrown) {
    ASSERT_NO_FATAL_FAILURE(pickTheDeckCard());
    ASSERT_TRUE(tap(inHand(Card(thrown))));
    ASSERT_TRUE(playUntil([&] { return table()->getSelectedCardIndex().size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(tapDeclareDeck());
    PopUpDialog* question = nullptr;
    ASSERT_TRUE(playUntil([&] { return (question = dialog(GamePlayLayer::kTableAlertTag)) != nullptr; }));
    EXPECT_NE(joined(question).find("Are you ready to declare after throwing the selected card?"), std::string::npos)
        << joined(question);
    screenshot("declare_question");
    ASSERT_TRUE(tap(positiveButton(question)));
    std::string sent;
    ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
    EXPECT_NE(sent.find("<card>" + std::to_string(thrown) + "</card>"), std::string::npos) << sent;
    ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
    ASSERT_TRUE(tablePlayed());
    playFor(1.0);
  }
};

TEST_F(DeclareGroupedE2ETest, GroupsDraggedTheDeclareDeckTappedAValidShowAndTheResultsBoard) {
  begin("declare_valid.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand());
  // Dealt: three pure sequences, the two eights and a lone four.
  // Dealt: the lives, a pure sequence, the two eights and the four (unmatched: 8 + 8 + 4). The sort after
  // the deal splits the unmatched cards by suit when the rules script is ready by then; otherwise they keep
  // the server's groups.
  const std::vector<std::string> sorted = {"1st Life", "2nd Life", "pure", "", "", ""};
  const std::vector<std::string> asDealt = {"1st Life", "2nd Life", "pure", "", ""};
  ASSERT_TRUE(playUntil([&] { return (holderWords(kLastHolderTag) == sorted || holderWords(kLastHolderTag) == asDealt) && seatPoints() == "20"; }))
      << seatPoints() << " " << testing::PrintToString(holderWords(kLastHolderTag));
  playFor(0.5);
  screenshot("declare_dealt_groups");

  // The declare deck tapped before the pick, then with no card selected: each refusal says why.
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard());
  screenshot("declare_picked");
  ASSERT_NO_FATAL_FAILURE(tapDeclareDeck());
  PopUpDialog* refusal = nullptr;
  ASSERT_TRUE(playUntil([&] { return (refusal = dialog(GamePlayLayer::kApplicationDialogTag)) != nullptr; }));
  EXPECT_NE(joined(refusal).find("Please select a card to throw and then tap here."), std::string::npos)
      << joined(refusal);
  screenshot("declare_deck_without_card");
  engine::Node* row = driver_.findByTagPath("10100/10101/2100", refusal);
  ASSERT_TRUE(row && !row->getChildren().empty()) << driver_.printTree(refusal);
  ASSERT_TRUE(tap(row->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return dialog(GamePlayLayer::kApplicationDialogTag) == nullptr; }));

  // The eight from the deck, then the eight of clubs, dragged onto the eight of diamonds: a set,
  // and only the four is left to count.
  ASSERT_NO_FATAL_FAILURE(dragOnto(34, 21));
  screenshot("declare_two_eights");
  ASSERT_NO_FATAL_FAILURE(dragOnto(8, 21));
  const std::vector<std::string> grouped = {"1st Life", "2nd Life", "pure", "set", ""};
  ASSERT_TRUE(playUntil([&] { return holderWords(kLastHolderTag) == grouped && seatPoints() == "4"; }))
      << seatPoints() << " " << testing::PrintToString(holderWords(kLastHolderTag));
  screenshot("declare_eights_grouped");

  // The lone four tapped, the declare deck tapped: the question, Yes, and the declaration box.
  ASSERT_TRUE(tap(inHand(Card(30))));
  ASSERT_TRUE(playUntil([&] { return table()->getSelectedCardIndex().size() == 1; }));
  ASSERT_NO_FATAL_FAILURE(tapDeclareDeck());
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(playUntil([&] { return (question = dialog(GamePlayLayer::kTableAlertTag)) != nullptr; }));
  EXPECT_NE(joined(question).find("Are you ready to declare after throwing the selected card?"), std::string::npos);
  screenshot("declare_question");
  ASSERT_TRUE(tap(positiveButton(question)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
  EXPECT_NE(sent.find("<card>30</card>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("declare_box_valid");
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_FALSE(box()->getShowOtherPlayerStartedDeclaration());
  const std::string words = joined(box());
  for (const char* part : {"ARRANGE YOUR CARDS AND DECLARE", "First arrange your cards and then declare.",
                           "CLICK TO DECLARE"}) {
    EXPECT_NE(words.find(part), std::string::npos) << part << " in " << words;
  }
  EXPECT_EQ(holderWords(kLastHolderTag), (std::vector<std::string>{"1st Life", "2nd Life", "pure", "set"}));
  EXPECT_EQ(boxPoints(), "0");
  EXPECT_EQ(seatPoints(), "0");

  // No points: CLICK TO DECLARE declares at once with the four groups as they lie.
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  EXPECT_EQ(lobbyChild(DeclarationDialogBox::kConfirmationTag), nullptr) << "a confirmation for a hand of no points";
  ASSERT_TRUE(requestSeen("rummy:iq:declare", &sent));
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;
  const std::size_t eight = sent.find("<card>34</card>");
  ASSERT_NE(eight, std::string::npos) << sent;
  const std::string eights = sent.substr(sent.rfind("<house>", eight), sent.find("</house>", eight) - sent.rfind("<house>", eight));
  EXPECT_EQ(occurrences(eights, "<card>"), 3) << sent;
  for (const char* card : {"<card>8</card>", "<card>21</card>"}) EXPECT_NE(eights.find(card), std::string::npos) << sent;

  engine::Node* board = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene && (board = scene->getChildByTag(RummyGameScene::kResultBoardTag)) != nullptr;
  }));
  playFor(1.0);
  screenshot("declare_valid_results");
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(box(), nullptr) << "the declaration box stayed over the results";
  const std::string shown = joined(board);
  for (const char* part : {"roundsasha", "roundsmeera"}) EXPECT_NE(shown.find(part), std::string::npos) << shown;
}

TEST_F(DeclareGroupedE2ETest, AWrongShowAsksFirstThenShowsTheInvalidDeclarationWithItsPoints) {
  begin("declare_wrong.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand());
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20"; })) << seatPoints();
  // The eight from the deck is thrown to declare: the eights and the four stay unmatched.
  ASSERT_NO_FATAL_FAILURE(pickAndTapToDeclare(34));
  screenshot("declare_box_wrong");
  EXPECT_EQ(boxPoints(), "20");
  EXPECT_EQ(seatPoints(), "20");

  // Points to lose: the box asks first; Cancel keeps it, Confirm declares.
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  PopUpDialog* sure = nullptr;
  ASSERT_TRUE(playUntil([&] { return (sure = dialog(DeclarationDialogBox::kConfirmationTag)) != nullptr; }));
  EXPECT_NE(joined(sure).find("Are you sure you want to declare?"), std::string::npos) << joined(sure);
  screenshot("declare_wrong_sure");
  ASSERT_TRUE(tap(driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kNegativeButtonTag), sure)));
  ASSERT_TRUE(playUntil([&] { return dialog(DeclarationDialogBox::kConfirmationTag) == nullptr; }));
  ASSERT_NE(box(), nullptr);
  EXPECT_FALSE(box()->hasDeclared());
  ASSERT_NO_FATAL_FAILURE(tapDeclareAndConfirm());
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:declare", &sent));
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;

  // The server's verdict: the invalid declaration screen with the reason, the groups and their words.
  InvalidDeclarationLayerNew* invalid = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren()) {
      if ((invalid = dynamic_cast<InvalidDeclarationLayerNew*>(child))) return true;
    }
    return false;
  }));
  playFor(1.0);
  screenshot("declare_wrong_show");
  const std::string shown = joined(invalid);
  for (const char* part : {"Invalid Declaration", "Wrong show: 80 points", "invalid", "pure",
                           "You have not created 2nd sequence (second life) with 3 or more cards."}) {
    EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
  }
  EXPECT_EQ(box(), nullptr) << "the declaration box stayed under the verdict";

  // Its close button takes it away.
  engine::Node* close = e2e_client::findNode(invalid, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItemSprite*>(node) != nullptr;
  });
  ASSERT_TRUE(tap(close));
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren()) {
      if (dynamic_cast<InvalidDeclarationLayerNew*>(child)) return false;
    }
    return true;
  }, 5)) << "the close button left the invalid declaration shown";
  screenshot("declare_wrong_show_closed");
}

TEST_F(DeclareGroupedE2ETest, AnotherPlayersDeclarationWhileIConfirmMyGroups) {
  begin("declare_other.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand());
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20"; })) << seatPoints();
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_OTHER_TURN; }))
      << game->getGameState();
  ASSERT_TRUE(tablePlayed());

  // roundsmeera declares: my groups are asked for, in the same box.
  ASSERT_NO_FATAL_FAILURE(trigger("test:declare:herdeclaring"));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box for her declaration";
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("declare_her_declaring");
  EXPECT_TRUE(box()->getShowOtherPlayerStartedDeclaration());
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_EQ(boxPoints(), "20");

  // I confirm my groups: the question is open when her results come.
  ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
  ASSERT_TRUE(playUntil([&] { return dialog(DeclarationDialogBox::kConfirmationTag) != nullptr; }));
  screenshot("declare_her_declaring_sure");
  ASSERT_NO_FATAL_FAILURE(trigger("test:declare:herresults"));
  engine::Node* board = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene && (board = scene->getChildByTag(RummyGameScene::kResultBoardTag)) != nullptr;
  }));
  playFor(1.0);
  screenshot("declare_her_results");
  EXPECT_EQ(dialog(DeclarationDialogBox::kConfirmationTag), nullptr) << "the question stayed over the results";
  EXPECT_EQ(box(), nullptr) << "the declaration box stayed over the results";
}

}  // namespace
}  // namespace rounds_e2e
