// A new player's first run, driven only through the screens on the test
// driver's clock: the app launched as on a phone (its own session from the
// deployment's settings, which point at a Prosody set-up of tools/peers and
// the login web server), the splash, the login screen, a mobile number typed
// and CONTINUE, the one-time password typed and SUBMIT, the XMPP login and
// the lobby with its configuration and the server's game buttons drawn from
// their picture packages on the web server, the tutorial the server offers,
// the offline tutorial played to its result (the declaration arranged on the
// tutorial's arranging screen by taps) and left, the points button's stake
// chooser and the private button's tutorial offer and private table dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/ShowSplash.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyTutorialGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/RummyTutorialGameScene.h"
#include "Classes/ui/tutorial/TutorialArrangeRules.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "Classes/ui/tutorial/TutorialRearrangeCardLayer.h"
#include "ServerSetup.h"
#include "TestTls.h"
#include "WebServerEnvironment.h"
#include "engine/gfx/Label.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "host/HostClasses.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "velmo/FileUtil.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

// The account is joined as "player:vtok-session" for the server set-up, and the same two values
// are expected in the app's stores after login, so the set-up and the checks stay in step.
const char kUser[] = "player";
const char kToken[] = "vtok-session";
// Typed on the login screens and compared afterwards with the form fields of the last request to
// /mobileLogin.php.
const char kNumber[] = "9000000001";
const char kCode[] = "424242";
const char kArea[] = "journey";

// The web peer first: the first-run scenario names the lobby buttons'
// picture packages by the peer's address, filled in before the set-up starts.
class ServerEnvironment : public e2e_client::WebServerEnvironment {
 public:
  ServerEnvironment()
      : WebServerEnvironment("journey-first-run-e2e", RUMMY_SESSION_WEB_SCENARIO, {std::string(kUser) + ":" + kToken},
                             RUMMY_FIRST_RUN_SCENARIO, "{{HTTPS_URL}}") {}
};

// Set in main before the tests run. gtest owns the object and deletes it, so nothing here may.
ServerEnvironment* g_environment = nullptr;

using T = TutorialGamePlayLayer;

