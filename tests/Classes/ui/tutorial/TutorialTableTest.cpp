// The offline tutorial table through its screens on the virtual clock: the
// welcome and the seat, the deal note, the guided steps with Next, Skip and
// Done, the bot's turn, the pick, throw and declare prompts, the result and
// the way back to the lobby, and the table coming back from the background.
#include "tests/Classes/ui/tutorial/TutorialTableFixture.h"

#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/LayerColor.h"

#include <algorithm>
#include <functional>

namespace tutorial_screen {
namespace {

using T = TutorialGamePlayLayer;

// The dealt hand: the sequences of the declaration with the seven of clubs
// to throw; the floor card is the Jack of diamonds and the three of spades
// comes from the deck.
const std::vector<int> kDealt13 = {7, 10, 11, 12, 13, 28, 29, 30, 17, 18, 19, 0, 23};
const std::vector<int> kDealt21 = {7, 18, 19, 20, 21, 22, 23, 25, 29, 30, 31, 47, 48, 49, 50, 0, 8, 10, 11, 12, 13};

class TutorialTable : public TutorialTableFixture {
 protected:
  // Taps the free seat 1 and confirms it as the tutorial model does.
  void sit() {
    RummyTableSprite* ring = layer()->getTableSprite();
    ASSERT_NE(ring, nullptr);
    auto seats = ring->getPlayerSpritesMap();
    ASSERT_TRUE(seats.count(1) && dynamic_cast<SitSprite*>(seats[1].get())) << "seat 1 is not free";
    driver->tap(seats[1].get());
    advance(0.1);
    // After a round's result the seat asks first whether to play again.
    if (dialogText() == "Do you want to go through tutorial session again?") tapDialogButton();
    seatConfirmed();
    advance(0.1);
  }
  // A point inside the hand card at the index, in world coordinates.
  engine::Vec2 onCard(int index) const {
    auto* card = dynamic_cast<engine::Node*>(layer()->getCardSpriteAtIndex(index));
    return card ? card->convertToWorldSpace(engine::Vec2(20, 40)) : engine::Vec2();
  }
  // Sits, closes the deal note and deals: the guided steps begin.
  void sitAndDeal(bool twentyOne = false) {
    sit();
    tapDialogButton();
    deal(twentyOne ? kDealt21 : kDealt13, "24", "27");
    advance(3.0);
  }
};

TEST_F(TutorialTable, WelcomeArrowSeatAndDealNote) {
  showTutorial(false);
  ASSERT_NE(dynamic_cast<RummyTutorialGameScene*>(scene()), nullptr);
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_EQ(dialogText(), "Welcome to our interactive tutorial. \n On the Quandrelo table, tap Sit Here.");
  engine::Node* overlay = tutorial()->getInstructionBackground();
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(overlay->getChildByTag(T::kSitArrowTag), nullptr);
  EXPECT_NE(overlay->getChildByTag(T::kSitTextTag), nullptr);
  shot("13_welcome");
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  shot("13_sit_here_arrow");
  sit();
  EXPECT_EQ(app->lines("SelectDesiredSeat"), std::vector<std::string>{"SelectDesiredSeat 1"});
  EXPECT_EQ(tutorial()->getInstructionBackground(), nullptr);
  EXPECT_EQ(dialogText(), "Each player will get 13 cards. Use navigation menu on the right to continue further.");
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, true));
  shot("13_deal_note");
  tapDialogButton();
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, false));
  ASSERT_NE(menuItem(T::kNextTag), nullptr);
  EXPECT_TRUE(menuItem(T::kNextTag)->isVisible());
  EXPECT_TRUE(menuItem(T::kSkipTag)->isVisible());
  EXPECT_FALSE(menuItem(T::kDoneTag)->isVisible());
}

