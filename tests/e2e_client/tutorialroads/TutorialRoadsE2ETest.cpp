// The tutorial's roads of the launched app, through its screens on the test
// driver's clock: the app launched as on a phone with a stored login of a
// player who has not seen the tutorial (the deployment's settings point at a
// Prosody set-up of tools/peers playing tutorialroads.json and at the web
// server of tutorialroads_web.json, which also takes the journey events).
// The lobby's private button offers the tutorial once; its cross and the
// back key carry on to the private table dialog. Started from the offer, the
// offline tutorial table is played one table row of shared steps each: left
// half way by the back key's question, played with every guided step, wrong
// moves and the arranging screen's declaration help to its end and Play Now,
// or skipped to its end and left by Exit. The stake chooser's rules popup is
// opened, scrolled and closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ServerSetup.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/DeclarationHelpLayer.h"
#include "Classes/ui/tutorial/GameRulesLayer.h"
#include "Classes/ui/tutorial/RummyTutorialGameScene.h"
#include "Classes/ui/tutorial/TutorialArrangeRules.h"
#include "Classes/ui/tutorial/TutorialBackMenulayer.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "Classes/ui/tutorial/TutorialRearrangeCardLayer.h"
#include "engine/core/Director.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "host/NativeCallbacks.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr char kUser[] = "tutorasha";
constexpr char kToken[] = "vtok-tutorasha";
constexpr char kArea[] = "tutorialroads";
constexpr char kEvents[] = "/qndlo_events.php";
constexpr char kExitQuestion[] =
    "This is back button. Use this to stand-up / drop cards and exit from game. \n\n Exit tutorial now?";

using T = TutorialGamePlayLayer;

// The web server first: the scenario names the lobby buttons' picture
// packages by its address, filled in before the set-up starts.
class ServerEnvironment : public e2e_client::WebServerEnvironment {
 public:
  ServerEnvironment()
      : WebServerEnvironment("tutorialroads-e2e", RUMMY_TUTORIALROADS_WEB_SCENARIO,
                             {std::string(kUser) + ":" + kToken}, RUMMY_TUTORIALROADS_GAME_SCENARIO, "{{HTTPS_URL}}") {}
};

ServerEnvironment* g_environment = nullptr;

