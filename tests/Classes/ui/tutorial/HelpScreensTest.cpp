// The table information popup, the rules popup, the animated pick-and-throw
// help and the learn menu, driven on the virtual clock.
#include <string>
#include <vector>

#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/tutorial/DeclarationHelpLayer.h"
#include "Classes/ui/tutorial/GameRulesLayer.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "Classes/ui/tutorial/LearnRummy.h"
#include "Classes/ui/tutorial/PickAndThrowCardHelpLayer.h"
#include "HelpFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/GameRulesStruct.h"

namespace {

// ---- The information popup ----

class InformationViewTest : public HelpFixture {
 protected:
  // The popup goes in under tag 77, which view() searches for, so the tests follow the popup
  // through its tag and don't hold on to a pointer that would dangle once it closes.
  InformationViewLayer* open(const std::string& subtitle, const std::string& text,
                             const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules) {
    InformationViewLayer* view = InformationViewLayer::createInformationView("Information", subtitle, text, rules);
    sceneLayer()->addChild(view, 60, 77);
    driver_->tick();
    return view;
  }
  // Looks the popup up afresh at each call and gives null once it has left the scene, which is how
  // these tests see that it closed.
  engine::Node* view() const { return child(77); }
  std::string labelText(const std::string& name) const {
    auto* label = dynamic_cast<engine::Label*>(named(name, view()));
    return label ? label->getString() : "<none>";
  }
};

TEST_F(InformationViewTest, RuleParagraphsWinOverThePlainTextAndNoneShowsTheText) {
  runPlainScene();
  Zuver_Ediriz::GameRulesStruct first;
  first.head = "Declaring";
  first.line = {"Arrange all cards in valid groups.", "Two sequences are needed."};
  Zuver_Ediriz::GameRulesStruct second;
  second.head = "Points";
  second.line = {"Face cards count ten."};
  const std::vector<Zuver_Ediriz::GameRulesStruct*> rules = {&first, &second};
  const std::vector<Zuver_Ediriz::GameRulesStruct*> none;
  struct Case {
    const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules;
    bool paragraphs;
    const char* shot;
  };
  // An empty list and a null list must both fall back to the plain text. The empty shot name of
  // the middle case skips its picture.
  const Case cases[] = {{&rules, true, "information_rules"}, {&none, false, ""}, {nullptr, false, "information_text"}};
  for (const Case& c : cases) {
    open("Points Rummy - 2 decks - Entry 100", "The built-in declaring rules.", c.rules);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(labelText("title"), "Information");
    EXPECT_EQ(labelText("subtitle"), "Points Rummy - 2 decks - Entry 100");
    // Compares two truth values: with paragraphs the "text" node must be absent, without them it
    // must be there. For the empty list, c.paragraphs is false, so a missing text node fails here.
    EXPECT_EQ(named("text", view()) == nullptr, c.paragraphs);
    EXPECT_EQ(named("Declaring", view()) != nullptr, c.paragraphs);
    EXPECT_EQ(named("Points", view()) != nullptr, c.paragraphs);
    if (*c.shot) screenshot("tutorial", c.shot);
    // Taken out by hand so that in the next round tag 77 leads to the new popup and not to this
    // one.
    view()->removeFromParentAndCleanup(true);
  }
}

TEST_F(InformationViewTest, ATapOutsideTheTextOrTheBackKeyClosesAndDraggingTheTextDoesNot) {
  runPlainScene();
  std::string longText;
  // Sixty lines make the inner container taller than the scroll view, as checked below; with a
  // short text the drag would have nothing to scroll.
  for (int i = 0; i < 60; ++i) longText += "A line of the pool's rules that wraps across the popup.\n";
  open("", longText, nullptr);
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(named("scroll", view()));
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->getInnerContainerSize().height, scroll->getContentSize().height);
  EXPECT_EQ(named("subtitle", view()), nullptr);
  // The bounding box is in the coordinates of the scroll view's parent, so its middle is converted
  // through the parent, not through the scroll view itself, to get the screen point to drag from.
  const engine::Rect box = scroll->getBoundingBox();
  const engine::Vec2 middle = scroll->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
  // The drag starts inside the text and moves 80 units up. Its release must not be taken for the
  // closing tap that follows at (5, 5), near the screen's corner.
  driver_->drag(middle, middle + engine::Vec2(0, 80));
  driver_->tick();
  EXPECT_NE(view(), nullptr) << "dragging the text closed the popup";
  driver_->tap(engine::Vec2(5, 5));
  driver_->tick();
  EXPECT_EQ(view(), nullptr);

