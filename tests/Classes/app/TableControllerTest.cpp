// The table controller: what each of the user's actions is allowed in each
// table state, the seats it hands the screens, its UI event queue and the
// result boards.

#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "tests/Classes/support/TableScreenRecorder.h"

namespace table_screen_test {
namespace {

using table_test::kMe;
using table_test::kOther;
using table_test::kTable;

// Drives the table controller with user actions, table snapshots and pushed UI events, then checks
// the state it ends in, the messages the app records as sent and the lines the recording scene and
// layer write to a shared log. Tests that look at the screen first run a recording scene and open
// a table. They then usually clear the log, so that what remains comes from the step under test.
// The allowed and refused actions are table driven; the other tests call the controller directly.
enum class Action { kPickFaceUp, kPickDeck, kThrowFromHand, kThrowDrawn, kThrowFaceUpBack };

// The screen list is compared as a whole, so an extra, missing or reordered call fails the row. An
// empty list means the layer was asked for nothing apart from the table update that the test
// filters out.
struct ActionCase {
  const char* name;
  RummyTableState state;
  Action action;
  RummyTableState after;  // the state itself when the action is refused
  std::vector<std::string> screen;  // what the game layer was asked, in order
};

// The user at seat 1 holds a card of code 5 in group 2 at index 0; the
// face-up card is 40 and the card drawn from the deck 33.
class ActionTableTest : public TableScreenFixture, public ::testing::WithParamInterface<ActionCase> {
 protected:
  // The state is forced with the setter instead of being played to, so any state can be paired
  // with any action. It is set after the table is opened, so that opening can't replace it, and
  // the log is cleared last to drop the lines of this setup. The three cards have different codes,
  // so the setFaceupCard line tells which one was thrown: 5 from the hand, 33 from the deck, 40
  // from the table.
  RecordingPlayLayer* prepare(RummyTableState state) {
    RecordingTableScene* scene = runTableScene();
    openDefault();
    RecordingPlayLayer* layer = scene->playLayer();
    layer->hand.emplace_back(5, 2);
    layer->faceUp = std::make_unique<Card>(40);
    layer->drawn = std::make_unique<Card>(33);
    app->getTableController()->settableState(state);
    log.clear();
    return layer;
  }
  // Both picks go through cardPicked and differ only in its argument, while each throw has a
  // method of its own. The switch has no default, so a compiler that warns about unhandled
  // enumerators points here when Action grows.
  void act(Action action) {
    RummyViewController* controller = app->getTableController();
    switch (action) {
      case Action::kPickFaceUp: controller->cardPicked(PICK_FACEUP_CARD); break;
      case Action::kPickDeck: controller->cardPicked(PICK_DECK_CARD); break;
      case Action::kThrowFromHand: controller->cardThrownFromIndex(0); break;
      case Action::kThrowDrawn: controller->cardThrownFromDeckDirectly(); break;
      case Action::kThrowFaceUpBack: controller->cardThrownFromTableDirectly(); break;
    }
  }
};

TEST_P(ActionTableTest, EachActionIsAllowedInItsStatesOnly) {
  const ActionCase& c = GetParam();
  prepare(c.state);
  act(c.action);
  EXPECT_EQ(app->getTableController()->gettableState(), c.after);
  std::vector<std::string> screen;
  for (const auto& line : logged("layer")) {
    // Only this exact line is dropped. An update logged with another number would stay in the list
    // and fail the comparison.
    if (line != "layer updateGame 0") screen.push_back(line);
  }
  EXPECT_EQ(screen, c.screen);
}

const std::vector<std::string> kNothing;
const std::vector<std::string> kPickAlert{"layer alert Pick Error! | picking card when not your turn."};
// A throw from the hand also removes the card's sprite and resets the selection to -1. Throwing
// back the drawn or the face-up card expects neither line, only the new face-up card and the
// redraw.
const std::vector<std::string> kHandThrow{"layer setFaceupCard 5", "layer removeCardSpriteAtIndex 0",
                                          "layer setSelectedCardIndex -1", "layer redrawHandCards"};

// A pick passes on the user's own turn. A face-up pick is complete at once, while a deck pick
// stops at PICK_GOING_ON with an animation. A refused pick shows an alert, but a refused throw is
// silent. A hand throw passes after either kind of pick and while a throw animates, but not while
// the pick still goes on. The two direct throws mirror each other: each is refused when the card
// came from the other source.
INSTANTIATE_TEST_SUITE_P(
    States, ActionTableTest,
    ::testing::Values(
        ActionCase{"face_up_pick_on_my_turn", MY_TURN, Action::kPickFaceUp, FACEUP_CARD_PICKED, kNothing},
        ActionCase{"deck_pick_on_my_turn", MY_TURN, Action::kPickDeck, PICK_GOING_ON,
                   {"layer animatePickCardFromDeck"}},
        ActionCase{"pick_on_another_turn", OTHER_PLAYER_TURN, Action::kPickDeck, OTHER_PLAYER_TURN, kPickAlert},
        ActionCase{"pick_after_picking", FACEUP_CARD_PICKED, Action::kPickFaceUp, FACEUP_CARD_PICKED, kPickAlert},
        ActionCase{"pick_while_declaring", DECLARING, Action::kPickDeck, DECLARING, kPickAlert},
        ActionCase{"throw_after_face_up_pick", FACEUP_CARD_PICKED, Action::kThrowFromHand, CARD_THROWN, kHandThrow},
        ActionCase{"throw_after_deck_card", DECK_CARD_RECEIVED, Action::kThrowFromHand, CARD_THROWN, kHandThrow},
        ActionCase{"throw_while_throw_animates", THROWING_CARD, Action::kThrowFromHand, CARD_THROWN, kHandThrow},
        ActionCase{"throw_on_my_turn_before_picking", MY_TURN, Action::kThrowFromHand, MY_TURN, kNothing},
        ActionCase{"throw_while_pick_goes_on", PICK_GOING_ON, Action::kThrowFromHand, PICK_GOING_ON, kNothing},
        ActionCase{"throw_after_throwing", CARD_THROWN, Action::kThrowFromHand, CARD_THROWN, kNothing},
        ActionCase{"drawn_card_thrown_back", DECK_CARD_RECEIVED, Action::kThrowDrawn, CARD_THROWN,
                   {"layer setFaceupCard 33", "layer redrawHandCards"}},
        ActionCase{"drawn_card_after_face_up_pick", FACEUP_CARD_PICKED, Action::kThrowDrawn, FACEUP_CARD_PICKED,
                   kNothing},
        ActionCase{"face_up_card_thrown_back", FACEUP_CARD_PICKED, Action::kThrowFaceUpBack, CARD_THROWN,
                   {"layer setFaceupCard 40", "layer redrawHandCards"}},
        ActionCase{"face_up_back_after_deck_card", DECK_CARD_RECEIVED, Action::kThrowFaceUpBack, DECK_CARD_RECEIVED,
                   kNothing}),
    [](const auto& p) { return std::string(p.param.name); });

using TableControllerTest = TableScreenFixture;

TEST_F(TableControllerTest, PicksAndThrowsCarryTheirCardAndGroupTexts) {
  struct Row {
    RummyTableState state;
    Action action;
    const char* sent;
  };
  // Scene and table are set up anew for each row, so the first pick's state does not carry over to
  // the second. The face-up pick sends the card's code, 40; the deck pick sends an empty card
  // text, which leaves two spaces in a row.
  for (const Row row : {Row{MY_TURN, Action::kPickFaceUp, "SendCardPick 40 1 4"},
                        Row{MY_TURN, Action::kPickDeck, "SendCardPick  0 4"}}) {
    RecordingTableScene* scene = runTableScene();
    openDefault();
    scene->playLayer()->faceUp = std::make_unique<Card>(40);
    app->getTableController()->settableState(row.state);
    // Drops what was recorded during setup, so that the pick is the only line left to compare.
    app->clear();
    if (row.action == Action::kPickFaceUp) {
      app->getTableController()->cardPicked(PICK_FACEUP_CARD);
    } else {
      app->getTableController()->cardPicked(PICK_DECK_CARD);
    }
    EXPECT_EQ(app->lines("SendCardPick"), std::vector<std::string>{row.sent});
  }
}

TEST_F(TableControllerTest, ThrowsSendTheGroupOfTheCardOrMinusOne) {
  RecordingTableScene* scene = runTableScene();
  auto info = snapshot("waiting_player_to_throwcard", "1");
  // The card goes into the snapshot's hand with group -1 and, below, into the layer's hand with
  // group 3. The message ends in 3, so the group is taken from the layer.
  info->seats[0].hand_cards.emplace_back("40", -1);
  open(std::move(info));
  scene->playLayer()->hand.emplace_back(40, 3);
  // Index 0 counts in the layer's hand, where it is card 40. The sent hand still lists the thrown
  // card, as its last entry.
  app->getTableController()->cardThrownFromIndex(0);
  EXPECT_EQ(app->lines("SendCardThrow"),
            std::vector<std::string>{"SendCardThrow 40 [1,2,3,4,5,6,7,8,9,10,11,12,13,40] 4 0 3"});
  // Sending the throw also leaves its kind in the model as the pending request.
  EXPECT_EQ(game()->getPendingKind(), SEND_CARD_THROW);
}

TEST_F(TableControllerTest, DeclaringSendsEveryGroupInOrderAndEmptyGroupsEmpty) {
  RecordingTableScene* scene = runTableScene();
  openDefault();
  RecordingPlayLayer* layer = scene->playLayer();
  // The four groups become "(1,2),(),(14),(0)". The empty group keeps its place, as leaving it out
  // would shift the later ones, and a card of code 0 is sent like any other.
  layer->groups[0] = {Card(1), Card(2)};
  layer->groups[1] = {};
  layer->groups[2] = {Card(14)};
  layer->groups[3] = {Card(0)};
  app->getTableController()->settableState(DECLARING);
  log.clear();
  app->getTableController()->declareWithCardGroupsFromGameLayer(true);
  EXPECT_EQ(app->getTableController()->gettableState(), DECLARED);
  const std::vector<std::string> sent = app->lines("SendDeclareCards");
  // This has to stop the test on failure, because the next line reads the first element.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(" (1,2),(),(14),(0)"), std::string::npos) << sent[0];
  EXPECT_EQ(logged("scene"), std::vector<std::string>{"scene statusLayer []"});
}

TEST_F(TableControllerTest, SeatsAreFoundByExactBareAddress) {
  openDefault();
  RummyViewController* controller = app->getTableController();
  struct Row {
    const char* address;
    bool found;
  };
  // The part from the slash on is ignored, and the rest has to match in full. The refused rows are
  // a shortened start, the address without its first letter, the address with an ending added, and
  // an empty text, so a comparison by prefix or substring would fail here.
  for (const Row row : {Row{kOther, true}, Row{"bob_42@rummy.test/Rummy", true}, Row{"bob_4", false},
                        Row{"ob_42@rummy.test", false}, Row{"bob_42@rummy.test.evil", false}, Row{"", false}}) {
    RummyPlayerWithCards* player = controller->getPlayerForId(row.address);
    EXPECT_EQ(player != nullptr, row.found) << row.address;
    // The check keeps a seat that was not found from being dereferenced, so the remaining rows
    // still run.
    if (player) {
      EXPECT_EQ(player->getPlayerId(), kOther);
    }
  }
}

TEST_F(TableControllerTest, TheDeclarerComesFirstAndWatchersAreLeftOut) {
  auto info = snapshot();
  info->maxplayers = "4";
  info->declareplayer = kOther;
  info->seats.push_back(table_test::seatRecord(3, "carl@rummy.test", "watching"));
  open(std::move(info));
  std::vector<std::string> ids;
  for (RummyPlayerWithCards* player : app->getTableController()->getPlayersArray()) ids.push_back(player->getPlayerId());
  // Comparing whole lists checks two rules at once: the declarer stands ahead of the user, and the
  // seat with the "watching" status is missing.
  EXPECT_EQ(ids, (std::vector<std::string>{kOther, kMe}));
}

TEST_F(TableControllerTest, UiEventsWaitForTheFirstTableAndPileUpInTheBackground) {
  // This controller is separate from the app's and has never had a table, so it has no queue to
  // put the event in.
  RummyViewController controller;
  controller.updateUIOnNetworkEvent(std::make_unique<RummyAnimations>(ANIMATE_TABLE_NOTIFICATION, nullptr));
  EXPECT_EQ(controller.getanimationArray(), nullptr);  // before the first table: dropped

  runTableScene();
  openDefault();
  log.clear();
  app->setApplicationRunningInBackground(true);
  push(TABLE_NOTIFICATION_RECEIVED);
  push(TABLE_NOTIFICATION_RECEIVED);
  EXPECT_TRUE(logged("layer updateGame").empty());
  app->setApplicationRunningInBackground(false);
  push(TABLE_NOTIFICATION_RECEIVED);
  // Three events were pushed but the layer is updated once: the two background events cause no
  // update, neither when they arrive nor later one by one.
  EXPECT_EQ(logged("layer updateGame"), std::vector<std::string>{"layer updateGame 0"});
  // Clearing the log does not touch the queue, so the entries from before the pushes, 6 and 3, are
  // still in front. The three 45s show that background events are kept, not dropped.
  EXPECT_EQ(uiQueue(), (std::vector<int>{6, 3, 45, 45, 45}));
}

TEST_F(TableControllerTest, TheResultBoardShowsOnlyForTheUsersOwnLine) {
  struct Row {
    const char* playerId;
    bool shown;
  };
  // As with seats, the part after a slash is ignored and the rest has to be equal. The name alone,
  // a longer domain and an empty id must not open the board.
  for (const Row row : {Row{kMe, true}, Row{"me@rummy.test/Rummy", true}, Row{"me", false},
                        Row{"me@rummy.testing", false}, Row{"", false}}) {
    runTableScene();
    openDefault();
    log.clear();
    Zuver_Ediriz::RummyResultStruct result;
    result.players.emplace_back();
    result.players.back().playerid = row.playerId;
    app->getTableController()->showRummyResults(&result);
    EXPECT_EQ(logged("scene createAndShowResult").size(), row.shown ? 1u : 0u) << row.playerId;
  }
}

TEST_F(TableControllerTest, TheResultEndTimeOutlivesTheKeptResult) {
  openDefault();
  RummyViewController* controller = app->getTableController();
  Zuver_Ediriz::RummyResultStruct result;
  // The end time is given as a point on the test's clock, 1.5 seconds ahead, not as a duration.
  result.result_deadline = clocks.utcNow() + 1.5;
  controller->setRummyResultStruct(&result);
  // Passing null drops the kept result. The end time is held apart from it, so it can still be
  // read and used for the delay before the next round.
  controller->setRummyResultStruct(nullptr);
  EXPECT_EQ(controller->getRummyResultStruct(), nullptr);
  EXPECT_DOUBLE_EQ(controller->getRummyResultTimeoutTime(), result.result_deadline);

  runTableScene();
  log.clear();
  controller->setTimeDelayInStartingNewRound();
  EXPECT_EQ(logged("layer setDelayInStartingNewRound").size(), 1u);
  // With 1.5 seconds to go the layer was asked for a delay once. With the dialog's end time only
  // 0.9 seconds ahead, less than one whole second, the layer is not asked for anything.
  controller->setdialogTimeoutTime(clocks.utcNow() + 0.9);
  log.clear();
  controller->setTimeDelayInStartingNewRound();
  EXPECT_TRUE(logged("layer").empty());
}

TEST_F(TableControllerTest, AnotherPlayersInvalidDeclaration) {
  runTableScene();
  openDefault();
  auto card = Card(27);
  auto withPlayers = std::make_unique<Zuver_Ediriz::InvalidDeclareResult>();
  withPlayers->players.emplace_back();
  log.clear();
  // The result is moved in, so the controller takes it over, while the card is passed by address
  // and stays with the test, which uses it again for the second call. One listed player is enough
  // to get the declaration screen, with 1 as the count and 27 as the wild card.
  app->getTableController()->showInvalidDeclareNotification(std::move(withPlayers), &card);
  EXPECT_EQ(logged("make"), std::vector<std::string>{"make invalid declaration 1 wild 27"});

  log.clear();
  // With no players listed there is nothing to show on that screen, so a popup with a fixed text
  // appears instead.
  app->getTableController()->showInvalidDeclareNotification(std::make_unique<Zuver_Ediriz::InvalidDeclareResult>(),
                                                            &card);
  EXPECT_EQ(logged("popup"), std::vector<std::string>{"popup Quan Drelo | Other player has done an invalid declare, "
                                                      "that player will be dropped. You can continue the game. | 3211"});
}

TEST_F(TableControllerTest, ShowingTheGameLayerEmptiesTheDeclarationAdLink) {
  runTableScene();
  auto info = snapshot();
  info->link = "https://ads.example/x";
  open(std::move(info));
  RummyViewController* controller = app->getTableController();
  log.clear();
  controller->showDeclarationStatusLayer();
  // Going back to the game layer is what empties the link. The first status layer gets the link
  // from the snapshot, and the second, opened after this call, gets an empty one.
  controller->showGamePlayLayer();
  controller->showDeclarationStatusLayer();
  EXPECT_EQ(logged("scene statusLayer"),
            (std::vector<std::string>{"scene statusLayer [https://ads.example/x]", "scene statusLayer []"}));
}

TEST_F(TableControllerTest, SettersReachTheModelAndTheBoxIsOnlyCopied) {
  openDefault();
  RummyViewController* controller = app->getTableController();
  controller->setWatcherMsg("watch");
  controller->setTableLevel("gold");
  controller->setCPPHeading("heading");
  controller->setTotalUsers("120");
  controller->setCurrentUserRank("7");
  controller->setAddCashBtnStatus(true);
  controller->setNewZiveziRuleVal(true);
  EXPECT_EQ(game()->getWatcherMsg(), "watch");
  EXPECT_EQ(game()->getTableLevel(), "gold");
  EXPECT_EQ(game()->getCPPHeading(), "heading");
  EXPECT_EQ(game()->getTotalUsers(), "120");
  EXPECT_EQ(game()->getUserRank(), "7");
  EXPECT_TRUE(game()->getAddCashBtnStatus());
  EXPECT_TRUE(game()->getNewZiveziRule());
  // The test must stop here on null, because the checks below read through this pointer.
  ASSERT_NE(controller->m_getCPPInfo(), nullptr);  // the snapshot's box
  // The box lives on the stack and ends with the test, so the controller has to copy its content
  // and not keep its address. The value 25 must then be readable both through the controller and
  // through the model, with the caller's box unchanged.
  Zuver_Ediriz::MttCppInfoStruct box;  // the caller's, whatever the controller holds
  box.current_cpp = "25";
  controller->setCPPInfo(&box);
  EXPECT_EQ(controller->m_getCPPInfo()->current_cpp, "25");
  EXPECT_EQ(game()->getCPPInfo()->current_cpp, "25");
  EXPECT_EQ(box.current_cpp, "25");
}

TEST_F(TableControllerTest, ANewControllersDefaultsAndPredicates) {
  // No table has been opened on this controller, so the getters show what it starts with.
  RummyViewController controller;
  EXPECT_EQ(controller.getTournamentBuyInAmt(), "0");
  EXPECT_EQ(controller.getTournamentWinAmt(), "");
  EXPECT_TRUE(controller.shouldShowPrivateTable());
  controller.setSitting();
  EXPECT_TRUE(controller.shouldShowPrivateTable());  // sat down from state 0
  // The result depends on the state before the call: the first one, from state 0, still allows the
  // private table, and the second one ends that.
  controller.setSitting();
  EXPECT_FALSE(controller.shouldShowPrivateTable());
  // The cast passes the type as a bare number, and the controller then still reports a pick going
  // on.
  controller.setCardPicked(static_cast<PICK_CARD_TYPE>(5));
  EXPECT_TRUE(controller.isPickGoingOnState());
  controller.settimeoutEndTime(12.9);
  // The fraction is cut off, not rounded, so 12.9 is read back as 12.
  EXPECT_EQ(controller.gettimeoutEndTime(), 12);
  EXPECT_FALSE(controller.isMTTKnockoutTable());
}

}  // namespace
}  // namespace table_screen_test