class TutorialRoadsFixture : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, "tutorialroads-device-1");
    storeValidLogin();
    eventsBefore_ = web().records(kEvents).size();
  }
  std::size_t eventsBefore_ = 0;

  // A stored login of a player who keeps the game lying and has not seen the tutorial.
  static void storeValidLogin() {
    storeLogin(kUser, kToken);
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setBoolForKey("HasSeenTutorial", false);
    plain->setStringForKey("userOrientation", "landscape");
  }

  std::vector<engine::Node*> lobbyButtons() const {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(tagged(app_->getSceneLayer(), MainScene::kGameScrollViewTag));
    std::vector<engine::Node*> buttons;
    if (scroll) {
      for (engine::Node* button : scroll->getChildren()) buttons.push_back(button);
    }
    return buttons;
  }

  // The lobby's buttons by the server's index: 13-card play-now, private, 21-card play-now.
  engine::Node* privateButton() const {
    std::vector<engine::Node*> buttons = lobbyButtons();
    std::sort(buttons.begin(), buttons.end(),
              [](engine::Node* a, engine::Node* b) { return a->getPositionX() < b->getPositionX(); });
    return buttons.at(1);
  }
  engine::Node* twentyOneButton() const {
    for (engine::Node* button : lobbyButtons()) {
      if (button->getName() == "TwentyOneCards") return button;
    }
    return nullptr;
  }

  // Launched; true once the lobby shows with the server's three buttons.
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play(
        [&] {
          return jabber() && jabber()->IsLoggedIn() && lobby() && app_->getGameStuff() != nullptr &&
                 app_->getButtonOrder().size() == 3 && app_->isUnZipCompleated() && lobbyButtons().size() == 3;
        },
        40);
  }

  // A journey event of that name reached the web server since this test began.
  bool eventArrived(const std::string& name) const {
    const std::vector<velmo_test::HttpPeer::Record> records = web().records(kEvents);
    for (std::size_t i = eventsBefore_; i < records.size(); ++i) {
      const velmo_test::HttpPeer::Record& record = records[i];
      auto found = record.form.find("event_name");
      if (found != record.form.end() && found->second == name) return true;
    }
    return false;
  }

  AskForInteractiveTutorialLayer* offer() const {
    return dynamic_cast<AskForInteractiveTutorialLayer*>(tagged(scene(), AskForInteractiveTutorialLayer::kTag));
  }
  engine::Node* privateDialog() const { return tagged(app_->getSceneLayer(), MainScene::kPrivateDialogTag); }

  // The private button of a player who has not seen the tutorial: the offer.
  void openTheOffer() {
    ASSERT_EQ(lobbyButtons().size(), 3u);
    driver_->tap(privateButton());
    ASSERT_TRUE(play([&] { return offer() != nullptr; })) << "the private button offered no tutorial";
    EXPECT_EQ(offer()->getEventType(), "playprivate");
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("HasSeenTutorial", false));
    EXPECT_EQ(app_->getLayerState(), 5);
    EXPECT_EQ(privateDialog(), nullptr);
    e2e_client::playFor(*driver_, 0.3);
  }

  // ---- The tutorial table ----
  TutorialGamePlayLayer* tutorial() const {
    auto* shown = dynamic_cast<RummyTutorialGameScene*>(e2e_client::screenLayer());
    return shown ? dynamic_cast<TutorialGamePlayLayer*>(shown->getGamePlayLayer()) : nullptr;
  }
  PopUpDialog* tutorialDialog() const { return dynamic_cast<PopUpDialog*>(tagged(scene(), T::kDialogTag)); }
  std::string dialogText() const {
    PopUpDialog* dialog = tutorialDialog();
    auto* label = dynamic_cast<engine::Label*>(dialog ? tagged(dialog, PopUpDialog::kMessageLabelTag) : nullptr);
    return label ? label->getString() : "";
  }
  void tapDialogButton(int tag = PopUpDialog::kPositiveButtonTag) {
    PopUpDialog* dialog = tutorialDialog();
    ASSERT_NE(dialog, nullptr) << "no dialog";
    engine::Node* button = tagged(dialog, tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    driver_->tap(button);
    e2e_client::playFor(*driver_, 0.1);
  }
  // A step's message has one button or two: the one that carries on.
  void closeStepMessage() {
    if (!tutorialDialog()) return;
    tapDialogButton(tagged(tutorialDialog(), PopUpDialog::kPositiveButtonTag) ? PopUpDialog::kPositiveButtonTag
                                                                             : PopUpDialog::kNegativeButtonTag);
  }
  std::string stateInfo() const {
    engine::Node* plate = tutorial() ? tutorial()->getChildByTag(T::kStateInfoTag) : nullptr;
    auto* label = plate && !plate->getChildren().empty() ? dynamic_cast<engine::Label*>(plate->getChildren()[0]) : nullptr;
    return label ? label->getString() : "";
  }
  bool stateReads(const std::string& text, double seconds = 8.0) {
    for (double waited = 0; waited < seconds && stateInfo() != text; waited += 0.1) e2e_client::playFor(*driver_, 0.1);
    return stateInfo() == text;
  }
  // A label anywhere on the screen reads `text` (the table's top notices).
  bool shows(const std::string& text) const {
    return e2e_client::findNode(scene(), [&](engine::Node* node) {
             auto* label = dynamic_cast<engine::Label*>(node);
             return label && label->getString() == text;
           }) != nullptr;
  }
  bool showsWithin(const std::string& text, double seconds) {
    return play([&] { return shows(text); }, seconds);
  }
  void tapMenuItem(int tag) {
    // On the rope, or beside the table on 21-card tables.
    engine::Node* rope = tutorial() ? tutorial()->getChildByTag(T::kRopeTag) : nullptr;
    engine::Node* menu = rope ? rope->getChildByTag(T::kInstructionMenuTag)
                              : (tutorial() ? tutorial()->getChildByTag(T::kInstructionMenuTag) : nullptr);
    engine::Node* item = menu ? menu->getChildByTag(tag) : nullptr;
    ASSERT_NE(item, nullptr) << "no instruction item " << tag;
    ASSERT_TRUE(item->isVisible()) << "instruction item " << tag << " hidden";
    driver_->tap(item);
    e2e_client::playFor(*driver_, 0.1);
  }
  std::vector<int> handCodes() const {
    std::vector<int> codes;
    GamePlayLayer* layer = tutorial();
    for (int i = 0; layer && i < layer->getRummyCardCount(); ++i) {
      codes.push_back(layer->getCardSpriteAtIndex(i)->getCard().getbaseVal());
    }
    return codes;
  }
  engine::Node* handCard(int code) const {
    GamePlayLayer* layer = tutorial();
    for (int i = 0; layer && i < layer->getRummyCardCount(); ++i) {
      if (layer->getCardSpriteAtIndex(i)->getCard().getbaseVal() == code) {
        return dynamic_cast<engine::Node*>(layer->getCardSpriteAtIndex(i));
      }
    }
    return nullptr;
  }
  engine::Node* lastHandCard() const {
    GamePlayLayer* layer = tutorial();
    return dynamic_cast<engine::Node*>(layer->getCardSpriteAtIndex(layer->getRummyCardCount() - 1));
  }
  void waitForTheQueue() {
    RummyViewController* controller = app_->getTableController();
    for (double waited = 0; waited < 4 && controller && !controller->getanimationArray()->empty(); waited += 0.1) {
      e2e_client::playFor(*driver_, 0.1);
    }
  }
  static std::vector<int> sorted(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  void startFromTheOffer(const std::string& shot);
  void sitAndDeal(const std::string& shot);
  void everyGuidedStep(const std::string& shot);
  // To the result, or (`leaveWhileDeclaring`) the arranging screen's back key and its Yes.
  void playToTheResult(const std::string& shot, bool wrongMoves, bool declarationHelp, bool leaveWhileDeclaring);
  void arrange(const std::string& shot, bool declarationHelp);
  void watchTheDeclarationHelp(const std::string& shot);
  void tapLooseCard(int code);
  void tapMiddle(engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    driver_->tap(node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
  }
  RearrangeCardsLayer* arranging() const {
    return dynamic_cast<RearrangeCardsLayer*>(tagged(scene(), RearrangeCardsLayer::kTag));
  }
};

// The offer's Start Now: its journey event, the tutorial table with its
// welcome, and no offer left for the lobby after it.
void TutorialRoadsFixture::startFromTheOffer(const std::string& shot) {
  ASSERT_NO_FATAL_FAILURE(openTheOffer());
  e2e_client::screenshot(kArea, shot + "_offer");
  engine::Node* interactive = driver_->findByName("interactive", offer());
  ASSERT_NE(interactive, nullptr) << driver_->printTree(offer());
  driver_->tap(interactive);
  ASSERT_TRUE(play([&] { return tutorial() != nullptr && tutorialDialog() != nullptr; })) << "no tutorial table";
  EXPECT_NE(app_->getLayerState(), 5);
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, true));
  EXPECT_TRUE(play([&] { return eventArrived("Play_Now_Tutorial_Start_Now"); }));
  EXPECT_EQ(dialogText(), "Welcome to our interactive tutorial. \n On the Quandrelo table, tap Sit Here.");
  e2e_client::screenshot(kArea, shot + "_welcome");
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  EXPECT_NE(tagged(tutorial(), T::kSitArrowTag), nullptr) << "no arrow at the free seat";
}