  // The tap has already closed the first popup, so the back key needs a second one.
  open("", "short", nullptr);
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(view(), nullptr);
}

TEST_F(InformationViewTest, TheLobbysMakerGivesThePlainTextPopup) {
  runPlainScene();
  // Calling an empty std::function throws, so the test first makes sure that the application has
  // filled this seam.
  ASSERT_TRUE(app_->getLobbySeams().createInformationView);
  engine::Node* made = app_->getLobbySeams().createInformationView("Pool Information", "Pools end at 101 points.");
  ASSERT_NE(made, nullptr);
  sceneLayer()->addChild(made, 60, 77);
  driver_->tick();
  EXPECT_EQ(labelText("title"), "Pool Information");
  EXPECT_EQ(labelText("text"), "Pools end at 101 points.");
}

// ---- The rules popup ----

class GameRulesTest : public HelpFixture {
 protected:
  // Delivers the four rule texts through the application's own success handler. The struct lives
  // for this call alone while the popups open later, so the handler must not keep the pointer.
  // Call this before open().
  void configure(const std::string& thirteen, const std::string& thirteenTable, const std::string& twentyOne,
                 const std::string& twentyOneTable) {
    Zuver_Ediriz::GameStuffStruct config;
    config.public_table_rules = thirteen;
    config.public_table_rules_points = thirteenTable;
    config.twentyone_table_rules = twentyOne;
    config.twentyone_table_rules_points = twentyOneTable;
    app_->OnGetRummyGameStuffSuccess(&config);
  }
  engine::Node* open(const std::string& mode) {
    engine::Node* rules = app_->getLobbySeams().createGameRulesLayer(mode);
    sceneLayer()->addChild(rules, 3, 88);
    driver_->tick();
    return rules;
  }
  engine::Node* rules() const { return child(88); }
  // Searches by node name, and the match includes leading spaces: a sentence cut out after a full
  // stop keeps the space before it, as in " Pure sequence first.".
  bool shows(const std::string& text) const { return named(text, rules()) != nullptr; }
};

TEST_F(GameRulesTest, TheModeChoosesTheExampleTheTextsAndTheLink) {
  // In a rules text a full stop ends a sentence, and the part after '#' is split at '?' into
  // points that each gain a full stop: "a pure one?an impure one" shows as "a pure one." and "an
  // impure one.". In a table text '#' parts the headings from the values and full stops part the
  // cells, so "Entry" heads "10".
  configure("Card values. Pure sequence first. Lives:#a pure one?an impure one", "Entry.Players.Prize#10.6.50",
            "Twenty-one values. Eight jokers count.", "Deals.Jokers.Decks#1.8.3");
  runPlainScene();
  struct Case {
    const char* mode;
    bool example;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    const char* shot;
  };
  // The third mode is a mixture: it shows the twenty-one card sentences, but with the table of the
  // first configuration ("Entry", "50") and without the "Know More" link.
  const Case cases[] = {
      {"Points",
       true,
       {"Card values.", " Pure sequence first.", " Lives:", "a pure one.", "an impure one.", "Entry", "10", "1st Life"},
       {"Know More", " Eight jokers count."},
       "rules_13_cards"},
      {"TwentyOneCards",
       false,
       {"Card values.", " Eight jokers count.", "Deals", "8", "Know More"},
       {"1st Life", " Pure sequence first.", "Entry"},
       "rules_21_cards"},
      {"TwentyOneCardsLink", true, {" Eight jokers count.", "Entry", "50"}, {"Know More", "Deals"}, ""},
  };
  for (const Case& c : cases) {
    ASSERT_NE(open(c.mode), nullptr);
    for (const std::string& text : c.shown) EXPECT_TRUE(shows(text)) << c.mode << ": " << text;
    for (const std::string& text : c.hidden) EXPECT_FALSE(shows(text)) << c.mode << ": " << text;
    if (*c.shot) screenshot("tutorial", c.shot);
    // Each round closes its popup through its own button, which also frees tag 88 for the next
    // round's popup.
    ASSERT_TRUE(driver_->tap(named("close", rules()))) << c.mode;
    driver_->tick();
    EXPECT_EQ(rules(), nullptr) << c.mode;
  }
}

