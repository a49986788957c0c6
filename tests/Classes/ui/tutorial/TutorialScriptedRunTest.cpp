// The offline tutorial started as the lobby starts it, with the tutorial
// model answering through the session's relay, played only through the
// screens on the virtual clock: the seat, the deal note, the guided steps,
// the bot's turn, the floor pick, the throw, the deck pick, the declaration
// arranged on the tutorial's arranging screen, the result and the ways out.
#include "tests/Classes/ui/tutorial/TutorialTableFixture.h"

#include <algorithm>
#include <utility>

#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyTutorialGame.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "Classes/ui/tutorial/TutorialArrangeRules.h"
#include "Classes/ui/tutorial/TutorialMultilineRearrangeCardLayer.h"
#include "Classes/ui/tutorial/TutorialRearrangeCardLayer.h"
#include "engine/core/UserDefault.h"
#include "xmpp/session/CMainApp.h"

namespace tutorial_screen {
namespace {

using T = TutorialGamePlayLayer;

class OfflineSession : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return false; }
};

class TutorialScriptedRun : public TutorialTableFixture {
 protected:
  void SetUp() override {
    TutorialTableFixture::SetUp();
    session = std::make_unique<OfflineSession>();
    app->registerWithSession(session.get());
  }
  void TearDown() override {
    app->setRummyGame(nullptr);
    app->registerWithSession(nullptr);
    TutorialTableFixture::TearDown();
    session.reset();
  }

  RummyTutorialGame* model() const { return dynamic_cast<RummyTutorialGame*>(game()); }

  // The centre of a node in world coordinates.
  static engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  engine::Node* handCard(int code) const {
    GamePlayLayer* l = layer();
    for (int i = 0; l && i < l->getRummyCardCount(); ++i) {
      if (l->getCardSpriteAtIndex(i)->getCard().getbaseVal() == code) {
        return dynamic_cast<engine::Node*>(l->getCardSpriteAtIndex(i));
      }
    }
    return nullptr;
  }
  std::vector<int> modelHand() const {
    std::vector<int> codes;
    if (const RummyPlayerWithCards* mine = game()->myPlayer()) {
      for (const auto& card : mine->gethandCards()) codes.push_back(card->getbaseVal());
    }
    return codes;
  }
  static std::vector<int> sorted(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  // Lets the clock run until the state line reads `text`, at most `seconds`.
  bool waitForStateInfo(const std::string& text, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (stateInfo() == text) return true;
      advance(0.1);
    }
    return stateInfo() == text;
  }

  // Starts the tutorial as the lobby does and closes the welcome.
  void start(bool twentyOne, const std::string& prefix) {
    if (twentyOne) {
      app->show21InteractiveTutorialGame();
    } else {
      app->showInteractiveTutorialGame();
    }
    advance(0.5);
    ASSERT_NE(model(), nullptr);
    ASSERT_NE(dynamic_cast<RummyTutorialGameScene*>(scene()), nullptr);
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(dialogText(), "Welcome to our interactive tutorial. \n On the Quandrelo table, tap Sit Here.");
    shot(prefix + "run_welcome");
    // The 21-card tutorial is a guided start: its messages close with "Tap to Continue".
    tapDialogButton(twentyOne ? PopUpDialog::kPositiveButtonTag : PopUpDialog::kNegativeButtonTag);
  }
  // Taps the free seat 1; the model seats me and the deal note follows.
  void sit(const std::string& prefix) {
    RummyTableSprite* ring = layer()->getTableSprite();
    ASSERT_NE(ring, nullptr);
    auto seats = ring->getPlayerSpritesMap();
    ASSERT_TRUE(seats.count(1) && dynamic_cast<SitSprite*>(seats[1].get())) << "seat 1 is not free";
    driver->tap(seats[1].get());
    advance(0.5);
    ASSERT_NE(game()->myPlayer(), nullptr) << "the seat tap got no answer";
    EXPECT_EQ(game()->getMyIndex(), 1);
    EXPECT_NE(dialogText().find("Each player will get"), std::string::npos) << dialogText();
    shot(prefix + "run_deal_note");
    tapDialogButton();  // the game starts and the model deals
    advance(3.0);
  }