// Seat 1 tapped, the deal note, its OK: thirteen cards.
void TutorialRoadsFixture::sitAndDeal(const std::string& shot) {
  RummyTableSprite* ring = tutorial()->getTableSprite();
  ASSERT_NE(ring, nullptr);
  auto seats = ring->getPlayerSpritesMap();
  ASSERT_TRUE(seats.count(1) && dynamic_cast<SitSprite*>(seats[1].get())) << "seat 1 is not free";
  driver_->tap(seats[1].get());
  ASSERT_TRUE(play([&] { return tutorialDialog() != nullptr; }, 5)) << "the seat got no deal note";
  EXPECT_NE(dialogText().find("Each player will get"), std::string::npos) << dialogText();
  e2e_client::screenshot(kArea, shot + "_deal_note");
  tapDialogButton();
  ASSERT_TRUE(play([&] { return tutorial()->getRummyCardCount() == 13; }, 5));
  e2e_client::playFor(*driver_, 3.0);
  EXPECT_EQ(sorted(handCodes()), sorted({7, 11, 12, 13, 28, 29, 30, 17, 18, 19, 42, 23, 0}));
  e2e_client::screenshot(kArea, shot + "_dealt");
}

// Next through the hints: the sort step waits for the sort button and the
// manual step for the six of diamonds dropped right after the five.
void TutorialRoadsFixture::everyGuidedStep(const std::string& shot) {
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
    EXPECT_EQ(tutorial()->getCurrentInstruction(), step);
    if (step == 2) {
      EXPECT_NE(tutorial()->getJokerCardSprite(), nullptr);
      e2e_client::screenshot(kArea, shot + "_step_joker");
    }
    ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  }
  ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 4) << "Next went past the sort step";
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  engine::Node* sort = tutorial()->getChildByTag(GamePlayLayer::kSortButtonTag);
  ASSERT_NE(sort, nullptr);
  e2e_client::screenshot(kArea, shot + "_step_sort");
  driver_->tap(sort->getChildren()[0]);
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 5);
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 6);
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 6) << "Next went past the manual move";
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  e2e_client::screenshot(kArea, shot + "_step_manual");
  const std::vector<int> hand = handCodes();
  const int five = static_cast<int>(std::find(hand.begin(), hand.end(), 18) - hand.begin());
  engine::Node* fiveSlot = dynamic_cast<engine::Node*>(tutorial()->getCardSpriteAtIndex(five + 2));
  ASSERT_NE(fiveSlot, nullptr);
  engine::Node* six = tutorial()->getSixOfDiamond();
  ASSERT_NE(six, nullptr);
  driver_->drag(six->getParent()->convertToWorldSpace(six->getPosition()),
                fiveSlot->getParent()->convertToWorldSpace(fiveSlot->getPosition()), 10);
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 7);
  e2e_client::screenshot(kArea, shot + "_step_last");
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
}