// Steps 1 to 7 with Next: Next at the sort step and at the manual test runs
// them again; the sort button and the move of the six end them.
TEST_F(TutorialTable, GuidedStepsWithNextSortAndTheManualMove) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sitAndDeal();
  ASSERT_EQ(handCodes().size(), 13u);
  shot("13_step0_menu");
  engine::Node* wild = tutorial()->getChildByTag(GamePlayLayer::kWildCardTag);
  ASSERT_NE(wild, nullptr);

  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 1);
  EXPECT_TRUE(glows(wild));
  EXPECT_FALSE(pointedAt(wild));  // glow only
  ASSERT_NE(tutorial()->getInstructionBackground(), nullptr);
  EXPECT_NE(tutorial()->getInstructionBackground()->getChildByTag(T::kWildTextTag), nullptr);
  shot("13_step1_wild_card");

  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 2);
  EXPECT_FALSE(glows(wild));
  EXPECT_TRUE(glows(tutorial()->getJokerCardSprite()));
  EXPECT_NE(tutorial()->getInstructionBackground()->getChildByTag(T::kJokerArrowTag), nullptr);
  shot("13_step2_joker");

  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 3);
  EXPECT_FALSE(glows(tutorial()->getJokerCardSprite()));
  EXPECT_EQ(tutorial()->getInstructionBackground()->getChildByTag(T::kJokerArrowTag), nullptr);
  EXPECT_EQ(dialogText(), "These both cards are joker. These can be used for any card in the sequence. No two wild "
                          "cards or jokers can be used in the same sequence.");
  shot("13_step3_both_jokers");
  tapDialogButton();

  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 4);
  EXPECT_EQ(dialogText(), "This is sort button. Click sort to arrange your cards properly before you move ahead.");
  engine::Node* sort = tutorial()->getChildByTag(GamePlayLayer::kSortButtonTag);
  ASSERT_NE(sort, nullptr);
  EXPECT_GT(sort->getLocalZOrder(), T::kInstructionOverlayTag);  // lifted above the overlay
  shot("13_step4_sort_button");
  tapDialogButton();
  // Next before sorting runs the sort step again.
  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 4);
  EXPECT_EQ(dialogText(), "This is sort button. Click sort to arrange your cards properly before you move ahead.");
  tapDialogButton();
  driver->tap(sort->getChildren()[0]);
  advance(0.1);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 5);
  EXPECT_EQ(sort->getLocalZOrder(), GamePlayLayer::kSortButtonTag);
  EXPECT_EQ(dialogText(), "You can also sort or manage your cards manually by placing your finger over the cards and "
                          "then dragging and dropping it.");
  shot("13_step5_manual_sorting");
  tapDialogButton();

  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 6);
  EXPECT_EQ(dialogText(), "Now try to place 6 of Diamond after 5 of diamond.");
  EXPECT_EQ(handCodes().back(), 19);  // moved to the thirteenth place
  EXPECT_TRUE(pointedAt(tutorial()->getSixOfDiamond()));
  shot("13_step6_manual_test");
  tapDialogButton();
  // Next again shows the test once more and moves nothing.
  const std::vector<int> before = handCodes();
  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 6);
  EXPECT_EQ(handCodes(), before);
  tapDialogButton();
  // The player drags the six right after the five.
  std::vector<int> hand = handCodes();
  const int five = static_cast<int>(std::find(hand.begin(), hand.end(), 18) - hand.begin());
  engine::Node* six = tutorial()->getSixOfDiamond();
  // The carried card lands in the slot under the finger, counted with the
  // card lifted out of the hand: two slots on is the place after the five.
  engine::Node* fiveCard = dynamic_cast<engine::Node*>(layer()->getCardSpriteAtIndex(five + 2));
  ASSERT_NE(fiveCard, nullptr);
  const engine::Vec2 from = six->getParent()->convertToWorldSpace(six->getPosition());
  const engine::Vec2 to =
      fiveCard->getParent()->convertToWorldSpace(fiveCard->getPosition());
  driver->drag(from, to, 10);
  advance(0.5);
  hand = handCodes();
  const auto at18 = std::find(hand.begin(), hand.end(), 18);
  ASSERT_NE(at18 + 1, hand.end());
  EXPECT_EQ(*(at18 + 1), 19) << testing::PrintToString(hand);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 7);
  EXPECT_FALSE(menuItem(T::kNextTag)->isVisible());
  EXPECT_TRUE(menuItem(T::kDoneTag)->isVisible());
  EXPECT_EQ(dialogText(),
            "Now Learn Rummy by playing with QD. We will instruct you wherever you go wrong. \n All the best.");
  shot("13_step7_end_of_basics");
  // Closing the end-of-basics dialog raises the rope and starts the bot's turn.
  tapDialogButton();
  advance(1.1);
  EXPECT_EQ(tutorial()->getInstructionBackground(), nullptr);
  EXPECT_GE(tutorial()->getChildByTag(T::kRopeTag)->getPositionY(), engine::Director::getInstance()->getVisibleSize().height - 1);
}

