// The offline tutorial table through the application object and the table
// controller (recording screens): the 13- and 21-card starts, the whole
// scripted game with its answers travelling the session's relay and the
// table handlers on the main thread, the bot's turn, the way back to the
// lobby, the cohort switches and the tutorial offer.

#include "Classes/app/HideTableEventType.h"
#include "Classes/app/StartupDecisions.h"
#include "Classes/app/TutorialAddresses.h"
#include "Classes/model/RummyTutorialGame.h"
#include "tests/Classes/support/TableScreenRecorder.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"

namespace table_screen_test {
namespace {

// Plays the tutorial game without a server: the session reports no network, and the moves made on
// the game come back as answers through the session's relay to the table handlers. Each move
// therefore needs a settle() before its effect can be checked. The fixture ties together
// application, session and a recording maker for the tutorial offer, and the tests read the
// results from the game model, from app->lines() and from logged(). The stored user defaults
// outlive a single start, so tests set the keys they depend on first.
class OfflineSession : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return false; }
};

// Adds the offline session and the offer maker to the table fixture. The application holds a plain
// pointer to the session, so the fixture must keep the session alive for as long as it is
// registered.
class TutorialTableTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    session = std::make_unique<OfflineSession>();
    app->registerWithSession(session.get());
    RummyApplication::TutorialOfferMaker maker;
    // Writes both arguments to the log, with the event type in brackets so that an empty one still
    // shows as "[]". The node's name is what isOffer later knows it by.
    maker.create = [this](const std::string& dialogType, const std::string& eventType) {
      log.push_back("make offer " + dialogType + " [" + eventType + "]");
      engine::Node* node = engine::Node::create();
      node->setName("offer");
      return node;
    };
    maker.isOffer = [](const engine::Node* node) { return node->getName() == "offer"; };
    app->setTutorialOfferMaker(std::move(maker));
    app->fillTutorialSeamsWithOwnOperations();
  }
  // The order matters: the game goes first, then the application lets go of the session, and the
  // session is destroyed only after the base fixture has finished, so nothing is left pointing at
  // a dead object.
  void TearDown() override {
    app->setRummyGame(nullptr);
    app->registerWithSession(nullptr);
    TableScreenFixture::TearDown();
    session.reset();
  }

  // Null both when no game is open and when the open game is not a tutorial, so a non-null result
  // proves the kind of game.
  RummyTutorialGame* tutorial() const { return dynamic_cast<RummyTutorialGame*>(game()); }
  // Lets the main thread run: the relay's answers reach the table handlers.
  void settle() {
    // One tick is not enough for a whole exchange, since an answer passes the relay and then a
    // handler, and a throw also sets off the bot's turn; ten leave room for that chain.
    for (int i = 0; i < 10; ++i) driver->tick();
  }
  // The user takes seat 1 as the seat ring does: a temporary player, then the request.
  void sit() {
    // The temporary player must be set before the seat is requested, as it is the player to be
    // seated.
    TableContact contact{"me", table_test::kMe, "Me"};
    game()->setmyTemplayer(RummyPlayerWithCards::init(&contact, static_cast<TableType>(game()->getTableType())));
    game()->selectDesiredSeatAtIndex(1, false);
    settle();
  }
  // Keeps the order in which the cards are held, so comparisons check the arrangement as well as
  // the contents.
  std::vector<int> handCodes() const {
    std::vector<int> codes;
    for (const auto& card : me()->gethandCards()) codes.push_back(card->getbaseVal());
    return codes;
  }

  std::unique_ptr<OfflineSession> session;
};

TEST_F(TutorialTableTest, BothStartsOpenTheTutorialTableAfterTheirEvents) {
  struct Row {
    const char* name;
    void (RummyApplication::*start)();
    bool twentyOne;
  };
  const Row rows[] = {{"thirteen", &RummyApplication::showInteractiveTutorialGame, false},
                      {"twenty_one", &RummyApplication::show21InteractiveTutorialGame, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set to true first, so that reading false after the start proves the start itself reset it.
    engine::UserDefault::getInstance()->setBoolForKey("interactive_tutorial_complete", true);
    app->clear();
    log.clear();
    app->showMessageDialog("Loading...");
    (app.get()->*row.start)();
    // The default is true as well, so a key that was merely missing would fail this check.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("interactive_tutorial_complete", true));
    EXPECT_EQ(app->lines("attribution"), std::vector<std::string>{"attribution Tutorial Completed Yes"});
    EXPECT_EQ(app->lines("configured"), std::vector<std::string>{"configured tutorial_completed Yes"});
    EXPECT_TRUE(app->isTableLandscape());
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_TRUE(app->isTutorialTable());
    EXPECT_TRUE(app->getTableController()->isTutorialTable());
    EXPECT_EQ(game()->isItMultiLineCardsRummy(), row.twentyOne);
    EXPECT_EQ(game()->getMaxPlayers(), 5);
    EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 10);
    const RummyPlayerWithCards* bot = game()->getPlayerAtIndex(2);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->getPlayerId(), appcore::kTutorialBotAddress);
    EXPECT_EQ(bot->getPlayerName(), "QD");
    // Exactly one thing is made: the start goes straight to the tutorial scene without building a
    // lobby on the way.
    EXPECT_EQ(logged("make"), std::vector<std::string>{"make tutorial scene"});
  }
}