// The lookups below search the running screen afresh at each call, because screens and dialogs are
// replaced during the journey and a kept pointer could outlive its node. The longer steps return
// void since gtest's ASSERT macros need that; the callers wrap them in ASSERT_NO_FATAL_FAILURE so
// that a failed step ends the test.
class FirstRunJourneyE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  // A broken web peer fails the test, while a server that did not start only skips it. Both macros
  // return at once, so the app is launched only when both are up.
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "journey-device-1");
  }
  // Null whenever another screen is showing, which lets the waits use it as the sign that the
  // tutorial table has come or gone.
  TutorialGamePlayLayer* tutorial() const {
    auto* shown = dynamic_cast<RummyTutorialGameScene*>(e2e_client::screenLayer());
    return shown ? dynamic_cast<TutorialGamePlayLayer*>(shown->getGamePlayLayer()) : nullptr;
  }
  // Searched from the running scene and not from the tutorial layer; null when no dialog is up.
  PopUpDialog* tutorialDialog() const { return dynamic_cast<PopUpDialog*>(tagged(scene(), T::kDialogTag)); }
  void tapDialogButton(engine::Node* dialog, int tag = PopUpDialog::kPositiveButtonTag) {
    engine::Node* button = tagged(dialog, tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    driver_->tap(button);
    e2e_client::playFor(*driver_, 0.1);
  }
  // The text sits in a label that is the plate's first child. A missing table, plate or label
  // gives an empty string, so callers can compare without null checks.
  std::string stateInfo() const {
    engine::Node* plate = tutorial() ? tutorial()->getChildByTag(T::kStateInfoTag) : nullptr;
    auto* label = plate && !plate->getChildren().empty() ? dynamic_cast<engine::Label*>(plate->getChildren()[0]) : nullptr;
    return label ? label->getString() : "";
  }
  // Polls in steps of 0.1 s and stops at the first exact match: 8.0 allows about 80 steps, and a
  // text already shown costs no time. The comparison after the loop is the verdict, so a match on
  // the last step still counts.
  bool stateReads(const std::string& text, double seconds) {
    for (double waited = 0; waited < seconds && stateInfo() != text; waited += 0.1) e2e_client::playFor(*driver_, 0.1);
    return stateInfo() == text;
  }
  // The drop target for cards dragged into the hand: with 13 cards it is index 12. Call it only
  // with the tutorial table showing and cards in the hand.
  engine::Node* lastHandCard() const {
    GamePlayLayer* layer = tutorial();
    return dynamic_cast<engine::Node*>(layer->getCardSpriteAtIndex(layer->getRummyCardCount() - 1));
  }

  // ---- The tutorial's arranging screen ----
  RearrangeCardsLayer* arranging() const {
    // Null once the screen has closed; arrangeTheDeclaration relies on that for its last check.
    return dynamic_cast<RearrangeCardsLayer*>(tagged(scene(), RearrangeCardsLayer::kTag));
  }
  std::string instruction() const {
    RearrangeCardsLayer* screen = arranging();
    engine::Node* bar = screen ? screen->getChildByTag(RearrangeCardsLayer::kTitleBarTag) : nullptr;
    engine::Node* plate = bar ? bar->getChildByTag(TutorialRearrangeCardLayer::kInstructionTag) : nullptr;
    auto* label = plate && !plate->getChildren().empty() ? dynamic_cast<engine::Label*>(plate->getChildren()[0])
                                                         : nullptr;
    return label ? label->getString() : "";
  }
  // Takes a copy, so the caller's list keeps its order. Used to compare blocks whose cards may lie
  // in another order.
  static std::vector<int> sorted(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
  }
  static std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    for (const Card* card : cards) codes.push_back(card->getbaseVal());
    return codes;
  }
  void tapLooseCard(int code);
  void tapMiddle(engine::Node* node) {
    // A bounding box is in the parent's coordinates, so the point is converted through the parent;
    // converting through the node itself would add its position twice.
    const engine::Rect box = node->getBoundingBox();
    driver_->tap(node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
  }

  // ---- The lobby's game buttons ----
  std::vector<engine::Node*> lobbyButtons() const {
    // Without the scroll view the list stays empty, so a wait on the number of buttons just goes
    // on until the lobby is built.
    auto* scroll =
        dynamic_cast<engine::ui::ScrollView*>(tagged(app_->getSceneLayer(), MainScene::kGameScrollViewTag));
    std::vector<engine::Node*> buttons;
    if (scroll) {
      for (engine::Node* button : scroll->getChildren()) buttons.push_back(button);
    }
    return buttons;
  }
  void expectTheServersButtons();
  void openThePrivateTableDialog();

  void logInByNumberAndCode();
  void playTheTutorial();
  void arrangeTheDeclaration();

};

