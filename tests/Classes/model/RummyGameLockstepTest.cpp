// Lockstep of the two queues: replies jump the queue, pushes wait behind
// the request in flight, and a lost reply never freezes the table.

#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "tests/Classes/support/TableHarness.h"

namespace table_test {
namespace {

using RummyGameLockstepTest = TableFixture;

// Seat and move count are text, as in the server's records, and the game parses them. The item
// that is returned owns the record.
TableEventItem turnFor(const std::string& player, const std::string& seat) {
  auto* turn = new CPPTurnReceived();
  turn->table_jid = kTable;
  turn->player = player;
  turn->playerindex = seat;
  turn->movecount = "5";
  return makeTableEventItem(turn);
}

// Names no card and doesn't set the face-up flag. It raises no UI event either, so the tests can
// use it just to release a pending pick.
TableEventItem deckPickReply() {
  auto* pick = new CPPPickCardSuccess();
  pick->from = kTable;
  return makeTableEventItem(pick);
}

// Follows one full cycle: a request goes out, a push and a second request queue up behind it, and
// the reply frees both.
TEST_F(RummyGameLockstepTest, PushWaitsBehindTheAwaitedReplyThenTheNextRequestLeaves) {
  openDefault();
  // Nothing is pending yet, so this leaves at once and becomes the request that everything else
  // waits for.
  game()->sendCardPickWithCard("", false);
  EXPECT_EQ(game()->getPendingKind(), SEND_CARD_PICK);
  push(PLAYER_TURN_RECEIVED, turnFor(kOther, "2"));
  game()->getPlayerInfo("x@rummy.test");
  EXPECT_EQ(game()->getIncomingEventCount(), 1u);  // the push waits
  EXPECT_EQ(game()->getOutgoingEventCount(), 1u);  // so does the next request
  EXPECT_TRUE(uiQueue().empty());

  // Arrives after the push but is applied before it. Clearing the pending kind then lets the
  // waiting push through.
  reply(PICK_CARD_SUCCESS, deckPickReply());
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_PLAYER_TURN_RECEIVED});
  // The order matters: the waiting push reaches the UI before the next request leaves, so that
  // request goes out from an up-to-date model. The double space is the empty card argument.
  EXPECT_EQ(app->trace, (std::vector<std::string>{"SendCardPick  0 4", "ui 2", "GetPlayerInfo x@rummy.test"}));
  EXPECT_EQ(game()->getPendingKind(), GET_PLAYER_INFO);
}

// This code is delivered like a reply, but no request kind waits for it. It therefore has to queue
// like a push until the pick is answered.
TEST_F(RummyGameLockstepTest, AReplyToNoPendingKindWaitsLikeAPush) {
  openDefault();
  game()->sendCardPickWithCard("", false);
  auto* action = new GameChatActionStruct();
  action->from = kTable;
  reply(CHAT_ACTION_SUCCESS, makeTableEventItem(action));
  EXPECT_TRUE(uiQueue().empty());
  reply(PICK_CARD_SUCCESS, deckPickReply());
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_CHAT_ACTION_SUCCESS});
}