TEST_F(TutorialTableTest, TheScriptedGamePlaysThroughTheApplication) {
  app->showInteractiveTutorialGame();
  settle();
  sit();
  ASSERT_NE(me(), nullptr);
  EXPECT_EQ(game()->getMyIndex(), 1);
  game()->startGame();
  settle();
  // The script deals a fixed hand, and the later moves depend on it: card 7 is the one to throw
  // and 42 the one to declare with.
  EXPECT_EQ(handCodes(), (std::vector<int>{7, 11, 12, 13, 28, 29, 30, 17, 18, 19, 42, 23, 0}));
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 15);

  app->clear();
  // The second argument picks the source: false is the deck, true the floor.
  game()->sendCardPickWithCard("", false);  // the deck first is corrected
  settle();
  EXPECT_EQ(app->lines("resync"), std::vector<std::string>{"resync: This is deck card, please pick floor card."});
  game()->sendCardPickWithCard("", true);
  settle();
  // 13 cards plus one. The corrected deck pick before it added nothing, or there would be 15.
  EXPECT_EQ(me()->getCardCount(), 14);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_THROW);

  app->clear();
  game()->sendCardThrowWithCard("13", "");  // only the seven of clubs
  settle();
  EXPECT_EQ(app->lines("resync"), std::vector<std::string>{"resync: Wrong move!! Please throw 7 of clubs."});
  // A refused throw leaves the script where it was; only the right card moves it on to step 2.
  EXPECT_EQ(tutorial()->getTutorialStep(), 1);
  game()->sendCardThrowWithCard("7", "");
  settle();
  // The bot took its turn (threw the two of hearts) and it is the user's turn again.
  EXPECT_EQ(tutorial()->getTutorialStep(), 2);
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 26);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  EXPECT_EQ(game()->getAnimatingPlayerKey(), 1);
  EXPECT_EQ(me()->getCardCount(), 13);

  // The deck is accepted this time: the floor-first rule applied to the first step only.
  game()->sendCardPickWithCard("", false);
  settle();
  EXPECT_EQ(me()->getCardCount(), 14);
  game()->signalDeclaringWithCard("42", "");
  settle();
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_DECLARING);

  app->clear();
  // Empty groups are enough, because the tutorial reaches its result without any sorted cards
  // being handed in.
  game()->sendDeclareCardsWithCards(std::make_unique<CardGroups>());
  settle();
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_RESULT);
  EXPECT_EQ(game()->myPlayer(), nullptr);  // watching now
  EXPECT_TRUE(app->lines("resync").empty());
  EXPECT_TRUE(app->lines("Send").empty());  // nothing went to a server
  std::vector<int> ui = uiQueue();
  // The queue is searched, not compared whole, so other entries around the results animation do
  // not matter.
  EXPECT_NE(std::find(ui.begin(), ui.end(), ANIMATE_RESULTS_RECEIVED), ui.end());
  EXPECT_EQ(game()->getPendingKind(), 0);
}

TEST_F(TutorialTableTest, TheBotsTurnIsQueuedOnlyOnACurrentGame) {
  app->tutorialBotFirstTurn();  // no game: nothing
  EXPECT_EQ(game(), nullptr);

  app->showInteractiveTutorialGame();
  settle();
  // Runs before the user has taken a seat; the bot's throw needs only an open tutorial game.
  app->tutorialBotFirstTurn();
  settle();
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 10);  // the bot threw "10"
  EXPECT_EQ(game()->getPendingKind(), 0);
  EXPECT_EQ(game()->getOutgoingEventCount(), 0u);
}

