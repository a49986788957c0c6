// The tutorial offer dialog and the 21-card tutorial chooser, driven as a
// player meets them on the virtual clock.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/app/LifeCycleHooks.h"
#include "Classes/app/TableSeams.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/tutorial/MultilineCardsRummyTutorial.h"
#include "HelpFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace {

// Opens the tutorial offer or the 21-card chooser on a plain scene, taps its named buttons or
// presses back, and reads the outcome from what the fixture recorded: lobby actions, opened pages,
// journey events and the app's sub-layer number. Tutorials are configured before the offer opens,
// since its tiles depend on that. Each tap or key press on a button is followed by a tick before
// the result is read. The recordings build up within a test, so loops clear the ones they compare
// exactly.
class TutorialOfferTest : public HelpFixture {
 protected:
  // Looks the dialog up by tag on each call and gives null once it has gone, so the tests call it
  // again after a tap instead of keeping a pointer.
  AskForInteractiveTutorialLayer* offer() const {
    return dynamic_cast<AskForInteractiveTutorialLayer*>(child(AskForInteractiveTutorialLayer::kTag));
  }
  AskForInteractiveTutorialLayer* open(const std::string& eventType, const std::string& dialogType) {
    AskForInteractiveTutorialLayer* dialog = AskForInteractiveTutorialLayer::showOnScene(eventType, dialogType);
    driver_->tick();
    return dialog;
  }
};

TEST_F(TutorialOfferTest, ClosingCarriesOnWithTheInterruptedLobbyAction) {
  enableTutorials(true, true);
  runPlainScene();
  struct Case {
    const char* eventType;
    std::vector<std::string> actions;
    int layerStateAfter;
  };
  // The event type alone decides the outcome: "playpublic" runs playNow and leaves the sub-layer
  // at 5, "playpool" runs nothing and resets it to 0, and an empty type runs nothing yet leaves 5.
  const Case cases[] = {
      {"playpublic", {"playNow"}, 5},
      {"playprivate", {"privateTable"}, 5},
      {"playtourney", {"tournament"}, 5},
      {"playpool", {}, 0},
      {"", {}, 5},
  };
  for (const Case& c : cases) {
    lobbyActions_.clear();
    app_->journeyEvents.clear();
    ASSERT_NE(open(c.eventType, "interactive_tutorial_not_complete"), nullptr);
    EXPECT_EQ(app_->getLayerState(), 5) << c.eventType;
    EXPECT_EQ(countChildren(AskForInteractiveTutorialLayer::kTag), 1);
    ASSERT_TRUE(driver_->tap(named("close", offer()))) << c.eventType;
    driver_->tick();
    EXPECT_EQ(offer(), nullptr) << c.eventType;
    EXPECT_EQ(lobbyActions_, c.actions) << c.eventType;
    EXPECT_EQ(app_->getLayerState(), c.layerStateAfter) << c.eventType;
    EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{"Play_Now_Tutorial_Cancel"}) << c.eventType;
    // Four of the five rows end at 5, so without this reset the next row's check for 5 after
    // opening would pass on the old value.
    app_->setLayerState(0);
  }
}

TEST_F(TutorialOfferTest, TheBackKeyClosesLikeTheCrossWithoutAJourneyEventAndWithoutTheLobbyNoActionRuns) {
  enableTutorials(true, true);
  runPlainScene();
  open("playpublic", "interactive_tutorial_not_complete");
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(offer(), nullptr);
  EXPECT_EQ(lobbyActions_, std::vector<std::string>{"playNow"});
  EXPECT_TRUE(app_->journeyEvents.empty());

  // With the lobby gone the offer still closes, but the same "playpublic" that ran playNow above
  // now runs nothing.
  lobbyShown_ = false;
  lobbyActions_.clear();
  open("playpublic", "interactive_tutorial_not_complete");
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(offer(), nullptr);
  EXPECT_TRUE(lobbyActions_.empty());
}