// The list clips each item to its own rectangle: a section's pictures,
// the example's badge above its base among them, lie inside their item.
TEST_F(GameRulesTest, EverySectionLiesInsideItsListItemInBothOrientations) {
  configure("Card values. Pure sequence first. Lives:#a pure one?an impure one", "Entry.Players.Prize#10.6.50", "",
            "");
  // The orientation is set before the scene is run, so the scene and the popup are both laid out
  // for it.
  for (const bool upright : {false, true}) {
    orient(upright);
    runPlainScene();
    engine::Node* shown = open("Points");
    ASSERT_NE(shown, nullptr);
    // The list is reached level by level, shade, panel, list, since getChildByTag looks at direct
    // children only. A change to this nesting has to be followed here.
    engine::Node* shade = shown->getChildByTag(GameRulesLayer::kShadeTag);
    engine::Node* panel = shade ? shade->getChildByTag(GameRulesLayer::kPanelTag) : nullptr;
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<engine::ui::ListView*>(panel->getChildByTag(GameRulesLayer::kListTag));
    ASSERT_NE(list, nullptr);
    const std::vector<engine::ui::Widget*> items = list->getItems();
    ASSERT_EQ(items.size(), 4u) << "example, card values, points, table";
    for (std::size_t i = 0; i < items.size(); ++i) {
      engine::Node* item = items[i];
      // Item edges and node edges are both taken in world space, so the offsets of the levels
      // between them are already counted.
      const float bottom = item->convertToWorldSpace(engine::Vec2::ZERO).y;
      const float top = item->convertToWorldSpace(engine::Vec2(0, item->getContentSize().height)).y;
      const auto children = item->getChildren();
      // Walks all visible descendants with an explicit stack, because a picture nested several
      // levels down can stick out of the item as well as a direct child can.
      std::vector<engine::Node*> stack(children.begin(), children.end());
      while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        // Leaving before the children are pushed skips the whole subtree of a hidden node, which
        // is not drawn either.
        if (!node->isVisible()) continue;
        const engine::Size size = node->getContentSize();
        const float low = node->convertToWorldSpace(engine::Vec2::ZERO).y;
        const float high = node->convertToWorldSpace(engine::Vec2(0, size.height)).y;
        // Half a unit is allowed for rounding: with an item bottom at 100, a node starting at 99.6
        // passes and one at 99.4 fails.
        EXPECT_GE(low, bottom - 0.5f) << (upright ? "portrait" : "landscape") << " item " << i << " "
                                      << node->getName();
        EXPECT_LE(high, top + 0.5f) << (upright ? "portrait" : "landscape") << " item " << i << " "
                                    << node->getName();
        const auto below = node->getChildren();
        stack.insert(stack.end(), below.begin(), below.end());
      }
    }
    ASSERT_TRUE(driver_->tap(named("close", rules())));
    driver_->tick();
  }
  // The last round was the upright one, so the screen is turned back to landscape.
  orient(false);
}