// Skip at step 2 goes back to step 0 and takes the joker's glow off; Skip at
// step 4 counts as the sort, shows the manual-sorting dialog and still
// starts the play once the rope has risen.
TEST_F(TutorialTable, SkipAtTheJokerAndAtTheSortButton) {
  struct Case {
    int nexts;
    int stepAfterSkip;
    const char* dialogAfterSkip;
    const char* picture;
  };
  const Case cases[] = {
      {2, 0, "", "13_skip_at_step2"},
      {4, 5,
       "You can also sort or manage your cards manually by placing your finger over the cards and then dragging and "
       "dropping it.",
       "13_skip_at_step4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nexts);
    // The second table is handed to the shown scene and its layer (no new
    // welcome: the layer does not enter the stage again).
    showTutorial(false);
    if (dialog()) tapDialogButton(PopUpDialog::kNegativeButtonTag);
    sitAndDeal();
    for (int i = 0; i < c.nexts; ++i) {
      tapMenuItem(T::kNextTag);
      if (dialog()) tapDialogButton();
    }
    ASSERT_EQ(tutorial()->getCurrentInstruction(), c.nexts);
    tapMenuItem(T::kSkipTag);
    EXPECT_TRUE(tutorial()->isSkippedForTesting());
    EXPECT_EQ(tutorial()->getCurrentInstruction(), c.stepAfterSkip);
    EXPECT_FALSE(glows(tutorial()->getJokerCardSprite()));
    EXPECT_EQ(dialogText(), c.dialogAfterSkip);
    EXPECT_TRUE(tutorial()->getChildByTag(GamePlayLayer::kSortButtonTag)->isVisible());
    shot(c.picture);
    if (dialog()) tapDialogButton();
    advance(1.1);  // the rope rises, then the play starts
    EXPECT_EQ(tutorial()->getInstructionBackground(), nullptr);
    EXPECT_EQ(tutorial()->getChildByTag(T::kHighlightOverlayTag), nullptr);
    EXPECT_GE(tutorial()->getChildByTag(T::kRopeTag)->getPositionY(),
              engine::Director::getInstance()->getVisibleSize().height - 1);
  }
}

// Grouping switched on at another table (the switch forces it on) stays off
// on the tutorial table: its sort step sorts by suit and no grouping
// countdown runs.
TEST_F(TutorialTable, GroupingSwitchedOnElsewhereStaysOffHere) {
  app->setGroupingEnabledOnTable(true);
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sitAndDeal();
  EXPECT_FALSE(app->isGroupingEnabledOnTable());
  for (int i = 0; i < 4; ++i) {
    tapMenuItem(T::kNextTag);
    if (dialog()) tapDialogButton();
  }
  ASSERT_EQ(tutorial()->getCurrentInstruction(), 4);
  engine::Node* sort = tutorial()->getChildByTag(GamePlayLayer::kSortButtonTag);
  ASSERT_NE(sort, nullptr);
  driver->tap(sort->getChildren()[0]);
  advance(0.6);
  EXPECT_EQ(handCodes(), (std::vector<int>{0, 7, 10, 11, 12, 13, 17, 18, 19, 23, 28, 29, 30}));
  EXPECT_EQ(tutorial()->getChildByTag(3010), nullptr) << "no group holder";
  EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("updateCardGroupingTimer", app->get()));
}

// While the joker is shown (step 2) no hand card takes a touch; before it
// and after Skip there (back to step 0) a card dragged along the hand moves.
TEST_F(TutorialTable, HandCardsRefuseTouchesOnlyAtTheJokerStep) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sitAndDeal();
  struct Case {
    int press;
    int step;
    bool moves;
  };
  const Case cases[] = {{T::kNextTag, 1, true}, {T::kNextTag, 2, false}, {T::kSkipTag, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    tapMenuItem(c.press);
    if (dialog()) tapDialogButton();
    ASSERT_EQ(tutorial()->getCurrentInstruction(), c.step);
    const std::vector<int> before = handCodes();
    driver->drag(onCard(0), onCard(5), 10);
    advance(0.5);
    EXPECT_EQ(handCodes() != before, c.moves) << testing::PrintToString(handCodes());
  }
}