// The scenario sends the 21-card, the points and the private button with
// the indexes 2, 1 and 3: the lobby shows them left to right by index, each
// drawn from the pictures of its own package, unpacked from the web peer.
void FirstRunJourneyE2ETest::expectTheServersButtons() {
  // By index the order is public (1), TwentyOneCards (2), private (3), although the scenario sends
  // the 21-card button first. The names are also those of the packages and their folders.
  const std::vector<std::string> types = {"public", "TwentyOneCards", "private"};
  // The three conditions are waited for together: the checks below read pictures from the unpacked
  // folders and index the button list up to types.size().
  ASSERT_TRUE(play([&] { return app_->getButtonOrder().size() == types.size() && app_->isUnZipCompleated() &&
                                lobbyButtons().size() == types.size(); }))
      << "the lobby has " << lobbyButtons().size() << " buttons, the order " << app_->getButtonOrder().size()
      << "; the web peer got " << web().records("/buttons/public.zip").size() << " package requests";
  const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
  const std::vector<engine::Node*> buttons = lobbyButtons();
  for (std::size_t i = 0; i < types.size(); ++i) {
    SCOPED_TRACE(types[i]);
    const std::vector<velmo_test::HttpPeer::Record> fetched = web().records("/buttons/" + types[i] + ".zip");
    ASSERT_FALSE(fetched.empty());
    // Only the first request for each package is looked at, so a further one, after the lobby is
    // opened again, does not matter here.
    EXPECT_EQ(fetched.front().query, "v1");
    const std::string folder = app_->getImagePathForKey(types[i]);
    // For "public" this is the writable path followed by "lobby-public/". The closing slash
    // matters, because the picture names are appended to it directly.
    EXPECT_EQ(folder, writable + "lobby-" + types[i] + "/");
    std::vector<std::string> pictures;
    auto* base = dynamic_cast<engine::Sprite*>(buttons[i]);
    ASSERT_NE(base, nullptr);
    // The button's own picture comes first, then those of its children in child order. A base
    // without a texture adds an empty path, so the comparison fails instead of the test crashing;
    // an extra child with a picture fails it too.
    pictures.push_back(base->getTexture() ? base->getTexture()->getPath() : "");
    for (engine::Node* child : base->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->getTexture()) pictures.push_back(sprite->getTexture()->getPath());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{folder + "btn_bg.png", folder + "btn_text.png", folder + "btn_image.png"}));
    EXPECT_EQ(buttons[i]->getName(), types[i] == "TwentyOneCards" ? "TwentyOneCards" : "");
    EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), 50);
    if (i > 0) {
      // Each button must start beyond the previous one's position plus its width: after a button
      // at x 100 that is 200 wide, the next must lie past 300.
      EXPECT_GT(buttons[i]->getPositionX(), buttons[i - 1]->getPositionX() + buttons[i - 1]->getContentSize().width);
    }
  }
}

// The back key closes the stake chooser; the "private" button on a first
// run offers the tutorial once ("playprivate"), and closing the offer goes
// on to the private table dialog.
void FirstRunJourneyE2ETest::openThePrivateTableDialog() {
  // Expects the stake chooser to be open, as the test leaves it just before this call.
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag) == nullptr; }))
      << "the back key left the stake chooser open";
  // The flag is still false although the server's offer was taken and the tutorial played to its
  // end. The check after the tap shows that the private button's offer sets it as soon as it
  // opens, before any answer.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("HasSeenTutorial", false));
  // The private button has the highest index, so it is the last in the list.
  driver_->tap(lobbyButtons().back());
  AskForInteractiveTutorialLayer* offer = nullptr;
  ASSERT_TRUE(play([&] {
    return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
  })) << "the private button offered no tutorial";
  EXPECT_EQ(offer->getEventType(), "playprivate");
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("HasSeenTutorial", false));
  // The dialog must not be there yet; otherwise the wait after the close would prove nothing.
  EXPECT_EQ(tagged(app_->getSceneLayer(), MainScene::kPrivateDialogTag), nullptr);
  engine::Node* close = driver_->findByName("close", offer);
  ASSERT_NE(close, nullptr);
  driver_->tap(close);
  ASSERT_TRUE(play([&] { return tagged(app_->getSceneLayer(), MainScene::kPrivateDialogTag) != nullptr; }))
      << "closing the offer opened no private table dialog";
  EXPECT_EQ(tagged(scene(), AskForInteractiveTutorialLayer::kTag), nullptr);
  e2e_client::screenshot(kArea, "first_run_private_table");
}