TEST_F(GameRulesTest, EmptyTextsShowNoDataFoundAndTheLinkOpensTheSignedPage) {
  configure("", "", "", "");
  runPlainScene();
  // This mode is used because it carries the "Know More" link that is tapped further down.
  open("TwentyOneCards");
  int found = 0;
  // named() gives a single node, so counting the two notices takes a walk over the whole popup.
  std::vector<engine::Node*> stack = {rules()};
  while (!stack.empty()) {
    engine::Node* node = stack.back();
    stack.pop_back();
    if (node->getName() == "No Data Found") ++found;
    for (engine::Node* c : node->getChildren()) stack.push_back(c);
  }
  EXPECT_EQ(found, 2) << "one in the points, one in the table";
  screenshot("tutorial", "rules_no_data");
  // The seams are copied out, changed in one place and set back whole, so the others stay as they
  // were. The popup is already open by now, so the address has to be signed at the tap and not at
  // the opening.
  appcore::LobbySeams seams = app_->getLobbySeams();
  seams.signAddress = [](const std::string& address) { return address + "?signed"; };
  app_->setLobbySeams(std::move(seams));
  ASSERT_TRUE(driver_->tap(named("knowMore", rules())));
  driver_->tick();
  ASSERT_EQ(pages_.size(), 1u);
  EXPECT_EQ(pages_[0].address, "https://pages.example/5?signed");
  EXPECT_EQ(app_->journeyEvents.back(), "Know_More_21cards_Point_Selection");
}

TEST_F(GameRulesTest, TouchesOutsideThePanelAreSwallowedAndDoNotClose) {
  configure("Values. One.", "", "", "");
  runPlainScene();
  int reached = 0;
  auto* below = engine::EventListenerTouchOneByOne::create();
  // Counts the touch and claims it by returning true, as ++reached is above zero from the first
  // touch on.
  below->onTouchBegan = [&reached](engine::Touch*, engine::Event*) { return ++reached > 0; };
  // Priority 1 puts this listener behind the popup's own, so it hears just the touches that the
  // popup lets through.
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
  open("Points");
  driver_->tap(engine::Vec2(3, 3));
  // The back key must leave the rules open too, unlike the information popup, which it closes.
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(reached, 0);
  EXPECT_NE(rules(), nullptr);
  // The listener belongs to no node and holds a reference to the local counter, so it must be gone
  // before the test returns.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(below);
}

}  // namespace