// A tutorial left while its deal note was open starts its game when the
// application comes back (which first takes the table's dialogs away); once
// the game started, coming back again leaves the guided steps where they are.
TEST_F(TutorialTable, ComingBackDuringTheDealNoteStartsTheGame) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sit();
  ASSERT_NE(dialog(), nullptr);
  ASSERT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, true));
  scene()->removeChildByTag(T::kDialogTag, true);
  controller()->checkIfTutorialNotStarted();
  advance(0.1);
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, false));
  ASSERT_NE(menuItem(T::kNextTag), nullptr);
  EXPECT_TRUE(menuItem(T::kNextTag)->isVisible());
  shot("13_back_during_deal_note");
  tapMenuItem(T::kNextTag);
  if (dialog()) tapDialogButton();
  ASSERT_EQ(tutorial()->getCurrentInstruction(), 1);
  controller()->checkIfTutorialNotStarted();
  advance(0.1);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 1);
}

// The deal note still open after the game started on return only closes:
// the rope with Next and Skip stays where it hangs.
TEST_F(TutorialTable, TheDealNoteLeftOpenOnReturnOnlyCloses) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sit();
  ASSERT_NE(dialog(), nullptr) << "the deal note";
  controller()->checkIfTutorialNotStarted();
  advance(2.0);
  engine::Node* rope = tutorial()->getChildByTag(T::kRopeTag);
  ASSERT_NE(rope, nullptr);
  const float hanging = rope->getPositionY();
  ASSERT_NE(dialog(), nullptr) << "the deal note went";
  tapDialogButton();
  advance(2.0);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FLOAT_EQ(rope->getPositionY(), hanging) << "the rope dropped again";
  EXPECT_TRUE(menuItem(T::kNextTag)->isVisible());
  shot("13_deal_note_left_open");
}

// Coming back from the background through the application's resume road:
// the table's dialogs go, the stopped game layer and scene run again, and a
// tutorial left at its deal note starts its game.
TEST_F(TutorialTable, ComingBackFromTheBackgroundClearsTheTableAndRunsItAgain) {
  const auto paused = [](engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    return director->getScheduler()->isTargetPaused(node) || director->getActionManager()->isTargetPaused(node);
  };
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sit();
  ASSERT_NE(dialog(), nullptr) << "the deal note";
  ASSERT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, true));
  scene()->addChild(engine::LayerColor::create({160, 40, 40, 200}, 300, 200), 0,
                    RummyGameScene::kDeclarationStatusTag);
  layer()->addChild(engine::LayerColor::create({40, 160, 40, 200}, 300, 200), GamePlayLayer::kSlidingLeaderBoardTag,
                    GamePlayLayer::kSlidingLeaderBoardTag);
  // The table stopped while away (its scene and game layer).
  layer()->pause();
  scene()->pause();

  app->applicationDidEnterBackground();
  app->applicationWillEnterForeground();
  EXPECT_EQ(scene()->getChildByTag(RummyGameScene::kDeclarationStatusTag), nullptr);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag), nullptr);
  EXPECT_FALSE(paused(layer()));
  EXPECT_FALSE(paused(scene()));
  advance(0.1);
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, false));
  ASSERT_NE(menuItem(T::kNextTag), nullptr);
  EXPECT_TRUE(menuItem(T::kNextTag)->isVisible());
  shot("13_back_from_background");
}

// The 21-card tutorial table is a guided start from the moment its back menu
// is built; Exit, Play Now and the back menu leaving the stage end it.
TEST_F(TutorialTable, TheTwentyOneCardTableIsAGuidedStartUntilLeft) {
  const std::vector<std::function<void()>> waysOut = {
      [this] { tutorial()->exitTutorialNow(); }, [this] { tutorial()->playAGameNow(); },
      [this] { tutorial()->removeBackMenuLayer(); }};
  showTutorial(true);
  EXPECT_TRUE(app->isInteractiveTutorialStarted());
  for (std::size_t i = 0; i < waysOut.size(); ++i) {
    SCOPED_TRACE(i);
    app->setInteractiveTutorialStarted(true);
    waysOut[i]();
    EXPECT_FALSE(app->isInteractiveTutorialStarted());
  }
}