// The login screen's field and CONTINUE, then the code panel's box and SUBMIT.
void FirstRunJourneyE2ETest::logInByNumberAndCode() {
  auto* login = dynamic_cast<LoginScene*>(app_->getSceneLayer());
  ASSERT_NE(login, nullptr);
  engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
  auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
  ASSERT_NE(field, nullptr) << driver_->printTree(login);
  type(field, kNumber);
  field->pressReturn();
  e2e_client::playFor(*driver_, 0.2);
  e2e_client::screenshot(kArea, "first_run_number_typed");
  engine::Node* next = tagged(background, LoginScene::kContinueButtonTag);
  ASSERT_NE(next, nullptr);
  driver_->tap(next);
  OtpLayer* panel = nullptr;
  // The panel is assigned inside the condition, so the pointer that ended the wait is the one used
  // below. The request count in the message tells a request that was not sent from an answer that
  // opened no panel.
  ASSERT_TRUE(play([&] { return (panel = dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag))); }))
      << "no code panel; the web server got " << web().records("/mobileLogin.php").size() << " requests";
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "first_run_code_panel");
  auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(panel, OtpLayer::kCodeBoxTag));
  ASSERT_NE(box, nullptr) << driver_->printTree(panel);
  type(box, kCode);
  box->pressReturn();
  engine::Node* submit = tagged(panel, OtpLayer::kSubmitTag);
  ASSERT_NE(submit, nullptr);
  driver_->tap(submit);
  // The account triple logs in over XMPP and the lobby opens.
  ASSERT_TRUE(play([&] {
    CMainApp* session = app_->getSession();
    // The session and its connection are tested before use, as they may not exist yet while the
    // wait runs. The game configuration is part of the condition because the test reads its flags
    // right after this step.
    return session && session->GetJabber() && session->GetJabber()->IsLoggedIn() &&
           dynamic_cast<MainScene*>(app_->getSceneLayer()) != nullptr && app_->getGameStuff() != nullptr;
  })) << driver_->printTree(scene());
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(""), kUser);
  // The token belongs in the secure store; the next check wants the same key to give nothing from
  // the ordinary settings.
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("Velmo_access_token_key", ""), "");
  const auto sent = web().records("/mobileLogin.php");
  // Earlier login requests go to the same script, so the last record is the one that carries the
  // code. The count is asserted first because back() needs a record.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.back().form.at("shortcode"), kCode);
  EXPECT_EQ(sent.back().form.at("mobilenumber"), kNumber);
}

