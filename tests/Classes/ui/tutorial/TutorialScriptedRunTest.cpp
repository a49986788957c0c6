// The offline tutorial started as the lobby starts it, with the tutorial
// model answering through the session's relay, played only through the
// screens on the virtual clock: the seat, the deal note, the guided steps,
// the bot's turn, the floor pick, the throw, the deck pick, the declaration,
// the result and the ways out.
#include "tests/Classes/ui/tutorial/TutorialTableFixture.h"

#include <algorithm>

#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyTutorialGame.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/SitSprite.h"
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
    tapDialogButton(PopUpDialog::kNegativeButtonTag);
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
    // The arranging screen is not on the tutorial table yet: its Declare
    // sends the groups of the game layer, as here.
    controller()->declareWithCardGroupsFromGameLayer(false);
    for (double waited = 0; waited < 10 && !tutorial()->getResultComes(); waited += 0.1) advance(0.1);
    ASSERT_TRUE(tutorial()->getResultComes());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, false));
    shot(prefix + "run_result");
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