// After the basics: the bot's turn, the floor pick, the throw of the seven
// of clubs, the deck pick and the prompt to declare with the three of spades.
TEST_F(TutorialTable, FreePlayPromptsEveryMove) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sitAndDeal();
  tapMenuItem(T::kSkipTag);
  if (dialog()) tapDialogButton();
  advance(1.1);

  turnOf(kBot);
  advance(0.1);
  EXPECT_EQ(stateInfo(), "QD is playing it's turn.");
  engine::Node* wild = tutorial()->getChildByTag(GamePlayLayer::kWildCardTag);
  ASSERT_NE(wild, nullptr);
  // Every turn puts the information buttons on the joker and the wild card.
  EXPECT_NE(tutorial()->getJokerCardSprite()->getChildByTag(T::kInfoButtonOnCardTag), nullptr);
  EXPECT_NE(wild->getChildByTag(T::kInfoButtonOnCardTag), nullptr);
  shot("13_bot_turn");
  advance(1.0);

  turnOf(table_test::kMe);
  advance(0.1);
  engine::Node* floor = tutorial()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(stateInfo(), "Please pick the floor card");
  EXPECT_TRUE(pointedAt(floor));
  shot("13_pick_floor_card");
  // The floor pick: the table screen's face-up card takes no drag yet, so
  // the pick lands in the hand as the finger's drop would put it there.
  const Card floorCard(24);
  controller()->setCardPicked(PICK_FACEUP_CARD);
  layer()->addCardSpriteForCard(&floorCard);
  advance(0.6);
  EXPECT_EQ(handCodes().size(), 14u);
  raise(static_cast<RummyAnimationEvent>(9));  // the tutorial model: the pick is in the hand
  advance(0.1);
  EXPECT_EQ(stateInfo(), "Great! Now throw 7 of clubs.");
  EXPECT_TRUE(pointedAt(tutorial()->getSevenOfClub()));
  shot("13_throw_seven_of_clubs");
  // The throw (the table model is fed here, so the hand leaves the screen
  // as the model's echo of the throw would take it).
  const Card sevenOfClubs(7);
  layer()->removeCardSpriteForCard(&sevenOfClubs);
  controller()->setOtherPlayerTurn();
  throwConfirmed("7");
  advance(2.0);

  // The next turn: the deck, then the declaration.
  turnOf(table_test::kMe);
  advance(0.1);
  EXPECT_EQ(stateInfo(), "Please pick a card from deck");
  engine::Node* deck = tutorial()->getChildByTag(GamePlayLayer::kTemporaryTag);
  ASSERT_NE(deck, nullptr);
  EXPECT_TRUE(pointedAt(deck));
  shot("13_pick_from_deck");
  advance(1.0);
  picked(table_test::kMe, "42", false);
  advance(1.0);
  EXPECT_EQ(handCodes().size(), 14u);
  EXPECT_EQ(stateInfo(), "Great! Now declare your cards..Using 3 of spade.");
  EXPECT_TRUE(pointedAt(tutorial()->getThreeOfSpade()));
  EXPECT_TRUE(pointedAt(tutorial()->getChildByTag(GamePlayLayer::kDeclareDeckTag)));
  shot("13_declare_with_three_of_spades");
}

// The result records the tutorial as complete; the table update that turns
// my seat to watching offers Exit (follow-up 0) and Play Now (5 here, 9 on
// the 21-card table); a new seat confirmation takes them away again.
TEST_F(TutorialTable, ResultThenExitOrPlayNow) {
  struct Case {
    bool twentyOne;
    int button;
    const char* leave;
    const char* picture;
  };
  const Case cases[] = {{false, T::kExitButtonTag, "leave 0 ", "13_after_tutorial"},
                        {false, T::kPlayNowButtonTag, "leave 5 ", nullptr},
                        {true, T::kPlayNowButtonTag, "leave 9 ", "21_after_tutorial"},
                        {true, T::kExitButtonTag, "leave 0 ", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leave);
    engine::UserDefault::getInstance()->setBoolForKey(T::kTutorialCompleteKey, false);
    showTutorial(c.twentyOne);
    if (dialog()) tapDialogButton(PopUpDialog::kNegativeButtonTag);
    sit();
    tapDialogButton();
    raise(ANIMATE_RESULTS_RECEIVED, makeTableEventItem(new Zuver_Ediriz::RummyResultStruct()));
    advance(0.1);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, false));
    EXPECT_TRUE(tutorial()->getResultComes());
    EXPECT_EQ(stateInfo(), "Click sit here to join table and start tutorial...");
    advance(2.0);
    watching(table_test::kMe, 1);
    advance(0.1);
    engine::Node* exitButton = tutorial()->getChildByTag(T::kExitButtonTag);
    engine::Node* playNow = tutorial()->getChildByTag(T::kPlayNowButtonTag);
    ASSERT_NE(exitButton, nullptr);
    ASSERT_NE(playNow, nullptr);
    if (c.picture) shot(c.picture);
    app->clear();
    driver->tap(tutorial()->getChildByTag(c.button)->getChildren()[0]);
    advance(0.1);
    EXPECT_EQ(app->lines("leave"), std::vector<std::string>{c.leave});
    // Sitting again takes the buttons away and shows the deal note again.
    advance(2.0);
    seatConfirmed();
    advance(0.1);
    EXPECT_EQ(tutorial()->getChildByTag(T::kExitButtonTag), nullptr);
    EXPECT_EQ(tutorial()->getChildByTag(T::kPlayNowButtonTag), nullptr);
    EXPECT_NE(dialogText().find("Each player will get"), std::string::npos);
  }
}