namespace {

// ---- The animated pick-and-throw help ----

class PickAndThrowHelpTest : public HelpFixture {
 protected:
  // Tag 583 is the one help() looks for, and the learn menu's tests find a lesson opened from a
  // row by the same tag.
  PickAndThrowCardHelpLayer* open(AnimType type) {
    auto* layer = PickAndThrowCardHelpLayer::CreatePickAndThrowCardHelpLayer(type);
    sceneLayer()->addChild(layer, 60, 583);
    driver_->tick();
    return layer;
  }
  PickAndThrowCardHelpLayer* help() const { return dynamic_cast<PickAndThrowCardHelpLayer*>(child(583)); }
  // The hand pictures drawn, in order, by their card picture names.
  std::vector<std::string> handShown() const {
    std::vector<std::string> names;
    // Counts tags upward from the first hand tag and stops at the first gap, so the pictures must
    // hold consecutive tags: thirteen cards take kFirstHandTag to kFirstHandTag + 12. A closed
    // help gives an empty list.
    for (int tag = PickAndThrowCardHelpLayer::kFirstHandTag; help() && help()->getChildByTag(tag); ++tag) {
      names.push_back(help()->getChildByTag(tag)->getName());
    }
    return names;
  }
  std::string noteText() const {
    engine::Node* note = help() ? help()->getChildByTag(PickAndThrowCardHelpLayer::kNoteTag) : nullptr;
    // The text is read from the note's first child, so a decoration added in front of the label
    // would make this return an empty string.
    auto* label = note && !note->getChildren().empty() ? dynamic_cast<engine::Label*>(note->getChildren().front()) : nullptr;
    return label ? label->getString() : "";
  }
};

TEST_F(PickAndThrowHelpTest, PickingPlaysTheDeckThenTheFaceUpCardThenEnds) {
  runPlainScene();
  open(ANIM_PICK_FROM_DECK);
  EXPECT_EQ(handShown().size(), 13u);
  EXPECT_EQ(noteText(), "Picking a card from card deck.");
  // The drawn card's picture exists from the start but is hidden; by 4.1 s it must be showing.
  EXPECT_FALSE(help()->getChildByTag(PickAndThrowCardHelpLayer::kDrawnTag)->isVisible());
  screenshot("tutorial", "pick_deck_start");
  // The steps land about a tenth of a second past each change. Lengthening a phase of the
  // animation by more than that means moving the later times as well.
  driver_->advance(4.1);
  EXPECT_TRUE(help()->getChildByTag(PickAndThrowCardHelpLayer::kDrawnTag)->isVisible());
  screenshot("tutorial", "pick_deck_lifted");
  driver_->advance(3.0);  // 7.1 s: the drawn card joined the hand
  std::vector<std::string> hand = handShown();
  ASSERT_EQ(hand.size(), 14u);
  EXPECT_EQ(hand.back(), CardUtils::getCardName(CARD_VALUE_ACE, CARD_SUIT_SPADE));
  // The cards held by the layer are counted as well as the pictures, since the two could drift
  // apart.
  ASSERT_EQ(help()->handCardsForTesting().size(), 14u);
  screenshot("tutorial", "pick_deck_done");
  driver_->advance(1.0);  // 8.1 s: the face-up pick on a fresh table
  EXPECT_EQ(help()->getAnimType(), ANIM_PICK_FROM_FLOOR);
  // The second act starts over with thirteen cards, so the ace of spades drawn in the first must
  // not be carried into it.
  EXPECT_EQ(handShown().size(), 13u);
  EXPECT_EQ(noteText(), "Picking a card from table floor.");
  driver_->advance(7.0);  // 15.1 s
  hand = handShown();
  ASSERT_EQ(hand.size(), 14u);
  EXPECT_EQ(hand.back(), CardUtils::getCardName(CARD_VALUE_ACE, CARD_SUIT_HEART));
  EXPECT_EQ(help()->getChildByTag(PickAndThrowCardHelpLayer::kFloorTag), nullptr) << "the face-up place is empty";
  screenshot("tutorial", "pick_floor_done");
  driver_->advance(1.0);
  // After the second pick, at about 16 s, the layer clears the hand and shows its closing note,
  // then removes itself within another 1.1 s.
  EXPECT_EQ(help()->getAnimType(), ANIM_ENDED);
  EXPECT_EQ(noteText(), "Animation Ended. Please go back.");
  EXPECT_TRUE(handShown().empty());
  screenshot("tutorial", "pick_ended");
  driver_->advance(1.1);
  EXPECT_EQ(help(), nullptr);
}

TEST_F(PickAndThrowHelpTest, ThrowingLeavesTwelveCardsAndTheNineOfSpadesFaceUp) {
  runPlainScene();
  open(ANIM_THROW_CARD);
  EXPECT_EQ(noteText(), "Throwing a card from hand.");
  driver_->advance(7.1);
  // Thirteen cards less the thrown one. Unlike the pick from the deck, this act has no follow-up
  // and goes straight to the ended state at about 8 s.
  EXPECT_EQ(handShown().size(), 12u);
  engine::Node* faceUp = help()->getChildByTag(PickAndThrowCardHelpLayer::kFloorTag);
  ASSERT_NE(faceUp, nullptr);
  EXPECT_EQ(faceUp->getName(), CardUtils::getCardName(CardValue(9), CARD_SUIT_SPADE));
  screenshot("tutorial", "throw_done");
  driver_->advance(1.0);
  EXPECT_EQ(help()->getAnimType(), ANIM_ENDED);
  driver_->advance(1.1);
  EXPECT_EQ(help(), nullptr);
}

TEST_F(PickAndThrowHelpTest, TheBackKeyClosesAtOnceAndClearsTheLessonsHoldOnTheOrientation) {
  runPlainScene();
  // Sets up by hand what choosing a row in the learn menu leaves behind: the chosen item and the
  // hold on landscape. Closing the help must undo both.
  app_->setSelectedLearnItem("How to pick a card?");
  app_->setKeepLandscape(true);
  open(ANIM_PICK_FROM_DECK);
  // Stops in the middle of the first act, while later steps are still to come.
  driver_->advance(3.5);
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(help(), nullptr);
  // Long enough for the whole animation to have run out. A step left over from the closed help
  // would show up as a second orientation update below.
  driver_->advance(10);
  EXPECT_EQ(app_->getSelectedLearnItem(), "");
  EXPECT_FALSE(app_->isKeepLandscape());
  EXPECT_FALSE(app_->isTableLandscape());
  EXPECT_EQ(orientationUpdates_, 1);

  lobbyShown_ = false;
  // Opened in the ended state, the help shows just its closing note and then closes by itself.
  // With the lobby marked as not shown, the update count must stay at 1.
  open(ANIM_ENDED);
  EXPECT_EQ(noteText(), "Animation Ended. Please go back.");
  driver_->advance(1.05);
  EXPECT_EQ(help(), nullptr);
  EXPECT_EQ(orientationUpdates_, 1) << "no lobby to restore";
}

// ---- The learn menu ----

class LearnMenuTest : public HelpFixture {
 protected:
  LearnRummy* open() {
    LearnRummy* menu = LearnRummy::createLayer();
    sceneLayer()->addChild(menu, 50, 113);
    driver_->tick();
    return menu;
  }
  LearnRummy* menu() const { return dynamic_cast<LearnRummy*>(child(113)); }
  // Calls the table's touch handler directly, so a row can be chosen without scrolling to it. A
  // failed ASSERT leaves this helper only; the calling test goes on.
  void touchRow(int index) {
    auto* table = dynamic_cast<engine::extension::TableView*>(named("menuTable", menu()));
    ASSERT_NE(table, nullptr);
    // Rows below the visible part have no cell yet: the data source makes it.
    engine::extension::TableViewCell* cell = table->cellAtIndex(index);
    if (!cell) {
      cell = menu()->tableCellAtIndex(table, index);
      // The table numbers the cells it places itself, but one taken straight from the data source
      // has no index yet, and the handler needs it to know which row was touched.
      cell->setIdx(index);
    }
    menu()->tableCellTouched(table, cell);
  }
};

TEST_F(LearnMenuTest, HeadersDoNothingAndWebRowsOpenTheirPages) {
  // The stored domain forms the front of the FAQ address expected below.
  engine::UserDefault::getInstance()->setStringForKey("logindomain", "https://login.example");
  runPlainScene();
  open();
  screenshot("tutorial", "learn_menu_landscape");
  // Rows 0 and 5 are section headers, so touching them must open no page and record no event.
  touchRow(0);
  touchRow(5);
  EXPECT_TRUE(pages_.empty());
  EXPECT_TRUE(app_->journeyEvents.empty());
  // This row goes through a real tap on the screen, which also covers the way from the touch to
  // the handler; row 6 is handed to the handler directly.
  ASSERT_TRUE(driver_->tap(named("Quandrelo FAQ", menu())));
  driver_->tick();
  touchRow(6);
  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_EQ(pages_[0].address, "https://login.example/faqs.php?os=android");
  EXPECT_EQ(pages_[0].title, "Quandrelo FAQ");
  EXPECT_EQ(pages_[1].title, "How do we protect the game?");
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"Lobby_Rules_Quandrelo_FAQ", "Lobby_Rules_Video_Protect_Game"}));
}