  // The bot's turn, then the floor card dragged into the hand, the seven of
  // clubs dragged out of it, the deck card dragged in and the three of
  // spades dragged onto the declare deck; the declaration and the result.
  void playToTheResult(const std::string& prefix, std::size_t handSize) {
    ASSERT_TRUE(waitForStateInfo("QD is playing it's turn.", 3.0)) << stateInfo();
    shot(prefix + "run_bot_turn");
    ASSERT_TRUE(waitForStateInfo("Please pick the floor card", 5.0)) << stateInfo();
    EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
    engine::Node* floor = tutorial()->getChildByTag(GamePlayLayer::kFaceupCardTag);
    ASSERT_NE(floor, nullptr) << "no floor card";
    EXPECT_EQ(stateInfo(), "Please pick the floor card");
    EXPECT_TRUE(pointedAt(floor));
    shot(prefix + "run_pick_floor");
    const int floorCode = game()->getFaceupCard()->getbaseVal();
    engine::Node* last = dynamic_cast<engine::Node*>(layer()->getCardSpriteAtIndex(layer()->getRummyCardCount() - 1));
    driver->drag(centreOf(floor), centreOf(last), 10);
    advance(2.0);
    ASSERT_EQ(handCodes().size(), handSize + 1) << testing::PrintToString(handCodes());
    EXPECT_EQ(modelHand().size(), handSize + 1);
    EXPECT_EQ(sorted(handCodes()), sorted(modelHand()));
    const std::vector<int> picked = handCodes();
    EXPECT_NE(std::find(picked.begin(), picked.end(), floorCode), picked.end());
    EXPECT_EQ(stateInfo(), "Great! Now throw 7 of clubs.");
    shot(prefix + "run_throw_seven");

    engine::Node* seven = tutorial()->getSevenOfClub();
    ASSERT_NE(seven, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    driver->drag(centreOf(seven), engine::Vec2(visible.width / 2, visible.height * 0.6f), 10);
    advance(0.5);
    const std::vector<int> thrown = handCodes();
    EXPECT_EQ(thrown.size(), handSize);
    EXPECT_EQ(std::find(thrown.begin(), thrown.end(), 7), thrown.end());
    // The bot's turn, then mine again.
    ASSERT_TRUE(waitForStateInfo("Please pick a card from deck", 6.0)) << stateInfo();
    EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
    // The player waits for the turn's pause to end, so the picked card comes
    // before the flight lands (the landing otherwise shows a stand-in card).
    for (double waited = 0; waited < 3 && queued() > 0; waited += 0.1) advance(0.1);
    engine::Node* deck = tutorial()->getChildByTag(GamePlayLayer::kTemporaryTag);
    ASSERT_NE(deck, nullptr);
    shot(prefix + "run_pick_deck");
    last = dynamic_cast<engine::Node*>(layer()->getCardSpriteAtIndex(layer()->getRummyCardCount() - 1));
    driver->drag(centreOf(deck), centreOf(last), 10);
    for (double waited = 0; waited < 6 && (queued() > 0 || !controller()->isThrowState()); waited += 0.1) advance(0.1);
    advance(1.2);  // the flight into the hand
    EXPECT_TRUE(controller()->isThrowState());
    EXPECT_EQ(handCodes().size(), handSize + 1);
    // The hand matches the model's card for card: a stand-in the landing put
    // in my hand before the card came gives way to it.
    EXPECT_EQ(sorted(handCodes()), sorted(modelHand()));
    EXPECT_EQ(stateInfo(), "Great! Now declare your cards..Using 3 of spade.");
    shot(prefix + "run_declare_prompt");

    engine::Node* three = tutorial()->getThreeOfSpade();
    engine::Node* declareDeck = tutorial()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(declareDeck, nullptr);
    driver->drag(centreOf(three), centreOf(declareDeck), 10);
    advance(1.0);
    // The table asks first; "Yes" declares with the three of spades.
    engine::Node* ask = scene()->getChildByTag(GamePlayLayer::kTableAlertTag);
    ASSERT_NE(ask, nullptr) << "the drop on the declare deck asked nothing";
    shot(prefix + "run_declare_ask");
    engine::Node* yes = findTagged(ask, PopUpDialog::kPositiveButtonTag);
    ASSERT_NE(yes, nullptr);
    driver->tap(yes);
    advance(1.0);
    EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_DECLARING);
    shot(prefix + "run_declaring");
    if (handSize == 21) {
      arrangeTwentyOne(prefix);
    } else {
      arrangeThirteen(prefix);
    }
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(arranging(), nullptr);
    for (double waited = 0; waited < 10 && !tutorial()->getResultComes(); waited += 0.1) advance(0.1);
    ASSERT_TRUE(tutorial()->getResultComes());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, false));
    shot(prefix + "run_result");
  }

  // ---- The arranging screen of the declaration ----
  RearrangeCardsLayer* arranging() const {
    return scene() ? dynamic_cast<RearrangeCardsLayer*>(scene()->getChildByTag(RearrangeCardsLayer::kTag)) : nullptr;
  }
  // The instruction in the arranging screen's title bar.
  std::string instruction() const {
    RearrangeCardsLayer* screen = arranging();
    engine::Node* bar = screen ? screen->getChildByTag(RearrangeCardsLayer::kTitleBarTag) : nullptr;
    engine::Node* plate = bar ? bar->getChildByTag(TutorialRearrangeCardLayer::kInstructionTag) : nullptr;
    auto* label = plate && !plate->getChildren().empty() ? dynamic_cast<engine::Label*>(plate->getChildren()[0])
                                                         : nullptr;
    return label ? label->getString() : "";
  }
  static std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    for (const Card* card : cards) codes.push_back(card->getbaseVal());
    return codes;
  }
  std::vector<int> looseCodes() const { return arranging() ? codesOf(arranging()->getCardArray()) : std::vector<int>(); }
  static std::vector<int> allExpected(bool twentyOne) {
    std::vector<int> codes;
    for (const auto& sequence : tutorial_arrange::expectedSequences(twentyOne)) {
      codes.insert(codes.end(), sequence.begin(), sequence.end());
    }
    return codes;
  }
  // Taps the loose cards of these codes, each where no later picture covers it.
  void selectLoose(const std::vector<int>& codes) {
    for (int code : codes) {
      RearrangeCardsLayer* screen = arranging();
      ASSERT_NE(screen, nullptr);
      const std::vector<engine::Sprite*>& pictures = screen->getCardSprites();
      std::size_t index = pictures.size();
      for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (static_cast<const Card*>(pictures[i]->getUserData())->getbaseVal() == code) index = i;
      }
      ASSERT_LT(index, pictures.size()) << "no loose card " << code;
      engine::Vec2 point;
      ASSERT_TRUE(uncoveredPoint(pictures, index, &point)) << "card " << code << " is covered";
      driver->tap(screen->convertToWorldSpace(point));
      advance(0.05);
    }
  }
  static bool uncoveredPoint(const std::vector<engine::Sprite*>& pictures, std::size_t index, engine::Vec2* out) {
    const engine::Rect box = pictures[index]->getBoundingBox();
    for (float fy = 0.8f; fy > 0.1f; fy -= 0.1f) {
      for (float fx = 0.05f; fx < 1.0f; fx += 0.05f) {
        const engine::Vec2 p(box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height);
        bool covered = false;
        for (std::size_t j = index + 1; j < pictures.size() && !covered; ++j) {
          covered = pictures[j]->getBoundingBox().containsPoint(p);
        }
        if (!covered) {
          *out = p;
          return true;
        }
      }
    }
    return false;
  }
  // A tap in the middle of a node of the arranging screen.
  void tapMiddle(engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    driver->tap(node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
  }
  static bool glowsOnScreen(engine::Node* picture) {
    return picture->getChildByTag(TutorialRearrangeCardLayer::kGlowTag) != nullptr;
  }
  // The declare button, its arrow (a child of the screen, kept as the
  // button's user data) and the tap that declares.
  void declareFromArranging(const std::string& prefix) {
    RearrangeCardsLayer* screen = arranging();
    engine::Node* declare = screen->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
    ASSERT_NE(declare, nullptr);
    auto* arrow = static_cast<engine::Node*>(declare->getUserData());
    ASSERT_NE(arrow, nullptr) << "no arrow at the declare button";
    EXPECT_EQ(arrow->getParent(), screen);
    EXPECT_GT(arrow->getPositionY(), declare->getPositionY());
    EXPECT_EQ(instruction(), tutorial_arrange::kDeclareInstruction);
    shot(prefix + "arrange_declare");
    driver->tap(declare->getChildren()[0]);
    advance(0.5);
  }

  // The 13-card screen: the back key asks; a whole sequence with one card
  // more and a part of one are refused; an accepted block opened again
  // offers its reset; the four sequences in any order, then Declare.
  void arrangeThirteen(const std::string& prefix) {
    auto* screen = dynamic_cast<TutorialRearrangeCardLayer*>(arranging());
    ASSERT_NE(screen, nullptr) << "declaring opened no tutorial arranging screen";
    advance(1.0);  // the first block rises
    EXPECT_EQ(instruction(), tutorial_arrange::kOpeningInstruction);
    EXPECT_EQ(sorted(looseCodes()), sorted(allExpected(false)));
    for (engine::Sprite* picture : screen->getCardSprites()) EXPECT_TRUE(glowsOnScreen(picture));
    shot(prefix + "arrange_open");
    driver->pressBack();
    advance(0.1);
    EXPECT_EQ(dialogText(), "Exit tutorial now?");
    tapDialogButton(PopUpDialog::kNegativeButtonTag);
    ASSERT_EQ(arranging(), screen);
    for (const std::vector<int>& refused : {std::vector<int>{10, 11, 12, 13, 28}, std::vector<int>{10, 11, 12}}) {
      SCOPED_TRACE(testing::PrintToString(refused));
      selectLoose(refused);
      ASSERT_EQ(screen->getSelectedCards().size(), refused.size());
      tapMiddle(screen->getAnOpenCardBlockSprite());
      advance(1.0);
      EXPECT_EQ(instruction(), tutorial_arrange::kTryAgainInstruction);
      EXPECT_EQ(screen->getCardArray().size(), 13u);
      EXPECT_EQ(screen->getCardSprites().size(), 13u);
      ASSERT_EQ(screen->getCardBlocks().size(), 1u) << "the empty block stays or no fresh one opened";
      EXPECT_EQ(screen->getCardBlocks()[0]->getCardsCount(), 0);
      EXPECT_TRUE(screen->getCardBlocks()[0]->isBlockOpen());
    }
    shot(prefix + "arrange_try_again");
    const std::vector<std::pair<std::vector<int>, std::string>> steps = {
        {{13, 10, 12, 11}, "Well Done!! Make next sequence."},
        {{30, 28, 29}, "Well Done!! Make next sequence."},
        {{19, 17, 18}, "Well Done!! Now make last sequence."},
        {{24, 0, 23}, tutorial_arrange::kDeclareInstruction}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(i);
      selectLoose(steps[i].first);
      tapMiddle(screen->getAnOpenCardBlockSprite());
      advance(1.0);
      EXPECT_EQ(instruction(), steps[i].second);
      ASSERT_GE(screen->getCardBlocks().size(), i + 1);
      EXPECT_EQ(sorted(codesOf(screen->getCardBlocks()[i]->getCardsArray())), sorted(steps[i].first));
      if (i == 0) {
        shot(prefix + "arrange_first_block");
        openFirstBlockForItsReset(prefix);
      }
    }
    EXPECT_TRUE(screen->getCardArray().empty());
    declareFromArranging(prefix);
  }
  // Opening an accepted block shows the reset button with its arrow and
  // instruction; the block is closed again by tapping the open one.
  void openFirstBlockForItsReset(const std::string& prefix) {
    RearrangeCardsLayer* screen = arranging();
    NewCardBlockSprite* first = screen->getCardBlocks()[0];
    tapMiddle(first);
    advance(1.0);
    EXPECT_TRUE(first->isBlockOpen());
    engine::Node* reset = screen->getChildByTag(RearrangeCardsLayer::kResetButtonTag);
    ASSERT_NE(reset, nullptr);
    auto* arrow = static_cast<engine::Node*>(reset->getUserData());
    ASSERT_NE(arrow, nullptr) << "no arrow at the reset button";
    EXPECT_LT(arrow->getPositionX(), reset->getPositionX());
    EXPECT_EQ(instruction(), tutorial_arrange::kResetInstruction);
    shot(prefix + "arrange_reset_offered");
    tapMiddle(first);  // no selection: the opened block takes a fresh one after it
    advance(1.0);
    EXPECT_EQ(screen->getChildByTag(RearrangeCardsLayer::kResetButtonTag), nullptr);
  }

  // The 21-card screen: the selection goes through the target box; a
  // superset and a subset are refused and the waiting block stays; the four
  // sequences in any order fill closed blocks in the list, then Declare.
  void arrangeTwentyOne(const std::string& prefix) {
    auto* screen = dynamic_cast<TutorialMultilineRearrangeCardLayer*>(arranging());
    ASSERT_NE(screen, nullptr) << "declaring opened no tutorial arranging screen";
    advance(0.5);
    EXPECT_EQ(instruction(), tutorial_arrange::kOpeningInstruction);
    EXPECT_EQ(sorted(looseCodes()), sorted(allExpected(true)));
    for (engine::Sprite* picture : screen->getCardSprites()) EXPECT_TRUE(glowsOnScreen(picture));
    shot(prefix + "arrange_open");
    engine::Node* box = screen->getChildByTag(RearrangeCardsLayerMultiLineCards::kFixedBoxTag);
    ASSERT_NE(box, nullptr);
    for (const std::vector<int>& refused : {std::vector<int>{29, 30, 31, 47}, std::vector<int>{47, 48, 49}}) {
      SCOPED_TRACE(testing::PrintToString(refused));
      selectLoose(refused);
      ASSERT_EQ(screen->getSelectedCards().size(), refused.size());
      tapMiddle(box);
      advance(1.0);
      EXPECT_EQ(instruction(), tutorial_arrange::kTryAgainInstruction);
      EXPECT_EQ(screen->getCardArray().size(), 21u);
      ASSERT_EQ(screen->getCardBlocks().size(), 1u);
      EXPECT_EQ(screen->getCardBlocks()[0]->getCardsCount(), 0);
      EXPECT_TRUE(screen->getCardBlocks()[0]->isBlockOpen());
      EXPECT_TRUE(screen->isAddCardsDoneButtonEnabled());
    }
    shot(prefix + "arrange_try_again");
    const std::vector<std::pair<std::vector<int>, std::string>> steps = {
        {{25, 18, 24, 19, 23, 20, 22, 21}, "Well Done!! Make next sequence."},
        {{31, 29, 30}, "Well Done!! Make next sequence."},
        {{50, 47, 49, 48}, "Well Done!! Make next sequence."},
        {{13, 0, 12, 8, 11, 10}, tutorial_arrange::kDeclareInstruction}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(i);
      selectLoose(steps[i].first);
      tapMiddle(box);
      advance(1.0);
      EXPECT_EQ(instruction(), steps[i].second);
      ASSERT_EQ(screen->getCardBlocks().size(), i + 2) << "no waiting block after the filled one";
      NewCardBlockSprite* filled = screen->getCardBlocks()[i];
      EXPECT_EQ(sorted(codesOf(filled->getCardsArray())), sorted(steps[i].first));
      EXPECT_TRUE(filled->isVisible());
      EXPECT_FALSE(filled->isBlockOpen());
      if (i == 0) shot(prefix + "arrange_first_block");
    }
    EXPECT_TRUE(screen->getCardArray().empty());
    declareFromArranging(prefix);
  }

  // After the result my seat turns to watching: Play Now and Exit.
  void leave(const std::string& prefix, const std::string& playNow) {
    advance(20.0);
    EXPECT_EQ(game()->myPlayer(), nullptr);
    engine::Node* exitButton = tutorial()->getChildByTag(T::kExitButtonTag);
    engine::Node* playButton = tutorial()->getChildByTag(T::kPlayNowButtonTag);
    ASSERT_NE(exitButton, nullptr);
    ASSERT_NE(playButton, nullptr);
    shot(prefix + "run_after_tutorial");
    app->clear();
    driver->tap(playButton->getChildren()[0]);
    advance(0.1);
    driver->tap(tutorial()->getChildByTag(T::kExitButtonTag)->getChildren()[0]);
    advance(0.1);
    EXPECT_EQ(app->lines("leave"), (std::vector<std::string>{playNow, "leave 0 "}));
  }

  std::unique_ptr<OfflineSession> session;
};