// After the round's result an empty seat asks first: "No" leaves for the
// lobby, "Yes" sits there again.
TEST_F(TutorialTable, AnEmptySeatAfterTheResultAsksToPlayTheTutorialAgain) {
  showTutorial(false);
  if (dialog()) tapDialogButton(PopUpDialog::kNegativeButtonTag);
  sit();
  tapDialogButton();
  raise(ANIMATE_RESULTS_RECEIVED, makeTableEventItem(new Zuver_Ediriz::RummyResultStruct()));
  advance(2.1);
  watching(table_test::kMe, 1);
  advance(0.1);
  ASSERT_TRUE(tutorial()->getResultComes());
  const auto emptySeat = [this]() -> engine::Node* {
    auto seats = layer()->getTableSprite()->getPlayerSpritesMap();
    return seats.count(1) ? dynamic_cast<SitSprite*>(seats[1].get()) : nullptr;
  };
  ASSERT_NE(emptySeat(), nullptr);
  for (int answer : {PopUpDialog::kNegativeButtonTag, PopUpDialog::kPositiveButtonTag}) {
    while (dialog()) dialog()->removeFromParent();
    app->clear();
    driver->tap(emptySeat());
    advance(0.1);
    EXPECT_EQ(dialogText(), "Do you want to go through tutorial session again?");
    EXPECT_TRUE(app->lines("SelectDesiredSeat").empty()) << "sat down without asking";
    if (answer == PopUpDialog::kNegativeButtonTag) shot("13_tutorial_again");
    tapDialogButton(answer);
    if (answer == PopUpDialog::kNegativeButtonTag) {
      EXPECT_EQ(app->lines("leave"), std::vector<std::string>{"leave 0 "});
      EXPECT_EQ(controller()->getmyIndex(), 0);
    }
  }
  // "Yes" seats me there at once (the request goes out after the one still waiting).
  EXPECT_TRUE(app->lines("leave").empty());
  EXPECT_EQ(controller()->getmyIndex(), 1);
  EXPECT_EQ(emptySeat(), nullptr);
}