// The bot's turn, the floor card in (the deck first, refused, when wrong
// moves are played), the seven of clubs out (another card first, refused),
// the deck card in, the three of spades onto the declare deck, Yes, the
// arranging screen and the result.
void TutorialRoadsFixture::playToTheResult(const std::string& shot, bool wrongMoves, bool declarationHelp,
                                           bool leaveWhileDeclaring) {
  ASSERT_TRUE(stateReads("Please pick the floor card")) << stateInfo();
  waitForTheQueue();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  if (wrongMoves) {
    engine::Node* deck = tutorial()->getChildByTag(GamePlayLayer::kTemporaryTag);
    ASSERT_NE(deck, nullptr);
    driver_->drag(e2e_client::centreOf(deck), e2e_client::centreOf(lastHandCard()), 10);
    EXPECT_TRUE(showsWithin("This is deck card, please pick floor card.", 5)) << "the deck pick was not refused";
    e2e_client::screenshot(kArea, shot + "_wrong_pick");
    e2e_client::playFor(*driver_, 2.0);
    ASSERT_EQ(tutorial()->getRummyCardCount(), 13);
  }
  engine::Node* floor = tutorial()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(floor, nullptr);
  driver_->drag(e2e_client::centreOf(floor), e2e_client::centreOf(lastHandCard()), 10);
  e2e_client::playFor(*driver_, 2.0);
  ASSERT_EQ(stateInfo(), "Great! Now throw 7 of clubs.");
  ASSERT_EQ(tutorial()->getRummyCardCount(), 14);
  if (wrongMoves) {
    driver_->drag(e2e_client::centreOf(handCard(11)), engine::Vec2(visible.width / 2, visible.height * 0.6f), 10);
    EXPECT_TRUE(showsWithin("Wrong move!! Please throw 7 of clubs.", 5)) << "the wrong throw was not refused";
    e2e_client::screenshot(kArea, shot + "_wrong_throw");
    e2e_client::playFor(*driver_, 2.0);
    EXPECT_EQ(tutorial()->getRummyCardCount(), 14) << "the refused card left the hand";
    EXPECT_NE(handCard(11), nullptr);
    EXPECT_EQ(stateInfo(), "Great! Now throw 7 of clubs.");
  }
  driver_->drag(e2e_client::centreOf(tutorial()->getSevenOfClub()),
                engine::Vec2(visible.width / 2, visible.height * 0.6f), 10);
  ASSERT_TRUE(stateReads("Please pick a card from deck")) << stateInfo();
  waitForTheQueue();
  engine::Node* deck = tutorial()->getChildByTag(GamePlayLayer::kTemporaryTag);
  ASSERT_NE(deck, nullptr);
  driver_->drag(e2e_client::centreOf(deck), e2e_client::centreOf(lastHandCard()), 10);
  ASSERT_TRUE(stateReads("Great! Now declare your cards..Using 3 of spade.")) << stateInfo();
  RummyViewController* controller = app_->getTableController();
  ASSERT_TRUE(play([&] { return controller->getanimationArray()->empty() && controller->isThrowState(); }));
  e2e_client::playFor(*driver_, 1.2);
  driver_->drag(e2e_client::centreOf(tutorial()->getThreeOfSpade()),
                e2e_client::centreOf(tutorial()->getChildByTag(GamePlayLayer::kDeclareDeckTag)), 10);
  engine::Node* ask = nullptr;
  ASSERT_TRUE(play([&] { return (ask = tagged(scene(), GamePlayLayer::kTableAlertTag)) != nullptr; }, 5))
      << "the drop on the declare deck asked nothing";
  driver_->tap(tagged(ask, PopUpDialog::kPositiveButtonTag));
  e2e_client::playFor(*driver_, 1.0);
  ASSERT_EQ(app_->getRummyGame()->getGameState(), RummyGame::GAME_STATE_DECLARING);
  if (leaveWhileDeclaring) {
    ASSERT_TRUE(play([&] { return arranging() != nullptr; }, 5)) << "declaring opened no arranging screen";
    e2e_client::playFor(*driver_, 1.0);
    driver_->pressBack();
    e2e_client::playFor(*driver_, 0.1);
    EXPECT_EQ(dialogText(), "Exit tutorial now?");
    e2e_client::screenshot(kArea, shot + "_question");
    ASSERT_NO_FATAL_FAILURE(tapDialogButton());
    return;
  }
  ASSERT_NO_FATAL_FAILURE(arrange(shot, declarationHelp));
  ASSERT_TRUE(play([&] { return tutorial() && tutorial()->getResultComes(); }, 10));
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, false));
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot + "_result");
}

// Taps a loose card of the arranging screen where no card laid over it covers it.
void TutorialRoadsFixture::tapLooseCard(int code) {
  RearrangeCardsLayer* screen = arranging();
  ASSERT_NE(screen, nullptr);
  const std::vector<engine::Sprite*>& pictures = screen->getCardSprites();
  std::size_t index = pictures.size();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (static_cast<const Card*>(pictures[i]->getUserData())->getbaseVal() == code) index = i;
  }
  ASSERT_LT(index, pictures.size()) << "no loose card " << code;
  const engine::Rect box = pictures[index]->getBoundingBox();
  for (float fy = 0.8f; fy > 0.1f; fy -= 0.1f) {
    for (float fx = 0.05f; fx < 1.0f; fx += 0.05f) {
      const engine::Vec2 point(box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height);
      bool covered = false;
      for (std::size_t j = index + 1; j < pictures.size() && !covered; ++j) {
        covered = pictures[j]->getBoundingBox().containsPoint(point);
      }
      if (!covered) {
        driver_->tap(screen->convertToWorldSpace(point));
        e2e_client::playFor(*driver_, 0.05);
        return;
      }
    }
  }
  FAIL() << "card " << code << " is covered";
}

// The arranging screen's help button: the declaration help plays over the
// screen, its notes in order, takes no touch meant for the screen below and
// closes by itself at its end, the loose cards as they were.
void TutorialRoadsFixture::watchTheDeclarationHelp(const std::string& shot) {
  RearrangeCardsLayer* screen = arranging();
  engine::Node* button = screen->getChildByTag(RearrangeCardsLayer::kHelpButtonTag);
  ASSERT_NE(button, nullptr) << "the arranging screen has no help button";
  const std::size_t loose = screen->getCardArray().size();
  driver_->tap(e2e_client::centreOf(button));
  e2e_client::playFor(*driver_, 0.1);
  auto help = [&] { return dynamic_cast<DeclarationHelpLayer*>(screen->getChildByTag(RearrangeCardsLayer::kHelpLayerTag)); };
  ASSERT_NE(help(), nullptr) << "the help button opened no declaration help";
  auto note = [&]() -> std::string {
    engine::Node* shown = help() ? help()->getChildByTag(DeclarationHelpLayer::kNoteTag) : nullptr;
    return shown && !shown->getChildren().empty() ? shown->getChildren().front()->getName() : "";
  };
  e2e_client::screenshot(kArea, shot + "_declaration_help");
  // A tap on a loose card while the help plays reaches the help only.
  tapLooseCard(10);
  EXPECT_TRUE(screen->getSelectedCards().empty()) << "a touch went through the help";
  std::vector<std::string> notes;
  bool shotReset = false;
  for (double waited = 0; waited < 200 && help(); waited += 1.0 / 30) {
    e2e_client::playFor(*driver_, 1.0 / 30);
    if (!help()) break;
    if (notes.empty() || notes.back() != note()) notes.push_back(note());
    if (!shotReset && help()->getChildByTag(DeclarationHelpLayer::kResetTag)) {
      shotReset = true;
      e2e_client::screenshot(kArea, shot + "_declaration_help_reset");
    }
  }
  EXPECT_EQ(help(), nullptr) << "the help did not close at its end";
  const std::vector<std::string> expected = {"Select cards and tap on block", "Tap declare button after grouping.",
                                             "Tap on reset button.", "Animation ended. Please go back."};
  std::size_t at = 0;
  for (const std::string& seen : notes) {
    if (at < expected.size() && seen == expected[at]) ++at;
  }
  EXPECT_EQ(at, expected.size()) << testing::PrintToString(notes);
  ASSERT_EQ(arranging(), screen);
  EXPECT_EQ(screen->getCardArray().size(), loose);
  EXPECT_EQ(screen->getCardBlocks().size(), 1u);
  e2e_client::screenshot(kArea, shot + "_declaration_help_over");
}