TEST_F(TutorialOfferTest, ALobbyRebuildBringsTheOfferBackAsPlaypool) {
  enableTutorials(true, false);
  runPlainScene();
  const LifeCycleHooks& hooks = app_->getLifeCycleHooks();
  ASSERT_TRUE(hooks.reopenSubLayer);
  // The call carries only the sub-layer number and the parent, not the event type that first
  // opened the offer; the rebuilt offer therefore reports "playpool", and closing it runs no
  // action and resets the sub-layer to 0.
  hooks.reopenSubLayer(5, sceneLayer());
  driver_->tick();
  ASSERT_NE(offer(), nullptr);
  EXPECT_EQ(offer()->getEventType(), "playpool");
  EXPECT_EQ(offer()->getDialogType(), "interactive_tutorial_not_complete");
  ASSERT_TRUE(driver_->tap(named("close", offer())));
  driver_->tick();
  EXPECT_TRUE(lobbyActions_.empty());
  EXPECT_EQ(app_->getLayerState(), 0);
}

TEST_F(TutorialOfferTest, TheTablesRoadOpensTheOfferAndTheCompletion) {
  enableTutorials(true, true);
  runPlainScene();
  ASSERT_TRUE(app_->getTableSeams().showAskForTutorial);
  app_->getTableSeams().showAskForTutorial("", "interactive_tutorial_complete");
  driver_->tick();
  ASSERT_NE(offer(), nullptr);
  EXPECT_NE(named("Congrats!", offer()), nullptr);
}