TEST_F(TutorialScriptedRun, ThirteenCardsWithEveryStep) {
  start(false, "13_");
  sit("13_");
  ASSERT_EQ(handCodes().size(), 13u);
  EXPECT_EQ(sorted(handCodes()), sorted(modelHand()));
  shot("13_run_dealt");
  // The steps with Next: the sort step and the manual test run again on Next.
  for (int step = 1; step <= 4; ++step) {
    tapMenuItem(T::kNextTag);
    EXPECT_EQ(tutorial()->getCurrentInstruction(), step);
    if (dialog()) tapDialogButton();
  }
  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 4);
  shot("13_run_step4_again");
  if (dialog()) tapDialogButton();
  engine::Node* sort = tutorial()->getChildByTag(GamePlayLayer::kSortButtonTag);
  ASSERT_NE(sort, nullptr);
  driver->tap(sort->getChildren()[0]);
  advance(0.5);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 5);
  EXPECT_EQ(sorted(handCodes()), sorted(modelHand()));
  tapDialogButton();
  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 6);
  tapDialogButton();
  tapMenuItem(T::kNextTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 6);
  shot("13_run_step6_again");
  tapDialogButton();
  // The six of diamonds dragged right after the five.
  std::vector<int> hand = handCodes();
  const int five = static_cast<int>(std::find(hand.begin(), hand.end(), 18) - hand.begin());
  engine::Node* fiveSlot = dynamic_cast<engine::Node*>(layer()->getCardSpriteAtIndex(five + 2));
  ASSERT_NE(fiveSlot, nullptr);
  // The carried card lands in the slot under the finger, counted with the
  // card lifted out of the hand: two slots on is the place after the five.
  engine::Node* six = tutorial()->getSixOfDiamond();
  driver->drag(six->getParent()->convertToWorldSpace(six->getPosition()),
               fiveSlot->getParent()->convertToWorldSpace(fiveSlot->getPosition()), 10);
  advance(0.5);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 7);
  shot("13_run_step7");
  tapDialogButton();  // the rope rises and the bot plays
  playToTheResult("13_", 13);
  leave("13_", "leave 5 ");
}