TEST_F(LearnMenuTest, ALessonChosenInLandscapeOpensOnTheMenuAndClosingItShowsTheMenu) {
  runPlainScene();
  open();
  touchRow(11);  // "How to throw a card?"
  EXPECT_EQ(app_->getSelectedLearnItem(), "How to throw a card?");
  // The lesson opens in two steps: by 0.25 s the switch to landscape has been requested, once, but
  // the lesson is not there yet; by 0.55 s it is.
  driver_->advance(0.25);
  EXPECT_TRUE(app_->isKeepLandscape());
  EXPECT_EQ(landscapeSwitches_, 1);
  EXPECT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->getChildByTag(583), nullptr);
  driver_->advance(0.3);
  // The lesson is a child of the menu, not of the scene's layer, so closing it uncovers the menu
  // again.
  ASSERT_NE(menu()->getChildByTag(583), nullptr);
  EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{"Lobby_Rules_Interface_Options_Throw_Card"});
  screenshot("tutorial", "learn_menu_throw_lesson");
  // One press must close the lesson alone. Were the key to reach the menu beneath as well, the
  // menu would be gone too.
  driver_->pressBack();
  driver_->tick();
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->getChildByTag(583), nullptr);
  EXPECT_EQ(app_->getSelectedLearnItem(), "");
  EXPECT_FALSE(app_->isKeepLandscape());
}