TEST_F(TutorialTableTest, OnlyTheTutorialTableIsTheTutorialTable) {
  EXPECT_FALSE(app->isTutorialTable());
  openDefault();
  EXPECT_FALSE(app->isTutorialTable());
  app->showInteractiveTutorialGame();
  EXPECT_TRUE(app->isTutorialTable());
}

// A player with a stored login that has not expired; with none, leaving ends on the
// login screen (the way-out roads play that through the start-up).
TEST_F(TutorialTableTest, LeavingTheTutorialEndsInTheLobbyWithTheOffer) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setStringForKey(appcore::kStoredUserIdKey, "player");
  store->setStringForKey(appcore::kStoredExpiryKey, "4102444800");  // 2100
  app->showInteractiveTutorialGame();
  settle();
  // Must come after the start, which sets this flag to false. Being true on leaving, it makes the
  // offer the "complete" kind.
  store->setBoolForKey("interactive_tutorial_complete", true);
  log.clear();
  app->hideInteractiveTutorialGame();
  // The game is dropped within the call, while the lobby and the offer are checked only after the
  // main thread has run.
  EXPECT_EQ(game(), nullptr);
  settle();
  EXPECT_EQ(logged("make"), (std::vector<std::string>{"make lobby", "make offer interactive_tutorial_complete []"}));
  engine::Node* offer = app->getAskForInteractiveTutorialLayer();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getLocalZOrder(), 50);
  EXPECT_EQ(app->getLayerState(), 5);
  app->hideAskForInteractiveTutorialLayer();
  EXPECT_EQ(app->getAskForInteractiveTutorialLayer(), nullptr);
  // The defaults are one shared object, so the stored login is removed to keep it out of the tests
  // that follow.
  store->deleteValueForKey(appcore::kStoredUserIdKey);
  store->deleteValueForKey(appcore::kStoredExpiryKey);
}

TEST_F(TutorialTableTest, TheShowTutorialPushOffersTheTutorialWhateverItSays) {
  app->onShowTutorialViewListenerResponseReceived(nullptr);  // no scene: nothing
  EXPECT_TRUE(logged("make offer").empty());
  runTableScene();
  // The text does not appear in the offer's log line; the type is "not_complete" whatever the push
  // carried.
  app->onShowTutorialViewListenerResponseReceived(new std::string("anything"));
  EXPECT_EQ(logged("make offer"), std::vector<std::string>{"make offer interactive_tutorial_not_complete []"});
  ASSERT_NE(app->getAskForInteractiveTutorialLayer(), nullptr);
  EXPECT_EQ(app->getAskForInteractiveTutorialLayer()->getTag(), 1317);
  // Another node under the tag is not the offer.
  app->hideAskForInteractiveTutorialLayer();
  // The lookup needs more than the tag: this node has the right one but not the name isOffer asks
  // for, so it is passed over.
  app->getSceneLayer()->addChild(engine::Node::create(), 1, 1317);
  EXPECT_EQ(app->getAskForInteractiveTutorialLayer(), nullptr);
}

TEST_F(TutorialTableTest, TheCohortSwitchesFollowTheBucketLists) {
  struct Row {
    const char* cohorts;
    bool interactive;
  };
  // Listing a matching bucket is not enough: "b9" alone switches the tutorial on, but "b5/b9" does
  // not, while "b2/b5" does. A simple search for any known bucket would fail the "b5/b9" row. An
  // empty list means off.
  const Row rows[] = {{"", false},      {"b2", true},     {"b2/b5", true},  {"b5/b9", false},
                      {"b9", true},     {"balpha", true}, {"a1/c3", false}, {"b7", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cohorts);
    engine::UserDefault::getInstance()->setStringForKey("cohortkey", row.cohorts);
    EXPECT_EQ(app->isInterativeTutorialEnabled(), row.interactive);
    EXPECT_TRUE(app->isVideoTutorialEnabled());
  }
}

TEST_F(TutorialTableTest, TheLobbySeamsStartTheTutorialsAndTheWatchedFlagIsKept) {
  app->getLobbySeams().show21InteractiveTutorialGame();
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_TRUE(game()->isItMultiLineCardsRummy());
  // The second start replaces the 21-card game with the 13-card one without leaving the first.
  app->getLobbySeams().showInteractiveTutorialGame();
  EXPECT_FALSE(game()->isItMultiLineCardsRummy());
  EXPECT_FALSE(app->getTutorialWatchedStatus());
  app->setTutorialWatchedStatus(true);
  EXPECT_TRUE(app->getTutorialWatchedStatus());
}

}  // namespace
}  // namespace table_screen_test