// The four sequences tapped into the open block, then Declare.
void TutorialRoadsFixture::arrange(const std::string& shot, bool declarationHelp) {
  auto* screen = dynamic_cast<TutorialRearrangeCardLayer*>(arranging());
  ASSERT_NE(screen, nullptr) << "declaring opened no tutorial arranging screen";
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, shot + "_arrange");
  if (declarationHelp) {
    ASSERT_NO_FATAL_FAILURE(watchTheDeclarationHelp(shot));
  }
  const auto& sequences = tutorial_arrange::expectedSequences(false);
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    SCOPED_TRACE(i);
    for (int code : sequences[i]) ASSERT_NO_FATAL_FAILURE(tapLooseCard(code));
    NewCardBlockSprite* open = screen->getAnOpenCardBlockSprite();
    ASSERT_NE(open, nullptr);
    tapMiddle(open);
    e2e_client::playFor(*driver_, 1.0);
    ASSERT_GE(screen->getCardBlocks().size(), i + 1);
  }
  EXPECT_TRUE(screen->getCardArray().empty());
  engine::Node* declare = screen->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  driver_->tap(declare->getChildren()[0]);
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(arranging(), nullptr);
}

// ---- The offer's ways out ----

class TutorialOfferE2ETest : public TutorialRoadsFixture {};

// The cross carries on to the private table dialog (the journey event sent);
// the next tap of the button opens that dialog at once.
TEST_F(TutorialOfferE2ETest, TheCrossCarriesOnAndTheOfferComesOnce) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(openTheOffer());
  e2e_client::screenshot(kArea, "offer");
  EXPECT_NE(driver_->findByName("interactive", offer()), nullptr);
  engine::Node* close = driver_->findByName("close", offer());
  ASSERT_NE(close, nullptr);
  driver_->tap(close);
  ASSERT_TRUE(play([&] { return privateDialog() != nullptr; })) << "closing the offer opened no private table dialog";
  EXPECT_EQ(offer(), nullptr);
  EXPECT_TRUE(play([&] { return eventArrived("Play_Now_Tutorial_Cancel"); }));
  e2e_client::screenshot(kArea, "offer_closed_private_dialog");
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return privateDialog() == nullptr; })) << "the back key left the private dialog open";
  driver_->tap(privateButton());
  ASSERT_TRUE(play([&] { return privateDialog() != nullptr; })) << "the second tap opened no private dialog";
  EXPECT_EQ(offer(), nullptr) << "the tutorial was offered twice";
}

// The back key closes the offer as the cross does, without a journey event.
TEST_F(TutorialOfferE2ETest, TheBackKeyClosesLikeTheCross) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(openTheOffer());
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return privateDialog() != nullptr; })) << "the back key did not carry on";
  EXPECT_EQ(offer(), nullptr);
  EXPECT_NE(lobby(), nullptr);
  e2e_client::playFor(*driver_, 1.0);
  EXPECT_FALSE(eventArrived("Play_Now_Tutorial_Cancel"));
}

// ---- The tutorial table's roads ----

enum class Leave {
  kBackKeyHalfWay,  // the back key's question during the guided steps
  kWhileDeclaring,  // the arranging screen's back key and its question
  kPlayNow,         // Play Now after the result
  kExit,            // Exit after the result
};

struct Road {
  const char* name;
  bool everyStep;        // Next through every hint, else Skip at once
  bool wrongMoves;       // the deck before the floor card, another card before the seven
  bool declarationHelp;  // the arranging screen's help played first
  Leave leave;
};

const Road kRoads[] = {
    {"back_key_half_way", true, false, false, Leave::kBackKeyHalfWay},
    {"every_step_to_play_now", true, true, true, Leave::kPlayNow},
    {"skipped_to_exit", false, false, false, Leave::kExit},
    {"left_while_declaring", false, false, false, Leave::kWhileDeclaring},
};

class TutorialTableE2ETest : public TutorialRoadsFixture, public ::testing::WithParamInterface<Road> {};