TEST_F(LearnMenuTest, ALessonChosenInPortraitTurnsToLandscapeAndTheNextMenuOpensIt) {
  orient(true);
  runPlainScene();
  open();
  engine::Node* bar = menu()->getChildByTag(LearnRummy::kTitleBarTag);
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getContentSize().height, 120);
  screenshot("tutorial", "learn_menu_portrait");
  touchRow(10);  // "How to pick a card?"
  // In portrait the menu removes itself instead of waiting for the lesson, and the choice stays in
  // the application for the next menu to find.
  driver_->advance(0.25);
  EXPECT_EQ(menu(), nullptr) << "removed before the lesson opens";
  EXPECT_EQ(landscapeSwitches_, 1);
  // A dispatcher left disabled by the removed menu would leave the screen deaf to touches.
  EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled()) << "the lobby beneath takes touches";
  // Well past the 0.55 s a lesson takes in landscape, so none is still on its way to the scene.
  driver_->advance(1.0);
  EXPECT_EQ(countChildren(583), 0);
  EXPECT_EQ(app_->getSelectedLearnItem(), "How to pick a card?");

  // The test makes the turn itself and opens a new menu. No row is touched this time: the held
  // item alone must bring up the lesson.
  orient(false);
  open();
  driver_->advance(0.55);
  ASSERT_NE(menu(), nullptr);
  EXPECT_NE(menu()->getChildByTag(583), nullptr) << "the held lesson opens directly";
}

TEST_F(LearnMenuTest, TheBackKeyClosesTheMenuAndTheLobbyRestoresItsOrientation) {
  runPlainScene();
  // Starts from a state other than 0, so the 0 expected at the end has to come from the closing.
  app_->setLayerState(7);
  open();
  // Counted after the opening, so the one further update can be put down to the closing.
  const int before = orientationUpdates_;
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(app_->getLayerState(), 0);
  EXPECT_EQ(orientationUpdates_, before + 1);
}

}  // namespace