// Welcome, the seat, the deal note, Skip, and the guided turn: the floor
// card in, the seven of clubs out, the deck card in, the three of spades
// onto the declare deck, Yes, the declaration and the result.
void FirstRunJourneyE2ETest::playTheTutorial() {
  ASSERT_TRUE(play([&] { return tutorial() != nullptr && tutorialDialog() != nullptr; })) << "no tutorial table";
  e2e_client::screenshot(kArea, "first_run_tutorial_welcome");
  // The welcome is answered with its negative button; the later dialogs get the positive one, the
  // default of tapDialogButton.
  tapDialogButton(tutorialDialog(), PopUpDialog::kNegativeButtonTag);
  RummyTableSprite* ring = tutorial()->getTableSprite();
  ASSERT_NE(ring, nullptr);
  auto seats = ring->getPlayerSpritesMap();
  // The count is tested first because operator[] on a missing seat would insert an empty entry. A
  // SitSprite at the place means that the seat can still be taken.
  ASSERT_TRUE(seats.count(1) && dynamic_cast<SitSprite*>(seats[1].get())) << "seat 1 is not free";
  driver_->tap(seats[1].get());
  ASSERT_TRUE(play([&] { return tutorialDialog() != nullptr; }));
  tapDialogButton(tutorialDialog());
  e2e_client::playFor(*driver_, 3.0);
  ASSERT_EQ(tutorial()->getRummyCardCount(), 13);
  e2e_client::screenshot(kArea, "first_run_tutorial_dealt");
  engine::Node* rope = tutorial()->getChildByTag(T::kRopeTag);
  engine::Node* menu = rope ? rope->getChildByTag(T::kInstructionMenuTag) : nullptr;
  ASSERT_NE(menu, nullptr);
  driver_->tap(menu->getChildByTag(T::kSkipTag));
  e2e_client::playFor(*driver_, 0.5);
  // A dialog may or may not be up after Skip; if one is, it is answered so that it does not stand
  // in the way of the drags.
  if (tutorialDialog()) tapDialogButton(tutorialDialog());

  // Each move waits for its own prompt, compared word for word, so a changed tutorial text must be
  // changed here too.
  ASSERT_TRUE(stateReads("Please pick the floor card", 8.0)) << stateInfo();
  engine::Node* floor = tutorial()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(floor, nullptr);
  driver_->drag(e2e_client::centreOf(floor), e2e_client::centreOf(lastHandCard()), 10);
  e2e_client::playFor(*driver_, 2.0);
  ASSERT_EQ(stateInfo(), "Great! Now throw 7 of clubs.");
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // Thrown by dropping it in the open table, at half the width and 60 percent of the height: on a
  // visible area of 960 by 640 that is the point (480, 384).
  driver_->drag(e2e_client::centreOf(tutorial()->getSevenOfClub()), engine::Vec2(visible.width / 2, visible.height * 0.6f),
                10);
  ASSERT_TRUE(stateReads("Please pick a card from deck", 6.0)) << stateInfo();
  RummyViewController* controller = app_->getTableController();
  // Gives the queued table events up to 3 s to play out before the deck card is looked up. Unlike
  // the ASSERT waits, this one goes on when the time is up.
  for (double waited = 0; waited < 3 && !controller->getanimationArray()->empty(); waited += 0.1) {
    e2e_client::playFor(*driver_, 0.1);
  }
  engine::Node* deck = tutorial()->getChildByTag(GamePlayLayer::kTemporaryTag);
  ASSERT_NE(deck, nullptr);
  driver_->drag(e2e_client::centreOf(deck), e2e_client::centreOf(lastHandCard()), 10);
  ASSERT_TRUE(stateReads("Great! Now declare your cards..Using 3 of spade.", 8.0)) << stateInfo();
  // The declaring drag is a throw, so the queue must be empty and the controller in its throw
  // state before the three of spades is moved.
  ASSERT_TRUE(play([&] { return controller->getanimationArray()->empty() && controller->isThrowState(); }));
  e2e_client::playFor(*driver_, 1.2);  // the flight into the hand
  e2e_client::screenshot(kArea, "first_run_tutorial_declare_prompt");
  driver_->drag(e2e_client::centreOf(tutorial()->getThreeOfSpade()),
                e2e_client::centreOf(tutorial()->getChildByTag(GamePlayLayer::kDeclareDeckTag)), 10);
  engine::Node* ask = nullptr;
  ASSERT_TRUE(play([&] { return (ask = tagged(scene(), GamePlayLayer::kTableAlertTag)) != nullptr; }, 5))
      << "the drop on the declare deck asked nothing";
  tapDialogButton(ask);
  e2e_client::playFor(*driver_, 1.0);
  // Yes alone brings the game into the declaring state, before any card has been arranged.
  ASSERT_EQ(app_->getRummyGame()->getGameState(), RummyGame::GAME_STATE_DECLARING);
  e2e_client::screenshot(kArea, "first_run_tutorial_declaring");
  ASSERT_NO_FATAL_FAILURE(arrangeTheDeclaration());
  // The loop only passes time; the assertion after it decides whether the result came within 10 s.
  for (double waited = 0; waited < 10 && !tutorial()->getResultComes(); waited += 0.1) e2e_client::playFor(*driver_, 0.1);
  ASSERT_TRUE(tutorial()->getResultComes());
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(T::kTutorialCompleteKey, false));
  e2e_client::screenshot(kArea, "first_run_tutorial_result");
}