TEST_P(TutorialTableE2ETest, FromTheOffer) {
  const Road& road = GetParam();
  const std::string shot = road.name;
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(startFromTheOffer(shot));
  ASSERT_NO_FATAL_FAILURE(sitAndDeal(shot));

  if (road.leave == Leave::kBackKeyHalfWay) {
    ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
    ASSERT_NO_FATAL_FAILURE(closeStepMessage());
    ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
    ASSERT_EQ(tutorial()->getCurrentInstruction(), 2);
    ASSERT_NO_FATAL_FAILURE(closeStepMessage());
    // The table's info button explains itself.
    engine::Node* infoMenu = tutorial()->getChildByTag(GamePlayLayer::kInfoButtonTag);
    ASSERT_TRUE(infoMenu && !infoMenu->getChildren().empty());
    driver_->tap(infoMenu->getChildren().front());
    e2e_client::playFor(*driver_, 0.1);
    EXPECT_EQ(dialogText(), "This is info button which shows game information.");
    e2e_client::screenshot(kArea, shot + "_info");
    ASSERT_NO_FATAL_FAILURE(closeStepMessage());
    EXPECT_EQ(tutorialDialog(), nullptr);
    // The back key asks; No keeps the table and its step.
    driver_->pressBack();
    e2e_client::playFor(*driver_, 0.1);
    EXPECT_EQ(dialogText(), kExitQuestion);
    e2e_client::screenshot(kArea, shot + "_question");
    ASSERT_NO_FATAL_FAILURE(tapDialogButton(PopUpDialog::kNegativeButtonTag));
    e2e_client::playFor(*driver_, 0.5);
    ASSERT_NE(tutorial(), nullptr) << "No left the tutorial";
    EXPECT_EQ(tutorial()->getCurrentInstruction(), 2);
    EXPECT_EQ(tutorialDialog(), nullptr);
    // The table's own back button asks the same; Yes leaves for the lobby.
    engine::Node* menu = tutorial()->getChildByTag(GamePlayLayer::kBackButtonTag);
    engine::Node* back = menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    ASSERT_NE(back, nullptr);
    driver_->tap(back);
    e2e_client::playFor(*driver_, 0.1);
    EXPECT_EQ(dialogText(), kExitQuestion);
    ASSERT_NO_FATAL_FAILURE(tapDialogButton());
    ASSERT_TRUE(play([&] { return lobby() != nullptr; })) << "Yes did not reach the lobby";
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot + "_lobby");
    EXPECT_EQ(app_->getRummyGame(), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, true));
    EXPECT_EQ(offer(), nullptr) << "the lobby offered the tutorial again";
    EXPECT_NE(app_->getLayerState(), 5);
    ASSERT_EQ(lobbyButtons().size(), 3u);
    driver_->tap(privateButton());
    EXPECT_TRUE(play([&] { return privateDialog() != nullptr; })) << "the private button opened no dialog";
    EXPECT_EQ(offer(), nullptr);
    return;
  }

  if (road.everyStep) {
    ASSERT_NO_FATAL_FAILURE(everyGuidedStep(shot));
  } else {
    ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kSkipTag));
    EXPECT_EQ(tutorial()->getCurrentInstruction(), 0);
    ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  }
  ASSERT_NO_FATAL_FAILURE(playToTheResult(shot, road.wrongMoves, road.declarationHelp, road.leave == Leave::kWhileDeclaring));
  if (road.leave == Leave::kWhileDeclaring) {
    ASSERT_TRUE(play([&] { return lobby() != nullptr; })) << "Yes did not reach the lobby";
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot + "_lobby");
    EXPECT_EQ(app_->getRummyGame(), nullptr);
    EXPECT_EQ(app_->getLayerState(), 0);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, true));
    EXPECT_EQ(offer(), nullptr) << "the lobby offered the tutorial again";
    return;
  }

  if (road.leave == Leave::kExit) {
    // The back key on the result board opens the tutorial's back menu:
    // Close keeps the board, Exit Tutorial leaves without asking.
    auto* backMenu = dynamic_cast<TutorialBackMenulayer*>(tutorial()->getChildByTag(GamePlayLayer::kBackMenuTag));
    ASSERT_NE(backMenu, nullptr);
    EXPECT_FALSE(backMenu->isVisible());
    driver_->pressBack();
    e2e_client::playFor(*driver_, 0.7);
    ASSERT_TRUE(backMenu->isVisible()) << "the back key on the result board opened no back menu";
    e2e_client::screenshot(kArea, shot + "_back_menu");
    driver_->pressBack();
    e2e_client::playFor(*driver_, 0.7);
    EXPECT_FALSE(backMenu->isVisible()) << "the back key left the back menu open";
    EXPECT_EQ(tutorialDialog(), nullptr) << "the back key reached the table under the back menu";
    driver_->pressBack();
    e2e_client::playFor(*driver_, 0.7);
    ASSERT_TRUE(backMenu->isVisible());
    engine::Node* items = backMenu->getChildByTag(BackMenuLayer::kMenuTag);
    ASSERT_NE(items, nullptr);
    driver_->tap(items->getChildByTag(BackMenuLayer::kCloseTag));
    e2e_client::playFor(*driver_, 0.7);
    EXPECT_FALSE(backMenu->isVisible()) << "Close left the back menu open";
    ASSERT_NE(tutorial(), nullptr);
    driver_->pressBack();
    e2e_client::playFor(*driver_, 0.7);
    ASSERT_TRUE(backMenu->isVisible());
    driver_->tap(items->getChildByTag(BackMenuLayer::kExitTag));
  } else {
    // My seat turns to watching; once the result board has gone, Play Now.
    engine::Node* button = nullptr;
    ASSERT_TRUE(play([&] {
      button = tutorial() ? tutorial()->getChildByTag(T::kPlayNowButtonTag) : nullptr;
      return button && !e2e_client::findFirst<ResultScrolling>(scene());
    }, 40)) << "no Play Now after the result";
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot + "_over");
    driver_->tap(button->getChildren()[0]);
  }
  ASSERT_TRUE(play([&] { return lobby() != nullptr; })) << "not back in the lobby";
  EXPECT_EQ(app_->getRummyGame(), nullptr);
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, false));
  if (road.leave == Leave::kPlayNow) {
    ASSERT_TRUE(play([&] { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag) != nullptr; }))
        << "Play Now opened no stake chooser\n"
        << driver_->printTree(scene());
  }
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(offer(), nullptr) << "the lobby offered the tutorial again";
  e2e_client::screenshot(kArea, shot + "_lobby");
}