// Checks each reply against a wrong kind and then its own. The wrong kind must hold it back, or a
// late reply could release a request it doesn't belong to.
TEST_F(RummyGameLockstepTest, EveryReplyAnswersOnlyItsKind) {
  struct Row {
    int kind;
    std::vector<IncomingNetworkEventForGame> replies;
  };
  const Row rows[] = {
      {4, {SELECT_DESIRED_SEAT_SUCCESS, SELECT_DESIRED_SEAT_ERROR}}, {5, {START_GAME_SUCCESS, START_GAME_ERROR}},
      {1, {LEAVE_TABLE_SUCCESS, LEAVE_TABLE_ERROR}},   {3, {STAND_UP_SUCCESS, STAND_UP_ERROR}},
      {2, {DROP_CARDS_SUCCESS, DROP_CARDS_ERROR}},     {6, {PICK_CARD_SUCCESS, PICK_CARD_ERROR}},
      {7, {THROW_CARD_SUCCESS, THROW_CARD_ERROR}},     {8, {DECLARING_SUCCESS, DECLARING_ERROR}},
      {9, {SEND_DECLARE_CARDS_SUCCESS, SEND_DECLARE_CARDS_ERROR}}, {10, {PLAYER_INFO_SUCCESS, PLAYER_INFO_ERROR}},
      {11, {BUY_GIFT_ERROR, BUY_GIFT_SUCCESS}},         {18, {PURCHASE_THEME_ERROR, PURCHASE_THEME_SUCCESS}},
      {20, {I_AM_BACK_SUCCESS, I_AM_BACK_ERROR}},       {21, {SEND_GROUPED_CARDS_ERROR, SEND_GROUPED_CARDS_SUCCESS}},
  };
  // One table serves all the rows. That works because each pass ends with an empty incoming queue
  // and nothing pending.
  openDefault();
  for (const Row& row : rows) {
    for (IncomingNetworkEventForGame code : row.replies) {
      // Another kind pending: the reply waits.
      game()->setPendingKindForTesting(row.kind == 21 ? 20 : 21);
      reply(code);
      EXPECT_EQ(game()->getIncomingEventCount(), 1u) << code;
      EXPECT_FALSE(game()->responseReceived()) << code;
      // Its own kind pending: it is applied and clears the pending kind.
      game()->setPendingKindForTesting(row.kind);
      // Setting the kind doesn't run the queue, so the match can be checked before the event is
      // applied by hand below.
      EXPECT_TRUE(game()->responseReceived()) << code;
      game()->applyIncomingNetworkEvent();
      EXPECT_EQ(game()->getIncomingEventCount(), 0u) << code;
      EXPECT_EQ(game()->getPendingKind(), 0) << code;
    }
  }
}

// Takes values on both sides of the valid range, 1 to 51. They must be removed and not left at the
// head of the queue, where they would hold up everything behind them.
TEST_F(RummyGameLockstepTest, CodesOutsideTheTableAreRemovedWithoutEffect) {
  openDefault();
  for (int code : {0, 52, -3}) push(static_cast<IncomingNetworkEventForGame>(code));
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
  EXPECT_TRUE(app->trace.empty());
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
}

TEST_F(RummyGameLockstepTest, ResponseReceivedFollowsThePairs) {
  openDefault();
  // With no event waiting there is nothing that could be an answer.
  EXPECT_FALSE(game()->responseReceived());  // empty queue
  game()->setPendingKindForTesting(SEND_CARD_THROW);
  reply(THROW_CARD_ERROR);
  // Applied at once (pending matched); a push now waits and does not answer.
  EXPECT_EQ(game()->getPendingKind(), 0);
  game()->setPendingKindForTesting(SEND_CARD_THROW);
  // Waits because a throw is pending, and a push doesn't count as its answer.
  push(TABLE_NOTIFICATION_RECEIVED);
  EXPECT_FALSE(game()->responseReceived());
  reply(THROW_CARD_SUCCESS);
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
  // The throw reply came second but is shown first, since it jumped over the waiting notification.
  EXPECT_EQ(uiQueue(), (std::vector<int>{ANIMATE_THROW_CARD_SUCCESS, ANIMATE_TABLE_NOTIFICATION}));
}

// Some requests have no reply to wait for, so they must not stay pending. A start request right
// behind each one shows it: it could not leave if the first still held the queue.
TEST_F(RummyGameLockstepTest, KindsReleasedAtOnce) {
  struct Row {
    const char* name;
    void (*produce)(RummyGame*);
    // The trace line expected from the request, or null when nothing is sent. Such a request still
    // has to leave the queue.
    const char* sent;
  };
  const Row rows[] = {
      {"block", [](RummyGame* g) { g->blockChatForPlayer(g->getPlayerAtIndex(2)); },
       "performChatActionFor bob_42@rummy.test block"},
      {"unblock", [](RummyGame* g) { g->unblockChatForPlayer(g->getPlayerAtIndex(2)); },
       "performChatActionFor bob_42@rummy.test unblock"},
      {"grouped cards", [](RummyGame* g) { g->sendGroupedCards(); }, "sendGroupedCards"},
      {"theme (no sender)", [](RummyGame* g) { g->purchaseThemeWithName("t", "1", "2"); }, nullptr},
      {"previous hand (no sender)", [](RummyGame* g) { g->getPreviousHandInfo(); }, nullptr},
  };
  for (const Row& row : rows) {
    openDefault();
    row.produce(game());
    game()->startGame();  // leaves right after
    std::vector<std::string> expected;
    if (row.sent) expected.push_back(row.sent);
    expected.push_back("StartGame table1@rummy.test");
    EXPECT_EQ(app->trace, expected) << row.name;
    // The pending kind belongs to the second request, so the first one left none behind.
    EXPECT_EQ(game()->getPendingKind(), START_GAME) << row.name;
  }
}