namespace {

// ---- The animated declaration help ----

class DeclarationHelpTest : public HelpFixture {
 protected:
  DeclarationHelpLayer* help() const { return dynamic_cast<DeclarationHelpLayer*>(child(584)); }
  std::string note() const {
    engine::Node* shown = help() ? help()->getChildByTag(DeclarationHelpLayer::kNoteTag) : nullptr;
    // Reads the name of the note's first child, not a label's string, so the code that builds the
    // note must name that child after its text.
    return shown && !shown->getChildren().empty() ? shown->getChildren().front()->getName() : "";
  }
  std::vector<int> blockSizes() const {
    std::vector<int> sizes;
    // Uses help() without a null check, so call this only while the help is on the scene.
    for (NewCardBlockSprite* block : help()->blocks()) sizes.push_back(block->getCardsCount());
    return sizes;
  }
};

TEST_F(DeclarationHelpTest, GroupsTheHandDeclaresShowsTheWrongGroupAndEnds) {
  runPlainScene();
  sceneLayer()->addChild(DeclarationHelpLayer::createDeclarationHelpLayer(), 60, 584);
  driver_->tick();
  ASSERT_NE(help(), nullptr);
  EXPECT_EQ(help()->handCardCount(), 13);
  EXPECT_EQ(note(), "Showing grouping of cards...");
  screenshot("tutorial", "declaration_start");
  std::vector<std::string> notes;
  bool declaredOnce = false;
  bool resetShown = false;
  bool shotGroups = false;
  // Samples the animation every 0.1 s until the help closes itself. The bound of 2000 steps, 200
  // virtual seconds, keeps a help that never closes from hanging the test.
  for (int i = 0; i < 2000 && help(); ++i) {
    driver_->advance(0.1);
    // The step just taken may have closed the help, and the checks below dereference it.
    if (!help()) break;
    // A note is stored when it changes, so one that stands for three seconds gives one entry, not
    // thirty.
    if (notes.empty() || notes.back() != note()) notes.push_back(note());
    // No loose card left and the declare button showing means that the grouping is done. The four
    // blocks then hold 4 + 3 + 3 + 3 = 13 cards, the whole hand counted at the start.
    if (help()->handCardCount() == 0 && help()->getChildByTag(DeclarationHelpLayer::kDeclareTag) && !declaredOnce) {
      declaredOnce = true;
      EXPECT_EQ(blockSizes(), (std::vector<int>{4, 3, 3, 3}));
    }
    // The wrong-group part must go on from the same blocks, so their sizes are checked again when
    // it begins.
    if (declaredOnce && !shotGroups && help()->getAnimationType() == DEC_ANIM_WRONG_GROUP) {
      shotGroups = true;
      EXPECT_EQ(blockSizes(), (std::vector<int>{4, 3, 3, 3})) << "the screen is not rebuilt";
      screenshot("tutorial", "declaration_grouped");
    }
    if (!resetShown && help()->getChildByTag(DeclarationHelpLayer::kResetTag)) {
      resetShown = true;
      screenshot("tutorial", "declaration_reset");
    }
  }
  EXPECT_EQ(help(), nullptr) << "the help closed at its end";
  EXPECT_TRUE(declaredOnce);
  EXPECT_TRUE(resetShown);
  const std::vector<std::string> expected = {"Select cards and tap on block", "Tap declare button after grouping.",
                                             "In case if you put wrong cards together...", "Tap on invalid block...",
                                             "Tap on reset button.", "Animation ended. Please go back."};
  // Counts how far the expected notes are met in order, passing over others in between: seeing A,
  // X, B for an expected A, B gives 2, while B, A gives 1 and fails.
  std::size_t at = 0;
  for (const std::string& seen : notes) {
    if (at < expected.size() && seen == expected[at]) ++at;
  }
  EXPECT_EQ(at, expected.size()) << "the notes came in order";
}

TEST_F(DeclarationHelpTest, TheBackKeyClosesAtOnceAndNoTouchReachesTheScreenBelow) {
  runPlainScene();
  int reached = 0;
  auto* below = engine::EventListenerTouchOneByOne::create();
  below->onTouchBegan = [&reached](engine::Touch*, engine::Event*) { return ++reached > 0; };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
  sceneLayer()->addChild(DeclarationHelpLayer::createDeclarationHelpLayer(), 60, 584);
  driver_->tick();
  // Five seconds in, the animation is under way, so the tap meets a help that is busy moving
  // cards.
  driver_->advance(5.0);
  driver_->tap(engine::Vec2(300, 300));
  EXPECT_EQ(reached, 0);
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(help(), nullptr);
  // Runs on past the closing: a leftover step that closed the help a second time would raise the
  // update count above 1.
  driver_->advance(30);
  EXPECT_EQ(orientationUpdates_, 1);
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(below);
}

}  // namespace