INSTANTIATE_TEST_SUITE_P(Roads, TutorialTableE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

// ---- The tutorial table and the app's background ----

class TutorialAwayE2ETest : public TutorialRoadsFixture {
 protected:
  // The host's pause and resume reach the launched app as on a phone.
  void SetUp() override {
    TutorialRoadsFixture::SetUp();
    if (!IsSkipped() && !HasFatalFailure()) engine::HostLifecycle::install();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    TutorialRoadsFixture::TearDown();
  }
  // The host's pause; the loop stands while the host's background tick runs
  // the main thread's work; the host's resume, which that tick delivers.
  void toTheBackgroundAndBack() {
    host::native::engineView::onPause();
    ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  }
};

// Away while the deal note shows: back on the table the game has started and
// been dealt; the note left open only closes, and the tutorial plays on to
// its first pick.
TEST_F(TutorialAwayE2ETest, AwayAtTheDealNoteTheGameStartsOnReturn) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(startFromTheOffer("away"));
  RummyTableSprite* ring = tutorial()->getTableSprite();
  ASSERT_NE(ring, nullptr);
  auto seats = ring->getPlayerSpritesMap();
  ASSERT_TRUE(seats.count(1) && dynamic_cast<SitSprite*>(seats[1].get())) << "seat 1 is not free";
  driver_->tap(seats[1].get());
  ASSERT_TRUE(play([&] { return tutorialDialog() != nullptr; }, 5)) << "the seat got no deal note";
  ASSERT_NO_FATAL_FAILURE(toTheBackgroundAndBack());
  ASSERT_TRUE(play([&] { return tutorial() && tutorial()->getRummyCardCount() == 13; }, 10))
      << "no deal after coming back\n"
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 3.0);
  e2e_client::screenshot(kArea, "away_back_dealt");
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kCardsDistributedKey, false));
  engine::Node* rope = tutorial()->getChildByTag(T::kRopeTag);
  ASSERT_NE(rope, nullptr) << "the steps' rope did not come";
  const float hanging = rope->getPositionY();
  // The note left open from before only closes: the rope with Next and Skip
  // stays where it hangs.
  if (tutorialDialog()) {
    ASSERT_NO_FATAL_FAILURE(tapDialogButton());
  }
  e2e_client::playFor(*driver_, 3.0);
  EXPECT_EQ(tutorialDialog(), nullptr) << dialogText();
  EXPECT_EQ(tutorial()->getRummyCardCount(), 13);
  EXPECT_FLOAT_EQ(rope->getPositionY(), hanging) << "the rope dropped out of reach";
  e2e_client::screenshot(kArea, "away_note_closed");
  ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kSkipTag));
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  EXPECT_TRUE(stateReads("Please pick the floor card")) << stateInfo();
  e2e_client::screenshot(kArea, "away_first_pick");
}

// ---- The 21-card tutorial ----

class TwentyOneTutorialE2ETest : public TutorialRoadsFixture {
 protected:
  engine::Node* chooser() const { return tagged(app_->getSceneLayer(), MainScene::kTwentyOneTutorialTag); }
  engine::Node* openTheChooser() {
    driver_->tap(twentyOneButton());
    play([&] { return chooser() != nullptr; }, 5);
    e2e_client::playFor(*driver_, 0.2);
    return chooser();
  }
};