// The 21-card form: its own menu beside the table (no rope, no Done), the
// dark highlight that points at Next, plain explanations, and Skip that
// starts the play on the next frame.
TEST_F(TutorialTable, TwentyOneCardStepsAndSkip) {
  showTutorial(true);
  EXPECT_EQ(dialogText(), "Welcome to our interactive tutorial. \n On the Quandrelo table, tap Sit Here.");
  // The 21-card tutorial is a guided start: its messages close with "Tap to Continue".
  tapDialogButton(PopUpDialog::kPositiveButtonTag);
  ASSERT_NE(tutorial()->getInstructionBackground(), nullptr);
  EXPECT_NE(tutorial()->getInstructionBackground()->getChildByTag(T::kSitArrowTag), nullptr);
  shot("21_sit_here_arrow");
  sit();
  EXPECT_EQ(dialogText(), "Each player will get 21 cards. Use navigation menu on the right to continue further.");
  tapDialogButton();
  deal(kDealt21, "24", "27");
  advance(3.0);
  ASSERT_EQ(handCodes().size(), 21u);
  EXPECT_EQ(tutorial()->getChildByTag(T::kRopeTag), nullptr);
  ASSERT_NE(menuItem(T::kNextTag), nullptr);
  EXPECT_EQ(menuItem(T::kDoneTag), nullptr);
  EXPECT_NE(tutorial()->getChildByTag(T::kHighlightOverlayTag), nullptr);
  shot("21_step0_highlight_next");

  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getChildByTag(T::kHighlightOverlayTag), nullptr);
  EXPECT_TRUE(glows(tutorial()->getChildByTag(GamePlayLayer::kWildCardTag)));
  tapMenuItem(T::kNextTag);
  EXPECT_TRUE(glows(tutorial()->getJokerCardSprite()));
  shot("21_step2_joker");
  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 3);
  // Closing the step-3 dialog swaps the white overlay for the dark highlight.
  tapDialogButton();
  EXPECT_EQ(tutorial()->getInstructionBackground(), nullptr);
  EXPECT_NE(tutorial()->getChildByTag(T::kHighlightOverlayTag), nullptr);
  shot("21_step3_closed");
  // An explanation on this table is a plain message, with the guided start's one button.
  tutorial()->chatButtonPressed();
  advance(0.1);
  EXPECT_EQ(dialogText(), "This is chat button. You can chat with the players on table.");
  EXPECT_EQ(findTagged(dialog(), PopUpDialog::kNegativeButtonTag), nullptr);
  tapDialogButton(PopUpDialog::kPositiveButtonTag);

  tapMenuItem(T::kSkipTag);
  EXPECT_FALSE(menuItem(T::kNextTag)->isVisible());
  EXPECT_FALSE(menuItem(T::kSkipTag)->isVisible());
  if (dialog()) tapDialogButton();
  advance(0.1);
  EXPECT_EQ(tutorial()->getInstructionBackground(), nullptr);
  EXPECT_EQ(tutorial()->getChildByTag(T::kHighlightOverlayTag), nullptr);
  shot("21_after_skip");
}

// The table's buttons explain themselves; the back button and the back key
// ask whether to leave, and only "Yes" leaves.
TEST_F(TutorialTable, ButtonsExplainAndBackAsksFirst) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  struct Case {
    std::function<void()> press;
    const char* text;
  };
  TutorialGamePlayLayer* t = tutorial();
  const Case cases[] = {
      {[t] { t->infoButtonPressed(nullptr); }, "This is info button which shows game information."},
      {[t] { t->requestButtonPressed(nullptr); },
       "This is request button. You can accept request of your friends and play."},
      {[t] { t->slideTableSettings(nullptr); },
       "This button is for Table settings. During game play, use this to customise the sound settings."},
      {[t] { t->showSoundSettings(nullptr); }, "Control sound effects during game using sound settings."},
      {[t] { t->openMessageLayer(nullptr); }, "Quickly check and reply incoming message of friends."},
      {[t] { t->showReportAProblemButtonPressed(); },
       "If you think someone is cheating ,You can report those players after clicking on this Button."},
  };
  for (const Case& c : cases) {
    c.press();
    advance(0.1);
    EXPECT_EQ(dialogText(), c.text);
    if (findTagged(dialog(), PopUpDialog::kPositiveButtonTag)) {
      tapDialogButton();
    } else {
      tapDialogButton(PopUpDialog::kNegativeButtonTag);
    }
  }
  // The score-card button stands in for the leaderboard and explains itself.
  engine::Node* scoreCard = t->getChildByTag(T::kScoreCardMenuTag);
  ASSERT_NE(scoreCard, nullptr);
  driver->tap(scoreCard->getChildByTag(T::kScoreCardItemTag));
  advance(0.1);
  EXPECT_EQ(dialogText(), "This will give you history of your past hands in the table.");
  tapDialogButton();

  app->clear();
  driver->pressBack();
  advance(0.1);
  EXPECT_NE(dialogText().find("Exit tutorial now?"), std::string::npos);
  shot("13_back_asks");
  tapDialogButton(PopUpDialog::kNegativeButtonTag);  // "No"
  EXPECT_TRUE(app->lines("leave").empty());
  t->backButtonPressed(nullptr);
  advance(0.1);
  tapDialogButton();  // "Yes"
  EXPECT_EQ(app->lines("leave"), std::vector<std::string>{"leave 0 "});
}

}  // namespace
}  // namespace tutorial_screen