TEST_F(TutorialOfferTest, TheCrossLiesWhollyOnTheScreenAtTheTitleBarsRightEnd) {
  for (bool upright : {false, true}) {
    orient(upright);
    enableTutorials(true, true);
    runPlainScene();
    open("playpublic", "interactive_tutorial_not_complete");
    engine::Node* close = named("close", offer());
    ASSERT_NE(close, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The node's own origin and its content size, both taken to world coordinates, give the lower
    // left and upper right corners as they lie on the screen.
    const engine::Vec2 low = close->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 high = close->convertToWorldSpace(
        engine::Vec2(close->getContentSize().width, close->getContentSize().height));
    // The lower left corner must be past the middle both ways and the upper right within the
    // edges, which puts the whole cross in the top right quarter.
    EXPECT_GE(low.x, visible.width / 2) << upright;
    EXPECT_LE(high.x, visible.width) << upright;
    EXPECT_LE(high.y, visible.height) << upright;
    EXPECT_GE(low.y, visible.height / 2) << upright;
    ASSERT_TRUE(driver_->tap(close));
    driver_->tick();
    EXPECT_EQ(offer(), nullptr) << upright;
  }
  // The loop ends upright, so the screen is turned back before the test finishes.
  orient(false);
}

// Each tile is centred across the screen, as drawn (the upright tiles are resized).
TEST_F(TutorialOfferTest, TheTilesStandCentredAcrossTheScreenInBothOrientations) {
  for (bool upright : {false, true}) {
    orient(upright);
    enableTutorials(true, true);
    runPlainScene();
    open("playpublic", "interactive_tutorial_not_complete");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Starting from the opposite edges lets the first tile set both values; the loop then widens
    // them to the span of the two tiles together.
    float left = visible.width, right = 0;
    for (const char* name : {"interactive", "video"}) {
      engine::Node* item = named(name, offer());
      ASSERT_NE(item, nullptr) << name;
      // The tile as drawn: its picture's box in the world.
      engine::Node* tile = item->getChildren().front();
      const engine::Vec2 low = tile->convertToWorldSpace(engine::Vec2::ZERO);
      const engine::Vec2 high = tile->convertToWorldSpace(engine::Vec2(tile->getContentSize().width, tile->getContentSize().height));
      left = std::min(left, low.x);
      right = std::max(right, high.x);
      // Only upright must each tile be centred by itself. Otherwise the pair is judged as a whole:
      // on a screen 800 wide, tiles at 100 to 300 and 500 to 700 give (100 + 700) / 2 = 400, the
      // middle, though neither tile is centred.
      if (upright) {
        EXPECT_NEAR((low.x + high.x) / 2, visible.width / 2, 1.0f) << name;
      }
      // The item is touched where the tile is drawn.
      const engine::Vec2 itemHigh = item->convertToWorldSpace(engine::Vec2(item->getContentSize().width, item->getContentSize().height));
      EXPECT_NEAR(itemHigh.x, high.x, 1.0f) << name << " " << upright;
      EXPECT_NEAR(itemHigh.y, high.y, 1.0f) << name << " " << upright;
    }
    EXPECT_NEAR((left + right) / 2, visible.width / 2, 1.0f) << upright;
    // Removes the offer directly, since tapping a tile would start the video or the tutorial.
    offer()->removeDialog();
  }
  orient(false);
}

TEST_F(TutorialOfferTest, TheTilesFollowTheConfigurationAndStartTheTutorialOrTheVideo) {
  for (bool upright : {false, true}) {
    orient(upright);
    enableTutorials(true, true);
    runPlainScene();
    open("playpublic", "interactive_tutorial_not_complete");
    ASSERT_NE(named("interactive", offer()), nullptr);
    ASSERT_NE(named("video", offer()), nullptr);
    EXPECT_NE(named("Do your self, we will guide you", offer()), nullptr);
    screenshot("tutorial", "offer" + suffix(upright));
    ASSERT_TRUE(driver_->tap(named("video", offer())));
    driver_->tick();
    EXPECT_EQ(offer(), nullptr);
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_EQ(pages_[0].title, "Quandrelo Video Tutorial");
    EXPECT_EQ(pages_[0].address, "https://pages.example/0");
    EXPECT_TRUE(lobbyActions_.empty());
    // The next orientation again expects exactly one page, so this one must not remain.
    pages_.clear();

    // The configuration changes without a new scene, and the next offer already lacks the
    // interactive tile.
    enableTutorials(false, true);
    open("playpublic", "interactive_tutorial_not_complete");
    EXPECT_EQ(named("interactive", offer()), nullptr);
    ASSERT_NE(named("video", offer()), nullptr);
    screenshot("tutorial", "offer_video_only" + suffix(upright));
    offer()->removeDialog();
  }
  orient(false);
  enableTutorials(true, false);
  runPlainScene();
  open("playpublic", "interactive_tutorial_not_complete");
  ASSERT_TRUE(driver_->tap(named("interactive", offer())));
  driver_->tick();
  // Counts over the whole test, so it also shows that the video taps above started no tutorial.
  EXPECT_EQ(tutorialGames_, 1);
  EXPECT_EQ(offer(), nullptr);
  // Only the last event is compared, because the list is not cleared in this test and may hold
  // earlier ones.
  EXPECT_EQ(app_->journeyEvents.back(), "Play_Now_Tutorial_Start_Now");
}

// The offer's sub-layer is what a lobby entered later reopens: once the
// tutorial is started from the offer, the lobby after it shows no offer.
TEST_F(TutorialOfferTest, StartingTheTutorialLeavesNoOfferForTheLobbyAfterIt) {
  enableTutorials(true, true);
  runPlainScene();
  for (const char* eventType : {"", "playpublic"}) {
    open(eventType, "interactive_tutorial_not_complete");
    ASSERT_EQ(app_->getLayerState(), 5) << eventType;
    ASSERT_TRUE(driver_->tap(named("interactive", offer()))) << eventType;
    driver_->tick();
    EXPECT_EQ(offer(), nullptr) << eventType;
    EXPECT_EQ(app_->getLayerState(), 0) << eventType;
    // Makes the app act on its current sub-layer, as a lobby entered later would; at 0 there is no
    // offer to reopen, whereas a leftover 5 would bring it back.
    app_->OnLayerStateChange();
    driver_->tick();
    EXPECT_EQ(offer(), nullptr) << eventType << ": the lobby brought the offer back";
  }
}

TEST_F(TutorialOfferTest, AnyOtherDialogTypeShowsTheCompletionAndItsRealGame) {
  // With the interactive tutorial off, the completion offers "Watch Video" but no "Practice More".
  enableTutorials(false, true);
  runPlainScene();
  // The empty type shows that completion is the fallback and not tied to its own name.
  for (const char* dialogType : {"interactive_tutorial_complete", ""}) {
    open("", dialogType);
    ASSERT_NE(offer(), nullptr) << dialogType;
    EXPECT_NE(named("Congrats!", offer()), nullptr);
    EXPECT_NE(named("Watch Video", offer()), nullptr);
    EXPECT_EQ(named("Practice More", offer()), nullptr);
    EXPECT_EQ(named("Do your self, we will guide you", offer()), nullptr);
    // The first character of an empty string is its terminator, so only the named type takes a
    // picture.
    if (*dialogType) screenshot("tutorial", "offer_completed");
    ASSERT_TRUE(driver_->tap(named("realPlayers", offer())));
    driver_->tick();
    EXPECT_EQ(offer(), nullptr);
    // The real game starts playNow even though the event type is empty, unlike closing an offer
    // with an empty type.
    EXPECT_EQ(lobbyActions_, std::vector<std::string>{"playNow"});
    lobbyActions_.clear();
  }
}

TEST_F(TutorialOfferTest, TouchesOnTheDialogNeverReachTheScreenBeneath) {
  enableTutorials(true, true);
  runPlainScene();
  int reached = 0;
  auto* below = engine::EventListenerTouchOneByOne::create();
  // Counts each touch that gets past the dialog; it holds the local counter by reference.
  below->onTouchBegan = [&reached](engine::Touch*, engine::Event*) {
    ++reached;
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
  open("playpublic", "interactive_tutorial_not_complete");
  driver_->tap(engine::Vec2(5, 5));
  driver_->tick();
  EXPECT_EQ(reached, 0);
  EXPECT_NE(offer(), nullptr);
  // The listener was added without a node, and its callback refers to a local variable, so it must
  // be detached before the test returns.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(below);
}

class TwentyOneChooserTest : public HelpFixture {
 protected:
  // Adds the chooser to the scene layer under its own tag, which is what lets chooser() find it
  // afterwards.
  MultilineCardsRummyTutorial* openChooser() {
    MultilineCardsRummyTutorial* chooser = MultilineCardsRummyTutorial::createLayer();
    sceneLayer()->addChild(chooser, 50, MultilineCardsRummyTutorial::kTag);
    driver_->tick();
    return chooser;
  }
  MultilineCardsRummyTutorial* chooser() const {
    return dynamic_cast<MultilineCardsRummyTutorial*>(child(MultilineCardsRummyTutorial::kTag));
  }
};

TEST_F(TwentyOneChooserTest, EachChoiceHandsOverAndRemovesTheChooser) {
  runPlainScene();
  struct Case {
    const char* button;
    const char* event;
    std::vector<std::string> lobby;
    std::vector<std::string> tables;
    std::size_t pages;
    bool guided;
  };
  // Each button leaves one trace besides its journey event: a lobby action, a page or a points
  // table. "close" leaves none, and only "interactive" marks the guided tutorial as started.
  const Case cases[] = {
      {"interactive", "21_Tutorial_Interactive", {"start21CardTutorial"}, {}, 0, true},
      {"learn", "21_Tutorial_detailed", {}, {}, 1, false},
      {"skip", "21_Tutorial_skip", {}, {"TwentyOneCards"}, 0, false},
      {"close", "21_Tutorial_close", {}, {}, 0, false},
  };
  for (const Case& c : cases) {
    // The first row sets this flag, so without the reset the "learn" row would still read true
    // where it expects false.
    app_->setInteractiveTutorialStarted(false);
    app_->journeyEvents.clear();
    pointsTables_.clear();
    lobbyActions_.clear();
    pages_.clear();
    openChooser();
    ASSERT_TRUE(driver_->tap(named(c.button, chooser()))) << c.button;
    driver_->tick();
    EXPECT_EQ(chooser(), nullptr) << c.button;
    EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{c.event});
    EXPECT_EQ(lobbyActions_, c.lobby) << c.button;
    EXPECT_EQ(pointsTables_, c.tables) << c.button;
    // This stops the test on a wrong count, so the index below never reads an empty list.
    ASSERT_EQ(pages_.size(), c.pages) << c.button;
    if (c.pages) {
      EXPECT_EQ(pages_[0].title, "21 Card Rummy Tutorial");
    }
    EXPECT_EQ(app_->isInteractiveTutorialStarted(), c.guided) << c.button;
  }
}

TEST_F(TwentyOneChooserTest, TheBackKeyClosesAndTheNextTapOpensItAgainInBothOrientations) {
  for (bool upright : {false, true}) {
    orient(upright);
    runPlainScene();
    openChooser();
    engine::Node* bar = chooser()->getChildByTag(MultilineCardsRummyTutorial::kTitleBarTag);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, upright ? 160 : 80);
    screenshot("tutorial", "twenty_one_chooser" + suffix(upright));
    driver_->pressBack();
    driver_->tick();
    EXPECT_EQ(chooser(), nullptr);
    // Back records the same event as the chooser's close button, whereas the offer's back key
    // records none.
    EXPECT_EQ(app_->journeyEvents.back(), "21_Tutorial_close");
    // Closing the chooser does not count as having watched the tutorial.
    EXPECT_FALSE(app_->getTutorialWatchedStatus());
    EXPECT_NE(openChooser(), nullptr);
    // Clears the reopened chooser away before the other orientation starts.
    chooser()->removeDialog();
  }
}

}  // namespace