// Taps a loose card of the arranging screen where no card laid over it covers it.
void FirstRunJourneyE2ETest::tapLooseCard(int code) {
  RearrangeCardsLayer* screen = arranging();
  ASSERT_NE(screen, nullptr);
  const std::vector<engine::Sprite*>& pictures = screen->getCardSprites();
  // The size stands for "not found". The search does not stop at the first match, so of two equal
  // cards the later one is taken, which fewer cards can cover.
  std::size_t index = pictures.size();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (static_cast<const Card*>(pictures[i]->getUserData())->getbaseVal() == code) index = i;
  }
  ASSERT_LT(index, pictures.size()) << "no loose card " << code;
  const engine::Rect box = pictures[index]->getBoundingBox();
  // Tries points from 80 percent of the height downwards, each row from the left edge, the part
  // that stays free when every next card overlaps to the right. For a box at (200, 50), 100 wide
  // and 140 high, the first point is (205, 162).
  for (float fy = 0.8f; fy > 0.1f; fy -= 0.1f) {
    for (float fx = 0.05f; fx < 1.0f; fx += 0.05f) {
      const engine::Vec2 point(box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height);
      bool covered = false;
      // Pictures later in the list are taken to lie on top, so only those after this card can
      // cover the point.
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

// After Yes the tutorial's arranging screen: each sequence's cards tapped
// and the open block tapped, the instruction following the progress, then
// Declare under its arrow.
void FirstRunJourneyE2ETest::arrangeTheDeclaration() {
  auto* screen = dynamic_cast<TutorialRearrangeCardLayer*>(arranging());
  ASSERT_NE(screen, nullptr) << "declaring opened no tutorial arranging screen";
  e2e_client::playFor(*driver_, 1.0);  // the first block rises
  EXPECT_EQ(instruction(), tutorial_arrange::kOpeningInstruction);
  // The count follows from the moves: 13 dealt, 14 with the floor card, 13 after the seven, 14
  // with the deck card, 13 once the three of spades went to the declare deck.
  EXPECT_EQ(screen->getCardArray().size(), 13u);
  e2e_client::screenshot(kArea, "first_run_tutorial_arrange_open");
  const auto& sequences = tutorial_arrange::expectedSequences(false);
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    SCOPED_TRACE(i);
    // Each tap looks the card up again, because the loose pictures change as blocks are filled.
    for (int code : sequences[i]) ASSERT_NO_FATAL_FAILURE(tapLooseCard(code));
    // Catches a tap that chose nothing or undid a choice before the block takes the cards.
    ASSERT_EQ(screen->getSelectedCards().size(), sequences[i].size());
    // Asked for anew in each round, since the block filled last time is no longer the open one.
    NewCardBlockSprite* open = screen->getAnOpenCardBlockSprite();
    ASSERT_NE(open, nullptr);
    tapMiddle(open);
    e2e_client::playFor(*driver_, 1.0);
    // Guards the index on the next line. Block i must hold sequence i, so the blocks have to stay
    // in the order in which they were filled.
    ASSERT_GE(screen->getCardBlocks().size(), i + 1);
    EXPECT_EQ(sorted(codesOf(screen->getCardBlocks()[i]->getCardsArray())), sorted(sequences[i]));
    if (i == 0) e2e_client::screenshot(kArea, "first_run_tutorial_arrange_first_block");
  }
  EXPECT_TRUE(screen->getCardArray().empty());
  EXPECT_EQ(instruction(), tutorial_arrange::kDeclareInstruction);
  engine::Node* declare = screen->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  // The button's user data is read as the sign that the arrow is attached; only its presence is
  // checked.
  EXPECT_NE(declare->getUserData(), nullptr) << "no arrow at the declare button";
  e2e_client::screenshot(kArea, "first_run_tutorial_arrange_declare");
  // The tag belongs to the holder, and the tap goes to its first child; Exit at the end of the
  // tutorial is tapped in the same way.
  driver_->tap(declare->getChildren()[0]);
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(arranging(), nullptr);
}

// One long test, because each step starts from what the one before left behind: the login, the
// stored flags, the unpacked pictures and the open screen. The steps cannot be reordered or run
// alone.
TEST_F(FirstRunJourneyE2ETest, SplashLoginByNumberAndCodeTheLobbyTheTutorialOfferAndTheTutorial) {
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  ASSERT_NE(dynamic_cast<ShowSplash*>(e2e_client::screenLayer()), nullptr) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "first_run_splash");
  // With the second already played, the splash has 4 s in all to give way to the login screen.
  e2e_client::playFor(*driver_, 3.0);
  ASSERT_NE(dynamic_cast<LoginScene*>(app_->getSceneLayer()), nullptr) << driver_->printTree(scene());
  e2e_client::screenshot(kArea, "first_run_login");

  ASSERT_NO_FATAL_FAILURE(logInByNumberAndCode());
  e2e_client::playFor(*driver_, 0.5);
  // The configuration's tutorial flags; the server's button order with
  // its picture packages from the web peer.
  EXPECT_TRUE(app_->getGameStuff()->interactive_tutorial);
  EXPECT_TRUE(app_->getGameStuff()->grouping_status);
  ASSERT_NO_FATAL_FAILURE(expectTheServersButtons());
  e2e_client::screenshot(kArea, "first_run_lobby");

  // The server offers the new player the tutorial.
  AskForInteractiveTutorialLayer* offer = nullptr;
  ASSERT_TRUE(play([&] {
    return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
  })) << "no tutorial offer";
  e2e_client::screenshot(kArea, "first_run_tutorial_offer");
  engine::Node* interactive = driver_->findByName("interactive", offer);
  ASSERT_NE(interactive, nullptr);
  driver_->tap(interactive);
  ASSERT_NO_FATAL_FAILURE(playTheTutorial());

  // The result over, my seat turns to watching: Exit leaves the tutorial for the lobby.
  e2e_client::playFor(*driver_, 20.0);
  // The seat change is given 20 s first. If the tutorial has gone by then, the lookup gives null
  // and the assertion reports it.
  engine::Node* exitButton = tutorial() ? tutorial()->getChildByTag(T::kExitButtonTag) : nullptr;
  ASSERT_NE(exitButton, nullptr);
  e2e_client::screenshot(kArea, "first_run_tutorial_over");
  driver_->tap(exitButton->getChildren()[0]);
  ASSERT_TRUE(play([&] { return dynamic_cast<MainScene*>(app_->getSceneLayer()) != nullptr; })) << "not in the lobby";
  e2e_client::playFor(*driver_, 0.5);
  // The same checks on the lobby opened a second time: its buttons must again be complete, in
  // order and drawn from the unpacked packages.
  ASSERT_NO_FATAL_FAILURE(expectTheServersButtons());
  e2e_client::screenshot(kArea, "first_run_back_in_lobby");

  // The "public" button is the 13-card play-now: its stake chooser opens.
  driver_->tap(lobbyButtons().front());
  ASSERT_TRUE(play([&] { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag) != nullptr; }))
      << "the points button opened no stake chooser";
  // The wait looked only for the tag, so the node is fetched again here with its type.
  auto* chooser = dynamic_cast<TableSelectionLayer*>(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag));
  ASSERT_NE(chooser, nullptr);
  EXPECT_NE(driver_->findByName("0", chooser), nullptr) << driver_->printTree(chooser);
  e2e_client::screenshot(kArea, "first_run_stakes");
  // Must come last, with the chooser still open, since its first act is the back key that closes
  // it.
  ASSERT_NO_FATAL_FAILURE(openThePrivateTableDialog());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Created before RUN_ALL_TESTS, because gtest calls an environment's SetUp from there, ahead of
  // the first test.
  g_environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