// The 21-card button of a player who has not watched the tutorial opens the
// chooser; the back key closes it and the next tap opens it again. Its
// interactive choice asks, "Let's Start" dims the lobby and points at the
// 21-card button, the button's stake chooser points at its tutorial tile,
// and the tile's Play Now seats the player at the 21-card tutorial table;
// the back key's question leaves it for the lobby, the guided start over.
TEST_F(TwentyOneTutorialE2ETest, TheChooserTheGuidedLobbyAndTheTutorialTable) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  EXPECT_EQ(twentyOneButton()->getName(), "TwentyOneCards");
  ASSERT_NE(openTheChooser(), nullptr) << "the 21-card button opened no tutorial chooser";
  e2e_client::screenshot(kArea, "21_chooser");
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return chooser() == nullptr; }, 5)) << "the back key left the chooser open";
  EXPECT_TRUE(play([&] { return eventArrived("21_Tutorial_close"); }));
  ASSERT_NE(openTheChooser(), nullptr) << "the chooser did not open again";
  engine::Node* interactive = driver_->findByName("interactive", chooser());
  ASSERT_NE(interactive, nullptr) << driver_->printTree(chooser());
  driver_->tap(interactive);
  engine::Node* ask = nullptr;
  ASSERT_TRUE(play([&] { return chooser() == nullptr && (ask = tagged(scene(), 7000)) != nullptr; }, 5))
      << "the interactive choice asked nothing";
  EXPECT_TRUE(play([&] { return eventArrived("21_Tutorial_Interactive"); }));
  EXPECT_EQ(app_->getLayerState(), 21);
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, "21_offer");
  driver_->tap(tagged(ask, PopUpDialog::kPositiveButtonTag));
  ASSERT_TRUE(play([&] { return tagged(app_->getSceneLayer(), MainScene::kGuidedOverlayTag) != nullptr; }, 5))
      << "Let's Start dimmed no lobby";
  EXPECT_TRUE(app_->isInteractiveTutorialStarted());
  EXPECT_EQ(app_->getLayerState(), 23);
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, "21_guided_lobby");
  driver_->tap(twentyOneButton());
  TableSelectionLayer* stakes = nullptr;
  ASSERT_TRUE(play([&] {
    return (stakes = dynamic_cast<TableSelectionLayer*>(tagged(app_->getSceneLayer(), TableSelectionLayer::kTag)));
  }, 5)) << "the guided 21-card button opened no stake chooser; sub-layer " << app_->getLayerState() << ", offer " << (offer() ? offer()->getEventType() + "/" + offer()->getDialogType() : "none") << "\n"
         << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.3);
  engine::Node* tile = stakes->getChildByTag(TableSelectionLayer::kTutorialTileTag);
  ASSERT_NE(tile, nullptr) << "no tutorial tile";
  e2e_client::screenshot(kArea, "21_guided_stakes");
  engine::Node* playNow = driver_->findByName("0", tile);
  ASSERT_NE(playNow, nullptr) << driver_->printTree(tile);
  driver_->tap(playNow);
  ASSERT_TRUE(play([&] { return tutorial() != nullptr && tutorialDialog() != nullptr; })) << "no 21-card tutorial table";
  EXPECT_EQ(app_->getRummyGame()->getTableType(), 5) << "not a 21-card table";
  EXPECT_TRUE(app_->isInteractiveTutorialStarted());
  e2e_client::screenshot(kArea, "21_welcome");
  ASSERT_NO_FATAL_FAILURE(tapDialogButton());  // "Tap to Continue"
  RummyTableSprite* ring = tutorial()->getTableSprite();
  ASSERT_NE(ring, nullptr);
  auto seats = ring->getPlayerSpritesMap();
  ASSERT_TRUE(seats.count(1) && dynamic_cast<SitSprite*>(seats[1].get())) << "seat 1 is not free";
  driver_->tap(seats[1].get());
  ASSERT_TRUE(play([&] { return tutorialDialog() != nullptr; }, 5)) << "the seat got no deal note";
  ASSERT_NO_FATAL_FAILURE(tapDialogButton());
  ASSERT_TRUE(play([&] { return tutorial()->getRummyCardCount() == 21; }, 5));
  e2e_client::playFor(*driver_, 3.0);
  e2e_client::screenshot(kArea, "21_dealt");
  ASSERT_NO_FATAL_FAILURE(tapMenuItem(T::kNextTag));
  EXPECT_EQ(tutorial()->getCurrentInstruction(), 1);
  ASSERT_NO_FATAL_FAILURE(closeStepMessage());
  driver_->pressBack();
  e2e_client::playFor(*driver_, 0.1);
  EXPECT_EQ(dialogText(), kExitQuestion);
  ASSERT_NO_FATAL_FAILURE(tapDialogButton());
  ASSERT_TRUE(play([&] { return lobby() != nullptr; })) << "Yes did not reach the lobby";
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "21_lobby");
  EXPECT_FALSE(app_->isInteractiveTutorialStarted()) << "the guided start outlived the tutorial";
  EXPECT_EQ(tagged(app_->getSceneLayer(), MainScene::kGuidedOverlayTag), nullptr);
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, true));
}

// ---- The stake chooser's rules ----

class GameRulesE2ETest : public TutorialRoadsFixture {};

// The chooser's Game Rules: the configuration's points and table in a list
// that scrolls, and the cross back to the chooser.
TEST_F(GameRulesE2ETest, TheChoosersRulesShowTheConfiguredTextsScrollAndClose) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  driver_->tap(lobbyButtons().front());
  TableSelectionLayer* chooser = nullptr;
  ASSERT_TRUE(play([&] {
    return (chooser = dynamic_cast<TableSelectionLayer*>(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)));
  })) << "the points button opened no stake chooser";
  e2e_client::playFor(*driver_, 0.5);
  engine::Node* link = driver_->findByName(TableSelectionLayer::kRulesLinkName, chooser);
  ASSERT_NE(link, nullptr) << driver_->printTree(chooser);
  driver_->tap(link);
  GameRulesLayer* rules = nullptr;
  ASSERT_TRUE(play([&] { return (rules = e2e_client::findFirst<GameRulesLayer>(scene())) != nullptr; }, 5))
      << "the rules link opened nothing";
  e2e_client::playFor(*driver_, 0.3);
  for (const char* text : {"Card values.", " Each player gets 13 cards.", " A valid show needs:", "two sequences.",
                           "one pure sequence.", "the rest in sets.", " The joker stands in for any card.",
                           "Result", "Points", "Pays", "Win", "Collects"}) {
    const engine::Node* shown = driver_->findByName(text, rules);
    EXPECT_NE(shown, nullptr) << text;
  }
  e2e_client::screenshot(kArea, "rules");
  auto* list = dynamic_cast<engine::ui::ScrollView*>(tagged(rules, GameRulesLayer::kListTag));
  ASSERT_NE(list, nullptr);
  const float before = list->getInnerContainerPosition().y;
  const engine::Vec2 middle = e2e_client::centreOf(list);
  driver_->drag(middle, middle + engine::Vec2(0, 150), 10);
  e2e_client::playFor(*driver_, 1.0);
  EXPECT_NE(list->getInnerContainerPosition().y, before) << "the list did not scroll";
  e2e_client::screenshot(kArea, "rules_scrolled");
  ASSERT_TRUE(driver_->tap(driver_->findByName("close", rules)));
  ASSERT_TRUE(play([&] { return e2e_client::findFirst<GameRulesLayer>(scene()) == nullptr; }, 5));
  EXPECT_NE(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag), nullptr) << "the chooser went with the rules";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