// Skip ends the guided steps wherever it is pressed: at the joker it takes
// the joker's glow off, at the sort button it counts as the sort; either
// way the rope rises and the play starts.
TEST_F(TutorialScriptedRun, ThirteenCardsSkippedAtTheJoker) {
  start(false, "13_skip2_");
  sit("13_skip2_");
  tapMenuItem(T::kNextTag);
  tapMenuItem(T::kNextTag);
  ASSERT_EQ(tutorial()->getCurrentInstruction(), 2);
  tapMenuItem(T::kSkipTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 0);
  EXPECT_FALSE(glows(tutorial()->getJokerCardSprite()));
  shot("13_skip2_run_skipped");
  playToTheResult("13_skip2_", 13);
}

TEST_F(TutorialScriptedRun, ThirteenCardsSkippedAtTheSortButton) {
  start(false, "13_skip4_");
  sit("13_skip4_");
  for (int step = 1; step <= 4; ++step) {
    tapMenuItem(T::kNextTag);
    if (dialog()) tapDialogButton();
  }
  ASSERT_EQ(tutorial()->getCurrentInstruction(), 4);
  tapMenuItem(T::kSkipTag);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 5);
  shot("13_skip4_run_skipped");
  if (dialog()) tapDialogButton();
  playToTheResult("13_skip4_", 13);
}

TEST_F(TutorialScriptedRun, TwentyOneCardsWithNextAndSkip) {
  start(true, "21_");
  sit("21_");
  ASSERT_EQ(handCodes().size(), 21u);
  EXPECT_EQ(sorted(handCodes()), sorted(modelHand()));
  shot("21_run_dealt");
  for (int step = 1; step <= 3; ++step) {
    tapMenuItem(T::kNextTag);
    EXPECT_EQ(tutorial()->getCurrentInstruction(), step);
    if (dialog()) tapDialogButton();
  }
  shot("21_run_step3");
  tapMenuItem(T::kSkipTag);
  if (dialog()) tapDialogButton();
  playToTheResult("21_", 21);
  leave("21_", "leave 9 ");
}

}  // namespace
}  // namespace tutorial_screen