// Throws are queued while the state still calls for a pick. The state is judged when a request
// leaves, not when it is queued, so the first throw is valid once the pick reply has moved the
// game on.
TEST_F(RummyGameLockstepTest, TwoThrowsQueuedWhileAPickIsPending) {
  openDefault();
  game()->sendCardPickWithCard("", false);
  game()->sendCardThrowWithCard("1", "");
  game()->sendCardThrowWithCard("2", "");
  EXPECT_EQ(game()->getOutgoingEventKinds(), (std::vector<OutgoingNetworkEventForGame>{SEND_CARD_THROW, SEND_CARD_THROW}));
  auto* pick = new CPPPickCardSuccess();
  pick->cardfromtable = true;  // the face-up card: state becomes 9
  reply(PICK_CARD_SUCCESS, makeTableEventItem(pick));
  // Only one throw leaves per reply. The second stays queued until the first is answered.
  EXPECT_EQ(app->lines("SendCardThrow").size(), 1u);
  EXPECT_EQ(game()->getPendingKind(), SEND_CARD_THROW);
  EXPECT_EQ(game()->getOutgoingEventCount(), 1u);
}

// A move that doesn't fit the state isn't sent at all. The game asks for a resync with that move's
// own message and releases the request, since no reply will come to do it.
TEST_F(RummyGameLockstepTest, MovesInTheWrongStateResyncAndRelease) {
  struct Row {
    const char* state;
    void (*produce)(RummyGame*);
    const char* message;
  };
  const Row rows[] = {
      {"waiting_player_to_pickcard", [](RummyGame* g) { g->sendCardThrowWithCard("1", ""); },
       "resync: An error has occured while throwing card."},
      {"waiting_player_to_pickcard", [](RummyGame* g) { g->signalDeclaringWithCard("1", ""); },
       "resync: An error has occured while initiating declare."},
      {"waiting_player_to_throwcard", [](RummyGame* g) { g->sendCardPickWithCard("", false); },
       "resync: An error has occured while picking card."},
  };
  for (const Row& row : rows) {
    // The state word and the turn seat together give the game state. Seat 1 is the user's, so here
    // only the word makes the move wrong.
    open(snapshot(row.state, "1"));
    row.produce(game());
    // Re-synchronising stops the grouping timer first.
    EXPECT_EQ(app->trace, (std::vector<std::string>{row.message, "stopGroupingTimer"}));
    // If the kind stayed pending, the unsent move would block the queue.
    EXPECT_EQ(game()->getPendingKind(), 0);
    EXPECT_TRUE(app->isTableReshowPending());
  }
  // The word would allow a pick, but the turn is seat 2's, so the user's pick is refused all the
  // same.
  open(snapshot("waiting_player_to_pickcard", "2"));  // state 10
  game()->sendCardPickWithCard("", false);
  EXPECT_EQ(app->trace,
            (std::vector<std::string>{"resync: An error has occured while picking card.", "stopGroupingTimer"}));
}

TEST_F(RummyGameLockstepTest, ALostReplyIsReleasedAfterTheTimeout) {
  openDefault();
  game()->sendCardPickWithCard("", false);
  push(PLAYER_TURN_RECEIVED, turnFor(kOther, "2"));
  // Half a second short of the limit: nothing may be released yet and the push must still be
  // waiting. The next step ends half a second past it.
  clocks.advance(RummyGame::kReplyTimeoutSeconds - 0.5);
  EXPECT_FALSE(game()->checkPendingRequestTimeout());
  EXPECT_EQ(game()->getIncomingEventCount(), 1u);
  clocks.advance(1.0);
  EXPECT_TRUE(game()->checkPendingRequestTimeout());
  EXPECT_EQ(game()->getPendingKind(), 0);
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);  // the waiting push applied
  // The lost reply may have changed the hand, so releasing the request also asks for the cards
  // again.
  EXPECT_EQ(app->lines("refetch"), std::vector<std::string>{"refetch: Error occured while syncing game"});
  // The first call cleared the pending kind, so a repeated check neither fires nor refetches a
  // second time.
  EXPECT_FALSE(game()->checkPendingRequestTimeout());
}

// After a logout no reply can be expected. Unsent requests are thrown away, the pending one is
// released, and the push that was waiting for it is still applied.
TEST_F(RummyGameLockstepTest, DisconnectDropsQueuedRequestsAndReleasesThePendingOne) {
  openDefault();
  game()->sendCardPickWithCard("", false);
  game()->getPlayerInfo("x@rummy.test");
  game()->startGame();
  push(TABLE_NOTIFICATION_RECEIVED);
  app->dropTableRequestsAtLogout();
  EXPECT_EQ(game()->getOutgoingEventCount(), 0u);
  EXPECT_EQ(game()->getPendingKind(), 0);
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_TABLE_NOTIFICATION});
  // Shows that releasing the pending pick didn't send the next request: the queue was emptied
  // without sending.
  EXPECT_TRUE(app->lines("GetPlayerInfo").empty());
}

// Counts its own destruction.
struct CountedRecord {
  // Borrows the counter and doesn't own it, so the int must outlive each record that points to it.
  explicit CountedRecord(int* counter) : deaths(counter) {}
  ~CountedRecord() { ++*deaths; }
  int* deaths;
};

// The pick is never answered, so both pushes are still waiting when the game is destroyed. Their
// records must then be freed exactly once: a count below 2 is a leak, above 2 a double free.
TEST_F(RummyGameLockstepTest, WaitingEventsAndRequestsAreFreedWithTheGame) {
  openDefault();
  game()->sendCardPickWithCard("", false);
  int deaths = 0;
  push(TABLE_NOTIFICATION_RECEIVED, makeTableEventItem(new CountedRecord(&deaths)));
  push(ADD_CASH_INDICATOR_RECEIVED, makeTableEventItem(new CountedRecord(&deaths)));
  game()->sendDeclareCardsWithCards(std::make_unique<CardGroups>(CardGroups{{"1"}}));
  EXPECT_EQ(game()->getIncomingEventCount(), 2u);
  // Destroys the game. Waiting incoming events are freed unapplied, but the queued declare cards
  // are still sent on the way out.
  app->setRummyGame(nullptr);
  EXPECT_EQ(deaths, 2);  // never applied, freed once each
  EXPECT_EQ(app->lines("SendDeclareCards").size(), 1u);  // the queued request still left
}

TEST_F(RummyGameLockstepTest, UiEventsBeforeTheFirstTableAreDropped) {
  // The temporary snapshot is gone after this statement, so the game has to take what it needs
  // during the call.
  app->setRummyGame(RummyGame::initWithTableInfoStruct(snapshot().get(), app->tableServices()));
  app->showRummyTable(nullptr);  // a controller without a table: its queue starts empty
  RummyViewController fresh;
  // This controller has shown no table and has no queue. The event is dropped, and the queue isn't
  // created for it.
  fresh.updateUIOnNetworkEvent(std::make_unique<RummyAnimations>(ANIMATE_SHOW_AD, nullptr));
  EXPECT_EQ(fresh.getanimationArray(), nullptr);
  push(SHOW_AD);
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_SHOW_AD});
}

TEST_F(RummyGameLockstepTest, GiftToAllListsTheSeatsInOrder) {
  auto info = snapshot();
  info->seats.push_back(seatRecord(3, "carol@rummy.test", "playing"));
  open(std::move(info));
  // With the last argument true the player id is ignored and may be empty. The list is built from
  // the occupied seats in seat order, the user's own included.
  game()->purchaseGiftAtIndex("7", "5", "", true);
  EXPECT_EQ(app->trace,
            std::vector<std::string>{"BuyGiftItem 7 5 [me@rummy.test,bob_42@rummy.test,carol@rummy.test]"});
  openDefault();
  game()->purchaseGiftAtIndex("7", "5", kOther, false);
  EXPECT_EQ(app->trace, std::vector<std::string>{"BuyGiftItem 7 5 [bob_42@rummy.test]"});
}

TEST_F(RummyGameLockstepTest, DeclareCardsSendsADeepCopyOfTheGroups) {
  openDefault();
  // Ownership of the groups passes to the game. The empty second group is sent as "()" and not
  // left out, so the groups keep their number and positions.
  game()->sendDeclareCardsWithCards(std::make_unique<CardGroups>(CardGroups{{"1", "2", "3"}, {}}));
  EXPECT_EQ(app->trace, std::vector<std::string>{"SendDeclareCards android (1,2,3),()"});
}

}  // namespace
}  // namespace table_test
